import QtQuick 2.15
import QtTest 1.15
import "qrc:/singletons"
import "qrc:/js/storage.js" as Storage

// A test of a page on the stack of the recording window (StubWindow), signed
// in against the fake operator with the demo account's lines loaded, so that
// the page's requests reach the operator and show in its request log.
TestCase {
    id: doublesCase

    property var account: null
    readonly property string controlRoot: endpoints.webRoot + "/__control"
    // The recording window; a test file declares it.
    property var window: null

    function initTestCase() {
        Veldo.mainWindow = window;
        control("POST", "/reset");
        account = control("GET", "/account");
        Storage.clearCache();
        Storage.removeParams();
        signIn();
        var box = { done: false };
        Veldo.getServices(function (err) {
            box.done = true;
            box.err = err;
        }, doublesCase, Veldo.refreshModeEnum.WEBSERVICE);
        tryVerify(function () { return box.done; }, 15000, "lines loaded");
        verify(!box.err, String(box.err));
        verify(Veldo.services.count > 0);
    }
    function init() {
        window.reset();
        Veldo.mainWindow = window;
        control("POST", "/script/clear");
        control("POST", "/requests/clear");
    }

    // What the sign-in page stores after a password sign-in.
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
        Storage.setParam("refresh_token", box.data.refresh_token);
        Storage.setParam("access_token", box.data.access_token);
    }
    function pushPage(url) {
        window.stackView.push(url);
        tryVerify(function () { return window.stackView.currentItem !== null && !window.stackView.busy; });
        var page = window.stackView.currentItem;
        page.onCustomAction("stackChanged");
        // Rows built by the page are laid out before a test clicks them.
        waitForRendering(window.contentItem);
        return page;
    }
    function named(item, name) {
        var found = findChild(item, name);
        verify(found !== null, name + " not found");
        return found;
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
    function requestsMatching(pattern) {
        return control("GET", "/requests").filter(function (entry) {
            return pattern.test(entry.path);
        });
    }
    function script(description) {
        control("POST", "/script", description);
    }

    when: windowShown
}
