.pragma library
.import "qrc:/js/promise.js" as Promise

// The user's actions on a number, an address, a voicemail file or a call
// record. Calls and SMS go either through the device (its "tel:" and "sms:"
// handlers) or through one of the user's lines (click-to-call over the CTI
// session, SMS through the web service), as the default caller and sender
// say. The operator paths report their own failure and resolve with true on
// success and false on failure; they never reject.

var LOCAL = "local";

function messageOf(err) {
    if (err !== null && err !== undefined && err.message !== undefined)
        return err.message;
    return String(err);
}

// Outside text goes into a URL only percent-encoded, so that a "?", "#" or
// "&" in it cannot add a header, a body or a fragment. `kept` lists the
// characters each scheme reads literally ("+" of an international number,
// "@" of an address).
function encodeUrlPart(text, kept) {
    var encoded = encodeURIComponent(String(text));
    (kept || []).forEach(function (character) {
        encoded = encoded.split(encodeURIComponent(character)).join(character);
    });
    return encoded;
}

function smsUrl(number) {
    return "sms:" + encodeUrlPart(number, ["+"]);
}

function mailtoUrl(email) {
    return "mailto:" + encodeUrlPart(email, ["@"]);
}

function mapUrl(platform, address) {
    var query = "q=" + encodeURIComponent(address);
    if (platform === "ios" || platform === "osx")
        return "https://maps.apple.com/?" + query;
    return "https://www.google.com/maps?" + query;
}

// A national number (one leading 0) needs one more 0 to leave the
// company's switchboard; "00…", "+…" and "" stay as they are.
function withOutsideLinePrefix(number) {
    var text = String(number);
    if (text.charAt(0) === "0" && text.charAt(1) !== "0")
        return "0" + text;
    return text;
}

function isDevice(line) {
    return line === null || line === undefined || line === LOCAL;
}

function showPage(veldo, url, properties, replaceStackView) {
    var stackView = veldo.mainWindow.stackView;
    if (replaceStackView === undefined || replaceStackView)
        stackView.replace(url, properties);
    else
        stackView.push(url, properties);
}

// The report page's selection: the uids of the chosen calls as member names.
function selectionOf(uid) {
    var selection = {};
    selection[uid] = true;
    return selection;
}

// A call may come without a contact: an absent, null or false uid opens the
// dialog with the number alone.
function contactUidOf(contactUid) {
    return contactUid === undefined || contactUid === null || contactUid === false ? "" : String(contactUid);
}

function callNumber(veldo, number, contactUid) {
    var dialog = veldo.mainWindow.callDialog;
    dialog.contactUid = contactUidOf(contactUid);
    dialog.calleeNumber = number;
    dialog.open();
}

function callNumber2(veldo, nativeTools, number, recordTo, maxAttempt) {
    var attempts = maxAttempt === undefined ? 1 : maxAttempt;
    var mainWindow = veldo.mainWindow;
    var caller = veldo.getDefaultCaller();
    var promise = Promise.Promise.resolve();
    if (isDevice(caller)) {
        mainWindow.trackUiEvent("call", "native");
        return promise.then(function () {
            veldo.numberToCall = number;
            nativeTools.requestActionWithPermission(nativeTools.ACTION_CALL_NUMBER);
            return true;
        });
    }
    mainWindow.trackUiEvent("call", "clicktocall");
    mainWindow.showBusyDialog(qsTranslate("Veldo", "Appel de %1").arg(caller));
    return promise.then(function () {
        return veldo.ctiManager.callNumber(caller, withOutsideLinePrefix(number), recordTo);
    }).then(function () {
        return true;
    }, function (err) {
        console.warn(messageOf(err) + " (maxAttempt=" + attempts + ")");
        mainWindow.trackException("Call failed", false);
        mainWindow.showError({
                                 "text": qsTranslate("Veldo", "Appel impossible : ") + messageOf(err)
                             });
        return false;
    }).then(function (ok) {
        mainWindow.hideBusyDialog();
        return ok;
    });
}

