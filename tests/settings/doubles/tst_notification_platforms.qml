import QtQuick 2.15
import QtTest 1.15
import "qrc:/singletons"
import "qrc:/js/storage.js" as Storage
import "../shared"

// The notification settings where the platform hands out a push token (a
// mobile device): a switch tells the line's push plug-in first, and keeps
// its setting only once the operator has accepted the change.
DoublesCase {
    id: testCase
    name: "NotificationPlatforms"
    window: stubWindow

    StubWindow {
        id: stubWindow
    }

    property string uid: ""

    function init() {
        window.reset();
        Veldo.mainWindow = window;
        control("POST", "/script/clear");
        control("POST", "/requests/clear");
        uid = Veldo.getCentrexServiceUids()[0];
        Storage.setParam("incoming_call_notif_" + uid, "0");
        Storage.setParam("voicemail_notif_" + uid, "0");
    }

    function firstRow(page) {
        var repeater = named(page, "settingsRepeater");
        verify(repeater.count > 0);
        var row = repeater.itemAt(0);
        compare(row.uid, uid);
        return row;
    }
    // "parameter body" of each push plug-in request, in order.
    function pluginRequests() {
        return requestsMatching(/cti_plugins\/firebase/).map(function (entry) {
            compare(entry.method, "POST");
            var at = entry.path.indexOf("/services/" + uid + "/cti_plugins/firebase");
            verify(at !== -1, entry.path);
            var rest = entry.path.substring(at + ("/services/" + uid + "/cti_plugins/firebase").length);
            return (rest === "" ? "plugin" : rest.replace("/parameters/", "")) + " " + entry.body;
        });
    }
    function mobileWithToken(token) {
        window.mobile = true;
        window.nativeTools.firebaseToken = token;
    }

    function test_mobileSwitches_data() {
        return [
            { tag: "desktop", mobile: false, token: "", voicemailShown: false, enabled: true },
            { tag: "mobile without a token", mobile: true, token: "", voicemailShown: true, enabled: false },
            { tag: "mobile with a token", mobile: true, token: "tok", voicemailShown: true, enabled: true }
        ];
    }
    function test_mobileSwitches(data) {
        window.mobile = data.mobile;
        window.nativeTools.firebaseToken = data.token;
        var row = firstRow(pushPage("qrc:/pages/NotificationSettingsPage.qml"));
        var incoming = named(row, "serviceIncomingCallsSwitch");
        var voicemail = named(row, "serviceVoicemailSwitch");
        compare(voicemail.visible, data.voicemailShown);
        compare(voicemail.text, "Messages vocaux");
        compare(incoming.enabled, data.enabled);
        compare(voicemail.enabled, data.enabled);
    }

    function test_tokenRequests_data() {
        return [
            { tag: "calls", item: "serviceIncomingCallsSwitch", parameter: "call_token", key: "incoming_call_notif_" },
            { tag: "voicemail", item: "serviceVoicemailSwitch", parameter: "vm_token", key: "voicemail_notif_" }
        ];
    }
    function test_tokenRequests(data) {
        mobileWithToken("tok");
        var settingsSwitch = named(firstRow(pushPage("qrc:/pages/NotificationSettingsPage.qml")), data.item).settingsSwitch;
        mouseClick(settingsSwitch);
        compare(window.recorded("showBusyDialog").length, 1);
        tryVerify(function () { return Storage.getParam(data.key + uid) === "1"; }, 5000, "stored once accepted");
        verify(!window.busy);
        verify(settingsSwitch.checked);
        compare(pluginRequests(), [
                    "plugin " + JSON.stringify({ enabled: 1 }),
                    data.parameter + " " + JSON.stringify({ value: { action: "add", value: "tok" } })
                ]);

        control("POST", "/requests/clear");
        mouseClick(settingsSwitch);
        tryVerify(function () { return Storage.getParam(data.key + uid) === "0"; }, 5000, "off stored");
        verify(!settingsSwitch.checked);
        compare(pluginRequests(), [data.parameter + " " + JSON.stringify({ value: { action: "delete", value: "tok" } })]);
        compare(window.recorded("showError"), []);
    }

    // Either request refused: the switch goes back, the setting stays, the
    // user reads why and the failure is reported.
    function test_refusal_data() {
        return [
            { tag: "plug-in refused while switching on", from: "0", path: "cti_plugins/firebase" },
            { tag: "token refused while switching on", from: "0", path: "cti_plugins/firebase/parameters/call_token" },
            { tag: "token refused while switching off", from: "1", path: "cti_plugins/firebase/parameters/call_token" }
        ];
    }
    function test_refusal(data) {
        mobileWithToken("tok");
        Storage.setParam("incoming_call_notif_" + uid, data.from);
        script({ method: "POST", path: "/services/" + uid + "/" + data.path, status: 500, reason: "Internal Server Error" });
        var settingsSwitch = named(firstRow(pushPage("qrc:/pages/NotificationSettingsPage.qml")),
                                   "serviceIncomingCallsSwitch").settingsSwitch;
        compare(settingsSwitch.checked, data.from === "1");
        mouseClick(settingsSwitch);
        tryVerify(function () { return window.recorded("showError").length === 1; }, 5000, "error shown");
        compare(window.recorded("showError")[0], "Erreur de mise à jour");
        compare(window.recorded("trackException"), ["Firebase token update failed"]);
        verify(!window.busy);
        compare(settingsSwitch.checked, data.from === "1");
        compare(Storage.getParam("incoming_call_notif_" + uid), data.from);
    }
}
