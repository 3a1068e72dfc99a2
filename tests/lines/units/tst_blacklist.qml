import QtQuick 2.15
import QtTest 1.15
import "qrc:/singletons"
import "qrc:/pages"
import "qrc:/components"
import "../shared"

// The blacklist page over lines built by hand and scripted replies: what a
// received list shows, what each action sends, the fold-out list of other
// lines, and the blocked-number dialog.
UnitCase {
    id: testCase
    name: "Blacklist"

    readonly property string csi: "33122222222"

    Component {
        id: pageComponent
        BlacklistPage {
            width: 360
            height: 900
        }
    }
    Component {
        id: dialogHolderComponent
        Item {
            property alias dialog: dialog
            property var received: []

            width: 360
            height: 640

            BlackedNumberDialog {
                id: dialog
                onFinished: received.push(number)
            }
        }
    }

    function reply(numbers) {
        return {
            "_embedded": {
                "Number": numbers.map(function (number) {
                    return { "number": number };
                })
            }
        };
    }
    function openPage(readReply, uid) {
        setLines([line(csi), line("33133333333"), line("33144444444", { "category": "mobile" })]);
        manager.replies = { "getServiceBlacklistedNumbersPromise": readReply };
        var page = make(pageComponent, { "serviceUid": uid === undefined ? csi : uid });
        page.onCustomAction("stackChanged", {});
        settle();
        return page;
    }
    function shownNumbers(page) {
        return rowItems(findChild(page, "blackNumberListView")).map(function (row) {
            return findChild(row, "numberLabel").text;
        });
    }
    function sent() {
        return manager.writes().map(function (call) {
            return call.params.numbers;
        });
    }

    function test_actions_data() {
        return [
            { tag: "anonymous first", read: ["anonymous", "0811111111"], rows: ["0811111111"], on: true,
              act: "add", text: "0922222222", sent: [["0811111111", "0922222222", "anonymous"]] },
            { tag: "anonymous last", read: ["0811111111", "anonymous"], rows: ["0811111111"], on: true,
              act: "switch", sent: [["0811111111"]] },
            { tag: "anonymous alone", read: ["anonymous"], rows: [], on: true, act: "add", text: "0811111111",
              sent: [["0811111111", "anonymous"]] },
            { tag: "switch on", read: ["0811111111"], rows: ["0811111111"], on: false, act: "switch",
              sent: [["0811111111", "anonymous"]] },
            { tag: "number listed twice", read: ["0811111111", "0922222222", "0811111111"],
              rows: ["0811111111", "0922222222", "0811111111"], on: false, act: "delete", row: 2,
              sent: [["0922222222", "0811111111"]], after: ["0811111111", "0922222222"] },
            { tag: "duplicate add", read: ["0811111111"], rows: ["0811111111"], on: false, act: "add",
              text: "0811111111", sent: [["0811111111", "0811111111"]] },
            { tag: "blanks inside are kept", read: [], rows: [], on: false, act: "add", text: "08 11 11 11 11",
              sent: [["08 11 11 11 11"]] },
            { tag: "blanks only", read: ["0811111111"], rows: ["0811111111"], on: false, act: "add", text: "   ", sent: [] },
            { tag: "copy to another line", read: ["0811111111", "anonymous"], rows: ["0811111111"], on: true,
              act: "copy", sent: [["0811111111", "anonymous"]] },
            { tag: "read without its list", read: null, rows: [], on: false, act: "add", text: "0811111111", sent: [] },
            { tag: "failed read", read: "fail", rows: [], on: false, act: "switch", sent: [] }
        ];
    }
    function test_actions(data) {
        if (data.read === "fail")
            manager.failing = ["getServiceBlacklistedNumbersPromise"];
        var page = openPage(data.read === null ? { "total": 0 } : reply(data.read === "fail" ? [] : data.read));
        compare(shownNumbers(page), data.rows);
        compare(findChild(page, "onOff").checked, data.on);
        if (data.read === "fail")
            compare(window.errors, ["Erreur de récupération de la liste noire"]);
        manager.failing = [];
        manager.calls = [];
        var readsBefore = 0;
        if (data.act === "add") {
            var dialog = findChild(page, "blackNumberDialog");
            page.addNumber(data.text);
        } else if (data.act === "switch") {
            var onOff = findChild(page, "onOff");
            onOff.toggle();
            onOff.clicked();
        } else if (data.act === "delete") {
            page.deleteAt(data.row);
        } else {
            var list = findChild(page, "otherServicesListView");
            compare(list.count, 2);
            var chk = findChild(rowItems(list)[0], "chk");
            chk.toggle();
            chk.clicked();
        }
        settle();
        compare(sent(), data.sent);
        if (data.act === "copy")
            compare(manager.writes()[0].csi, "33133333333");
        if (data.after)
            compare(shownNumbers(page), data.after);
        // Without a read of the list, no control offers a write.
        compare(findChild(page, "addNumber").enabled, data.read !== "fail" && data.read !== null);
    }

    // After an add, a reply without the list leaves rows that lack the new
    // number: a write from them would drop it, so none is offered.
    function test_readWithoutListAfterAdd() {
        var page = openPage(reply(["0811111111"]));
        manager.replies = { "getServiceBlacklistedNumbersPromise": { "total": 0 } };
        page.addNumber("0922222222");
        settle();
        compare(sent(), [["0811111111", "0922222222"]]);
        compare(shownNumbers(page), ["0811111111"]);
        verify(!findChild(page, "addNumber").enabled);
        manager.calls = [];
        page.deleteAt(0);
        settle();
        compare(manager.calls, []);
    }

    function test_failures_data() {
        return [
            { tag: "switch off", act: "switch", error: "Erreur d'ajout à la liste noire des appels anonymes",
              exception: "Blacklist failed", on: true, rows: ["0811111111"] },
            { tag: "delete", act: "delete", error: "Erreur lors du retrait du 0811111111",
              exception: "Blacklist delete failed", on: true, rows: ["0811111111"] },
            { tag: "add", act: "add", error: "Erreur d'ajout du numéro à la liste noire", exception: "Blacklist failed",
              on: true, rows: ["0811111111"] },
            { tag: "copy", act: "copy", error: "Erreur de duplication de la liste noire",
              exception: "Blacklist duplication failed", on: true, rows: ["0811111111"] }
        ];
    }
    function test_failures(data) {
        var page = openPage(reply(["0811111111", "anonymous"]));
        manager.failing = ["setServiceBlacklistedNumbersPromise"];
        if (data.act === "switch") {
            var onOff = findChild(page, "onOff");
            onOff.toggle();
            onOff.clicked();
        } else if (data.act === "delete") {
            page.deleteAt(0);
        } else if (data.act === "add") {
            page.addNumber("0922222222");
        } else {
            var chk = findChild(rowItems(findChild(page, "otherServicesListView"))[1], "chk");
            chk.toggle();
            chk.clicked();
            verify(chk.checked, "the box stays checked");
        }
        settle();
        compare(window.errors, [data.error]);
        compare(window.exceptions, [{ "description": data.exception, "fatal": false }]);
        compare(findChild(page, "onOff").checked, data.on);
        compare(shownNumbers(page), data.rows);
    }

    // Other lines: never this one nor one with its formatted number, all unchecked.
    function test_otherLines() {
        var page = openPage(reply([]));
        setLines([line(csi), line("33133333333"), line("33155555555", { "formattedCsi": "01 22222222" })]);
        page.getOtherServices("01 22222222");
        var list = findChild(page, "otherServicesListView");
        compare(list.count, 1);
        compare(findChild(rowItems(list)[0], "serviceLabel").text, "01 33333333");
        verify(!findChild(rowItems(list)[0], "chk").checked);
    }

    function test_fold() {
        var page = openPage(reply([]));
        var pane2 = findChild(page, "pane2");
        var arrow = findChild(page, "arrow");
        verify(pane2.visible);
        compare(String(arrow.source), "qrc:/images/arrow_up.png");
        findChild(page, "pane1").colUncolspanPane();
        verify(!pane2.visible);
        compare(String(arrow.source), "qrc:/images/arrow_down.png");
        findChild(page, "pane1").colUncolspanPane();
        verify(pane2.visible);
        compare(String(arrow.source), "qrc:/images/arrow_up.png");
    }

    // A page without its line sends nothing, never "/services//blacklist".
    function test_unknownLine_data() {
        return [{ tag: "no line", uid: "" }, { tag: "unknown line", uid: "33199999999" }];
    }
    function test_unknownLine(data) {
        var page = openPage(reply(["0811111111"]), data.uid);
        page.addNumber("0811111111");
        page.deleteAt(0);
        settle();
        compare(manager.calls, []);
        verify(!findChild(page, "addNumber").enabled);
        verify(!findChild(page, "onOff").enabled);
        compare(findChild(page, "serviceCsiLabel").text, "");
    }

    function test_dialog() {
        var holder = make(dialogHolderComponent);
        var dialog = holder.dialog;
        var form = dialog.contentItem;
        dialog.addNumber();
        tryVerify(function () { return dialog.opened; });
        compare(form.number.text, "");
        // OK on an empty field hands on "" and stays open; each OK once.
        mouseClick(form.ok);
        compare(holder.received, [""]);
        verify(dialog.visible);
        form.number.text = " +33 6-12 ab ";
        mouseClick(form.ok);
        mouseClick(form.ok);
        compare(holder.received, ["", " +33 6-12 ab ", " +33 6-12 ab "]);
        verify(dialog.visible);
        // Cancel closes and hands on nothing; reopening empties the field.
        mouseClick(form.annuler);
        tryVerify(function () { return !dialog.visible; });
        compare(holder.received.length, 3);
        dialog.addNumber();
        tryVerify(function () { return dialog.opened; });
        compare(form.number.text, "");
        compare(dialog.width, holder.width * 0.7);
        dialog.close();
    }
}
