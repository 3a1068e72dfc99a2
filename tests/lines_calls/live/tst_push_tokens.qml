import QtQuick 2.15
import QtTest 1.15
import "qrc:/singletons"
import "qrc:/js/storage.js" as Storage
import "qrc:/js/notification_settings.js" as NotificationSettings
import "../../directory_account/shared"
import "../shared"

// The push-token steps of a mobile device holding a token, against the
// operator's push plug-in. The desktop never runs them (it has no token):
// here a device and its token are stood in for.
StateLiveCase {
    id: testCase

    property var device: ({
            token: "push-token-1",
            getFirebaseToken: function () {
                return device.token;
            }
        })

    window: PlatformWindow {
        mobile: true
    }

    function loadLines() {
        window.mobile = true;
        var box = outcome();
        Veldo.getServices(box.callback, testCase);
        waitFor(box, "getServices");
        compare(box.err, null);
        clearRequests();
    }

    // On a mobile device only the landline CTI lines take notifications.
    function concerned() {
        return account.lines.filter(function (line) {
            return line.features.indexOf("centrex") !== -1 && line.category === "landline";
        }).map(function (line) { return line.csi; });
    }

    function pluginRequests(uid) {
        return control("GET", "/requests").filter(function (entry) {
            return entry.path.indexOf("/cti_plugins/") !== -1 && (uid === undefined || entry.path.indexOf(uid) !== -1);
        }).map(function (entry) {
            var path = entry.path.substring(entry.path.indexOf("/cti_plugins/"));
            return { line: entry.path.split("/")[4], path: path, body: JSON.parse(entry.body) };
        });
    }

    function test_firstRunRegistersEachLineOnce() {
        loadLines();
        var lines = concerned();
        verify(lines.length > 0, "the demo account has no landline CTI line");
        NotificationSettings.setDefaultNotificationSettingsIfNeeded(Veldo, device);
        tryVerify(function () { return pluginRequests().length === 3 * lines.length; }, 10000, "token requests");
        lines.forEach(function (uid) {
            var add = { value: { action: "add", value: "push-token-1" } };
            compare(pluginRequests(uid), [
                        { line: uid, path: "/cti_plugins/firebase", body: { enabled: 1 } },
                        { line: uid, path: "/cti_plugins/firebase/parameters/call_token", body: add },
                        { line: uid, path: "/cti_plugins/firebase/parameters/vm_token", body: add }
                    ]);
            compare([Storage.getParam("incoming_call_notif_" + uid), Storage.getParam("voicemail_notif_" + uid)],
                    ["1", "1"]);
        });

        // Settled lines send nothing more.
        clearRequests();
        NotificationSettings.setDefaultNotificationSettingsIfNeeded(Veldo, device);
        wait(200);
        compare(pluginRequests(), []);

        // Sign-out withdraws both tokens of every line, one request after the other.
        var box = settle(NotificationSettings.removeNotificationTokens(Veldo, device), "withdrawal");
        compare(box.error, undefined);
        var expected = [];
        lines.forEach(function (uid) {
            var del = { value: { action: "delete", value: "push-token-1" } };
            expected.push({ line: uid, path: "/cti_plugins/firebase/parameters/call_token", body: del });
            expected.push({ line: uid, path: "/cti_plugins/firebase/parameters/vm_token", body: del });
        });
        compare(pluginRequests(), expected);
    }

    function test_failedRegistrationIsRetriedLater() {
        loadLines();
        var uid = concerned()[0];
        script({ method: "POST", path: "/services/" + uid + "/cti_plugins/firebase/parameters/vm_token",
                 status: 500, reason: "Down" });
        NotificationSettings.setDefaultNotificationSettingsIfNeeded(Veldo, device);
        tryVerify(function () { return pluginRequests(uid).length === 3; }, 10000, "token requests");
        tryVerify(function () { return Storage.getParam("incoming_call_notif_" + uid) === "1"; });
        compare(Storage.getParam("voicemail_notif_" + uid), null);

        // Only the missing switch is asked for again.
        clearRequests();
        NotificationSettings.setDefaultNotificationSettingsIfNeeded(Veldo, device);
        tryVerify(function () { return Storage.getParam("voicemail_notif_" + uid) === "1"; }, 10000, "retried");
        compare(pluginRequests(uid).map(function (r) { return r.path; }),
                ["/cti_plugins/firebase", "/cti_plugins/firebase/parameters/vm_token"]);
    }

    function test_failedWithdrawalRejectsAndStops() {
        loadLines();
        var lines = concerned();
        lines.forEach(function (uid) {
            Veldo.setIncomingNotificationEnabled(uid, true);
            Veldo.setVoicemailNotificationEnabled(uid, false);
        });
        script({ method: "POST", path: "/services/" + lines[0] + "/cti_plugins/firebase/parameters/call_token",
                 status: 500, reason: "Down" });
        var box = settle(NotificationSettings.removeNotificationTokens(Veldo, device), "withdrawal");
        verify(String(box.error).indexOf("[500]") !== -1, String(box.error));
        compare(pluginRequests().length, 1);
    }

    function test_noTokenNoRequest() {
        loadLines();
        device.token = "";
        NotificationSettings.setDefaultNotificationSettingsIfNeeded(Veldo, device);
        var box = settle(NotificationSettings.removeNotificationTokens(Veldo, device), "withdrawal");
        device.token = "push-token-1";
        compare(box.error, undefined);
        wait(200);
        compare(pluginRequests(), []);
        compare(Storage.getParam("incoming_call_notif_" + concerned()[0]), null);
    }
}
