import QtQuick 2.15
import QtQuick.Controls 2.15
import QtTest 1.15
import "qrc:/singletons"
import "qrc:/js/promise.js" as PromiseJs
import "../shared"

// The call headband, the call-control page it brings and closes, the moves of
// a live call to another line, and the incoming-call popup.
WindowCase {
    id: testCase
    name: "Calls"

    property var realCtiManager: null
    property var transfers: []
    // Stands in for the CTI client: records transfers, opens no session.
    property var ctiRecorder: ({
                                   "init": function () {},
                                   "replaceCtis": function () {},
                                   "activateCtis": function () {
                                       return PromiseJs.Promise.resolve([]);
                                   },
                                   "closeCtis": function () {},
                                   "supervisedTransferCall": function (callref, cli) {
                                       testCase.transfers = testCase.transfers.concat([[callref, cli]]);
                                   }
                               })
    property Component bare: Component {
        RecordingPage {}
    }

    function initTestCase() {
        realCtiManager = Veldo.ctiManager;
        Veldo.ctiManager = ctiRecorder;
        createEmptyWindow();
        // The window's start-up may have put the real client back in its wiring.
        Veldo.ctiManager = ctiRecorder;
    }
    function init() {
        transfers = [];
        Veldo.calls.clear();
        Veldo.contacts.clear();
        Veldo.services.clear();
        window.stackView.clear();
        window.stackView.push(bare);
        ["0187000001", "0187000002", "0187000003"].forEach(function (csi) {
            addLine(csi, ["centrex"]);
        });
        addLine("0612000004", []);
        // Modal popups of the previous test fade out before this one clicks.
        tryVerify(function () {
            return !window.incomingUnansweredCallPopup.visible && !window.switchDialog.visible;
        });
    }
    function cleanup() {
        window.switchDialog.close();
    }
    function cleanupTestCase() {
        window.destroy();
        Veldo.ctiManager = realCtiManager;
    }

    function nowSeconds() {
        return Math.floor(new Date().getTime() / 1000);
    }
    function addLine(csi, features) {
        Veldo.services.add({ uid: csi, csi: csi, formattedCsi: csi.replace(/(\d\d)(?=\d)/g, "$1 "),
                             category: "landline", features: features, subResources: [] });
    }
    function addCall(fields) {
        var call = { callref: "call-1", connectDate: nowSeconds() - 65, releaseDate: 0, setupDate: nowSeconds() - 70,
                     direction: "out", ignored: false, localNumber: "0187000001", remoteContactUid: "",
                     remoteDisplayName: "", remoteNumber: "0699887766" };
        for (var key in fields)
            call[key] = fields[key];
        Veldo.calls.add(call);
        return call;
    }
    function headbandText() {
        return window.callNotification.callNotificationLabel.text;
    }

    function test_headbandText_data() {
        return [
            { tag: "known contact", call: { remoteContactUid: "c-1", remoteDisplayName: "Shown name" },
              contact: true, text: /^Appel en cours : Alice Martin 01:0[56]$/ },
            { tag: "contact gone, display name", call: { remoteContactUid: "c-gone", remoteDisplayName: "Shown name" },
              contact: true, text: /^Appel en cours : Shown name 01:0[56]$/ },
            { tag: "contact gone, no name", call: { remoteContactUid: "c-gone" }, contact: false,
              text: /^Appel en cours : 0699887766 01:0[56]$/ },
            { tag: "connect date in the future", call: { connectDate: nowSeconds() + 600 }, contact: false,
              text: /^Appel en cours : 0699887766 00:00$/ }
        ];
    }
    function test_headbandText(data) {
        if (data.contact)
            Veldo.contacts.add({ uid: "c-1", fullName: "Alice Martin", internationalNumbers: [] });
        addCall(data.call);
        verify(window.callNotification.visible);
        tryVerify(function () { return data.text.test(headbandText()); }, 2000, headbandText());
    }

    function test_headbandCountsSeveralCalls() {
        addCall({});
        addCall({ callref: "call-2", setupDate: nowSeconds() - 10 });
        compare(headbandText(), "2 appels en cours");
        // A ringing call is not in progress.
        addCall({ callref: "call-3", connectDate: 0, direction: "in" });
        compare(headbandText(), "2 appels en cours");
        Veldo.calls.remove("call-2");
        verify(/^Appel en cours : /.test(headbandText()));
    }

    // The call-control page closes itself when the last call ends; another
    // page on top stays.
    function test_lastCallEnds_data() {
        return [
            { tag: "call-control page on top", top: "qrc:/pages/CallControlPage.qml", popped: true },
            { tag: "another page on top", top: "qrc:/pages/DialerPage.qml", popped: false }
        ];
    }
    function test_lastCallEnds(data) {
        addCall({});
        window.stackView.push(data.top);
        compare(window.stackView.depth, 2);
        Veldo.calls.remove("call-1");
        compare(headbandText(), "");
        if (data.popped)
            tryCompare(window.stackView, "depth", 1);
        else {
            wait(50);
            compare(window.stackView.depth, 2);
        }
    }

    function test_headbandHiddenOnCallControl() {
        addCall({});
        verify(window.callNotification.visible);
        verify(window.callNotification.timer.running);
        window.stackView.push("qrc:/pages/CallControlPage.qml");
        verify(!window.callNotification.visible);
        verify(!window.callNotification.timer.running);
        window.callNotification.callNotificationLabel.text = "stale";
        window.goBack();
        verify(window.callNotification.visible);
        verify(/^Appel en cours : /.test(headbandText()), "refreshed at once: " + headbandText());
    }

    function test_headbandClick_data() {
        return [
            { tag: "only page", pages: [], depth: 2 },
            { tag: "no call-control page below", pages: ["qrc:/pages/DialerPage.qml"], depth: 3 },
            { tag: "call-control page two down", pages: ["qrc:/pages/CallControlPage.qml", "qrc:/pages/DialerPage.qml",
                                                          "qrc:/pages/ContactPage.qml"], depth: 2 }
        ];
    }
    function test_headbandClick(data) {
        addCall({});
        data.pages.forEach(function (page) {
            window.stackView.push(page);
        });
        // The header lays the headband out before it can be clicked.
        waitForRendering(window.contentItem);
        mouseClick(window.callNotification);
        compare(window.stackView.depth, data.depth);
        compare(window.currentItem.name, "CallControl");
    }

    function test_switchCall_data() {
        return [
            { tag: "unknown call", callref: "nope", own: "0187000001", lines: 3, result: "none", transfers: [] },
            { tag: "only CTI line", callref: "call-1", own: "0187000001", lines: 1, result: "none", transfers: [] },
            { tag: "one other line", callref: "call-1", own: "0187000001", lines: 2, result: "transferred",
              transfers: [["call-1", "0187000002"]] },
            { tag: "several other lines", callref: "call-1", own: "0187000002", lines: 3, result: "dialog", transfers: [] }
        ];
    }
    function test_switchCall(data) {
        ["0187000003", "0187000002"].slice(0, 3 - data.lines).forEach(function (csi) {
            Veldo.services.remove(csi);
        });
        addCall({ localNumber: data.own });
        compare(window.switchCall(data.callref), data.result);
        compare(transfers, data.transfers);
        compare(window.switchDialog.visible, data.result === "dialog");
        if (data.result === "dialog") {
            tryVerify(function () { return window.switchDialog.opened; });
            var labels = [];
            for (var i = 0; i < window.switchDialog.switchRepeater.count; i++)
                labels.push(window.switchDialog.switchRepeater.itemAt(i).objectName);
            compare(labels, ["lineItem_0187000001", "lineItem_0187000003"]);
            mouseClick(window.switchDialog.switchRepeater.itemAt(1));
            compare(transfers, [["call-1", "0187000003"]]);
            tryVerify(function () { return !window.switchDialog.visible; });
        }
    }

    function test_switchDialogClosesWhenCallEnds_data() {
        return [
            { tag: "removed", release: function () { Veldo.calls.remove("call-1"); } },
            { tag: "released in place", release: function () { addCall({ releaseDate: nowSeconds() }); } }
        ];
    }
    function test_switchDialogClosesWhenCallEnds(data) {
        addCall({ localNumber: "0187000002" });
        window.switchCall("call-1");
        tryVerify(function () { return window.switchDialog.opened; });
        data.release();
        tryVerify(function () { return !window.switchDialog.visible; });
        compare(transfers, []);
    }

    function test_incomingCallPopup() {
        var popup = window.incomingUnansweredCallPopup;
        addCall({ callref: "ring-1", connectDate: 0, direction: "in", remoteDisplayName: "<b>Bob</b>" });
        tryVerify(function () { return popup.opened; });
        addCall({ callref: "ring-2", connectDate: 0, direction: "in" });
        compare(popup.listView.count, 2);
        window.stackView.push("qrc:/pages/TransferPage.qml");
        tryVerify(function () { return !popup.visible; });
        window.goBack();
        tryVerify(function () { return popup.opened; });
        // Answered: it moves to the calls in progress.
        addCall({ callref: "ring-1", direction: "in" });
        compare(popup.listView.count, 1);
        verify(popup.visible);
        Veldo.ignoreCall("ring-2");
        tryVerify(function () { return !popup.visible; });
    }
}
