import QtQuick 2.15
import QtTest 1.15
import QtQuick.Controls.Material 2.15
import "qrc:/components"
import "qrc:/singletons"
import "qrc:/js/call_actions.js" as CallActions
import "../fixtures"

// The button of the call cards: its colours, when it toggles, its size in a
// cell, and what each action sends; a refused command is told to the user.
LiveCallsCase {
    id: testCase
    name: "CallAction"

    property Component buttonRow: Component {
        Row {
            property alias repeater: repeater
            property real cellWidth: 120
            property var entries: []
            property bool compact: false
            property bool dark: false

            Repeater {
                id: repeater
                model: parent.entries

                Item {
                    width: parent.cellWidth
                    height: button.height

                    CallAction {
                        id: button
                        compactMode: parent.parent.compact
                        darkMode: parent.parent.dark
                    }
                }
            }
        }
    }

    function entry(action, fields) {
        var result = { "icon": "call_end", "label": "Raccrocher", "action": action, "actionValue": { "callRef": "c-1" } };
        for (var key in fields)
            result[key] = fields[key];
        return result;
    }
    function makeButton(entries, properties) {
        var props = properties || {};
        props.entries = entries;
        var row = createTemporaryObject(buttonRow, window.contentItem, props);
        verify(row !== null);
        return row.repeater.itemAt(0).children[0];
    }

    function test_colours_data() {
        return [
            { tag: "dark, checkable unchecked", state: [true, true, true, false], colour: "#7FAAAAAA" },
            { tag: "dark, checkable checked", state: [true, true, true, true], colour: "#AAAAAA" },
            { tag: "dark, plain", state: [true, true, false, false], colour: "#AAAAAA" },
            { tag: "dark, disabled", state: [true, false, true, false], colour: "#7FAAAAAA" },
            { tag: "light, checkable unchecked", state: [false, true, true, false], colour: "#7F005D7D" },
            { tag: "light, checkable checked", state: [false, true, true, true], colour: "#005D7D" },
            { tag: "light, plain", state: [false, true, false, false], colour: "#005D7D" },
            { tag: "light, disabled", state: [false, false, false, true], colour: "#D1D1D1" }
        ];
    }
    function test_colours(data) {
        compare(CallActions.actionColor(Veldo.theme, { "darkMode": data.state[0], "enabled": data.state[1],
                                                       "checkable": data.state[2], "checked": data.state[3] }),
                data.colour);
    }

    // Only the boolean true makes a toggle; it is drawn unchecked until clicked.
    function test_checkable_data() {
        return [
            { tag: "true", checkable: true, toggles: true },
            { tag: "1", checkable: 1, toggles: false },
            { tag: "\"true\"", checkable: "true", toggles: false },
            { tag: "absent", checkable: undefined, toggles: false }
        ];
    }
    function test_checkable(data) {
        var button = makeButton([entry("PAUSE_CALL", { "checkable": data.checkable })]);
        compare(button.customCheckable, data.toggles);
        var label = findNamed(button, "label");
        compare(String(label.color), data.toggles ? "#7f005d7d" : "#005d7d");
        mouseClick(button);
        compare(button.customChecked, data.toggles);
        compare(String(label.color), "#005d7d");
        mouseClick(button);
        compare(button.customChecked, false);
        compare(cti.commands, [["pauseCall", "c-1"], ["pauseCall", "c-1"]]);
    }

    function test_disabledWithoutAction() {
        var button = makeButton([{ "icon": "call", "label": "Rien" }]);
        compare(button.enabled, false);
        compare(String(findNamed(button, "label").color), "#d1d1d1");
        mouseClick(button);
        compare(cti.commands, []);
    }

    function test_sizes_data() {
        return [
            { tag: "narrow cell", cell: 80, compact: false, width: 80, height: 72, image: 24, spacing: 4 },
            { tag: "wide cell", cell: 200, compact: false, width: 96, height: 72, image: 24, spacing: 4 },
            { tag: "compact", cell: 121, compact: true, width: 96, height: 60, image: 16, spacing: 0 }
        ];
    }
    function test_sizes(data) {
        var button = makeButton([entry("PAUSE_CALL")], { "cellWidth": data.cell, "compact": data.compact });
        compare(button.width, data.width);
        compare(button.height, data.height);
        compare(button.leftPadding, 8);
        compare(findNamed(button, "image").width, data.image);
        compare(button.contentItem.spacing, data.spacing);
        compare(String(findNamed(button, "image").source), "qrc:/images/call_end.png");
    }

    function test_darkMode() {
        var button = makeButton([entry("PAUSE_CALL")], { "dark": true });
        compare(String(findNamed(button, "label").color), "#aaaaaa");
        compare(button.Material.theme, Material.Dark);
    }

    function test_sendAction_data() {
        return [
            { tag: "TERMINATE_CALL", command: ["terminateCall", "c-1"] },
            { tag: "REJECT_CALL", command: ["rejectCall", "c-1"] },
            { tag: "ANSWER_CALL", command: ["answerCall", "c-1"] },
            { tag: "PAUSE_CALL", command: ["pauseCall", "c-1"] },
            { tag: "PARK_CALL", command: ["parkCall", "c-1"] },
            { tag: "UNPARK_CALL", command: ["unparkCall", "c-1"] },
            { tag: "SWITCH_CALL", command: null, switches: ["c-1"] },
            { tag: "TRANSFER_CALL", command: null, page: "Transfer" },
            { tag: "NOT_AN_ACTION", command: null }
        ];
    }
    function test_sendAction(data) {
        // Held contacts: the transfer page has none to load.
        addContact("c-1", "Anne Martin", ["0145000000"]);
        window.stackView.push("qrc:/pages/CallControlPage.qml");
        var button = makeButton([entry(data.tag)]);
        mouseClick(button);
        compare(cti.commands, data.command ? [data.command] : []);
        compare(window.switches, data.switches || []);
        compare(window.stackView.depth, data.page ? 2 : 1);
        if (data.page) {
            compare(window.stackView.currentItem.name, data.page);
            compare(window.stackView.currentItem.callref, "c-1");
        }
        compare(window.minorErrors, []);
    }

    // A refused command is told; a hang-up too, though the call still goes.
    function test_refusedCommand_data() {
        return [
            { tag: "refused by the service", refusal: { "code": 409, "message": "Call is not connected" },
              text: "Action impossible : Call is not connected" },
            { tag: "not sent", refusal: { "message": "No cti for 0187000001" },
              text: "Action impossible : No cti for 0187000001" }
        ];
    }
    function test_refusedCommand(data) {
        cti.refusal = data.refusal;
        ["PAUSE_CALL", "TERMINATE_CALL"].forEach(function (action) {
            CallActions.sendAction(Veldo, entry(action));
        });
        tryCompare(window, "minorErrors", [data.text, data.text]);
    }
}
