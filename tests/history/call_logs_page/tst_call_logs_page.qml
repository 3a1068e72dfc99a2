import QtQuick 2.15
import QtQuick.Controls 2.15
import QtTest 1.15
import "qrc:/singletons"
import "../shared"

// The call-history page in the real window over a history held by hand: the
// two tabs and their sections, when it reloads, and the menu of a call.
HistoryWindowCase {
    id: testCase
    name: "CallLogsPage"

    SignalSpy {
        id: allReloads
        signalName: "refreshStarted"
    }
    SignalSpy {
        id: missedReloads
        signalName: "refreshStarted"
    }

    function openPage() {
        var page = pushPage("qrc:/pages/CallLogsPage.qml");
        allReloads.target = part(page, "allCallDetailPane").ptrFlickable;
        missedReloads.target = part(page, "missedCallDetailPane").ptrFlickable;
        allReloads.clear();
        missedReloads.clear();
        tryVerify(function () { return !part(page, "allCallDetailPane").ptrFlickable.refreshing; }, 5000);
        return page;
    }
    function listOf(page, pane) {
        return part(part(page, pane), "callDetailListView");
    }
    function shownUids(list) {
        return rowItems(list).map(function (row) {
            return part(row, "detailedCallLogDelegate").getRemoteRawCsi();
        });
    }
    function sectionTexts(list) {
        var labels = [];
        var queue = [list.contentItem];
        while (queue.length > 0) {
            var item = queue.shift();
            for (var i = 0; i < item.children.length; i++) {
                var child = item.children[i];
                if (child.objectName === "sectionLabel" && child.visible)
                    labels.push({ "y": child.mapToItem(list.contentItem, 0, 0).y, "text": child.text });
                queue.push(child);
            }
        }
        return labels.sort(function (a, b) { return a.y - b.y; }).map(function (label) { return label.text; });
    }

    function fourCalls() {
        Veldo.services.add(records.line("33100000001"));
        records.holdHistory([
            records.record({ "startTime": secondsAgo(60), "callerRaw": "33600000001",
                             "callerPresentationRaw": "33600000001", "quantity": 0 }),
            records.record({ "startTime": secondsAgo(120), "callerRaw": "33600000002",
                             "callerPresentationRaw": "33600000002", "quantity": 30 }),
            records.record({ "startTime": daysAgo(1), "callerRaw": "33600000003",
                             "callerPresentationRaw": "33600000003", "quantity": 0 }),
            records.outgoing("33600000004", { "startTime": daysAgo(3) })
        ]);
    }

    // Both tabs list newest first under "Aujourd'hui" then "Plus anciens";
    // the Missed tab only the missed incoming calls.
    function test_tabsAndSections() {
        fourCalls();
        var page = openPage();
        compare(window.titleLabel.text, "Journal d'appel");
        verify(!window.floatingActionButton.visible);
        var all = listOf(page, "allCallDetailPane");
        tryCompare(all, "count", 4);
        compare(shownUids(all), ["33600000001", "33600000002", "33600000003", "33600000004"]);
        compare(sectionTexts(all), ["Aujourd'hui", "Plus anciens"]);

        mouseClick(part(page, "missedTabButton"));
        tryCompare(part(page, "swipeView"), "currentIndex", 1);
        var missed = listOf(page, "missedCallDetailPane");
        compare(missed.count, 2);
        waitForRendering(window.contentItem);
        compare(shownUids(missed), ["33600000001", "33600000003"]);
        compare(sectionTexts(missed), ["Aujourd'hui", "Plus anciens"]);
        verify(!part(part(page, "allCallDetailPane"), "emptyItemIndicator").visible);
        verify(!part(part(page, "missedCallDetailPane"), "emptyItemIndicator").visible);
    }

    function test_emptyTabs_data() {
        return [
            { tag: "no call", calls: [], all: true, missed: true },
            { tag: "no missed call", calls: [{ "quantity": 40 }], all: false, missed: true },
            { tag: "a missed call", calls: [{ "quantity": 0 }], all: false, missed: false }
        ];
    }
    function test_emptyTabs(data) {
        Veldo.services.add(records.line("33100000001"));
        records.holdHistory(data.calls.map(function (fields) {
            return records.record(fields);
        }));
        var page = openPage();
        compare(part(part(page, "allCallDetailPane"), "emptyItemIndicator").visible, data.all);
        compare(part(part(page, "missedCallDetailPane"), "emptyItemIndicator").visible, data.missed);
        compare(part(part(page, "allCallDetailPane"), "emptyItemIndicator").text, "Pas de détails d'appel");
    }

    // Coming on top reloads; a change of tab does not; the tool bar's
    // refresh reloads the tab shown, and the reload ends.
    function test_reloads() {
        fourCalls();
        allReloads.target = null;
        var page = window.stackView.push("qrc:/pages/CallLogsPage.qml");
        var allPane = part(page, "allCallDetailPane");
        tryVerify(function () { return !allPane.ptrFlickable.refreshing && window.currentItem === page; }, 5000);
        allReloads.target = allPane.ptrFlickable;
        missedReloads.target = part(page, "missedCallDetailPane").ptrFlickable;
        allReloads.clear();
        missedReloads.clear();

        mouseClick(part(page, "missedTabButton"));
        tryCompare(part(page, "swipeView"), "currentIndex", 1);
        mouseClick(part(page, "allTabButton"));
        tryCompare(part(page, "swipeView"), "currentIndex", 0);
        wait(100);
        compare(allReloads.count, 0);
        compare(missedReloads.count, 0);

        window.onCustomAction("refresh");
        compare(allReloads.count, 1);
        tryVerify(function () { return !allPane.ptrFlickable.refreshing; }, 5000);

        part(page, "swipeView").currentIndex = 1;
        window.onCustomAction("refresh");
        compare(missedReloads.count, 1);
        compare(allReloads.count, 1);
        tryVerify(function () { return !part(page, "missedCallDetailPane").ptrFlickable.refreshing; }, 5000);

        // Back on top after another page: reloaded again, the button hidden.
        window.stackView.push("qrc:/pages/AboutPage.qml");
        tryVerify(function () { return window.currentItem !== page && !window.stackView.busy; });
        window.stackView.pop();
        tryVerify(function () { return window.currentItem === page && !window.stackView.busy; });
        compare(allReloads.count, 2);
        verify(!window.floatingActionButton.visible);
    }

    // Pulling down either list past the threshold reloads it.
    function test_pullReloads_data() {
        return [{ tag: "All", pane: "allCallDetailPane", index: 0, spy: allReloads },
                { tag: "Missed", pane: "missedCallDetailPane", index: 1, spy: missedReloads }];
    }
    function test_pullReloads(data) {
        fourCalls();
        var page = openPage();
        part(page, "swipeView").currentIndex = data.index;
        tryVerify(function () { return !part(page, "swipeView").contentItem.moving; });
        var list = listOf(page, data.pane);
        var flickable = part(page, data.pane).ptrFlickable;
        var x = list.width / 2;
        mousePress(list, x, 10);
        for (var y = 10; y <= flickable.height * 0.6; y += 20)
            mouseMove(list, x, y, 10);
        mouseRelease(list, x, flickable.height * 0.6);
        tryCompare(data.spy, "count", 1);
        tryVerify(function () { return !flickable.refreshing; }, 5000, "reload ended");
    }

    // The menu of a call, as a click on its row opens it: its title, and
    // which entries it offers with what they carry.
    function test_menu_data() {
        return [
            { tag: "known contact", contact: true, fields: {},
              title: "Ada Lovelace\n06 00 00 00 01", number: "33600000001",
              actions: ["CALL", "SEND_SMS", "SEE_CONTACT", "BLOCK_NUMBER", "REPORT_CALLS"], myNumber: "33100000001" },
            { tag: "number of no contact", fields: {},
              title: "06 00 00 00 01", number: "33600000001",
              actions: ["CALL", "SEND_SMS", "SEE_CONTACT", "BLOCK_NUMBER", "REPORT_CALLS"], myNumber: "33100000001" },
            { tag: "presented number", fields: { "callerPresentation": "06 11 11 11 11", "callerPresentationRaw": "33611111111" },
              title: "06 11 11 11 11", number: "33611111111",
              actions: ["CALL", "SEND_SMS", "SEE_CONTACT", "BLOCK_NUMBER", "REPORT_CALLS"], myNumber: "33100000001" },
            { tag: "no presentation", fields: { "callerPresentation": "", "callerPresentationRaw": "" },
              title: "06 00 00 00 01", number: "33600000001",
              actions: ["CALL", "SEND_SMS", "SEE_CONTACT", "BLOCK_NUMBER", "REPORT_CALLS"], myNumber: "33100000001" },
            { tag: "blocked in the plus form", blacklist: ["0800000000", "+33600000001"], fields: {},
              title: "06 00 00 00 01", number: "33600000001",
              actions: ["CALL", "SEND_SMS", "SEE_CONTACT", "UNBLOCK_NUMBER", "REPORT_CALLS"], myNumber: "33100000001" },
            { tag: "outgoing", out: true, fields: {},
              title: "06 99 99 99 99", number: "33699999999",
              actions: ["CALL", "SEND_SMS", "SEE_CONTACT", "BLOCK_NUMBER", "REPORT_CALLS"], myNumber: "33100000001" },
            { tag: "outgoing masked", out: true,
              fields: { "callerPresentation": "Numéro masqué", "callerPresentationRaw": "hidden" },
              title: "06 99 99 99 99", number: "33699999999",
              actions: ["CALL", "SEND_SMS", "SEE_CONTACT", "BLOCK_NUMBER", "REPORT_CALLS"], myNumber: "33100000001" },
            { tag: "outgoing presented by another line", out: true, secondLine: true,
              fields: { "callerPresentation": "01 00 00 00 02", "callerPresentationRaw": "33100000002" },
              title: "06 99 99 99 99", number: "33699999999",
              actions: ["CALL", "SEND_SMS", "SEE_CONTACT", "BLOCK_NUMBER", "REPORT_CALLS"], myNumber: "33100000002" },
            { tag: "no line", fields: { "calleeRaw": "33900000009" }, noLine: true,
              title: "06 00 00 00 01", number: "33600000001",
              actions: ["CALL", "SEND_SMS", "SEE_CONTACT", "REPORT_CALLS"] },
            { tag: "withheld", fields: { "caller": "", "callerRaw": "", "callerPresentation": "", "callerPresentationRaw": "" },
              title: "Numéro masqué", actions: ["REPORT_CALLS"] },
            { tag: "name as markup", contact: true, name: "<i>Ada</i> Lovelace", fields: {},
              title: "<i>Ada</i> Lovelace\n06 00 00 00 01", number: "33600000001",
              actions: ["CALL", "SEND_SMS", "SEE_CONTACT", "BLOCK_NUMBER", "REPORT_CALLS"], myNumber: "33100000001" }
        ];
    }
    function test_menu(data) {
        Veldo.services.add(records.line("33100000001", { "blacklistedNumbers": data.blacklist || [] }));
        if (data.secondLine)
            Veldo.services.add(records.line("33100000002"));
        if (data.contact)
            Veldo.contacts.add(records.contact("c1", data.name || "Ada Lovelace", ["33600000001"]));
        var record = data.out ? records.outgoing("33699999999", data.fields) : records.record(data.fields);
        records.holdHistory([record]);
        if (data.noLine)
            ignoreWarning("Should not happen: cannot find service for 33900000009");
        var page = openPage();
        var list = listOf(page, "allCallDetailPane");
        tryCompare(list, "count", 1);
        mouseClick(list.itemAtIndex(0));
        var dialog = part(page, "callLogDialog");
        tryVerify(function () { return dialog.opened; }, 3000, "menu opened");
        compare(dialog.callDetailUid, record.uid);
        compare(dialog.title, data.title);
        compare(dialog.header.textFormat, Text.PlainText);
        compare(dialog.header.text, data.title);
        var entries = dialog.menuRepeater.model;
        compare(entries.map(function (entry) { return entry.value.action; }), data.actions);
        entries.forEach(function (entry) {
            var value = entry.value;
            if (value.action === "REPORT_CALLS") {
                compare(value, { "action": "REPORT_CALLS", "callDetailUid": record.uid, "replaceStackView": false,
                                 "type": "REPORT" });
                return;
            }
            compare(value.number, data.number, value.action);
            if (value.action === "CALL" || value.action === "SEE_CONTACT")
                compare(value.contactUid, data.contact ? "c1" : false, value.action);
            if (value.action === "BLOCK_NUMBER" || value.action === "UNBLOCK_NUMBER")
                compare(value.myNumber, data.myNumber);
        });
        var blockEntry = entries.filter(function (entry) { return entry.value.action.indexOf("BLOCK_NUMBER") !== -1; });
        if (blockEntry.length > 0)
            compare(blockEntry[0].icon, blockEntry[0].value.action === "UNBLOCK_NUMBER" ? "add" : "block");
        dialog.close();
        tryVerify(function () { return !dialog.visible; });
    }

    // Each entry closes the menu, then acts: the contact page with the bare
    // number, the report page with the call chosen, the call dialog.
    function test_menuEntries_data() {
        return [
            { tag: "view contact", action: "SEE_CONTACT", page: "Contact" },
            { tag: "report", action: "REPORT_CALLS", page: "Report Calls" },
            { tag: "call back", action: "CALL" }
        ];
    }
    function test_menuEntries(data) {
        Veldo.services.add(records.line("33100000001"));
        var record = records.record({});
        records.holdHistory([record]);
        var page = openPage();
        var list = listOf(page, "allCallDetailPane");
        tryCompare(list, "count", 1);
        var dialog = part(page, "callLogDialog");
        dialog.showDialog(record.uid);
        tryVerify(function () { return dialog.opened; });
        var item = part(dialog.contentItem, "menuItem_" + data.action);
        mouseClick(item);
        tryVerify(function () { return !dialog.visible; }, 3000, "menu closed");
        if (data.page) {
            tryVerify(function () { return window.currentItem.name === data.page && !window.stackView.busy; }, 5000);
            compare(window.stackView.depth, 2, "pushed, not replaced");
            if (data.action === "SEE_CONTACT") {
                compare(window.currentItem.contact, false);
                compare(window.currentItem.number, "33600000001");
            } else {
                compare(Object.keys(window.currentItem.selectedUids), [record.uid]);
            }
        } else {
            tryVerify(function () { return window.callDialog.opened; }, 3000, "call dialog");
            compare(window.callDialog.calleeNumber, "33600000001");
            window.callDialog.close();
        }
    }
}
