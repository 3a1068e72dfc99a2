import QtQuick 2.15
import QtTest 1.15
import "qrc:/singletons"
import "qrc:/js/storage.js" as Storage
import "qrc:/js/call_notification.js" as CallNotification
import "../shared"

// The live-call list as the CTI sessions feed it, and the desktop
// notification of a ringing incoming call.
TestCase {
    id: testCase

    property PlatformWindow window: PlatformWindow {}
    readonly property string silhouette: CallNotification.SILHOUETTE.replace("data:image/png;base64,", "")

    function initTestCase() {
        Veldo.mainWindow = window;
    }

    function init() {
        window.mobile = false;
        Storage.removeParams();
        platformActions.clear();
        Veldo.calls.clear();
        Veldo.contacts.replace([
            { uid: "alice", fullName: "Alice Martin", avatar: "data:image/jpeg;base64,QUJD", internationalNumbers: ["33140000001"] },
            { uid: "bob", fullName: "Bob Durand", avatar: "https://example.test/bob.png", internationalNumbers: ["33140000002"] },
            { uid: "carol", fullName: "Carol Petit", avatar: "", internationalNumbers: ["33140000003"] }
        ]);
        Veldo.setIncomingNotificationEnabled("0140", true);
    }

    // A notification as the CTI manager hands it on: owner and direction set.
    function notification(changes) {
        var n = { callref: "c1", session_id: "s1", caller: "+33140000001", callee: "0140", owner: "0140",
                  caller_display_name: "", callee_display_name: "Accueil", setup_date: 1700000000, connect_date: 0,
                  release_date: 0, state: "SETUP", direction: "in" };
        for (var key in changes) {
            if (changes[key] === undefined)
                delete n[key];
            else
                n[key] = changes[key];
        }
        return n;
    }

    function test_sides_data() {
        return [
            { tag: "incoming", changes: {}, local: "0140", remote: "+33140000001", name: "", uid: "alice" },
            { tag: "outgoing", changes: { caller: "0140", callee: "33140000002", direction: "out",
                                          callee_display_name: " Bob " },
              local: "0140", remote: "33140000002", name: "Bob", uid: "bob" },
            { tag: "parked is seen from the slot", changes: { callee: "callpark", callpark_slot: "0140", direction: "out",
                                                              caller_display_name: "Alice" },
              local: "callpark", remote: "+33140000001", name: "Alice", uid: "alice" },
            { tag: "stranger", changes: { caller: "0699999999", caller_display_name: "Inconnu" },
              local: "0140", remote: "0699999999", name: "Inconnu", uid: false }
        ];
    }
    function test_sides(data) {
        var c = Veldo.buildCall(notification(data.changes));
        compare(c.localNumber, data.local);
        compare(c.remoteNumber, data.remote);
        compare(c.remoteDisplayName, data.name);
        compare(c.remoteContactUid, data.uid);
        compare(c.ignored, false);
    }

    // A call reported for a line or by a party nobody knows is still a whole
    // record: every field the pages read is there.
    function test_sparseNotificationGivesACompleteRecord() {
        var c = Veldo.buildCall({ callref: "x1", caller: "0612345678", unknown_key: 1 });
        compare(c, {
                    callref: "x1", sessionId: "", caller: "0612345678", callee: "", owner: "", callerDisplayName: "",
                    calleeDisplayName: "", setupDate: 0, connectDate: 0, releaseDate: 0, state: "", direction: "",
                    localNumber: "0612345678", remoteNumber: "", remoteDisplayName: "", ignored: false,
                    remoteContactUid: false
                });
        verify(!("callparkSlot" in c));
    }

    function test_whichNotificationsAreListed_data() {
        return [
            { tag: "ringing call", changes: {}, listed: true },
            { tag: "parked without a slot", changes: { callee: "callpark" }, listed: false },
            { tag: "parked on another line", changes: { callee: "callpark", callpark_slot: "0150" }, listed: false },
            { tag: "parked on this line", changes: { callee: "callpark", callpark_slot: "0140" }, listed: true },
            { tag: "line calling itself", changes: { caller: "0140" }, listed: false },
            { tag: "released before it was seen", changes: { release_date: 1700000100 }, listed: false }
        ];
    }
    function test_whichNotificationsAreListed(data) {
        Veldo.updateCall(notification(data.changes));
        compare(Veldo.calls.count, data.listed ? 1 : 0);
    }

    function test_callLifeKeepsTheDismissal() {
        Veldo.updateCall(notification({}));
        Veldo.updateCall(notification({ callref: "c2", caller: "0612345678" }));
        Veldo.ignoreCall("c1");
        Veldo.ignoreCall("nothing");
        compare(Veldo.calls.get("c1").ignored, true);
        compare(Veldo.calls.get("c2").ignored, false);

        Veldo.updateCall(notification({ state: "CONNECTED", connect_date: 1700000010 }));
        compare(Veldo.calls.get("c1").ignored, true);
        compare(Veldo.calls.get("c1").connectDate, 1700000010);

        Veldo.updateCall(notification({ state: "RELEASED", connect_date: 1700000010, release_date: 1700000060 }));
        compare(Veldo.calls.get("c1"), undefined);
        compare(Veldo.calls.count, 1);
    }

    function test_popupContent_data() {
        return [
            { tag: "contact with a data picture", changes: {}, body: "Alice Martin", image: "QUJD" },
            { tag: "contact with a picture address", changes: { caller: "33140000002" }, body: "Bob Durand",
              image: "https://example.test/bob.png" },
            { tag: "contact without picture", changes: { caller: "33140000003", caller_display_name: "Standard" },
              body: "Carol Petit", image: null },
            { tag: "stranger with a name", changes: { caller: "0699999999", caller_display_name: "Société X" },
              body: "Société X", image: null },
            { tag: "stranger without a name", changes: { caller: "0699999999" }, body: "0699999999", image: null }
        ];
    }
    function test_popupContent(data) {
        Veldo.updateCall(notification(data.changes));
        compare(platformActions.notifications.length, 1);
        var popup = platformActions.notifications[0];
        compare(popup.type, "call");
        compare(popup.title, "Appel entrant");
        compare(popup.body, data.body);
        compare(popup.image, data.image === null ? silhouette : data.image);
    }

    function test_whenThePopupIsRaised_data() {
        return [
            { tag: "ringing, switch on", changes: {}, popups: 1 },
            { tag: "switch off", off: true, changes: {}, popups: 0 },
            { tag: "switch of another line", changes: { callee: "0150", owner: "0150" }, popups: 0 },
            { tag: "answered", changes: { state: "CONNECTED" }, popups: 0 },
            { tag: "outgoing", changes: { caller: "0140", callee: "0612345678", direction: "out" }, popups: 0 },
            { tag: "mobile device", mobile: true, changes: {}, popups: 0 },
            { tag: "self call", changes: { caller: "0140" }, popups: 0 }
        ];
    }
    function test_whenThePopupIsRaised(data) {
        window.mobile = data.mobile === true;
        if (data.off)
            Veldo.setIncomingNotificationEnabled("0140", false);
        Veldo.updateCall(notification(data.changes));
        compare(platformActions.notifications.length, data.popups);
    }

    function test_everyRingingNotificationRaisesAPopup() {
        Veldo.updateCall(notification({}));
        Veldo.updateCall(notification({}));
        compare(platformActions.notifications.length, 2);
        compare(Veldo.calls.count, 1);
    }

    function test_sessionStatus_data() {
        return [
            { tag: "closing", status: { status: "closing" }, left: ["b1"] },
            { tag: "closed", status: { status: "closed" }, left: ["b1"] },
            { tag: "error keeps the calls", status: { status: "error", error: "Connection refused" },
              left: ["a1", "a2", "b1"] },
            { tag: "open", status: { status: "open" }, left: ["a1", "a2", "b1"] }
        ];
    }
    function test_sessionStatus(data) {
        Veldo.updateCall(notification({ callref: "a1" }));
        Veldo.updateCall(notification({ callref: "b1", callee: "0150", owner: "0150" }));
        Veldo.updateCall(notification({ callref: "a2", caller: "0140", callee: "0612345678", direction: "out" }));
        Veldo.updateCtiStatus("0140", data.status);
        var left = [];
        for (var i = 0; i < Veldo.calls.count; i++)
            left.push(Veldo.calls.at(i).callref);
        compare(left.sort(), data.left);
    }
}
