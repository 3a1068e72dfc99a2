.pragma library
.import "qrc:/js/session.js" as Session

// Connects the application state to the platform bridge, the CTI manager and
// its own list models. The main window runs this after every sign-in and
// sign-out; the connections are made once per singleton, so that a granted
// dial permission still dials once.

var wired = [];

function isWired(veldo, nativeTools) {
    for (var i = 0; i < wired.length; i++) {
        if (wired[i].veldo === veldo && wired[i].nativeTools === nativeTools)
            return true;
    }
    return false;
}

// The stored arguments are read when the grant arrives, not when it was asked.
function onPermissionResult(veldo, nativeTools, actionId, result) {
    if (actionId === nativeTools.ACTION_GET_LOCAL_CONTACTS) {
        console.log("Received permission for ACTION_GET_LOCAL_CONTACTS: " + result);
        if (result)
            nativeTools.getLocalContactsAsync();
    } else if (actionId === nativeTools.ACTION_CALL_NUMBER) {
        if (result)
            nativeTools.callNumber(veldo.numberToCall);
    } else if (actionId === nativeTools.ACTION_SEND_AUDIO_TO_SPEAKER) {
        if (result)
            nativeTools.sendAudioToSpeaker(veldo.audioToSpeaker);
    } else if (actionId === nativeTools.ACTION_SHARE_FILE) {
        if (result)
            nativeTools.shareFile(veldo.share.data, veldo.share.mimeType, veldo.share.filename);
    }
}

// The list model also announces its count after a reset that kept the same
// rows (new roles); only a real change of the number of rows counts here.
function onCountChange(model, handler) {
    var last = model.count;
    model.countChanged.connect(function () {
        var count = model.count;
        if (count === last)
            return;
        last = count;
        handler(count);
    });
}

function connect(veldo, nativeTools) {
    nativeTools.requestActionWithPermissionResultReceived.connect(function (actionId, result) {
        onPermissionResult(veldo, nativeTools, actionId, result);
    });
    nativeTools.firebaseTokenReceived.connect(function (firebaseToken) {
        // The push token is a credential: only its start is logged.
        console.log("Received firebase token: " + String(firebaseToken).substring(0, 4) + "…");
        veldo.setDefaultNotificationSettingsIfNeeded();
    });
    nativeTools.localContactsResult.connect(function (result) {
        veldo.getLocalContactsResult(result);
    });
    onCountChange(veldo.services, function (count) {
        console.log("Services count changed (" + count + "): update websockets");
        veldo.updateNeededWebsockets();
        veldo.setDefaultNotificationSettingsIfNeeded();
    });
    // Later, once the window's views of the calls have taken the change in:
    // the list announces its count before they do.
    onCountChange(veldo.calls, function () {
        if (veldo.mainWindow)
            Qt.callLater(veldo.mainWindow.updateCallNotification);
    });
}

function init(veldo, nativeTools) {
    console.log("Veldo.init");
    if (!isWired(veldo, nativeTools)) {
        connect(veldo, nativeTools);
        wired.push({
                       "veldo": veldo,
                       "nativeTools": nativeTools
                   });
    }
    veldo.ctiManager.init(veldo, veldo.manager);
    veldo.manager.onRefreshRefused = function () {
        Session.endRefusedSession(veldo);
    };
}
