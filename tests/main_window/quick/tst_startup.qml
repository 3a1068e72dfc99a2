import QtQuick 2.15
import QtTest 1.15
import "qrc:/singletons"
import "qrc:/js/storage.js" as Storage
import "../shared"

// The start-up sequence against the fake operator: signed out, signed in
// with a stored refresh token, a refused token, and the background
// synchronisation.
WindowCase {
    id: testCase
    name: "StartUp"

    property var events: []

    function record(name) {
        events = events.concat([name]);
    }
    // What the end of the start-up does, in order: home page, drawer refresh,
    // timers, badge.
    function watch(window) {
        events = [];
        window.stackView.currentItemChanged.connect(function () {
            if (window.currentItem && window.currentItem.name === "Home")
                record("home");
        });
        window.busyDialog.aboutToHide.connect(function () {
            record("busy hidden");
        });
        window.versionCheckerTimer.runningChanged.connect(function () {
            record("version timer");
        });
        window.backgroundSyncTimer.runningChanged.connect(function () {
            record("sync timer");
        });
        window.navBar.voicemailButton.badgeValueChanged.connect(function () {
            record("badge " + window.navBar.voicemailButton.badgeValue);
        });
        var proxies = Veldo.promiseProxyManager;
        var createOrUpdateProxy = proxies.createOrUpdateProxy;
        proxies.createOrUpdateProxy = function (name, callback, context) {
            if (context === window.drawer)
                record("drawer " + name);
            return createOrUpdateProxy.call(proxies, name, callback, context);
        };
    }
    // Index of the first request under path after index `after`.
    function firstRequest(log, path, after) {
        for (var i = after + 1; i < log.length; i++) {
            if (log[i].path.indexOf(path) === 0)
                return i;
        }
        return -1;
    }
    function analyticsHits() {
        return requests().filter(function (entry) {
            return entry.path === "/collect";
        }).map(function (entry) {
            return entry.body;
        });
    }

    function test_signedOut() {
        createWindow();
        compare(String(window.loader.source), "qrc:/pages/LoginPage.qml");
        compare(Veldo.manager.clientId, nativeTools.getOAuth2ClientId());
        compare(Veldo.manager.clientSecret, nativeTools.getOAuth2ClientSecret());
        verify(!window.busyDialog.visible);
        verify(!window.versionCheckerTimer.running);
        verify(!window.backgroundSyncTimer.running);
        compare(window.stackView.depth, 0);
        compare(Veldo.mainWindow, window);
        wait(200);
        compare(requestsUnder("/manager"), []);
    }

    function test_signedIn() {
        storeTokens();
        Storage.setParam("voicemail_unread_messages", "3");
        clearRequests();
        createWindow();
        watch(window);
        verify(window.busyDialog.visible);
        compare(window.busyDialog.text, "Chargement des services et des contacts");
        waitForHomePage();
        // The four loads one after the other, then the forced version check.
        var log = requests();
        var at = -1;
        ["/manager/1.0/me", "/manager/1.0/customer", "/manager/1.0/services", "/manager/1.0/directory",
         "/orbiq2-update"].forEach(function (path) {
             at = firstRequest(log, path, at);
             verify(at !== -1, path + " in order");
         });
        // No contact load before the lines are loaded.
        verify(firstRequest(log, "/manager/1.0/services", -1) < firstRequest(log, "/manager/1.0/directory_branches", -1));
        compare(events.slice(0, 6), ["busy hidden", "home", "drawer getMe", "version timer", "sync timer", "badge 3"]);
        verify(window.versionCheckerTimer.running);
        verify(window.backgroundSyncTimer.running);
        compare(window.tracker.userID, account.me.uid);
        compare(window.callDialog.email, account.me.email);
        verify(Veldo.services.count > 0);
        verify(Veldo.contacts.count > 0);

        // A second start-up (as after a sign-in) restarts the same timers and checks again.
        var versionTimer = window.versionCheckerTimer;
        clearRequests();
        window.init();
        waitForHomePage();
        compare(window.versionCheckerTimer, versionTimer);
        tryVerify(function () { return requestsUnder("/orbiq2-update").length === 1; }, 5000);
    }

    // The analytics session starts and the chain goes on when the user cannot be loaded.
    function test_failedGetMe() {
        storeTokens();
        script({ method: "GET", path: "/manager/1.0/me", status: 500, reason: "Boom" });
        clearRequests();
        createWindow();
        waitForHomePage();
        compare(window.tracker.userID, "");
        compare(window.callDialog.email, "");
        verify(window.backgroundSyncTimer.running);
        tryVerify(function () {
            return analyticsHits().some(function (body) {
                return body.indexOf("sc=start") !== -1;
            });
        }, 15000, "session start hit");
    }

    // A refresh token the token endpoint refuses: the sign-in page, with a
    // message, and no token left behind.
    function test_refusedRefreshToken() {
        var tokens = storeTokens();
        control("POST", "/tokens/revoke", { refresh_token: tokens.refresh_token });
        Storage.removeParam("access_token");
        clearRequests();
        createWindow();
        tryCompare(window.loader, "source", "qrc:/pages/LoginPage.qml", 15000);
        tryVerify(function () { return window.errorDialog.opened; });
        compare(window.errorDialog.text, "Votre session a expiré. Veuillez vous reconnecter.");
        compare(Storage.getParam("refresh_token"), null);
        verify(!window.busyDialog.opened);
        verify(!window.backgroundSyncTimer.running);
        compare(requestsUnder("/manager"), []);
    }

    function test_backgroundSync() {
        storeTokens();
        createEmptyWindow();
        clearRequests();
        verify(window.backgroundSync());
        tryVerify(function () { return requestsUnder("/manager/1.0/directory").length > 0; }, 10000);
        Storage.removeParam("refresh_token");
        wait(500);
        clearRequests();
        verify(!window.backgroundSync());
        wait(300);
        compare(requestsUnder("/manager"), []);
    }
}
