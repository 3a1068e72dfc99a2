.pragma library
.import "qrc:/js/storage.js" as Storage

// The restart point of the signed-in application, run when the window is
// complete, after every sign-in and after every sign-out. It wires the window
// into the application state, hands the REST client its credentials and, when
// a refresh token is stored, loads the account one request after the other
// behind the busy dialog before showing the home page.
//
// `env` carries what the sequence works with: window (the main window), veldo
// (the application state), nativeTools, tracker and createDebugComponent (a
// function that makes the debug-rendering component in the window's context).

var LOGIN_PAGE = "qrc:/pages/LoginPage.qml";

// Returns true when the account is being loaded, false when nobody is signed in.
function run(env) {
    var window = env.window;
    var veldo = env.veldo;
    var nativeTools = env.nativeTools;

    veldo.mainWindow = window;
    veldo.init();
    veldo.initLanguage();
    if (Storage.getParam("use_debug_url") !== null && nativeTools.isDebuggingEnabled())
        veldo.manager.useDebugUrl(true);
    window.debugRenderComponent = env.createDebugComponent();
    window.updateConnectionStatus(nativeTools.isInternetAvailable());

    var token = null;
    if (!nativeTools.isOAuthLoginEnabled() && nativeTools.getRefreshToken() !== "") {
        // A host that signs the user in by itself hands over its token.
        token = nativeTools.getRefreshToken();
        Storage.setParam("refresh_token", token);
    } else {
        token = Storage.getParam("refresh_token");
        if (token === null)
            window.loader.source = LOGIN_PAGE;
    }
    veldo.manager.clientId = nativeTools.getOAuth2ClientId();
    veldo.manager.clientSecret = nativeTools.getOAuth2ClientSecret();
    if (token === null || token === "")
        return false;

    console.debug("Found existing refresh token");
    veldo.manager.refreshToken = token;
    window.showBusyDialog(qsTranslate("main", "Chargement des services et contacts"));
    verifySession(env, function () {
        loadAccount(env);
    });
    return true;
}

// A refresh token that the token endpoint refuses outright can never load
// anything: the manager's refusal handler ends the session and shows the
// sign-in page. A network failure is not a refusal: the account then loads
// from what the cache holds. The access token obtained here is the one the
// first load would have fetched anyway.
function verifySession(env, next) {
    env.veldo.manager.obtainAccessToken(function (err) {
        if (err && (err.code === 400 || err.code === 401 || err.code === 0))
            return;
        next();
    });
}

// User, customer, lines and contacts, each load started from the callback of
// the one before; a failure never stops the chain.
function loadAccount(env) {
    var window = env.window;
    var veldo = env.veldo;
    veldo.getMe(function (err, contact) {
        env.tracker.userID = Storage.getParam("uid", "");
        env.tracker.startSession();
        if (!err && contact && typeof contact.email === "string")
            window.callDialog.email = contact.email;
        veldo.getCustomer(function () {
            veldo.getServices(function (err) {
                if (err)
                    console.debug("main/services loading nok: " + err);
                veldo.getContacts(function (err) {
                    if (err)
                        console.debug("main/contacts loading nok " + err);
                    finish(window);
                }, window, veldo.refreshModeEnum.MIXED);
            }, window, veldo.refreshModeEnum.MIXED);
        }, window);
    }, window);
}

function finish(window) {
    window.hideBusyDialog();
    window.goToHomePage();
    window.drawer.refresh();
    window.startVersionCheckerTimer();
    window.startBackgroundSyncTimer();
    window.initBadges();
}
