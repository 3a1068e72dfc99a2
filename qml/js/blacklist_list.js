.pragma library

// A line's blacklist as its page edits it. The operator keeps one list, read
// and written whole; the entry "anonymous" in it blocks calls without a
// presented number, and every list the page sends has it last.

var ANONYMOUS = "anonymous";

// The numbers of a read reply, or null when the reply holds no list (such a
// reply is no read of the list: nothing may be written from it).
function numbersOfReply(reply) {
    if (!reply || !Object.prototype.hasOwnProperty.call(reply, "_embedded") || !reply._embedded
            || reply._embedded.Number === undefined || !Array.isArray(reply._embedded.Number))
        return null;
    return reply._embedded.Number.map(function (entry) {
        return entry && entry.number !== undefined && entry.number !== null ? String(entry.number) : "";
    });
}

// The rows a list shows: its telephone numbers, "anonymous" left out.
function rowsOf(numbers) {
    return numbers.filter(function (number) {
        return number !== ANONYMOUS;
    });
}

function blocksAnonymous(numbers) {
    return numbers.indexOf(ANONYMOUS) !== -1;
}

function outgoing(rows, anonymousBlocked) {
    return anonymousBlocked ? rows.concat([ANONYMOUS]) : rows.slice();
}

// The number is sent as typed, blanks included.
function withAdded(rows, number, anonymousBlocked) {
    return outgoing(rows.concat([number]), anonymousBlocked);
}

// Only the first occurrence goes.
function withoutFirst(rows, number, anonymousBlocked) {
    var list = rows.slice();
    var index = list.indexOf(number);
    if (index !== -1)
        list.splice(index, 1);
    return outgoing(list, anonymousBlocked);
}

// Text of blanks only is no number.
function isBlank(text) {
    return String(text).replace(/ /g, "") === "";
}

// The other lines of the account a list can be copied to, in model order.
// A line with the same formatted number counts as this one.
function otherLines(services, formattedCsi) {
    var lines = [];
    for (var i = 0; i < services.count; i++) {
        var line = services.at(i);
        if (line.formattedCsi != formattedCsi)
            lines.push({ "serviceFormName": line.formattedCsi, "serviceName": line.uid });
    }
    return lines;
}
