import QtQuick 2.15
import QtTest 1.15
import "qrc:/singletons"
import "qrc:/js/storage.js" as Storage

// The real main window against the fake operator, signed in with a stored
// refresh token so that it opens on the dashboard: a fresh account, an empty
// database and empty models before each test; helpers for the control API,
// the request log, the current page's parts and screenshots.
TestCase {
    id: windowCase

    property var window: null
    property var account: null
    readonly property string controlRoot: endpoints.webRoot + "/__control"
    property Component windowComponent: Qt.createComponent("qrc:/main.qml")

    function init() {
        control("POST", "/reset");
        control("POST", "/script/clear");
        account = control("GET", "/account");
        Storage.clearCache();
        Storage.removeParams();
        [Veldo.contacts, Veldo.branches, Veldo.services, Veldo.callDetails, Veldo.voicemails,
         Veldo.calls].forEach(function (model) {
            model.clear();
        });
        Veldo.contacts.clearCache();
        Veldo.cache = {};
        platformActions.clear();
        storeTokens();
        verify(windowComponent.status === Component.Ready, windowComponent.errorString());
        window = windowComponent.createObject(null);
        verify(window !== null, "main window");
        tryVerify(function () {
            return window.currentItem !== null && window.currentItem.name === "Home" && !window.busyDialog.visible
                    && !findChild(window.currentItem, "ptrFlickable").refreshing;
        }, 30000, "dashboard");
        clearRequests();
    }
    function cleanup() {
        if (window) {
            window.close();
            window.destroy();
            window = null;
        }
        wait(0);
    }

    // What the sign-in page stores after a password sign-in.
    function storeTokens() {
        var box = { "done": false };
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
    }

    function page() {
        return window.currentItem;
    }
    function part(name, item) {
        var found = findChild(item || page(), name);
        verify(found !== null, name);
        return found;
    }
    function waitForPage(name) {
        tryVerify(function () {
            return window.currentItem !== null && window.currentItem.name === name && !window.stackView.busy;
        }, 10000, name);
    }
    // A frame asked for and drawn: the window draws only when something
    // changed, and waiting for a frame nothing asks for lasts the whole timeout.
    function waitForFrame() {
        window.update();
        verify(waitForRendering(window.contentItem), "frame drawn");
    }
    function waitForIdle() {
        tryVerify(function () { return !window.busyDialog.visible; }, 15000, "busy dialog closed");
    }
    function toolbarButton(name) {
        return part(name, window.toolbar);
    }
    // The lines with a voicemail box, as the operator holds them.
    function voicemailLines() {
        return control("GET", "/account").lines.filter(function (line) {
            return line.voicemail_settings && line.voicemail_settings.name === "default";
        });
    }

    // The whole window, popups included, saved under the screenshot folder.
    function screenshot(name) {
        waitForFrame();
        var image = grabImage(window.contentItem.parent);
        verify(image.width >= window.width && image.height >= window.height, "window grabbed");
        if (screenshotDirectory !== "")
            image.save(screenshotDirectory + "/voicemail_" + name + ".png");
        return image;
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
    function script(description) {
        control("POST", "/script", description);
    }
    // The REST requests as "METHOD path?query" (path under the API root) with their parsed bodies.
    function apiRequests() {
        return control("GET", "/requests").filter(function (entry) {
            return entry.path.indexOf("/__control") !== 0 && entry.path.indexOf("/manager/1.0") === 0;
        }).map(function (entry) {
            return {
                "request": entry.method + " " + entry.path.substring("/manager/1.0".length)
                           + (entry.query ? "?" + entry.query : ""),
                "body": entry.body ? JSON.parse(entry.body) : undefined
            };
        });
    }
    function requestsMatching(pattern) {
        return apiRequests().filter(function (entry) {
            return pattern.test(entry.request);
        });
    }

    // Looked up by name by the styled components before the window is made.
    function getCustomFontName() {
        return "";
    }

    when: windowShown
}
