import QtQuick 2.15
import QtQuick.Controls 2.15
import QtTest 1.15
import "qrc:/singletons"
import "../shared"

// The report page in the real window over a history held by hand, the
// operator's answer played by a stand-in: the selection and its count, the
// dialog, and leaving only after a report was taken.
HistoryWindowCase {
    id: testCase
    name: "ReportCalls"

    property var realManager: null
    property ReportManagerStub reportManager: ReportManagerStub {}

    function setUp() {
        realManager = Veldo.manager;
        reportManager.reset();
        Veldo.manager = reportManager;
    }
    function tearDown() {
        Veldo.manager = realManager;
    }

    // `count` calls of the line, newest first: call0, call1, ...
    function holdCalls(count) {
        Veldo.services.add(records.line("33100000001"));
        var list = [];
        for (var i = 0; i < count; i++)
            list.push(records.record({ "uid": "call" + i, "callId": "cdr-" + i, "startTime": 1520000000 - 60 * i,
                                       "quantity": 10 + i }));
        records.holdHistory(list);
    }
    function openPage(selectedUids) {
        // Below it, the page it returns to.
        pushPage("qrc:/pages/AboutPage.qml");
        return pushPage("qrc:/pages/ReportCallsPage.qml", { "selectedUids": selectedUids });
    }
    function listOf(page) {
        return part(page, "callDetailListView");
    }
    function checkBoxOf(page, row) {
        var list = listOf(page);
        list.positionViewAtIndex(row, ListView.Contain);
        tryVerify(function () { return list.itemAtIndex(row) !== null; });
        return part(list.itemAtIndex(row), "selectionCheckBox");
    }
    function checkedRows(page) {
        var list = listOf(page);
        var rows = [];
        for (var i = 0; i < list.count; i++) {
            if (checkBoxOf(page, i).checked)
                rows.push(i);
        }
        return rows;
    }
    function openDialog(page) {
        window.onCustomAction("send");
        var dialog = part(page, "sendReportDialog");
        tryVerify(function () { return dialog.opened; }, 3000, "dialog opened");
        return dialog;
    }

    // Opened on one call: that row checked, the count in the title and the
    // dialog; each click counts again at once.
    function test_selectionCount() {
        holdCalls(5);
        var page = openPage({ "call2": true });
        compare(page.toolbarActions, ["SEND"]);
        verify(window.toolbar.rowItems.sendButton.visible);
        compare(window.titleLabel.text, "1 message(s) sélectionné(s)");
        compare(checkedRows(page), [2]);

        mouseClick(checkBoxOf(page, 0));
        mouseClick(checkBoxOf(page, 4));
        compare(window.titleLabel.text, "3 message(s) sélectionné(s)");
        compare(Object.keys(page.selectedUids).sort(), ["call0", "call2", "call4"]);
        mouseClick(checkBoxOf(page, 2));
        compare(window.titleLabel.text, "2 message(s) sélectionné(s)");
        compare(checkedRows(page), [0, 4]);

        var dialog = openDialog(page);
        compare(dialog.selectedItemsLabel.text, "2 message(s) sélectionné(s)");
        verify(dialog.sendButton.enabled);
        mouseClick(dialog.cancelButton);
        tryVerify(function () { return !dialog.visible; });
    }

    // Rows scrolled away and back, and rows made again when the history is
    // loaded again: the checked ones still checked, the others not.
    function test_checksKeptAcrossRowRecreation() {
        holdCalls(40);
        var page = openPage({ "call0": true });
        var list = listOf(page);
        mouseClick(checkBoxOf(page, 1));
        list.positionViewAtEnd();
        tryVerify(function () { return list.itemAtIndex(0) === null; }, 3000, "first rows out of sight");
        verify(!checkBoxOf(page, 38).checked);
        list.positionViewAtBeginning();
        tryVerify(function () { return list.itemAtIndex(0) !== null; });
        compare(checkedRows(page), [0, 1]);

        // Marked, so that a row made again tells itself apart.
        list.positionViewAtBeginning();
        list.itemAtIndex(0).objectName = "before";
        var held = Veldo.callDetails.asArray(true);
        Veldo.callDetails.clear();
        tryVerify(function () { return list.itemAtIndex(0) === null; });
        Veldo.callDetails.replace(held);
        tryVerify(function () { return list.itemAtIndex(0) !== null; });
        compare(list.itemAtIndex(0).objectName, "rowLayout", "made again");
        compare(checkedRows(page), [0, 1]);
        compare(window.titleLabel.text, "2 message(s) sélectionné(s)");
    }

    // "Envoyer" waits for a selection that names a call of the history.
    function test_sendNeedsAReportableCall_data() {
        return [
            { tag: "nothing", selected: {}, enabled: false, count: "0" },
            { tag: "call gone", selected: { "gone": true }, enabled: false, count: "1" },
            { tag: "one call", selected: { "call1": true }, enabled: true, count: "1" },
            { tag: "call and gone", selected: { "call1": true, "gone": true }, enabled: true, count: "2" }
        ];
    }
    function test_sendNeedsAReportableCall(data) {
        holdCalls(3);
        var page = openPage(data.selected);
        var dialog = openDialog(page);
        compare(dialog.selectedItemsLabel.text, data.count + " message(s) sélectionné(s)");
        compare(dialog.sendButton.enabled, data.enabled);
        mouseClick(dialog.cancelButton);
        tryVerify(function () { return !dialog.visible; });
        if (!data.enabled) {
            // Checking a call makes it possible.
            mouseClick(checkBoxOf(page, 0));
            dialog = openDialog(page);
            verify(dialog.sendButton.enabled);
            dialog.close();
        }
        compare(reportManager.posts.length, 0);
    }

    // Cancel sends nothing and keeps the selection and the category.
    function test_cancelKeepsEverything() {
        holdCalls(3);
        var page = openPage({ "call1": true });
        var dialog = openDialog(page);
        dialog.problemTypeComboBox.currentIndex = 2;
        mouseClick(dialog.cancelButton);
        tryVerify(function () { return !dialog.visible; });
        compare(reportManager.posts.length, 0);
        compare(window.currentItem, page);
        compare(Object.keys(page.selectedUids), ["call1"]);
        dialog = openDialog(page);
        compare(dialog.problemTypeComboBox.currentIndex, 2);
        dialog.close();
    }

    // The four categories in order; the chosen one goes out.
    function test_categories() {
        holdCalls(2);
        var page = openPage({ "call0": true });
        var dialog = openDialog(page);
        var combo = dialog.problemTypeComboBox;
        compare(combo.model.map(function (entry) { return entry.value; }),
                ["call_establishment", "broken_call", "audio_issue", "presented_number"]);
        compare(combo.model.map(function (entry) { return entry.label; }),
                ["Etablissement de l'appel", "Coupure durant l’appel", "Problème audio", "Numéro présenté"]);
        compare(combo.currentIndex, 0);
        combo.currentIndex = 3;
        mouseClick(dialog.sendButton);
        tryCompare(reportManager.posts, "length", 1);
        compare(reportManager.posts[0].reports.length, 1);
        compare(reportManager.posts[0].reports[0].report_type, "presented_number");
        compare(reportManager.posts[0].reports[0].call_id, "cdr-0");
        reportManager.settle();
        tryVerify(function () { return window.currentItem.name === "About" && !window.stackView.busy; }, 3000, "back below");
    }

    // Taken: the message and back to the page below. Refused: the page stays
    // with its selection. Taken while another page is on top: that page stays.
    function test_outcome_data() {
        return [
            { tag: "sent", error: undefined, leaves: true },
            { tag: "refused", error: { "code": 500, "message": "[500] Panne" }, leaves: false },
            { tag: "sent under another page", error: undefined, covered: true, leaves: false }
        ];
    }
    function test_outcome(data) {
        holdCalls(3);
        var page = openPage({ "call1": true });
        var dialog = openDialog(page);
        mouseClick(dialog.sendButton);
        tryCompare(reportManager.posts, "length", 1);
        var cover = null;
        if (data.covered)
            cover = pushPage("qrc:/pages/SettingsPage.qml");
        reportManager.settle(data.error);
        if (data.error !== undefined) {
            tryVerify(function () { return window.errorDialog.opened; }, 3000, "error dialog");
            compare(window.errorDialog.text, "Envoi du signalement impossible : [500] Panne");
            window.errorDialog.close();
            compare(window.currentItem, page);
            compare(Object.keys(page.selectedUids), ["call1"]);
            return;
        }
        tryCompare(window.minorErrorToolTip, "text", "Signalement envoyé");
        if (data.leaves) {
            tryVerify(function () { return window.currentItem !== page && !window.stackView.busy; }, 3000, "popped");
            compare(window.stackView.depth, 1);
        } else {
            wait(200);
            compare(window.currentItem, cover);
            compare(window.stackView.depth, 3);
        }
    }
}
