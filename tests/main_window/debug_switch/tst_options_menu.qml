import QtQuick 2.15
import QtTest 1.15
import "qrc:/singletons"
import "qrc:/js/storage.js" as Storage
import "../shared"

// The tool bar's options menu as a user started with the debug switch sees
// it, signed in against the fake operator.
WindowCase {
    id: testCase
    name: "OptionsMenu"

    function initTestCase() {
        verify(debugLog.enabled, "this run has the debug switch");
        resetAccount();
        createSignedInWindow();
    }
    function init() {
    }
    function cleanup() {
    }

    function menu() {
        return window.toolbar.optionsMenu;
    }
    function entry(name) {
        for (var i = 0; i < menu().count; i++) {
            if (menu().itemAt(i).objectName === name)
                return menu().itemAt(i);
        }
        fail("no menu entry " + name);
    }

    // The home page lists "MENU" by default: the button shows, and the
    // entries for a desktop build without debugging facilities.
    function test_entries() {
        verify(window.toolbar.rowItems.menuButton.visible);
        mouseClick(window.toolbar.rowItems.menuButton);
        tryVerify(function () { return menu().opened; });
        var shown = [];
        for (var i = 0; i < menu().count; i++) {
            var item = menu().itemAt(i);
            if (item.visible && item.objectName !== "")
                shown.push(item.objectName);
        }
        compare(shown, ["debugMenuItem", "debugCopyMenuItem", "themeEditMenuItem", "removeCookiesMenuItem",
                        "changeMarginsMenuItem", "forceSyncMenuItem", "flushcacheMenuItem", "logoutMenuItem"]);
        menu().close();
    }

    function test_developerEntries() {
        ["root_branches_cookie", "personal_branches_cookie", "root_contacts_cookie", "personal_contacts_cookie",
         "uid"].forEach(function (name) {
             Storage.setParam(name, "x");
         });
        entry("removeCookiesMenuItem").triggered();
        compare(["root_branches_cookie", "personal_branches_cookie", "root_contacts_cookie",
                 "personal_contacts_cookie", "uid"].map(function (name) {
                     return Storage.getParam(name);
                 }), [null, null, null, null, "x"]);

        entry("changeMarginsMenuItem").triggered();
        compare(window.safeMargins, { left: 14, right: 34, top: 44, bottom: 34 });
        window.width = window.width + 1;
        tryVerify(function () { return window.safeMargins.top === nativeTools.getSafeAreaMargins().top; });

        clearRequests();
        entry("forceSyncMenuItem").triggered();
        tryVerify(function () { return requestsUnder("/manager/1.0/directory").length > 0; }, 10000);

        entry("debugMenuItem").triggered();
        compare(window.stackView.depth, 1);
        compare(window.currentItem.name, "Debug");
    }

    // Signing out clears the stack and brings the sign-in page back.
    function test_logout() {
        entry("logoutMenuItem").triggered();
        tryCompare(window.loader, "source", "qrc:/pages/LoginPage.qml", 10000);
        compare(window.stackView.depth, 0);
        compare(Storage.getParam("refresh_token"), null);
    }
}
