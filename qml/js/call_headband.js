.pragma library
.import "qrc:/js/call_actions.js" as CallActions

// The text of the call headband and the moves of a live call between lines.

// The contact when it is still known, else the caller's own name, else the
// number: a contact removed from the directory must not empty the headband.
function partyName(call, contacts) {
    if (call.remoteContactUid) {
        var contact = contacts.get(call.remoteContactUid);
        if (contact && contact.fullName)
            return contact.fullName;
    }
    if (call.remoteDisplayName)
        return call.remoteDisplayName;
    return call.remoteNumber !== undefined ? String(call.remoteNumber) : "";
}

// inProgress: the view of the calls in progress; nowSeconds: the time in whole
// seconds; fitName(name, rest), when given, shortens the party's name so that
// it fits beside the rest of the text: the time is never cut.
function headbandText(veldo, inProgress, nowSeconds, fitName) {
    var count = inProgress.count;
    if (count === 0)
        return "";
    if (count === 1) {
        var call = inProgress.at(0);
        if (call === undefined)
            return "";
        var duration = veldo.formatCompactDuration(Math.max(nowSeconds - call.connectDate, 0));
        var template = qsTranslate("main", "Appel en cours : %1 %2");
        var name = partyName(call, veldo.contacts);
        if (typeof fitName === "function")
            name = fitName(name, template.replace("%1", "").replace("%2", duration));
        // Replaced in one pass, so that a name holding "%2" stays as it is.
        return template.replace(/%([12])/g, function (match, n) {
            return n === "1" ? name : duration;
        });
    }
    return qsTranslate("main", "%1 appels en cours").arg(count);
}

// Returns what was done: "none" (unknown call or no other line), "transferred"
// (the one other line) or "dialog" (the user chooses among several).
function switchCall(veldo, switchDialog, callref) {
    var call = veldo.calls.get(callref);
    if (!call)
        return "none";
    var uids = veldo.getOtherCentrexServiceUids(call.localNumber);
    if (!uids || uids.length === 0)
        return "none";
    if (uids.length === 1) {
        CallActions.reportFailure(veldo, veldo.ctiManager.supervisedTransferCall(callref, uids[0]));
        return "transferred";
    }
    switchDialog.callref = callref;
    switchDialog.open();
    return "dialog";
}

// Whether a live call can still be moved: known and not released.
function isCallLive(veldo, callref) {
    var call = veldo.calls.get(callref);
    return !!call && !(call.releaseDate > 0);
}

// Back to the call-control page when it lies in the stack, else a new one.
// forceLoad: StackView.ForceLoad.
function showCallControl(stackView, forceLoad) {
    var index = -1;
    if (stackView.depth > 1) {
        var found = stackView.find(function (item, i) {
            if (item.name === "CallControl") {
                index = i;
                return true;
            }
            return false;
        }, forceLoad);
        if (!found)
            index = -1;
    }
    if (index !== -1) {
        console.debug("CallControl already in stack, popping " + (stackView.depth - 1 - index) + " items");
        stackView.pop(stackView.get(index));
        return;
    }
    stackView.push("qrc:/pages/CallControlPage.qml");
}
