.pragma library

// What the call cards show and do: the line a call rings on, how that line is
// drawn, the rows of action buttons of a call in progress or of a ringing
// call, the colour of a button, and what a button's action sends. The cards
// compute their rows once, when they are created.

var TERMINATE_CALL = "TERMINATE_CALL";
var REJECT_CALL = "REJECT_CALL";
var ANSWER_CALL = "ANSWER_CALL";
var PAUSE_CALL = "PAUSE_CALL";
var PARK_CALL = "PARK_CALL";
var UNPARK_CALL = "UNPARK_CALL";
var TRANSFER_CALL = "TRANSFER_CALL";
var SWITCH_CALL = "SWITCH_CALL";

var CALLPARK = "callpark";
var TRANSFER_PAGE = "qrc:/pages/TransferPage.qml";

// The grey of an empty avatar disc: a line the account no longer lists gets
// no colour of its own.
var UNKNOWN_LINE_COLOR = "#9E9E9E";
var UNKNOWN_LINE_IMAGE = "qrc:/images/call.png";

var CALL_ROLES = ["callref", "callee", "callparkSlot", "localNumber", "remoteNumber", "remoteDisplayName",
                  "remoteContactUid"];

// The call a card shows: its record in the live calls, else what the view's
// roles hold of it.
function recordOf(veldo, roles) {
    var record = veldo.calls.get(roles.callref);
    if (record !== undefined && record !== null)
        return record;
    var call = {};
    CALL_ROLES.forEach(function (role) {
        call[role] = roles[role];
    });
    return call;
}

function isParked(call) {
    return call.callee === CALLPARK;
}

// A parked call is shown on the line of its park slot.
function lineOf(call) {
    if (typeof call.callparkSlot !== "undefined" && call.callparkSlot)
        return call.callparkSlot;
    return call.localNumber;
}

// {image, color, category} of the line; a line the account does not list is
// drawn with the plain call icon in grey and is taken for no landline.
function lineInfo(veldo, line) {
    var service = line ? veldo.services.get(line) : undefined;
    if (service === undefined || service === null) {
        return {
            "image": UNKNOWN_LINE_IMAGE,
            "color": UNKNOWN_LINE_COLOR,
            "category": ""
        };
    }
    var info = veldo.getServiceInfo(service);
    return {
        "image": info.image,
        "color": info.color,
        "category": service.category
    };
}

function entry(icon, label, action, callref) {
    return {
        "icon": icon,
        "label": label,
        "action": action,
        "actionValue": {
            "callRef": callref
        }
    };
}

// The remote party as a contact of the directory, or false.
function contactOf(veldo, call) {
    if (!call.remoteContactUid)
        return false;
    var contact = veldo.contacts.get(call.remoteContactUid);
    return contact ? contact : false;
}

// {name, number, avatar} shown on a card: the contact's when the caller is one.
function partyOf(veldo, call) {
    var contact = contactOf(veldo, call);
    return {
        "name": contact ? contact.fullName : call.remoteDisplayName,
        "number": call.remoteNumber,
        "avatar": contact && contact.avatar ? contact.avatar : "qrc:/images/person.png"
    };
}

// The two rows of a call in progress: [first, second].
function callCardRows(veldo, call) {
    var callref = call.callref;
    var first = [entry("call_end", qsTranslate("CallDelegate", "Raccrocher"), TERMINATE_CALL, callref)];
    var second = [];
    if (isParked(call)) {
        first.push(entry("phone_paused", qsTranslate("CallDelegate", "Reprendre"), UNPARK_CALL, callref));
    } else {
        first.push(entry("phone_paused", qsTranslate("CallDelegate", "En attente"), PAUSE_CALL, callref));
        if (veldo.getOtherCentrexServiceUids(lineOf(call)).length > 0)
            first.push(entry("phone_forwarded", qsTranslate("CallDelegate", "Basculer"), SWITCH_CALL, callref));
        second.push(entry("call_split", qsTranslate("CallDelegate", "Transférer"), TRANSFER_CALL, callref));
    }
    return [first, second];
}

// The one row of a ringing call; only a landline can be answered from here.
function incomingCallRow(veldo, call) {
    var callref = call.callref;
    var line = lineOf(call);
    var row = [entry("call_end", qsTranslate("IncomingCallDelegate", "Rejeter"), REJECT_CALL, callref)];
    if (lineInfo(veldo, line).category === "landline")
        row.push(entry("call", qsTranslate("IncomingCallDelegate", "Décrocher"), ANSWER_CALL, callref));
    if (veldo.getOtherCentrexServiceUids(line).length > 0)
        row.push(entry("phone_forwarded", qsTranslate("IncomingCallDelegate", "Basculer"), SWITCH_CALL, callref));
    row.push(entry("call_split", qsTranslate("IncomingCallDelegate", "Transférer"), TRANSFER_CALL, callref));
    return row;
}

// Width of each of `count` cells sharing `width` with `gap` pixels between them.
function cellWidth(width, count, gap) {
    if (count <= 0)
        return width;
    return (width - gap * (count - 1)) / count;
}

// Only the boolean true makes a button a toggle.
function isCheckable(entry) {
    return entry !== undefined && entry !== null && entry.checkable !== undefined && entry.checkable === true;
}

// theme: the colours; state: {darkMode, enabled, checkable, checked}.
function actionColor(theme, state) {
    var unchecked = state.checkable && !state.checked;
    if (state.darkMode) {
        if (!state.enabled)
            return theme.darkCallActionDisabledColor;
        return unchecked ? theme.darkCallActionUncheckedColor : theme.darkCallActionColor;
    }
    if (!state.enabled)
        return theme.callActionDisabledColor;
    return unchecked ? theme.callActionUncheckedColor : theme.callActionColor;
}

function describeError(err) {
    if (err === undefined || err === null)
        return "";
    if (err.message !== undefined && err.message !== null && err.message !== "")
        return String(err.message);
    return typeof err === "object" ? JSON.stringify(err) : String(err);
}

// A command the service refused or that could not go out is told to the
// user; the cards themselves only ever change with the service's events.
function reportFailure(veldo, outcome) {
    if (outcome && typeof outcome.then === "function") {
        outcome.then(null, function (err) {
            if (veldo.mainWindow)
                veldo.mainWindow.showMinorError(qsTranslate("CallAction", "Action impossible : %1").arg(describeError(err)));
        });
    }
    return outcome;
}

// Acts on a button's entry; returns the command's promise when one was sent.
function sendAction(veldo, entry) {
    var action = entry ? entry.action : undefined;
    var callRef = entry && entry.actionValue ? entry.actionValue.callRef : undefined;
    var cti = veldo.ctiManager;
    if (action === TERMINATE_CALL)
        return reportFailure(veldo, cti.terminateCall(callRef));
    if (action === REJECT_CALL)
        return reportFailure(veldo, cti.rejectCall(callRef));
    if (action === ANSWER_CALL)
        return reportFailure(veldo, cti.answerCall(callRef));
    if (action === PAUSE_CALL)
        return reportFailure(veldo, cti.pauseCall(callRef));
    if (action === PARK_CALL)
        return reportFailure(veldo, cti.parkCall(callRef));
    if (action === UNPARK_CALL)
        return reportFailure(veldo, cti.unparkCall(callRef));
    if (action === TRANSFER_CALL) {
        veldo.mainWindow.stackView.push(TRANSFER_PAGE, {
                                            "callref": callRef
                                        });
        return undefined;
    }
    if (action === SWITCH_CALL) {
        veldo.mainWindow.switchCall(callRef);
        return undefined;
    }
    return undefined;
}
