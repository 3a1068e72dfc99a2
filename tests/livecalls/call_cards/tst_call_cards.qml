import QtQuick 2.15
import QtQuick.Controls 2.15
import QtTest 1.15
import "qrc:/components"
import "qrc:/models"
import "qrc:/singletons"
import "qrc:/js/call_actions.js" as CallActions
import "../fixtures"

// The cards of the call-control page and of the incoming-call popup: their
// buttons by kind of call and line, who they show, the line they draw, their
// sizes, and the close button of a ringing call.
LiveCallsCase {
    id: testCase
    name: "CallCards"

    property Component incomingList: Component {
        ListView {
            width: 600
            height: 700
            spacing: 8
            model: CallDelegateModel {
                filter: filterByIncomingUnansweredCallCallback
            }
            delegate: IncomingCallDelegate {
                width: ListView.view.width
            }
        }
    }

    function openCallControl() {
        window.stackView.push("qrc:/pages/CallControlPage.qml");
        var page = window.stackView.currentItem;
        compare(page.name, "CallControl");
        return page;
    }
    function cardAt(page, row) {
        var view = findNamed(page, "callsView");
        tryVerify(function () { return view.count > row && view.itemAtIndex(row) !== null; });
        return view.itemAtIndex(row);
    }
    function buttonWidths(repeater) {
        waitForRendering(window.contentItem);
        var widths = [];
        for (var i = 0; i < repeater.count; i++)
            widths.push([repeater.itemAt(i).width, repeater.itemAt(i).children[0].width]);
        return widths;
    }

    function test_callControlPage() {
        var page = openCallControl();
        compare(page.toolbarTitle, "Contrôle d'appels");
        compare(page.backgroundColor, "#3A4148");
        compare(page.toolbarActions, ["SEARCH"]);
        compare(page.padding, 0);
        var view = findNamed(page, "callsView");
        compare(view.count, 0);
        addLine("0187000001", "landline", []);
        feedCall({ "callref": "older", "setup_date": 1000 });
        feedCall({ "callref": "ringing", "setup_date": 3000, "connect_date": 0, "state": "SETUP" });
        feedCall({ "callref": "newer", "setup_date": 2000 });
        compare(view.count, 2);
        compare(findNamed(cardAt(page, 0), "callActions1Repeater").model[0].actionValue.callRef, "newer");
        compare(findNamed(cardAt(page, 1), "callActions1Repeater").model[0].actionValue.callRef, "older");
        page.onCustomAction("refresh");
        page.onCustomAction("stackChanged");
        compare(window.stackView.depth, 1);
        page.onCustomAction("search");
        compare(window.stackView.depth, 2);
        compare(window.stackView.currentItem.name, "Search");
    }

    function test_actionSets_data() {
        return [
            { tag: "in progress, no other PBX line", lines: [["0187000001", ["centrex"]], ["0187000002", []]], call: {},
              first: ["TERMINATE_CALL", "PAUSE_CALL"], second: ["TRANSFER_CALL"], type: "En communication avec",
              labels: ["Raccrocher", "En attente"] },
            { tag: "in progress, another PBX line", lines: [["0187000001", ["centrex"]], ["0187000002", ["centrex"]]],
              call: {}, first: ["TERMINATE_CALL", "PAUSE_CALL", "SWITCH_CALL"], second: ["TRANSFER_CALL"],
              type: "En communication avec", labels: ["Raccrocher", "En attente", "Basculer"] },
            { tag: "parked", lines: [["0187000001", ["centrex"]], ["0187000002", ["centrex"]]],
              call: { "callee": "callpark", "callpark_slot": "0187000001" }, first: ["TERMINATE_CALL", "UNPARK_CALL"],
              second: [], type: "Communication en attente", labels: ["Raccrocher", "Reprendre"] },
            { tag: "line not on the account", lines: [["0187000002", ["centrex"]]],
              call: { "callee": "0999999999", "owner": "0999999999" }, first: ["TERMINATE_CALL", "PAUSE_CALL", "SWITCH_CALL"],
              second: ["TRANSFER_CALL"], type: "En communication avec", labels: ["Raccrocher", "En attente", "Basculer"] }
        ];
    }
    function test_actionSets(data) {
        data.lines.forEach(function (line) {
            addLine(line[0], "landline", line[1]);
        });
        feedCall(data.call);
        var card = cardAt(openCallControl(), 0);
        var first = findNamed(card, "callActions1Repeater");
        var second = findNamed(card, "callActions2Repeater");
        compare(repeaterActions(first), data.first);
        compare(repeaterActions(second), data.second);
        compare(first.model.map(function (entry) { return entry.label; }), data.labels);
        compare(first.model.every(function (entry) { return entry.actionValue.callRef === "c-1"; }), true);
        compare(findNamed(card, "callTypeLabel").text, data.type);
        var parked = data.call.callee === "callpark";
        compare(card.darkMode, parked);
        compare(String(findNamed(card, "pane").background.color), parked ? "#222222" : "#ffffff");
        compare(String(findNamed(card, "remoteNameLabel").color), parked ? "#ffffff" : "#333333");
        compare(findNamed(first.itemAt(0), "callAction_TERMINATE_CALL").darkMode, parked);
    }

    // An unknown line draws the plain call icon in grey; a known one its own.
    function test_lineDrawing_data() {
        return [
            { tag: "local line", call: {}, line: "0187000001" },
            { tag: "park slot", call: { "callee": "callpark", "callpark_slot": "0187000002", "owner": "0187000002" },
              line: "0187000002" },
            { tag: "slot null", call: { "callpark_slot": null }, line: "0187000001" },
            { tag: "slot empty", call: { "callpark_slot": "" }, line: "0187000001" },
            { tag: "unknown line", call: { "callee": "0999999999", "owner": "0999999999" }, line: "" }
        ];
    }
    function test_lineDrawing(data) {
        addLine("0187000001", "landline", []);
        addLine("0187000002", "mobile", []);
        feedCall(data.call);
        var card = cardAt(openCallControl(), 0);
        var expected = data.line !== "" ? Veldo.getServiceInfo(data.line)
                                        : { "image": "qrc:/images/call.png", "color": "#9E9E9E" };
        var serviceImage = findNamed(card, "serviceImage");
        compare(String(serviceImage.image.source), expected.image);
        compare(String(serviceImage.color).toUpperCase(), String(expected.color).toUpperCase());
        compare(String(findNamed(card, "serviceRectangle").color), String(Qt.lighter(expected.color, 1.0)));
    }

    // The first parked call brings a field the page's view has not met yet.
    function test_firstParkedCallWhileOpen() {
        addLine("0187000001", "landline", []);
        addLine("0187000002", "mobile", []);
        var page = openCallControl();
        feedCall({ "callee": "callpark", "callpark_slot": "0187000002", "owner": "0187000002" });
        var card = cardAt(page, 0);
        compare(card.darkMode, true);
        compare(String(findNamed(card, "serviceRectangle").color),
                String(Qt.lighter(Veldo.getServiceInfo("0187000002").color, 1.0)));
    }

    function test_lineOf_data() {
        return [
            { tag: "undefined", call: { "localNumber": "01" }, line: "01" },
            { tag: "null", call: { "localNumber": "01", "callparkSlot": null }, line: "01" },
            { tag: "empty", call: { "localNumber": "01", "callparkSlot": "" }, line: "01" },
            { tag: "slot", call: { "localNumber": "callpark", "callparkSlot": "02" }, line: "02" }
        ];
    }
    function test_lineOf(data) {
        compare(CallActions.lineOf(data.call), data.line);
    }

    // Who the card shows, as plain text: the contact's name and photo, else
    // the caller's own name and the default photo.
    function test_party_data() {
        return [
            { tag: "contact with photo", contact: { "avatar": "qrc:/images/people.png" },
              name: "Émile Zola", avatar: "qrc:/images/people.png" },
            { tag: "contact without photo", contact: {}, name: "Émile Zola", avatar: "qrc:/images/person.png" },
            { tag: "no contact", contact: null, name: "<b>Bob</b>", avatar: "qrc:/images/person.png" }
        ];
    }
    function test_party(data) {
        addLine("0187000001", "landline", []);
        if (data.contact)
            addContact("z-1", "Émile Zola", ["+33611223344"], data.contact);
        feedCall({ "caller": "+33611223344", "caller_display_name": "<b>Bob</b>" });
        var cards = [cardAt(openCallControl(), 0)];
        feedCall({ "callref": "r-1", "caller": "+33611223344", "caller_display_name": "<b>Bob</b>", "connect_date": 0,
                   "state": "SETUP" });
        var list = createTemporaryObject(incomingList, window.contentItem);
        tryVerify(function () { return list.itemAtIndex(0) !== null; });
        cards.push(list.itemAtIndex(0));
        cards.forEach(function (card) {
            var nameLabel = findNamed(card, "remoteNameLabel");
            compare(nameLabel.text, data.name);
            compare(nameLabel.textFormat, Text.PlainText);
            compare(findNamed(card, "remoteNumberLabel").text, "+33611223344");
            compare(String(findNamed(card, "avatarImage").image.source), data.avatar);
        });
    }

    // With three buttons in a 512-pixel column, each cell gets (512 - 16 - 32) / 3.
    function test_callCardSizes() {
        addLine("0187000001", "landline", ["centrex"]);
        addLine("0187000002", "landline", ["centrex"]);
        feedCall({});
        var card = cardAt(openCallControl(), 0);
        compare(card.width, 600);
        compare(findNamed(card, "pane").width, 540 - 24);
        compare(findNamed(card, "mainLayout").width, 512);
        compare(buttonWidths(findNamed(card, "callActions1Repeater")), [[464 / 3, 96], [464 / 3, 96], [464 / 3, 96]]);
        compare(buttonWidths(findNamed(card, "callActions2Repeater")), [[496, 96]]);
        compare(findNamed(card, "callAction_TERMINATE_CALL").height, 72);
    }

    function test_incomingActionSets_data() {
        return [
            { tag: "landline, no other PBX line", category: "landline", other: false,
              actions: ["REJECT_CALL", "ANSWER_CALL", "TRANSFER_CALL"], labels: ["Refuser", "Répondre", "Transférer"] },
            { tag: "landline, another PBX line", category: "landline", other: true,
              actions: ["REJECT_CALL", "ANSWER_CALL", "SWITCH_CALL", "TRANSFER_CALL"],
              labels: ["Refuser", "Répondre", "Basculer", "Transférer"] },
            { tag: "mobile, no other PBX line", category: "mobile", other: false,
              actions: ["REJECT_CALL", "TRANSFER_CALL"], labels: ["Refuser", "Transférer"] },
            { tag: "mobile, another PBX line", category: "mobile", other: true,
              actions: ["REJECT_CALL", "SWITCH_CALL", "TRANSFER_CALL"], labels: ["Refuser", "Basculer", "Transférer"] },
            { tag: "line not on the account", category: "", other: false,
              actions: ["REJECT_CALL", "TRANSFER_CALL"], labels: ["Refuser", "Transférer"] }
        ];
    }
    function test_incomingActionSets(data) {
        if (data.category !== "")
            addLine("0187000001", data.category, ["centrex"]);
        if (data.other)
            addLine("0187000002", "landline", ["centrex"]);
        feedCall({ "connect_date": 0, "state": "SETUP" });
        var list = createTemporaryObject(incomingList, window.contentItem);
        tryVerify(function () { return list.itemAtIndex(0) !== null; });
        var card = list.itemAtIndex(0);
        var repeater = findNamed(card, "callActionsRepeater");
        compare(repeaterActions(repeater), data.actions);
        var labels = [];
        for (var i = 0; i < repeater.count; i++)
            labels.push(findNamed(repeater.itemAt(i), "label").text);
        compare(labels, data.labels);
        compare(findNamed(card, "callTypeLabel").text, "Appel entrant");
        compare(findNamed(repeater.itemAt(0), "callAction_REJECT_CALL").compactMode, true);
        compare(findNamed(repeater.itemAt(0), "callAction_REJECT_CALL").height, 60);
    }

    // At most 540 - 16 wide; four buttons share it in 121-pixel cells.
    function test_incomingCardSizes() {
        addLine("0187000001", "landline", ["centrex"]);
        addLine("0187000002", "landline", ["centrex"]);
        feedCall({ "connect_date": 0, "state": "SETUP" });
        var list = createTemporaryObject(incomingList, window.contentItem);
        tryVerify(function () { return list.itemAtIndex(0) !== null; });
        var card = list.itemAtIndex(0);
        compare(findNamed(card, "pane").width, 524);
        compare(buttonWidths(findNamed(card, "callActionsRepeater")), [[121, 96], [121, 96], [121, 96], [121, 96]]);
        list.width = 300;
        compare(findNamed(card, "pane").width, 284);
    }

    // Closing a card dismisses it and sends nothing; the other card stays.
    function test_incomingCardClose() {
        addLine("0187000001", "landline", []);
        feedCall({ "callref": "r-1", "connect_date": 0, "state": "SETUP", "setup_date": 1000 });
        feedCall({ "callref": "r-2", "connect_date": 0, "state": "SETUP", "setup_date": 2000 });
        var list = createTemporaryObject(incomingList, window.contentItem);
        tryCompare(list, "count", 2);
        waitForRendering(list);
        var close = findNamed(list.itemAtIndex(0), "ignoreButton");
        compare(close.width, 24);
        mouseClick(close);
        tryCompare(list, "count", 1);
        compare(Veldo.calls.get("r-2").ignored, true);
        compare(Veldo.calls.get("r-1").ignored, false);
        compare(cti.commands, []);
    }
}
