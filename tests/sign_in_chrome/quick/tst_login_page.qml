import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Controls.Material 2.15
import QtTest 1.15
import "qrc:/singletons"
import "qrc:/js/storage.js" as Storage
import "../fixtures"

// The sign-in page against the fake operator's token endpoint.
ChromeCase {
    id: testCase

    property var account: null
    property Item page: window.loader.item
    // As the client sends it, the OAuth2 base and the endpoint joined by a slash.
    readonly property string tokenPath: "/oauth2//token.php"

    name: "LoginPage"

    ChromeWindow {
        id: window
    }

    function init() {
        control("POST", "/reset");
        control("POST", "/script/clear");
        account = control("GET", "/account");
        Storage.removeParams();
        Veldo.manager.clientId = nativeTools.getOAuth2ClientId();
        Veldo.manager.clientSecret = nativeTools.getOAuth2ClientSecret();
        Veldo.manager.refreshToken = null;
        window.navBar.visible = true;
        window.toolbar.visible = true;
        window.loader.source = "qrc:/pages/LoginPage.qml";
        tryVerify(function () { return window.loader.status === Loader.Ready; });
        control("POST", "/requests/clear");
        window.clearRecords();
    }
    function cleanup() {
        window.onInit = null;
        window.loader.source = "";
        window.stackView.clear();
    }

    function field(name) {
        return findNamed(page, name);
    }
    function fill(email, password) {
        field("emailTextField").text = email;
        field("passwordTextField").text = password;
    }
    function waitForReply() {
        tryVerify(function () { return window.recorded("hideBusyDialog").length > 0; }, 15000, "sign-in reply");
    }

    function test_pageHidesTheWindowChrome() {
        verify(!window.navBar.visible);
        verify(!window.toolbar.visible);
        verifyColour(window.Material.background, "#dedbdc", "window background");
        // Recorded before the records were cleared: load it again to see it.
        window.loader.source = "";
        window.loader.source = "qrc:/pages/LoginPage.qml";
        compare(window.recorded("trackScreen"), ["Login"]);
        // The desktop host never enables the debug entries.
        verify(!field("refreshTokenLayout").visible);
        verify(!field("testAccountButton").visible);
        verify(field("logoLayout").visible);
    }

    function test_missingFieldsSendNothing_data() {
        return [
            { tag: "no password", email: "ana@veldo.example", password: "" },
            { tag: "no address", email: "", password: "secret" },
            { tag: "both empty", email: "", password: "" }
        ];
    }
    function test_missingFieldsSendNothing(data) {
        fill(data.email, data.password);
        mouseClick(field("loginButton"));
        compare(window.recorded("showMinorError"), ["Champ(s) manquant(s)"]);
        compare(window.recorded("showBusyDialog").length, 0);
        wait(100);
        compare(tokenRequests().length, 0);
        compare(field("emailTextField").text, data.email);
    }

    // Every failure closes the busy dialog, stores nothing, keeps the fields
    // and tells the user what happened; only a real answer from the service
    // counts as an exception worth reporting.
    function test_failuresTellWhatHappened_data() {
        var creds = "Mot de passe ou adresse email incorrecte";
        var unavailable = "Service momentanément indisponible, réessayez plus tard";
        return [
            { tag: "wrong password", script: null, message: creds, tracked: true },
            { tag: "400 refused", script: { status: 400, reason: "invalid_grant" }, message: creds, tracked: true },
            { tag: "500 server error", script: { status: 500 }, message: unavailable, tracked: true },
            { tag: "503 unavailable", script: { status: 503 }, message: unavailable, tracked: true },
            { tag: "404 misplaced endpoint", script: { status: 404 }, message: unavailable, tracked: true },
            { tag: "unreadable reply", script: { status: 200, body: "<html>maintenance</html>" },
              message: unavailable, tracked: true },
            { tag: "connection dropped", script: { drop: true }, message: "Problème de réseau", tracked: false }
        ];
    }
    function test_failuresTellWhatHappened(data) {
        if (data.script) {
            var script = { method: "POST", path: tokenPath };
            for (var key in data.script)
                script[key] = data.script[key];
            control("POST", "/script", script);
        }
        fill(account.login, "not-the-password");
        mouseClick(field("loginButton"));
        compare(window.recorded("showBusyDialog").length, 1);
        waitForReply();
        verify(!window.busy);
        compare(window.recorded("showMinorError"), [data.message]);
        compare(window.recorded("trackException"), data.tracked ? ["Login Failed"] : []);
        compare(window.initRuns, 0);
        compare(Storage.getParam("refresh_token"), null);
        compare(Storage.getParam("access_token"), null);
        compare(field("emailTextField").text, account.login);
        compare(field("passwordTextField").text, "not-the-password");
        verify(window.loader.item === page);
    }

    function test_addressIsSentAsTyped() {
        fill("  " + account.login + " ", account.password);
        mouseClick(field("loginButton"));
        waitForReply();
        var sent = tokenRequests();
        compare(sent.length, 1);
        compare(formOf(sent[0]).username, "  " + account.login + " ");
        compare(formOf(sent[0]).grant_type, "password");
    }

    function test_returnSubmitsFromEitherField_data() {
        return [
            { tag: "address field", field: "emailTextField", key: Qt.Key_Return },
            { tag: "password field", field: "passwordTextField", key: Qt.Key_Enter }
        ];
    }
    function test_returnSubmitsFromEitherField(data) {
        fill(account.login, "wrong");
        var input = field(data.field);
        // Keys go to the focus window.
        window.requestActivate();
        tryVerify(function () { return window.active; });
        input.forceActiveFocus();
        tryVerify(function () { return input.activeFocus; });
        keyClick(data.key);
        // Sent at once: the focus does not move on to the next field first.
        compare(window.recorded("showBusyDialog").length, 1);
        verify(input.activeFocus);
        waitForReply();
        compare(tokenRequests().length, 1);
    }

    function test_secondSubmissionWhileWaitingIsIgnored() {
        control("POST", "/script", { method: "POST", path: tokenPath, status: 401, delay: 800 });
        fill(account.login, "wrong");
        mouseClick(field("loginButton"));
        window.requestActivate();
        tryVerify(function () { return window.active; });
        field("passwordTextField").forceActiveFocus();
        tryVerify(function () { return field("passwordTextField").activeFocus; });
        keyClick(Qt.Key_Return);
        mouseClick(field("loginButton"));
        waitForReply();
        compare(window.recorded("showBusyDialog").length, 1);
        compare(window.recorded("showMinorError").length, 1);
        compare(tokenRequests().length, 1);
        // Idle again: the next submission goes out.
        mouseClick(field("loginButton"));
        tryVerify(function () { return window.recorded("showMinorError").length === 2; }, 15000);
        compare(tokenRequests().length, 2);
    }

    function test_successStoresTheRefreshTokenAndRestartsTheWindow() {
        Storage.setParam("saved_language", "fr_FR");
        Storage.setParam("customer", "{}");
        Veldo.cache = { "me": { "fullName": "Ancien" } };
        var state = {};
        window.onInit = function () {
            state.loaderSource = window.loader.source.toString();
            state.busy = window.busy;
            state.refreshToken = Storage.getParam("refresh_token");
            state.accessToken = Storage.getParam("access_token");
            state.customer = Storage.getParam("customer");
            state.language = Storage.getParam("saved_language");
            state.navBar = window.navBar.visible;
            state.toolbar = window.toolbar.visible;
            state.cache = Veldo.cache.me;
        };
        fill(account.login, account.password);
        mouseClick(field("loginButton"));
        tryCompare(window, "initRuns", 1, 15000);
        compare(state.loaderSource, "");
        compare(state.busy, false);
        verify(state.refreshToken && state.refreshToken.length > 0);
        compare(state.refreshToken, Veldo.manager.refreshToken);
        // Everything else was invalidated, the access token included.
        compare(state.accessToken, null);
        compare(state.customer, null);
        compare(state.language, "fr_FR");
        compare(state.cache, undefined);
        verify(state.navBar);
        verify(state.toolbar);
        verifyColour(window.Material.background, "#fafafa", "window background");
        compare(window.recorded("showMinorError"), []);
        compare(window.recorded("trackException"), []);
    }

    function test_linkButtonsOpenTheirPageOnTheEmptyStack_data() {
        return [
            { tag: "lost password", button: "forgottenPwdButton", page: "Lost Password" },
            { tag: "help", button: "helpButton", page: "Help" }
        ];
    }
    function test_linkButtonsOpenTheirPageOnTheEmptyStack(data) {
        var button = field(data.button);
        // Mixed case: the style would otherwise print it in capitals.
        compare(button.font.capitalization, Font.MixedCase);
        mouseClick(button);
        compare(window.loader.source.toString(), "");
        compare(window.recorded("showBusyDialog"), [undefined]);
        compare(window.stackView.depth, 1);
        compare(window.stackView.currentItem.name, data.page);
        verify(!window.navBar.visible);
    }
}
