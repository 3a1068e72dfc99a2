.pragma library
.import "qrc:/js/call_notification.js" as CallNotification

// The user's current calls, `Veldo.calls`, as the CTI sessions report them:
// one `Call` per call reference, replaced by each notification and removed
// when the call is released or its line's session closes.

var CALL_KEYS = ["callref", "session_id", "caller", "callee", "owner", "callpark_slot", "caller_display_name",
                 "callee_display_name", "setup_date", "connect_date", "release_date", "state", "direction"];

// What a notification may lack and the pages still read: a call reported
// for a line or by a party nobody knows is shown with its numbers. A missing
// park slot stays missing: its absence is what says the call is not parked.
var DEFAULTS = {
    "callref": "",
    "sessionId": "",
    "caller": "",
    "callee": "",
    "owner": "",
    "callerDisplayName": "",
    "calleeDisplayName": "",
    "setupDate": 0,
    "connectDate": 0,
    "releaseDate": 0,
    "state": "",
    "direction": ""
};

var CALLPARK = "callpark";

function buildCall(manager, contacts, call) {
    var c = manager.buildObjectFromResponse(call, CALL_KEYS);
    for (var field in DEFAULTS) {
        if (c[field] === undefined || c[field] === null)
            c[field] = DEFAULTS[field];
    }
    // A parked call waits on the user's side, like an incoming one.
    if (c.direction === "in" || c.callee === CALLPARK) {
        c.localNumber = c.callee;
        c.remoteNumber = c.caller;
        c.remoteDisplayName = c.callerDisplayName;
    } else {
        c.localNumber = c.caller;
        c.remoteNumber = c.callee;
        c.remoteDisplayName = c.calleeDisplayName;
    }
    c.ignored = false;
    c.remoteContactUid = contacts.findContactByCli(c.remoteNumber);
    return c;
}

// Every line sees a parked call; only the line that owns the park slot lists it.
function isShown(c, call) {
    if (c.callee === CALLPARK && (c.callparkSlot === undefined || c.callparkSlot !== call.owner))
        return false;
    return c.callee !== c.caller;
}

function shouldNotify(veldo, c) {
    return c.state === "SETUP" && c.direction === "in" && veldo.mainWindow !== null
            && veldo.mainWindow.isDesktopPlatform() && veldo.isIncomingNotificationEnabled(c.localNumber);
}

function updateCall(veldo, nativeTools, call) {
    var c = buildCall(veldo.manager, veldo.contacts, call);
    if (!isShown(c, call))
        return;
    if (c.releaseDate) {
        veldo.calls.remove(c.callref);
        return;
    }
    var known = veldo.calls.get(c.callref);
    if (known !== undefined)
        c.ignored = known.ignored;
    veldo.calls.add(c);
    if (shouldNotify(veldo, c)) {
        var contact = c.remoteContactUid ? veldo.contacts.get(c.remoteContactUid) : undefined;
        CallNotification.display(nativeTools, c, contact);
    }
}

function updateCtiStatus(calls, cli, o) {
    console.log("Cti: " + cli + " status == " + o.status + (o.status === "error" ? " (" + o.error + ")" : ""));
    if (o.status !== "closed" && o.status !== "closing")
        return;
    var doomed = [];
    for (var i = 0; i < calls.count; i++) {
        var call = calls.at(i);
        if (call.owner === cli)
            doomed.push(call.callref);
    }
    console.log("Cti " + cli + ", removing " + doomed.length + " calls");
    doomed.forEach(function (callref) {
        calls.remove(callref);
    });
}

// A changed copy goes in, so that the model sees a new value and the views
// hear of it.
function ignoreCall(calls, callref) {
    var call = calls.get(callref);
    if (call === undefined)
        return;
    var copy = {};
    for (var field in call)
        copy[field] = call[field];
    copy.ignored = true;
    calls.add(copy);
}
