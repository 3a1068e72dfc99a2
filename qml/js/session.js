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

// What every end of a session does, signed out or refused: no token, no
// list, no cached object, no setting of the account is left, no CTI session
// stays open, and nothing still under way can bring any of it back.
function clearSession(veldo) {
    veldo.manager.endSession();
    veldo.promiseProxyManager.forgetAll();
    Storage.removeParams(KEPT_BY_LOGOUT);
    clearLists(veldo);
    invalidateCache(veldo);
    veldo.ctiManager.closeCtis();
    var mainWindow = veldo.mainWindow;
    if (mainWindow) {
        mainWindow.drawer.reset();
        mainWindow.resetBadges();
    }
}

// The token endpoint refused to renew the session (tokens revoked, the
// operator forgot it): the same end as a sign-out, then the sign-in page with
// the reason. Without it the user would stay on a stale page and silently
// receive no call.
function endRefusedSession(veldo) {
    console.debug("The refresh token was refused: back to the sign-in page");
    clearSession(veldo);
    var mainWindow = veldo.mainWindow;
    if (!mainWindow)
        return;
    mainWindow.hideBusyDialog();
    mainWindow.stackView.clear();
    mainWindow.init();
    mainWindow.showError({
                             "text": qsTranslate("main", "Votre session a expiré. Veuillez vous reconnecter.")
                         });
}

// Withdraws the push tokens (`withdrawTokens` returns the promise of it),
// then clears everything. When the withdrawal fails, nothing is cleared and
// the user stays signed in. The returned promise fulfils in both cases.
function logout(veldo, withdrawTokens) {
    var mainWindow = veldo.mainWindow;
    mainWindow.showBusyDialog();
    return withdrawTokens().then(function () {
        mainWindow.hideBusyDialog();
        clearSession(veldo);
    }, function (err) {
        console.warn("Logout failed: " + err);
        mainWindow.hideBusyDialog();
        mainWindow.showError({
                                 "text": qsTranslate("Veldo", "Déconnexion impossible")
                             });
    });
}
