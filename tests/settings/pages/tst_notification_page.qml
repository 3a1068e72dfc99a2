import QtQuick 2.15
import QtTest 1.15
import "qrc:/singletons"
import "qrc:/js/storage.js" as Storage
import "../shared"

// The notification settings on the desktop: one header and one switch per
// CTI line; a toggle stores the setting and sends nothing.
SettingsCase {
    id: testCase
    name: "NotificationSettingsPage"

    function initTestCase() {
        resetAccount();
        createSignedInWindow();
    }
    function init() {
        window.goToHomePage();
        clearRequests();
    }
    function cleanup() {
    }
    function cleanupTestCase() {
        if (window)
            window.destroy();
    }

    function centrexUids() {
        var uids = [];
        for (var i = 0; i < Veldo.services.count; i++) {
            var service = Veldo.services.at(i);
            if (service.features.indexOf("centrex") !== -1)
                uids.push(service.uid);
        }
        return uids;
    }
    function rowsOf(page) {
        var repeater = named(page, "settingsRepeater");
        var rows = [];
        for (var i = 0; i < repeater.count; i++)
            rows.push(repeater.itemAt(i));
        return rows;
    }

    function test_centrexLinesOnly() {
        var centrex = centrexUids();
        verify(centrex.length > 0 && centrex.length < Veldo.services.count, "the demo account mixes lines");
        var page = pushPage("qrc:/pages/NotificationSettingsPage.qml");
        compare(page.name, "Notification Settings");
        compare(window.titleLabel.text, "Paramètres de notifications");
        var rows = rowsOf(page);
        compare(rows.map(function (row) { return row.uid; }), centrex);
        rows.forEach(function (row) {
            var service = Veldo.services.get(row.uid);
            compare(named(row, "serviceCsiLabel").text, service.formattedCsi);
            var incoming = named(row, "serviceIncomingCallsSwitch");
            verify(incoming.visible && incoming.enabled);
            compare(incoming.text, "Appels");
            verify(!named(row, "serviceVoicemailSwitch").visible, "no voicemail switch on the desktop");
            // Lines get both notifications on when first seen.
            compare(incoming.settingsSwitch.checked, true);
        });
    }

    function test_toggleStoresAndSendsNothing() {
        var uid = centrexUids()[0];
        var key = "incoming_call_notif_" + uid;
        compare(Storage.getParam(key), "1");
        var page = pushPage("qrc:/pages/NotificationSettingsPage.qml");
        var settingsSwitch = named(rowsOf(page)[0], "serviceIncomingCallsSwitch").settingsSwitch;
        mouseClick(settingsSwitch);
        verify(!settingsSwitch.checked);
        compare(Storage.getParam(key), "0");
        mouseClick(settingsSwitch);
        verify(settingsSwitch.checked);
        compare(Storage.getParam(key), "1");
        // Whatever a gesture leaves the switch showing is what is stored: a
        // press released off the switch, a drag of its thumb to the left.
        mousePress(settingsSwitch);
        mouseRelease(settingsSwitch, settingsSwitch.width / 2, -60);
        compare(Storage.getParam(key), settingsSwitch.checked ? "1" : "0");
        if (!settingsSwitch.checked)
            mouseClick(settingsSwitch);
        verify(settingsSwitch.checked);
        mousePress(settingsSwitch, settingsSwitch.width - 4, settingsSwitch.height / 2);
        mouseMove(settingsSwitch, settingsSwitch.width / 2, settingsSwitch.height / 2);
        mouseMove(settingsSwitch, -30, settingsSwitch.height / 2);
        mouseRelease(settingsSwitch, -30, settingsSwitch.height / 2);
        compare(Storage.getParam(key), settingsSwitch.checked ? "1" : "0");
        verify(!window.busyDialog.visible);
        wait(200);
        compare(requestsMatching(/firebase/), []);
    }

    // The rows are read again from the settings each time the page shows.
    function test_rowsFollowTheSettings() {
        var uid = centrexUids()[0];
        var page = pushPage("qrc:/pages/NotificationSettingsPage.qml");
        Storage.setParam("incoming_call_notif_" + uid, "0");
        pushPage("qrc:/pages/AboutPage.qml");
        window.goBack();
        tryVerify(function () { return window.currentItem === page; });
        verify(!named(rowsOf(page)[0], "serviceIncomingCallsSwitch").settingsSwitch.checked);
        Storage.setParam("incoming_call_notif_" + uid, "1");
    }
}
