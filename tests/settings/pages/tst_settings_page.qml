import QtQuick 2.15
import QtTest 1.15
import "qrc:/singletons"
import "qrc:/js/storage.js" as Storage
import "../shared"

// The application settings page in the signed-in window: the auto-answer
// switch writes only on the user's toggle, its rows lead on, and signing out
// ends on the sign-in page.
SettingsCase {
    id: testCase
    name: "SettingsPage"

    function initTestCase() {
        resetAccount();
        createSignedInWindow();
        // The lines' CTI sessions sign in after the start-up.
        tryVerify(function () {
            return ctiMessages().length > 0;
        }, 10000, "CTI sessions");
        wait(500);
    }
    function init() {
        Storage.removeParam("auto_answer");
        window.goToHomePage();
        clearRequests();
    }
    function cleanup() {
    }
    function cleanupTestCase() {
        if (window)
            window.destroy();
    }

    function openSettings() {
        var page = pushPage("qrc:/pages/SettingsPage.qml");
        compare(page.name, "App Settings");
        return page;
    }
    function autoAnswerCommands() {
        return ctiMessages().filter(function (body) {
            return body.indexOf("set_auto_answer") !== -1;
        });
    }

    function test_contract() {
        var page = openSettings();
        compare(window.titleLabel.text, "Paramètres de l'application");
        compare(page.toolbarMode, Veldo.toolbarMode.BACK);
        verify(window.toolbar.rowItems.backButton.visible);
        compare(String(window.pageBackgroundColor).toLowerCase(), Veldo.theme.genericCardBackgroundColor.toLowerCase());
        compare(named(page, "logoutLink").text, "Se déconnecter");
        verify(named(page, "logoutLink").visible);
        // Half the rows' height can be scrolled past the last one.
        var flickable = named(page, "flickable");
        compare(flickable.contentHeight, Math.round(named(page, "settingsCol").height * 1.5));
    }

    // Opening the page, and actions other than a toggle, store and send nothing.
    function test_autoAnswerOnlyOnToggle() {
        var page = openSettings();
        var settingsSwitch = named(page, "autoAnswerSwitch").settingsSwitch;
        verify(!settingsSwitch.checked);
        page.onCustomAction("refresh");
        page.onCustomAction("search");
        page.onCustomAction("stackChanged");
        wait(300);
        compare(Storage.getParam("auto_answer"), null);
        compare(autoAnswerCommands(), []);

        mouseClick(settingsSwitch);
        verify(settingsSwitch.checked);
        compare(Storage.getParam("auto_answer"), "1");
        tryVerify(function () { return autoAnswerCommands().length > 0; }, 5000, "auto-answer sent to the lines");
        verify(autoAnswerCommands().every(function (body) {
            return JSON.parse(body).auto_answer === true;
        }));

        clearRequests();
        mouseClick(settingsSwitch);
        verify(!settingsSwitch.checked);
        compare(Storage.getParam("auto_answer"), "0");
        tryVerify(function () { return autoAnswerCommands().length > 0; }, 5000, "auto-answer off sent");
    }

    function test_storedAutoAnswerShowsOn() {
        Storage.setParam("auto_answer", "1");
        var page = openSettings();
        verify(named(page, "autoAnswerSwitch").settingsSwitch.checked);
        wait(300);
        compare(autoAnswerCommands(), []);
    }

    function test_links_data() {
        return [
            { tag: "notifications", row: "notificationsLink", page: "Notification Settings" },
            { tag: "language", row: "langue", page: "Language Settings" },
            { tag: "about", row: "aboutLink", page: "About" }
        ];
    }
    function test_links(data) {
        var page = openSettings();
        mouseClick(named(page, data.row));
        tryVerify(function () { return window.currentItem.name === data.page; });
        compare(window.stackView.depth, 3);
        mouseClick(window.toolbar.rowItems.backButton);
        tryVerify(function () { return window.currentItem === page; });
    }
}
