import QtQuick 2.15
import QtQuick.Controls 2.15
import QtTest 1.15
import QtWebView 1.1
import "qrc:/singletons"
import "../fixtures"

// The password-reminder page over the stand-in web view: it shows the page
// once loaded, and every way out leads back to the sign-in page.
ChromeCase {
    id: testCase

    readonly property string offlineText: "Connexion impossible\nVérifiez votre connexion à Internet"

    name: "LostPasswordPage"

    ChromeWindow {
        id: window
    }

    // As the sign-in page opens it: empty loader, busy dialog, then the push.
    function openPage() {
        window.loader.source = "";
        window.navBar.visible = false;
        window.toolbar.visible = false;
        window.showBusyDialog();
        window.stackView.push("qrc:/pages/LostPasswordPage.qml");
        compare(window.stackView.depth, 1);
        return window.stackView.currentItem;
    }
    function webViewOf(page) {
        return findNamed(page, "webView");
    }
    function verifyBackOnSignInPage() {
        compare(window.stackView.depth, 0);
        compare(window.loader.source.toString(), "qrc:/pages/LoginPage.qml");
        tryVerify(function () { return window.loader.status === Loader.Ready; });
        verify(!window.busy);
        verify(!window.navBar.visible);
        verify(!window.toolbar.visible);
    }

    function init() {
        WebViewStub.reset();
        window.clearRecords();
    }
    function cleanup() {
        window.stackView.clear();
        window.loader.source = "";
    }

    function test_contract() {
        var page = openPage();
        compare(page.name, "Lost Password");
        compare(page.toolbarMode, Veldo.toolbarMode.LOGIN);
        compare(page.toolbarTitle, "Réinitialiser votre mot de passe");
    }

    function test_pageShowsOnceLoaded() {
        var page = openPage();
        var webView = webViewOf(page);
        verify(!webView.visible);
        compare(WebViewStub.requestedUrls, [Veldo.getLostPasswordUrl()]);
        verify(Veldo.getLostPasswordUrl().indexOf(endpoints.webRoot + "/mot-de-passe-oublie?funnel=1&") === 0);
        tryVerify(function () { return webView.visible; });
        verify(!window.busy);
        compare(window.recorded("showError"), []);
        compare(window.stackView.currentItem, page);
    }

    function test_loadFailureReturnsToSignIn_data() {
        return [
            { tag: "first page", firstLoadFails: true },
            { tag: "a later link", firstLoadFails: false }
        ];
    }
    function test_loadFailureReturnsToSignIn(data) {
        WebViewStub.reachable = !data.firstLoadFails;
        var page = openPage();
        var webView = webViewOf(page);
        if (!data.firstLoadFails) {
            tryVerify(function () { return webView.visible; });
            // The window shows the tool bar for this page's mode.
            window.toolbar.visible = true;
            WebViewStub.reachable = false;
            webView.url = endpoints.webRoot + "/ailleurs";
        }
        tryVerify(function () { return window.stackView.depth === 0; });
        compare(window.recorded("showError"), [offlineText]);
        verifyBackOnSignInPage();
    }

    function test_actions_data() {
        return [
            { tag: "close", action: "close", closes: true },
            { tag: "stack change", action: "stackChanged", closes: false },
            { tag: "refresh", action: "refresh", closes: false }
        ];
    }
    function test_actions(data) {
        var page = openPage();
        tryVerify(function () { return webViewOf(page).visible; });
        page.onCustomAction(data.action, undefined);
        if (data.closes) {
            verifyBackOnSignInPage();
        } else {
            compare(window.stackView.depth, 1);
            compare(window.stackView.currentItem, page);
            compare(window.loader.source.toString(), "");
        }
        compare(window.recorded("showError"), []);
    }
}
