import QtQuick 2.15
import QtQuick.Controls 2.15
import QtTest 1.15
import QtWebView 1.1
import "qrc:/singletons"
import "../shared"

// The help and feedback pages over the stand-in web view. Help opens from
// the drawer (back to the page below) or from the sign-in page (back to it):
// hidden behind the busy dialog until loaded, leaving with an error when the
// load fails or never ends.
SettingsCase {
    id: testCase
    name: "HelpAndFeedbackPages"

    readonly property string offlineText: "Connexion impossible\nVérifiez votre connexion à Internet"

    function init() {
        resetAccount();
        WebViewStub.reset();
    }

    function openHelpFromDrawer() {
        createSignedInWindow();
        window.drawer.open();
        tryVerify(function () { return window.drawer.opened; });
        mouseClick(named(window.drawer, "helpLink"));
        verify(window.busyDialog.opened || window.busyDialog.visible, "busy while the help loads");
        tryVerify(function () { return window.currentItem && window.currentItem.name === "Help"; });
        return window.currentItem;
    }
    function openHelpFromSignIn() {
        createWindow();
        tryVerify(function () { return window.loader.status === Loader.Ready; });
        mouseClick(named(window.loader.item, "helpButton"));
        tryVerify(function () { return window.currentItem && window.currentItem.name === "Help"; });
        compare(window.stackView.depth, 1);
        return window.currentItem;
    }
    function verifyBackOnSignInPage() {
        tryVerify(function () {
            return window.stackView.depth === 0 && String(window.loader.source) === "qrc:/pages/LoginPage.qml";
        });
        tryVerify(function () { return window.loader.status === Loader.Ready; });
    }

    function test_fromDrawer_loads() {
        var page = openHelpFromDrawer();
        var webView = named(page, "webView");
        compare(window.titleLabel.text, "Aide");
        verify(window.toolbar.rowItems.backButton.visible);
        verify(!window.toolbar.rowItems.closeButton.visible);
        compare(WebViewStub.requestedUrls, [Veldo.getHelpUrl()]);
        verify(Veldo.getHelpUrl().indexOf(endpoints.webRoot + "/orbiqhelp/?platform=") === 0);
        tryVerify(function () { return webView.opacity === 1; });
        tryVerify(function () { return !window.busyDialog.visible; });
        verify(!window.errorDialog.visible);
    }

    function test_fromDrawer_failurePopsWithTheError() {
        WebViewStub.reachable = false;
        openHelpFromDrawer();
        tryVerify(function () { return window.currentItem.name === "Home"; });
        tryVerify(function () { return errorShown(offlineText); });
        tryVerify(function () { return !window.busyDialog.visible; });
    }

    // A link that fails once the page shows leaves the page too.
    function test_laterNavigationFailure() {
        var page = openHelpFromDrawer();
        var webView = named(page, "webView");
        tryVerify(function () { return webView.opacity === 1; });
        WebViewStub.reachable = false;
        webView.reload();
        tryVerify(function () { return window.currentItem.name === "Home"; });
        tryVerify(function () { return errorShown(offlineText); });
    }

    function test_fromSignIn_closeAndFailure_data() {
        return [
            { tag: "close button", reachable: true },
            { tag: "failed load", reachable: false }
        ];
    }
    function test_fromSignIn_closeAndFailure(data) {
        WebViewStub.reachable = data.reachable;
        var page = openHelpFromSignIn();
        // Alone on the stack: the tool bar offers the close button.
        compare(page.toolbarMode, Veldo.toolbarMode.LOGIN);
        verify(window.toolbar.visible);
        if (data.reachable) {
            var webView = named(page, "webView");
            tryVerify(function () { return webView.opacity === 1; });
            // The busy dialog is modal until it has gone.
            tryVerify(function () { return !window.busyDialog.visible; });
            verify(window.toolbar.rowItems.closeButton.visible);
            mouseClick(window.toolbar.rowItems.closeButton);
        }
        verifyBackOnSignInPage();
        tryVerify(function () { return !window.busyDialog.visible; });
        if (data.reachable)
            verify(!window.errorDialog.visible);
        else
            tryVerify(function () { return errorShown(offlineText); });
    }

    // A load that never ends counts as failed after 30 s, so the busy dialog
    // cannot stay for good. The wait is shortened once its length is checked.
    function test_stalledLoadEnds() {
        WebViewStub.stalled = true;
        var page = openHelpFromDrawer();
        var timer = named(page, "loadTimer");
        compare(page.loadTimeout, 30000);
        verify(timer.running);
        verify(window.busyDialog.visible);
        page.loadTimeout = 300;
        tryVerify(function () { return window.currentItem.name === "Home"; }, 3000);
        tryVerify(function () { return !window.busyDialog.visible; });
        tryVerify(function () { return errorShown(offlineText); });
    }

    function test_feedback() {
        createSignedInWindow();
        WebViewStub.reachable = false;
        window.drawer.open();
        tryVerify(function () { return window.drawer.opened; });
        mouseClick(named(window.drawer, "feedbackLink"));
        tryVerify(function () { return window.currentItem.name === "Feedback"; });
        var page = window.currentItem;
        compare(window.titleLabel.text, "Formulaire de retour");
        verify(window.toolbar.rowItems.backButton.visible);
        compare(WebViewStub.requestedUrls, [endpoints.webRoot + "/fr/retours-beta-orbiq/"]);
        var webView = named(page, "webView");
        verify(webView.visible);
        // Whatever the site answers stays in the view.
        wait(100);
        compare(window.currentItem, page);
        verify(!window.busyDialog.visible && !window.errorDialog.visible);
    }
}
