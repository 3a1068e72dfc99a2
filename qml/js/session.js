.pragma library
.import "qrc:/js/storage.js" as Storage

// Forgetting the fetched data, and signing out.

var KEPT_BY_INVALIDATION = ["refresh_token", "saved_language", "use_debug_url"];
var KEPT_BY_LOGOUT = ["saved_language", "use_debug_url"];

function invalidateCache(veldo) {
    Storage.clearCache();
    Storage.removeParams(KEPT_BY_INVALIDATION);
    veldo.cache = {};
}

function clearLists(veldo) {
    veldo.contacts.clear();
    veldo.branches.clear();
    veldo.services.clear();
    veldo.callDetails.clear();
    // Nothing of the signed-out account may stay on screen: its voicemail and
    // its live calls go too.
    veldo.voicemails.clear();
    veldo.calls.clear();
    veldo.contacts.clearCache();
}

// Withdraws the push tokens (`withdrawTokens` returns the promise of it),
// then clears everything. When the withdrawal fails, nothing is cleared and
// the user stays signed in. The returned promise fulfils in both cases.
function logout(veldo, withdrawTokens) {
    var mainWindow = veldo.mainWindow;
    mainWindow.showBusyDialog();
    return withdrawTokens().then(function () {
        mainWindow.hideBusyDialog();
        Storage.removeParams(KEPT_BY_LOGOUT);
        clearLists(veldo);
        invalidateCache(veldo);
        veldo.ctiManager.closeCtis();
        mainWindow.drawer.reset();
        mainWindow.resetBadges();
    }, function (err) {
        console.warn("Logout failed: " + err);
        mainWindow.hideBusyDialog();
        mainWindow.showError({
                                 "text": qsTranslate("Veldo", "Déconnexion impossible")
                             });
    });
}
