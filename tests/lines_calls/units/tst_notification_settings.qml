import QtQuick 2.15
import QtTest 1.15
import "qrc:/singletons"
import "qrc:/js/storage.js" as Storage
import "../shared"

// The per-line notification switches on the desktop.
TestCase {
    id: testCase

    property PlatformWindow window: PlatformWindow {}

    function initTestCase() {
        Veldo.mainWindow = window;
    }
    function init() {
        Storage.removeParams();
        Veldo.services.replace([
            { uid: "0140", csi: "0140", category: "landline", features: ["centrex", "sms"] },
            { uid: "0612", csi: "0612", category: "mobile", features: ["voicemail", "centrex"] },
            { uid: "0699", csi: "0699", category: "trunk", features: ["centrex"] },
            { uid: "0150", csi: "0150", category: "landline", features: ["voicemail"] }
        ]);
    }

    function settings(uid) {
        return [Storage.getParam("incoming_call_notif_" + uid), Storage.getParam("voicemail_notif_" + uid)];
    }

    function test_defaultsOnlyForCtiLinesOfBothCategories() {
        Veldo.setDefaultNotificationSettingsIfNeeded();
        compare(settings("0140"), ["1", "1"]);
        compare(settings("0612"), ["1", "1"]);
        compare(settings("0699"), [null, null], "a CTI line of another category");
        compare(settings("0150"), [null, null], "a line without CTI");
        compare(Veldo.isIncomingNotificationEnabled("0699"), false);
        compare(Veldo.isVoicemailNotificationEnabled("0150"), false);
        compare(Veldo.isIncomingNotificationEnabled("0140"), true);
        compare(Veldo.isVoicemailNotificationEnabled("0612"), true);
    }

    function test_userChoiceSurvivesTheDefaults() {
        Veldo.setDefaultNotificationSettingsIfNeeded();
        Veldo.setIncomingNotificationEnabled("0140", false);
        Veldo.setVoicemailNotificationEnabled("0612", false);
        Veldo.setDefaultNotificationSettingsIfNeeded();
        compare(settings("0140"), ["0", "1"]);
        compare(settings("0612"), ["1", "0"]);
        // Only one switch still unset: only that one gets its default.
        Storage.removeParam("voicemail_notif_0140");
        Veldo.setDefaultNotificationSettingsIfNeeded();
        compare(settings("0140"), ["0", "1"]);
    }

    function test_switchValues_data() {
        return [
            { tag: "true", value: true, stored: "1" },
            { tag: "false", value: false, stored: "0" },
            // Any non-empty text is a true value, "0" included.
            { tag: "text 0", value: "0", stored: "1" },
            { tag: "undefined", value: undefined, stored: "0" }
        ];
    }
    function test_switchValues(data) {
        Veldo.setIncomingNotificationEnabled("0140", data.value);
        Veldo.setVoicemailNotificationEnabled("0140", data.value);
        compare(settings("0140"), [data.stored, data.stored]);
        compare(Veldo.isIncomingNotificationEnabled("0140"), data.stored === "1");
    }

    function test_unknownLineIsOff() {
        compare(Veldo.isIncomingNotificationEnabled("nope"), false);
        Storage.setParam("incoming_call_notif_nope", "yes");
        compare(Veldo.isIncomingNotificationEnabled("nope"), false);
    }

    function test_desktopHasNoTokenToWithdraw() {
        Veldo.setDefaultNotificationSettingsIfNeeded();
        var box = { settled: false };
        Veldo.removeNotificationTokens().then(function () {
            box.settled = true;
        });
        // Already fulfilled: no request could have been made.
        verify(box.settled);
        compare(settings("0140"), ["1", "1"]);
    }
}
