import QtQuick 2.15
import QtTest 1.15
import "qrc:/singletons"
import "qrc:/js/storage.js" as Storage
import "qrc:/js/promise_proxy.js" as PromiseProxy

// A test case of the application state against the fake operator: a fresh
// account, an empty database and empty lists before each test, the user
// signed in with the REST client of `Veldo`, a recording main window, and
// helpers to drive the control API and read the request log.
TestCase {
    id: liveCase

    property RecordingWindow window: RecordingWindow {}
    property var account: null
    readonly property string controlRoot: endpoints.webRoot + "/__control"

    function init() {
        control("POST", "/reset");
        account = control("GET", "/account");
        Storage.clearCache();
        Storage.removeParams();
        [Veldo.contacts, Veldo.branches, Veldo.services, Veldo.callDetails, Veldo.voicemails,
         Veldo.calls].forEach(function (model) {
            model.clear();
        });
        Veldo.cache = {};
        Veldo.timerStart = {};
        Veldo.promiseProxyManager = new PromiseProxy.PromiseProxyManager();
        Veldo.mainWindow = window;
        window.clear();
        signIn();
        clearRequests();
    }

    function signIn() {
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
        // What the sign-in page stores.
        Storage.setParam("refresh_token", box.data.refresh_token);
        Storage.setParam("access_token", box.data.access_token);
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

    // The requests to the REST API, token exchanges left out, as
    // "METHOD path?query" with the API root removed from the path.
    function apiRequests() {
        return control("GET", "/requests").filter(function (entry) {
            return entry.path.indexOf("/manager/1.0") === 0;
        }).map(function (entry) {
            var path = entry.path.substring("/manager/1.0".length);
            return entry.method + " " + path + (entry.query ? "?" + entry.query : "");
        });
    }

    function script(description) {
        control("POST", "/script", description);
    }

    // A callback that records its outcome in a box: {done, err, result, calls}.
    function outcome() {
        var box = { done: false, calls: 0 };
        box.callback = function (err, result) {
            box.done = true;
            box.calls += 1;
            box.err = err;
            box.result = result;
        };
        return box;
    }

    function waitFor(box, what) {
        tryVerify(function () { return box.done; }, 20000, what || "callback");
        return box;
    }

    function settle(promise, what) {
        var box = { done: false };
        promise.then(function (value) {
            box.done = true;
            box.value = value;
        }, function (reason) {
            box.done = true;
            box.error = reason;
        });
        return waitFor(box, what);
    }

    function paramNames() {
        var names = [];
        Storage.getDatabase().readTransaction(function (tx) {
            var rs = tx.executeSql("SELECT name FROM Params ORDER BY name");
            for (var i = 0; i < rs.rows.length; i++)
                names.push(rs.rows.item(i).name);
        });
        return names;
    }

    function syncDirectory(mode) {
        var box = outcome();
        Veldo.getContacts(box.callback, liveCase, mode);
        waitFor(box, "getContacts");
        compare(box.err, null);
        compare(box.result, true);
        return box;
    }
}
