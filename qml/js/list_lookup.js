.pragma library

// Look-ups over the contact and branch list models.

// The uid of the first contact, in model order, one of whose international
// numbers is `cli` without its leading "+", or false. Every answer, a miss
// included, is remembered in the model's `cliCache`, which the model empties
// whenever its rows change.
function findContactByCli(model, cli) {
    if (!cli)
        return false;
    var key = String(cli).replace(/^\+/, "");
    var cache = model.cliCache;
    if (cache[key] !== undefined)
        return cache[key];
    var answer = false;
    for (var i = 0; i < model.count && answer === false; i++) {
        var contact = model.at(i);
        var numbers = contact.internationalNumbers || [];
        for (var j = 0; j < numbers.length; j++) {
            if (String(numbers[j]) === key) {
                answer = contact.uid;
                break;
            }
        }
    }
    cache[key] = answer;
    return answer;
}

function findBranch(model, branchUid) {
    for (var i = 0; i < model.count; i++) {
        var branch = model.at(i);
        if (branch.uid === branchUid)
            return branch;
    }
    return null;
}
