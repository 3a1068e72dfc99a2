.pragma library
.import "qrc:/js/promise.js" as Promise

// What the notification settings page does with a switch the user toggled.
// Without a push token (always on the desktop) the setting is stored at once.
// With one, the line's push plug-in learns of the change first, and the
// setting is stored only once the web service has accepted it.

var KINDS = {
    "incoming": {
        "parameter": "call_token",
        "logPrefix": "Change call notif for ",
        "setter": "setIncomingNotificationEnabled"
    },
    "voicemail": {
        "parameter": "vm_token",
        "logPrefix": "Change vm notif for ",
        "setter": "setVoicemailNotificationEnabled"
    }
};

// One entry {uid} per line with CTI, in the order of the lines' model.
function centrexEntries(services) {
    var entries = [];
    for (var i = 0; i < services.count; i++) {
        var service = services.at(i);
        if (service && service.features && service.features.indexOf("centrex") !== -1)
            entries.push({
                             "uid": service.uid
                         });
    }
    return entries;
}

// The record the plug-in's token parameter takes.
function tokenRecord(newState, token) {
    return {
        "value": {
            "action": newState ? "add" : "delete",
            "value": token
        }
    };
}

// env: {veldo, window, token, errorText}. Returns a promise that fulfils
// with true when the setting was stored, false when the web service refused
// it (the failure has then been shown and reported); it never rejects.
function changeNotification(env, kind, uid, newState) {
    var spec = KINDS[kind];
    var veldo = env.veldo;
    console.log(spec.logPrefix + uid + " / " + newState);
    if (!env.token) {
        veldo[spec.setter](uid, newState);
        return Promise.Promise.resolve(true);
    }
    var window = env.window;
    var manager = veldo.manager;
    window.showBusyDialog();
    var chain = Promise.Promise.resolve();
    // Only switching on needs the plug-in itself enabled; switching off
    // withdraws the token alone.
    if (newState) {
        chain = chain.then(function () {
            console.log("Enable firebase for " + uid);
            return manager.updateServiceFirebase(uid, {
                                                     "enabled": 1
                                                 });
        });
    }
    return chain.then(function () {
        return manager.updateServiceFirebaseParameter(uid, spec.parameter, tokenRecord(newState, env.token));
    }).then(function () {
        veldo[spec.setter](uid, newState);
        window.hideBusyDialog();
        console.debug("Done");
        return true;
    }, function (err) {
        window.hideBusyDialog();
        window.trackException("Firebase token update failed", false);
        window.showError({
                             "text": env.errorText
                         });
        console.debug("Error " + err);
        return false;
    });
}
