import QtQuick 2.15
import QtQuick.Controls 2.15
import QtTest 1.15
import "qrc:/singletons"
import "qrc:/js/storage.js" as Storage
import "../shared"

// Signing out from the settings page, without the debug switch: the stack
// ends empty, the stored sign-in is gone and the sign-in page shows.
SettingsCase {
    id: testCase
    name: "SignOut"

    function test_signOutEndsOnTheSignInPage() {
        Storage.setParam("saved_language", "fr_FR");
        createSignedInWindow();
        verify(!window.toolbar.rowItems.menuButton.visible, "no debug menu: the settings page is the way out");
        var page = pushPage("qrc:/pages/SettingsPage.qml");
        mouseClick(named(page, "logoutLink"));
        tryVerify(function () {
            return window.stackView.depth === 0 && String(window.loader.source) === "qrc:/pages/LoginPage.qml";
        }, 10000, "back on the sign-in page");
        tryVerify(function () { return window.loader.status === Loader.Ready; });
        tryVerify(function () { return !window.busyDialog.visible; });
        compare(Storage.getParam("refresh_token"), null);
        compare(Veldo.services.count, 0);
        // The interface language is the user's, not the account's.
        compare(Storage.getParam("saved_language"), "fr_FR");
    }
}
