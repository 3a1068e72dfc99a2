.pragma library

// What a call-history row and its action menu make of a CallDetailRecord.
// The "local" number is the account's line, the "remote" one the other party.

var RECEIVED = "received";
var MISSED = "missed";
var OUTGOING = "outgoing";

var KINDS = {
    "received": {
        "icon": "call_received.png",
        "colorKey": "incomingCallColor"
    },
    "missed": {
        "icon": "call_missed.png",
        "colorKey": "missedIncomingCallColor"
    },
    "outgoing": {
        "icon": "call_made.png",
        "colorKey": "outgoingCallColor"
    }
};

// An incoming call was answered when it lasted; a duration of 0, or one that
// does not read as a number, is a missed call. Icon, text, colour and the
// missed filter all ask here, so they never disagree.
function callKind(record) {
    if (record.direction !== "in")
        return OUTGOING;
    return Number(record.quantity) > 0 ? RECEIVED : MISSED;
}

function isMissed(record) {
    return callKind(record) === MISSED;
}

function iconOf(record) {
    return "qrc:/images/" + KINDS[callKind(record)].icon;
}

function colorOf(record, theme) {
    return theme[KINDS[callKind(record)].colorKey];
}

function isEmpty(text) {
    return text === undefined || text === null || text === "";
}

function localRawNumber(record) {
    return record.direction === "in" ? record.calleeRaw : record.callerRaw;
}

function localNumber(record) {
    return record.direction === "in" ? record.callee : record.caller;
}

function remoteRawNumber(record) {
    if (record.direction !== "in")
        return record.calleeRaw;
    return isEmpty(record.callerPresentationRaw) ? record.callerRaw : record.callerPresentationRaw;
}

function remoteNumber(record) {
    if (record.direction !== "in")
        return record.callee;
    return isEmpty(record.callerPresentation) ? record.caller : record.callerPresentation;
}

// The tag after the callee's slash: the web service writes a call that went
// to a voicemail box either "voicemail" or "Messagerie".
function calleePrefixKind(prefix) {
    if (prefix === "forward")
        return "forward";
    if (prefix === "voicemail" || prefix === "Messagerie")
        return "voicemail";
    return "";
}

// Only calls the account made carry the forwarding or voicemail tag.
function hasCalleeSuffix(record) {
    return record.direction === "out" && calleePrefixKind(record.calleePrefix) !== "";
}

// A duration that is no number (a record without one) shows nothing.
function durationText(quantity, formatDuration) {
    var seconds = Number(quantity);
    if (quantity === null || quantity === undefined || quantity === "" || !isFinite(seconds))
        return "";
    return formatDuration(seconds);
}

// The uid of the contact owning the remote number, or false.
function remoteContactUid(contacts, record) {
    var raw = remoteRawNumber(record);
    return isEmpty(raw) ? false : contacts.findContactByCli(raw);
}

function remoteContactImage(contacts, record) {
    var uid = remoteContactUid(contacts, record);
    if (uid === false)
        return false;
    var contact = contacts.get(uid);
    return contact && contact.avatar ? contact.avatar : false;
}

// The contact's name, else the remote number, else `withheldText` for a
// caller that gave none.
function remotePartyText(contacts, record, withheldText) {
    var uid = remoteContactUid(contacts, record);
    var contact = uid !== false ? contacts.get(uid) : undefined;
    if (contact && !isEmpty(contact.fullName))
        return contact.fullName;
    var number = remoteNumber(record);
    return isEmpty(number) ? withheldText : number;
}

// The records kept by the numbers filter: one of the raw numbers equals one
// of `clis` exactly. Display forms and "+" forms never match.
function matchesClis(clis, record) {
    var list = clis || [];
    for (var i = 0; i < list.length; i++) {
        var cli = list[i];
        if (cli === record.callerRaw || cli === record.calleeRaw || cli === record.callerPresentationRaw)
            return true;
    }
    return false;
}

// A number with or without its leading "+" is the same number.
function sameNumber(a, b) {
    return String(a).replace(/^\+/, "") === String(b).replace(/^\+/, "");
}

function isBlockedOn(line, rawNumber) {
    var numbers = line ? line.blacklistedNumbers : undefined;
    if (!Array.isArray(numbers))
        return false;
    return numbers.some(function (number) {
        return sameNumber(number, rawNumber);
    });
}

// The account's line a call went through, as its blacklist is kept: the
// called line for an incoming call; for an outgoing one the presented number
// when it is a line of the account, else the calling line (a masked or
// foreign presentation still names the line that made the call).
function ownNumber(services, record) {
    if (record.direction === "in")
        return record.calleeRaw;
    var presented = record.callerPresentationRaw;
    if (!isEmpty(presented) && services.get(presented) !== undefined)
        return presented;
    return record.callerRaw;
}

// The menu of a record: {title, entries}, entries as {fieldText, icon, value}.
// `texts` holds the translated labels and the withheld-number text. A
// record without a remote number offers only the report: nothing can be
// called, texted, looked up or blocked for it.
function menuOf(veldo, record, callDetailUid, texts) {
    var display = remoteNumber(record);
    if (isEmpty(display))
        display = texts.withheld;
    var raw = remoteRawNumber(record);
    var myNumber = ownNumber(veldo.services, record);
    var contactUid = isEmpty(raw) ? false : veldo.contacts.findContactByCli(raw);
    var contact = contactUid !== false ? veldo.contacts.get(contactUid) : undefined;
    var title = contact ? contact.fullName + "\n" + display : display;
    var entries = [];
    if (!isEmpty(raw)) {
        entries.push({
                         "fieldText": texts.callBack,
                         "icon": "phone",
                         "value": {
                             "action": "CALL",
                             "contactUid": contactUid,
                             "number": raw,
                             "type": "PHONE_NUMBER"
                         }
                     });
        entries.push({
                         "fieldText": texts.sendSms,
                         "icon": "textsms",
                         "value": {
                             "action": "SEND_SMS",
                             "number": raw,
                             "type": "PHONE_NUMBER"
                         }
                     });
        entries.push({
                         "fieldText": texts.seeContact,
                         "icon": "contacts",
                         "value": {
                             "action": "SEE_CONTACT",
                             "contactUid": contactUid,
                             "number": raw,
                             "replaceStackView": false,
                             "type": "CONTACT"
                         }
                     });
        var line = isEmpty(myNumber) ? undefined : veldo.services.get(myNumber);
        if (line !== undefined && line !== null) {
            var blocked = isBlockedOn(line, raw);
            entries.push({
                             "fieldText": blocked ? texts.unblock : texts.block,
                             "icon": blocked ? "add" : "block",
                             "value": {
                                 "action": blocked ? "UNBLOCK_NUMBER" : "BLOCK_NUMBER",
                                 "myNumber": myNumber,
                                 "number": raw,
                                 "type": "PHONE_NUMBER"
                             }
                         });
        }
    }
    entries.push({
                     "fieldText": texts.report,
                     "icon": "report",
                     "value": {
                         "action": "REPORT_CALLS",
                         "callDetailUid": callDetailUid,
                         "replaceStackView": false,
                         "type": "REPORT"
                     }
                 });
    return {
        "title": title,
        "entries": entries
    };
}
