import QtQuick 2.15
import QtTest 1.15
import "qrc:/singletons"
import "qrc:/js/storage.js" as Storage
import "../../directory_account/shared"
import "../shared"

// From the fetched lines to live calls: one CTI session per CTI line, an
// incoming call listed with its contact and announced by the popup, released,
// and cleared when its line's session closes.
StateLiveCase {
    id: testCase

    window: PlatformWindow {}

    function initTestCase() {
        Veldo.mainWindow = window;
        Veldo.init();
    }

    function cleanup() {
        Veldo.services.clear();
        tryVerify(function () { return Object.keys(Veldo.ctiManager.ctis).length === 0; }, 10000, "sessions dropped");
        Veldo.calls.clear();
    }

    function ctiLines() {
        return account.lines.filter(function (line) {
            return line.features.indexOf("centrex") !== -1;
        }).map(function (line) { return line.csi; }).sort();
    }

    function loadAccount() {
        syncDirectory();
        var box = outcome();
        Veldo.getServices(box.callback, testCase, Veldo.refreshModeEnum.MIXED);
        waitFor(box, "getServices");
        compare(box.err, null);
        var lines = ctiLines();
        verify(lines.length >= 2, "the demo account needs two CTI lines");
        compare(Object.keys(Veldo.ctiManager.ctis).sort(), lines);
        lines.forEach(function (line) {
            tryVerify(function () { return Veldo.ctiManager.isActive(line); }, 15000, "session of " + line);
        });
        return lines;
    }

    // A directory contact whose first number no other contact has.
    function contactWithOwnNumber() {
        for (var i = 0; i < Veldo.contacts.count; i++) {
            var contact = Veldo.contacts.at(i);
            var numbers = contact.internationalNumbers || [];
            if (numbers.length === 0 || contact.branchUid === "local")
                continue;
            var shared = false;
            for (var j = 0; j < Veldo.contacts.count && !shared; j++) {
                var other = Veldo.contacts.at(j);
                shared = j !== i && (other.internationalNumbers || []).indexOf(numbers[0]) !== -1;
            }
            if (!shared)
                return contact;
        }
        return null;
    }

    function ring(line, from) {
        var body = { line: line };
        if (from !== undefined)
            body.from = from;
        var callref = control("POST", "/cti/call", body).callref;
        tryVerify(function () { return Veldo.calls.get(callref) !== undefined; }, 10000, "call " + callref + " listed");
        return callref;
    }

    function test_incomingCallFromListToPopupToRelease() {
        var lines = loadAccount();
        var line = lines[0];
        // New CTI lines get their switches on by default.
        lines.forEach(function (uid) {
            compare(Storage.getParam("incoming_call_notif_" + uid), "1", uid);
            compare(Storage.getParam("voicemail_notif_" + uid), "1", uid);
        });
        var contact = contactWithOwnNumber();
        verify(contact !== null, "no directory contact with a number of its own");
        platformActions.clear();

        var callref = ring(line, contact.internationalNumbers[0]);
        var call = Veldo.calls.get(callref);
        compare(call.owner, line);
        compare(call.direction, "in");
        compare(call.localNumber, line);
        compare(call.remoteContactUid, contact.uid);
        compare(platformActions.notifications.length, 1);
        compare(platformActions.notifications[0].title, "Appel entrant");
        compare(platformActions.notifications[0].body, contact.fullName);

        control("POST", "/cti/release", { callref: callref });
        tryVerify(function () { return Veldo.calls.get(callref) === undefined; }, 10000, "call released");

        // With the switch off the call is listed without a popup.
        Veldo.setIncomingNotificationEnabled(line, false);
        platformActions.clear();
        var quiet = ring(line);
        compare(platformActions.notifications.length, 0);
        control("POST", "/cti/release", { callref: quiet });
        tryVerify(function () { return Veldo.calls.count === 0; }, 10000, "second call released");
    }

    function test_closingSessionClearsOnlyItsLineCalls() {
        var lines = loadAccount();
        var kept = ring(lines[1]);
        ring(lines[0]);
        ring(lines[0]);
        compare(Veldo.calls.count, 3);
        var session = Veldo.ctiManager.ctis[lines[0]];
        session.close();
        tryVerify(function () { return Veldo.calls.count === 1; }, 10000, "calls of the closed line cleared");
        verify(Veldo.calls.get(kept) !== undefined);
    }
}
