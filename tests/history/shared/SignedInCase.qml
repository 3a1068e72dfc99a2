import QtQuick 2.15
import QtTest 1.15
import "qrc:/singletons"
import "qrc:/js/storage.js" as Storage

// The real main window against the fake operator, signed in with a stored
// refresh token so that it opens on the home page: a fresh account, an empty
// database and empty models before each test; helpers for the control API,
// the request log and screenshots.
TestCase {
    id: signedInCase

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
        storeTokens();
        verify(windowComponent.status === Component.Ready, windowComponent.errorString());
        window = windowComponent.createObject(null);
        verify(window !== null, "main window");
        tryVerify(function () {
            return window.currentItem !== null && window.currentItem.name === "Home" && !window.busyDialog.visible;
        }, 30000, "home page");
        waitForRendering(window.contentItem);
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

    function part(item, name) {
        var found = findChild(item, name);
        verify(found !== null, name);
        return found;
    }
    // Waits until `page` is on top and the stack rests.
    function waitForPage(name) {
        tryVerify(function () {
            return window.currentItem !== null && window.currentItem.name === name && !window.stackView.busy;
        }, 10000, name);
        waitForRendering(window.contentItem);
        return window.currentItem;
    }

    // The whole window, popups included, saved under the screenshot folder.
    function screenshot(fileName) {
        waitForRendering(window.contentItem);
        wait(300);
        var image = grabImage(window.contentItem.parent);
        verify(image.width >= window.width && image.height >= window.height, "window grabbed");
        if (screenshotDirectory !== "")
            image.save(screenshotDirectory + "/" + fileName);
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
    // The REST API's requests in order, as {request: "METHOD path under the
    // API root", query, body (parsed)}.
    function apiRequests() {
        return control("GET", "/requests").filter(function (entry) {
            return entry.path.indexOf("/__control") !== 0 && entry.path.indexOf("/manager/1.0") === 0;
        }).map(function (entry) {
            return {
                "request": entry.method + " " + entry.path.substring("/manager/1.0".length),
                "query": entry.query,
                "body": entry.body ? JSON.parse(entry.body) : undefined
            };
        });
    }
    function requestLines() {
        return apiRequests().map(function (entry) {
            return entry.request;
        });
    }
    function script(description) {
        control("POST", "/script", description);
    }

    when: windowShown
}
