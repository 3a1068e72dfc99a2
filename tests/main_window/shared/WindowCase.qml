import QtQuick 2.15
import QtTest 1.15
import "qrc:/singletons"
import "qrc:/js/storage.js" as Storage

// A test case of the real main window against the fake operator: an empty
// database and a fresh account before each test, the window made on demand
// (signed out, or signed in with a stored refresh token), and helpers for the
// fake operator's control API and request log.
TestCase {
    id: windowCase

    property var window: null
    property var account: null
    readonly property string controlRoot: endpoints.webRoot + "/__control"
    property Component windowComponent: Qt.createComponent("qrc:/main.qml")

    function init() {
        resetAccount();
    }

    // A fresh account, an empty database, empty lists.
    function resetAccount() {
        control("POST", "/reset");
        account = control("GET", "/account");
        Storage.clearCache();
        Storage.removeParams();
        [Veldo.contacts, Veldo.branches, Veldo.services, Veldo.callDetails, Veldo.voicemails,
         Veldo.calls].forEach(function (model) {
            model.clear();
        });
        Veldo.cache = {};
    }

    function cleanup() {
        if (window) {
            window.close();
            window.destroy();
            window = null;
        }
        wait(0);
    }

    // The window as the program makes it; signed out it shows the sign-in page.
    function createWindow() {
        verify(windowComponent.status === Component.Ready, windowComponent.errorString());
        window = windowComponent.createObject(null);
        verify(window !== null, "main window");
        waitForRendering(window.contentItem);
        return window;
    }

    // A window signed out and cleared, for tests that push their own pages.
    function createEmptyWindow() {
        createWindow();
        window.loader.source = "";
        window.toolbar.visible = true;
        window.navBar.visible = true;
        return window;
    }

    // What the sign-in page stores after a password sign-in.
    function storeTokens() {
        var box = { done: false };
        Veldo.manager.clientId = nativeTools.getOAuth2ClientId();
        Veldo.manager.clientSecret = nativeTools.getOAuth2ClientSecret();
        Veldo.manager.login(account.login, account.password, function (err, data) {
            box.done = true;
            box.err = err;
            box.data = data;
        });
        tryVerify(function () { return box.done; }, 15000, "sign-in");
        compare(box.err, null);
        Storage.setParam("refresh_token", box.data.refresh_token);
        Storage.setParam("access_token", box.data.access_token);
        return box.data;
    }

    // A signed-in window once the start-up loads are over and the home page shows.
    function createSignedInWindow() {
        storeTokens();
        clearRequests();
        createWindow();
        waitForHomePage();
        return window;
    }

    function waitForHomePage() {
        tryVerify(function () {
            return window.currentItem !== null && window.currentItem.name === "Home" && !window.busyDialog.visible;
        }, 30000, "home page");
    }

    // The control API goes through the engine's own XMLHttpRequest, so that a
    // fault of the client under test cannot hide in the checks.
    function control(method, path, body) {
        var xhr = new XMLHttpRequest();
        var done = false;
        xhr.onreadystatechange = function () {
            if (xhr.readyState === XMLHttpRequest.DONE)
                done = true;
        };
        xhr.open(method, controlRoot + path);
        if (body !== undefined)
            xhr.setRequestHeader("Content-Type", "application/json");
        xhr.send(body !== undefined ? JSON.stringify(body) : "");
        tryVerify(function () { return done; }, 10000, "control " + path);
        verify(xhr.status === 200, "control " + path + ": " + xhr.status + " " + xhr.responseText);
        return xhr.responseText ? JSON.parse(xhr.responseText) : null;
    }

    function clearRequests() {
        control("POST", "/requests/clear");
    }

    function requests() {
        return control("GET", "/requests");
    }

    // "METHOD path" of the requests whose path starts with prefix.
    function requestsUnder(prefix) {
        return requests().filter(function (entry) {
            return entry.path.indexOf(prefix) === 0;
        }).map(function (entry) {
            return entry.method + " " + entry.path;
        });
    }

    function script(description) {
        control("POST", "/script", description);
    }
}
