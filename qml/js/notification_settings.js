.pragma library
.import "qrc:/js/promise.js" as Promise
.import "qrc:/js/storage.js" as Storage
.import "qrc:/js/platform.js" as Platform

// The two notification switches of each line with CTI, incoming calls and
// voicemail, kept in the local settings ("1" on, "0" off, absent until first
// set). A line seen for the first time gets both on. On a mobile device
// holding a push token, the same moments register the token with the line's
// push plug-in, and signing out withdraws it; the desktop has no token, so
// there only the settings change.

var INCOMING = "incoming_call_notif_";
var VOICEMAIL = "voicemail_notif_";

function isOn(prefix, uid) {
    return Storage.getParam(prefix + uid, "0") === "1";
}

function setOn(prefix, uid, val) {
    Storage.setParam(prefix + uid, val ? "1" : "0");
}

function wasEverSet(prefix, uid) {
    return Storage.getParam(prefix + uid, false) !== false;
}

function isIncomingNotificationEnabled(uid) {
    return isOn(INCOMING, uid);
}

function setIncomingNotificationEnabled(uid, val) {
    setOn(INCOMING, uid, val);
}

function isVoicemailNotificationEnabled(uid) {
    return isOn(VOICEMAIL, uid);
}

function setVoicemailNotificationEnabled(uid, val) {
    setOn(VOICEMAIL, uid, val);
}

// The CTI lines whose category takes notifications on this platform.
function concernedUids(veldo) {
    var categories = Platform.isDesktopPlatform(veldo) ? ["mobile", "landline"] : ["landline"];
    return veldo.getCentrexServiceUids().filter(function (uid) {
        var service = veldo.services.get(uid);
        return service !== undefined && categories.indexOf(service.category) !== -1;
    });
}

function tokenBody(action, token) {
    return {
        "value": {
            "action": action,
            "value": token
        }
    };
}

// One request of a token chain, and what to do once it succeeded.
function tokenStep(manager, uid, parameter, body, message, onDone) {
    return function () {
        console.debug(message + uid);
        return manager.updateServiceFirebaseParameter(uid, parameter, body).then(function () {
            if (onDone)
                onDone();
            console.debug(parameter + " updated for " + uid);
        });
    };
}

// The steps are chosen now, from the settings as they stand: a switch is
// only written once its token is registered, so a failed request leaves it
// unset and the next run tries again.
function registerTokens(veldo, nativeTools, uid) {
    var token = nativeTools.getFirebaseToken();
    if (!token)
        return;
    var manager = veldo.manager;
    var body = tokenBody("add", token);
    var incomingUnset = !wasEverSet(INCOMING, uid);
    var voicemailUnset = !wasEverSet(VOICEMAIL, uid);
    var chain = Promise.Promise.resolve();
    if (incomingUnset || voicemailUnset) {
        chain = chain.then(function () {
            console.debug("Enable firebase for " + uid);
            return manager.updateServiceFirebase(uid, {
                                                     "enabled": 1
                                                 });
        });
    }
    if (incomingUnset) {
        chain = chain.then(tokenStep(manager, uid, "call_token", body, "Default-enabling call notifications for ",
                                     function () {
                                         setIncomingNotificationEnabled(uid, true);
                                     }));
    }
    if (voicemailUnset) {
        chain = chain.then(tokenStep(manager, uid, "vm_token", body, "Default-enabling vm notifications for ",
                                     function () {
                                         setVoicemailNotificationEnabled(uid, true);
                                     }));
    }
    chain.then(null, function (err) {
        console.warn("Push notifications of " + uid + " not registered, retried later: " + err);
    });
}

function setDefaultNotificationSettingsIfNeeded(veldo, nativeTools) {
    var mobile = Platform.isMobilePlatform(veldo);
    concernedUids(veldo).forEach(function (uid) {
        if (mobile) {
            registerTokens(veldo, nativeTools, uid);
            return;
        }
        if (!wasEverSet(INCOMING, uid)) {
            console.debug("Default-enabling call notifications for " + uid);
            setIncomingNotificationEnabled(uid, true);
        }
        if (!wasEverSet(VOICEMAIL, uid)) {
            console.debug("Default-enabling vm notifications for " + uid);
            setVoicemailNotificationEnabled(uid, true);
        }
    });
}

// One chain across every line; the first failed request rejects it and
// stops the rest. The settings stay: sign-out clears them afterwards.
function removeNotificationTokens(veldo, nativeTools) {
    var chain = Promise.Promise.resolve();
    if (!Platform.isMobilePlatform(veldo))
        return chain;
    var manager = veldo.manager;
    concernedUids(veldo).forEach(function (uid) {
        var token = nativeTools.getFirebaseToken();
        if (!token)
            return;
        var body = tokenBody("delete", token);
        if (wasEverSet(INCOMING, uid))
            chain = chain.then(tokenStep(manager, uid, "call_token", body, "Remove call notifications for "));
        if (wasEverSet(VOICEMAIL, uid))
            chain = chain.then(tokenStep(manager, uid, "vm_token", body, "Remove vm notifications for "));
    });
    return chain;
}