function sendSms(veldo, number) {
    var dialog = veldo.mainWindow.smsDialog;
    dialog.title = qsTranslate("Veldo", "SMS à %1").arg(number);
    dialog.calleeNumber = number;
    dialog.text = "";
    dialog.open();
}

function sendSms2(veldo, number, smsContent) {
    var mainWindow = veldo.mainWindow;
    var sender = veldo.getDefaultSender();
    if (isDevice(sender)) {
        mainWindow.trackUiEvent("sms", "native");
        Qt.openUrlExternally(smsUrl(number));
        return undefined;
    }
    mainWindow.trackUiEvent("sms", "veldo");
    if (!smsContent)
        return undefined;
    mainWindow.showBusyDialog(qsTranslate("Veldo", "Envoi de sms de %1").arg(sender));
    return veldo.manager.sendSms(sender, {
                                     "callee": number,
                                     "content": smsContent
                                 }).then(function () {
                                     return true;
                                 }, function (err) {
                                     mainWindow.trackException("SMS sending failed", false);
                                     mainWindow.showError({
                                                              "text": qsTranslate("Veldo", "Envoi SMS impossible : ")
                                                                      + messageOf(err)
                                                          });
                                     return false;
                                 }).then(function (ok) {
                                     mainWindow.hideBusyDialog();
                                     return ok;
                                 });
}

function sendAudioToSpeaker(veldo, nativeTools, val) {
    veldo.audioToSpeaker = val;
    nativeTools.requestActionWithPermission(nativeTools.ACTION_SEND_AUDIO_TO_SPEAKER);
}

function shareFile(veldo, nativeTools, data, mimeType, filename) {
    var share = veldo.share;
    share.data = data;
    share.mimeType = mimeType;
    share.filename = filename;
    nativeTools.requestActionWithPermission(nativeTools.ACTION_SHARE_FILE);
}

function saveOutcome(outcome) {
    if (outcome === "written")
        return true;
    return outcome === "cancelled" ? null : false;
}

function sendAction(veldo, nativeTools, action, value) {
    var promise = Promise.Promise.resolve();
    switch (action) {
    case "CALL":
        console.debug("Call " + value.number);
        veldo.callNumber(value.number, contactUidOf(value.contactUid));
        break;
    case "SEND_SMS":
        console.debug("Send text to " + value.number);
        veldo.sendSms(value.number);
        break;
    case "SEND_EMAIL":
        console.debug("Send email to " + value.email);
        Qt.openUrlExternally(mailtoUrl(value.email));
        break;
    case "BLOCK_NUMBER":
        promise = veldo.blockNumber(value.myNumber, value.number);
        break;
    case "UNBLOCK_NUMBER":
        promise = veldo.unblockNumber(value.myNumber, value.number);
        break;
    case "SEE_CONTACT":
        // An unknown contact shows as a number without contact, never as undefined.
        showPage(veldo, "qrc:/pages/ContactPage.qml", {
                     "contact": value.contactUid ? (veldo.contacts.get(value.contactUid) || false) : false,
                     "number": value.number
                 }, value.replaceStackView);
        break;
    case "ADD_CONTACT":
        showPage(veldo, "qrc:/pages/ContactEditPage.qml", {
                     "unknownNumber": value.number
                 }, value.replaceStackView);
        break;
    case "OPEN_MAP":
        console.debug("Open MAP " + value.full);
        Qt.openUrlExternally(mapUrl(Qt.platform.os, value.full));
        break;
    case "TOGGLE_SPEAKER":
        veldo.sendAudioToSpeaker(value.customChecked);
        break;
    case "SHARE":
        veldo.shareFile(value.fileContents, value.contentType, value.filename);
        break;
    case "SAVE":
        // true: written; false: the chosen file could not be written; null: the dialog was cancelled.
        promise = Promise.Promise.resolve(saveOutcome(nativeTools.saveFileOutcome(value.fileContents, value.filename,
                                                                                  value.fileType)));
        break;
    case "REPORT_CALLS":
        showPage(veldo, "qrc:/pages/ReportCallsPage.qml", {
                     "selectedUids": selectionOf(value.callDetailUid)
                 }, value.replaceStackView);
        break;
    default:
        break;
    }
    return promise;
}
