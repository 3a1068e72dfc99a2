import QtQuick 2.15
import QtTest 1.15
import "qrc:/singletons"
import "qrc:/js/storage.js" as Storage

// The real main window against the fake operator, signed in with a stored
// refresh token so that it opens on the dashboard: a fresh account, an empty
// database and empty models before each test; helpers for the fake
// operator's control API and request log, the dashboard's parts and screenshots.
TestCase {
    id: dashboardCase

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
        Veldo.cache = {};
        storeTokens();
        clearRequests();
        verify(windowComponent.status === Component.Ready, windowComponent.errorString());
        window = windowComponent.createObject(null);
        verify(window !== null, "main window");
        waitForDashboard();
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
    // The dashboard is on top, its loads are over and its header rests.
    function waitForDashboard() {
        tryVerify(function () {
            return window.currentItem !== null && window.currentItem.name === "Home" && !window.busyDialog.visible
                    && !part("ptrFlickable").refreshing;
        }, 30000, "dashboard");
        waitForRendering(window.contentItem);
    }

    function dashboard() {
        return window.currentItem;
    }
    function part(name) {
        var item = findChild(dashboard(), name);
        verify(item !== null, name);
        return item;
    }
    // The cards in list order.
    function cards() {
        var list = part("serviceListView");
        var result = [];
        for (var i = 0; i < list.count; i++)
            result.push(list.itemAtIndex(i));
        return result;
    }
    function cardOf(csi) {
        var found = cards().filter(function (card) {
            return card.modelData.csi === csi;
        });
        compare(found.length, 1, "card of " + csi);
        return found[0];
    }
    function cardChild(card, name) {
        var item = findChild(card, name);
        verify(item !== null, name);
        return item;
    }
    // Opens a chooser and clicks one of its rows, as the user does.
    function pickInChooser(combo, row) {
        mouseClick(combo);
        tryVerify(function () { return combo.popup.opened; }, 5000, "chooser opened");
        var list = combo.popup.contentItem;
        tryVerify(function () { return list.itemAtIndex(row) !== null; });
        list.positionViewAtIndex(row, ListView.Contain);
        waitForRendering(window.contentItem);
        mouseClick(list.itemAtIndex(row));
        tryVerify(function () { return !combo.popup.visible; }, 5000, "chooser closed");
    }

    // The whole window, popups included, saved under the screenshot folder.
    function screenshot(name) {
        waitForRendering(window.contentItem);
        var image = grabImage(window.contentItem.parent);
        verify(image.width >= window.width && image.height >= window.height, "window grabbed");
        if (screenshotDirectory !== "")
            image.save(screenshotDirectory + "/home_" + name + ".png");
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
    // The requests of the REST API, as "METHOD path" with their parsed bodies.
    function apiRequests() {
        return control("GET", "/requests").filter(function (entry) {
            return entry.path.indexOf("/__control") !== 0 && entry.path.indexOf("/manager/") !== -1;
        }).map(function (entry) {
            return {
                "request": entry.method + " " + entry.path.substring(entry.path.indexOf("/services")),
                "body": entry.body ? JSON.parse(entry.body) : undefined
            };
        });
    }
    // The writes to the lines, in order.
    function lineWrites() {
        return apiRequests().filter(function (entry) {
            return entry.request.indexOf("POST /services") === 0;
        });
    }
    // Whether the lines were listed again from the web service.
    function linesReloaded() {
        return apiRequests().some(function (entry) {
            return entry.request === "GET /services";
        });
    }
    function script(description) {
        control("POST", "/script", description);
    }

    // Looked up by name by the styled components before the window is made.
    function getCustomFontName() {
        return "";
    }

    when: windowShown
}
