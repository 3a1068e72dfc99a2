import QtQuick 2.15
import QtTest 1.15
import "qrc:/singletons"
import "qrc:/components"
import "../shared"

HomeCase {
    id: testCase
    name: "ACDCard"
    dashboard: page

    PageStub {
        id: page
    }
    Component {
        id: cardComponent
        ACDCard {
            id: acdCard
            width: 360
            visible: false
        }
    }

    function queueLine(csi, flag) {
        return line(csi, { "acdCsis": ["0800"], "incomingAcdCallsAllowed": flag });
    }
    function otherLine(csi, flag) {
        var record = line(csi, {});
        if (flag !== undefined)
            record.incomingAcdCallsAllowed = flag;
        return record;
    }
    function makeCard(lines) {
        Veldo.services.replace(lines);
        var card = createTemporaryObject(cardComponent, stage);
        verify(card !== null);
        return card;
    }
    function child(card, name) {
        var item = findChild(card, name);
        verify(item !== null, name);
        return item;
    }
    function verifyState(card, shown, on, mixed) {
        compare(card.visible, shown, "card shown");
        compare(child(card, "acdSwitch").checked, on, "switch on");
        compare(child(card, "mixedAvailability").visible, mixed, "mixed label");
    }

    function test_state_data() {
        return [
            { tag: "no line", lines: [], shown: false, on: false, mixed: false },
            { tag: "no queue line", lines: [otherLine("1", 1), line("2", { "acdCsis": [], "incomingAcdCallsAllowed": 1 }),
                                            line("3", { "acdCsis": null, "incomingAcdCallsAllowed": 1 })],
              shown: false, on: false, mixed: false },
            { tag: "one available queue line, last", lines: [otherLine("1", 0), otherLine("2"), queueLine("3", 1)],
              shown: true, on: true, mixed: false },
            { tag: "one available, one not", lines: [queueLine("1", 0), queueLine("2", 1)],
              shown: true, on: true, mixed: true },
            { tag: "available first, then not", lines: [queueLine("1", 1), queueLine("2", 0), queueLine("3", 0)],
              shown: true, on: true, mixed: true },
            { tag: "none available", lines: [queueLine("1", 0), queueLine("2", 0), otherLine("3", 1)],
              shown: true, on: false, mixed: false },
            { tag: "the boolean true counts", lines: [queueLine("1", true), queueLine("2", 1)],
              shown: true, on: true, mixed: false },
            { tag: "texts and absence do not", lines: [queueLine("1", "1"), queueLine("2", undefined), queueLine("3", false)],
              shown: true, on: false, mixed: false }
        ];
    }
    function test_state(data) {
        verifyState(makeCard(data.lines), data.shown, data.on, data.mixed);
    }

    // One request per queue line whose availability differs, all at once,
    // with a JSON boolean; then the dashboard reloads.
    function test_toggleWrites_data() {
        return [
            { tag: "off: only the available line", lines: [queueLine("1", 0), queueLine("2", 1), otherLine("3", 1)],
              writes: [{ "csi": "2", "params": { "incoming_acd_calls_allowed": false } }] },
            { tag: "off: the boolean true too", lines: [queueLine("1", true), queueLine("2", 0)],
              writes: [{ "csi": "1", "params": { "incoming_acd_calls_allowed": false } }] },
            { tag: "on: every queue line", lines: [queueLine("1", 0), otherLine("2", 0), queueLine("3", "1"),
                                                   queueLine("4", undefined)],
              writes: [{ "csi": "1", "params": { "incoming_acd_calls_allowed": true } },
                       { "csi": "3", "params": { "incoming_acd_calls_allowed": true } },
                       { "csi": "4", "params": { "incoming_acd_calls_allowed": true } }] }
        ];
    }
    function test_toggleWrites(data) {
        var card = makeCard(data.lines);
        var acdSwitch = child(card, "acdSwitch");
        var wanted = !acdSwitch.checked;
        mouseClick(acdSwitch);
        compare(acdSwitch.checked, wanted);
        compare(manager.calls, data.writes);
        verify(window.busy, "busy while the writes are under way");
        tryCompare(page, "reloads", 1);
        verify(!window.busy);
        compare(window.errors, []);
    }

    // Nothing differs: no request, the busy popup comes and goes, the lines
    // are read again.
    function test_nothingToWrite() {
        var card = makeCard([queueLine("1", 1)]);
        var acdSwitch = child(card, "acdSwitch");
        acdSwitch.checked = false;
        mouseClick(acdSwitch);
        compare(manager.calls, []);
        tryCompare(page, "reloads", 1);
        compare(window.busyOpenings, 1);
        verify(!window.busy);
    }

    // The error shows once every request has answered, and the lines are read
    // again so the switch shows what the server holds.
    function test_failedWrite() {
        var card = makeCard([queueLine("1", 1), queueLine("2", 1), queueLine("3", 1)]);
        manager.failing = ["2"];
        mouseClick(child(card, "acdSwitch"));
        compare(manager.calls.length, 3);
        tryCompare(page, "reloads", 1);
        verify(!window.busy);
        compare(window.errors, ["Changement de disponibilité impossible"]);
        compare(window.exceptions, [{ "description": "Acd allowed failed", "fatal": false }]);
        // The reload shows the server's answer: one line changed, two did not.
        Veldo.services.replace([queueLine("1", 0), queueLine("2", 1), queueLine("3", 0)]);
        page.serviceModelChanged();
        verifyState(card, true, true, true);
    }

    // A reload turns the switch by program, which writes nothing.
    function test_reloadWritesNothing() {
        var card = makeCard([queueLine("1", 1)]);
        Veldo.services.replace([queueLine("1", 0), otherLine("2", 1)]);
        page.serviceModelChanged();
        verifyState(card, true, false, false);
        Veldo.services.replace([otherLine("2", 1)]);
        page.serviceModelChanged();
        verifyState(card, false, false, false);
        compare(manager.calls, []);
        compare(window.busyOpenings, 0);
    }
}
