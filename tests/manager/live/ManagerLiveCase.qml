import QtQuick 2.15
import QtTest 1.15
import "qrc:/js/manager.js" as ManagerJs
import "qrc:/js/storage.js" as Storage

// A test case against the fake operator: a fresh account and an empty request
// log before each test, a Manager built as the application builds it, and
// helpers to drive the control API and read what went over the wire.
TestCase {
    id: liveCase

    property var manager: null
    // The demo account as the control API shows it (login, password, lines).
    property var account: null
    readonly property string controlRoot: endpoints.webRoot + "/__control"

    function init() {
        control("POST", "/reset");
        account = control("GET", "/account");
        Storage.removeParam("access_token");
        manager = new ManagerJs.Manager(httpTransport, endpoints);
        manager.clientId = nativeTools.getOAuth2ClientId();
        manager.clientSecret = nativeTools.getOAuth2ClientSecret();
    }

    // The control API is reached with the engine's own XMLHttpRequest, so that
    // a fault of the client under test cannot hide in the checks.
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

    function requests() {
        return control("GET", "/requests");
    }

    function clearRequests() {
        control("POST", "/requests/clear");
    }

    function script(description) {
        control("POST", "/script", description);
    }

    // Records the outcome of a promise without waiting for it.
    function track(promise) {
        var box = { done: false };
        promise.then(function (value) {
            box.done = true;
            box.value = value;
        }, function (reason) {
            box.done = true;
            box.error = reason;
        });
        return box;
    }

    function waitFor(box, what) {
        tryVerify(function () { return box.done; }, 15000, what || "outcome");
        return box;
    }

    function settle(promise, what) {
        return waitFor(track(promise), what);
    }

    function succeeded(box, what) {
        verify(box.error === undefined, (what || "call") + " failed: " + (box.error && box.error.message));
        return box.value;
    }

    function signIn() {
        var box = { done: false };
        manager.login(account.login, account.password, function (err, data) {
            box.done = true;
            box.err = err;
            box.data = data;
        });
        waitFor(box, "sign-in");
        compare(box.err, null);
        // What the sign-in page does with a successful reply.
        Storage.setParam("access_token", box.data.access_token);
        return box.data;
    }

    function header(entry, name) {
        for (var key in entry.headers) {
            if (key.toLowerCase() === name.toLowerCase())
                return entry.headers[key];
        }
        return undefined;
    }

    function parseForm(text) {
        var result = {};
        if (!text)
            return result;
        text.split("&").forEach(function (pair) {
            var at = pair.indexOf("=");
            result[decodeURIComponent(pair.substring(0, at))] = decodeURIComponent(pair.substring(at + 1));
        });
        return result;
    }

    function isTokenRequest(entry) {
        return entry.path === "/oauth2//token.php";
    }

    function apiPath(path) {
        return "/manager/1.0" + path;
    }
}
