import QtQuick 2.15
import QtQuick.Controls 2.15
import QtTest 1.15
import "qrc:/singletons"
import "qrc:/js/call_log.js" as CallLog
import "../shared"

// The call history of the real window against the fake operator's demo
// account, as a user goes through it: the tab loads the history, the Missed
// tab and the refresh, a call's menu, blocking a number, the contact page of
// a stranger, and a report refused then sent. Screenshots of the list, the
// menu and the report page.
SignedInCase {
    id: testCase
    name: "CallHistoryEndToEnd"

    function historyPage() {
        return window.currentItem;
    }
    function paneOf(name) {
        return part(historyPage(), name);
    }
    function listOf(paneName) {
        return part(paneOf(paneName), "callDetailListView");
    }
    function waitForReload(paneName) {
        tryVerify(function () { return !paneOf(paneName).ptrFlickable.refreshing; }, 15000, "reload of " + paneName);
    }
    function historyFetched() {
        var lines = requestLines();
        return lines.indexOf("GET /incoming_call_detail") !== -1 && lines.indexOf("GET /outgoing_call_detail") !== -1;
    }
    // The row of the view showing the record, brought into sight.
    function rowOf(list, uid) {
        var view = list.model;
        for (var i = 0; i < view.count; i++) {
            if (view.at(i).uid === uid) {
                list.positionViewAtIndex(i, ListView.Center);
                tryVerify(function () { return list.itemAtIndex(i) !== null; });
                waitForRendering(window.contentItem);
                return list.itemAtIndex(i);
            }
        }
        fail("no row for " + uid);
    }
    // The first record of the history, newest first, that `accepts` takes.
    function findRecord(accepts) {
        var view = listOf("allCallDetailPane").model;
        for (var i = 0; i < view.count; i++) {
            if (accepts(view.at(i)))
                return view.at(i);
        }
        fail("no such record in the demo history");
    }
    function openMenu(record) {
        // A closing modal popup still takes the clicks until it is gone.
        tryVerify(function () { return !window.busyDialog.visible; }, 15000, "busy dialog gone");
        mouseClick(rowOf(listOf("allCallDetailPane"), record.uid));
        var dialog = part(historyPage(), "callLogDialog");
        tryVerify(function () { return dialog.opened; }, 5000, "menu opened");
        return dialog;
    }
    function menuActions(dialog) {
        return dialog.menuRepeater.model.map(function (entry) { return entry.value.action; });
    }
    function chooseEntry(dialog, action) {
        mouseClick(part(dialog.contentItem, "menuItem_" + action));
        tryVerify(function () { return !dialog.visible; }, 3000, "menu closed");
    }
    function contactOf(record) {
        return Veldo.contacts.findContactByCli(CallLog.remoteRawNumber(record));
    }
    function lineOf(record) {
        return Veldo.services.get(record.calleeRaw);
    }

    function test_callHistory() {
        // The tab shows the history, newest first, today's calls first.
        clearRequests();
        mouseClick(part(window.navBar, "callLogsButton"));
        waitForPage("Call Logs");
        waitForReload("allCallDetailPane");
        verify(historyFetched(), requestLines().join(", "));
        var all = listOf("allCallDetailPane");
        verify(Veldo.callDetails.count > 8, "the demo history");
        compare(all.count, Veldo.callDetails.count);
        var view = all.model;
        var recencies = [];
        for (var i = 0; i < view.count; i++) {
            if (i > 0)
                verify(view.at(i - 1).startTime >= view.at(i).startTime, "newest first at " + i);
            recencies.push(Veldo.callDetails.get(view.at(i).uid).startTime
                           >= new Date().setHours(0, 0, 0, 0) / 1000 ? "recent" : "old");
        }
        verify(recencies[0] === "recent", "a call of today first");
        verify(recencies.lastIndexOf("recent") < recencies.indexOf("old"), "today's calls, then the older ones");
        compare(part(all.itemAtIndex(0), "detailedCallLogDelegate") !== null, true);
        screenshot("call-history-all.png");

        // The Missed tab lists the missed incoming calls; no request.
        clearRequests();
        mouseClick(part(historyPage(), "missedTabButton"));
        tryCompare(part(historyPage(), "swipeView"), "currentIndex", 1);
        var missed = listOf("missedCallDetailPane");
        var expectedMissed = 0;
        for (i = 0; i < view.count; i++)
            expectedMissed += CallLog.isMissed(view.at(i)) ? 1 : 0;
        verify(expectedMissed > 0);
        compare(missed.count, expectedMissed);
        for (i = 0; i < missed.model.count; i++) {
            compare(missed.model.at(i).direction, "in");
            verify(!(missed.model.at(i).quantity > 0));
        }
        mouseClick(part(historyPage(), "allTabButton"));
        tryCompare(part(historyPage(), "swipeView"), "currentIndex", 0);
        wait(300);
        compare(requestLines(), []);

        // The tool bar's refresh reloads.
        mouseClick(findChild(window.toolbar, "refreshButton"));
        tryVerify(historyFetched, 15000, "reloaded");
        waitForReload("allCallDetailPane");

        // A contact's call: the menu is titled with the name and the number.
        var known = findRecord(function (record) { return record.direction === "in" && contactOf(record) !== false; });
        var dialog = openMenu(known);
        var contact = Veldo.contacts.get(contactOf(known));
        compare(dialog.title, contact.fullName + "\n" + CallLog.remoteNumber(known));
        screenshot("call-history-menu.png");
        dialog.close();
        tryVerify(function () { return !dialog.visible; });

        // A caller blocked in the "+" form offers the unblocking.
        var blocked = findRecord(function (record) {
            return record.direction === "in" && lineOf(record)
                    && (lineOf(record).blacklistedNumbers || []).indexOf("+" + CallLog.remoteRawNumber(record)) !== -1;
        });
        dialog = openMenu(blocked);
        verify(menuActions(dialog).indexOf("UNBLOCK_NUMBER") !== -1, menuActions(dialog).join(","));
        dialog.close();
        tryVerify(function () { return !dialog.visible; });

        // A stranger's missed call: blocking writes the line's list and
        // re-reads the line; the next opening offers the unblocking.
        var stranger = findRecord(function (record) {
            var line = lineOf(record);
            return CallLog.isMissed(record) && CallLog.remoteRawNumber(record) !== "" && contactOf(record) === false
                    && line && (line.subResources || []).indexOf("blacklist") !== -1
                    && !CallLog.isBlockedOn(line, CallLog.remoteRawNumber(record));
        });
        var number = CallLog.remoteRawNumber(stranger);
        var csi = stranger.calleeRaw;
        dialog = openMenu(stranger);
        compare(dialog.title, CallLog.remoteNumber(stranger));
        compare(menuActions(dialog), ["CALL", "SEND_SMS", "SEE_CONTACT", "BLOCK_NUMBER", "REPORT_CALLS"]);
        clearRequests();
        chooseEntry(dialog, "BLOCK_NUMBER");
        tryCompare(window.minorErrorToolTip, "text", "Le numéro " + number + " a bien été bloqué", 15000);
        var requests = apiRequests();
        var lines = requests.map(function (entry) { return entry.request; });
        var read = lines.indexOf("GET /services/" + csi + "/blacklist");
        var write = lines.indexOf("POST /services/" + csi + "/blacklist");
        verify(read !== -1 && write > read, lines.join(", "));
        var written = requests[write].body.numbers;
        compare(written[written.length - 1], number);
        verify(lines.indexOf("GET /services/" + csi, write) > write, "the line read again");
        dialog = openMenu(stranger);
        verify(menuActions(dialog).indexOf("UNBLOCK_NUMBER") !== -1, menuActions(dialog).join(","));

        // Its contact page: the bare number.
        chooseEntry(dialog, "SEE_CONTACT");
        var contactPage = waitForPage("Contact");
        compare(contactPage.contact, false);
        compare(contactPage.number, number);
        window.stackView.pop();
        waitForPage("Call Logs");
        waitForReload("allCallDetailPane");

        // Reporting: the call chosen, two more, refused, then sent.
        dialog = openMenu(stranger);
        chooseEntry(dialog, "REPORT_CALLS");
        var reportPage = waitForPage("Report Calls");
        compare(window.titleLabel.text, "1 message(s) sélectionné(s)");
        var reportList = part(reportPage, "callDetailListView");
        var chosen = [stranger.uid];
        for (i = 0; chosen.length < 3; i++) {
            var uid = reportList.model.at(i).uid;
            if (uid === stranger.uid)
                continue;
            reportList.positionViewAtIndex(i, ListView.Contain);
            tryVerify(function () { return reportList.itemAtIndex(i) !== null; });
            mouseClick(part(reportList.itemAtIndex(i), "selectionCheckBox"));
            chosen.push(uid);
        }
        compare(window.titleLabel.text, "3 message(s) sélectionné(s)");
        reportList.positionViewAtBeginning();
        screenshot("report-calls.png");

        script({ "method": "POST", "path": "/call_reports", "status": 500, "reason": "Service en maintenance" });
        clearRequests();
        var sendDialog = sendReport(reportPage);
        tryVerify(function () { return window.errorDialog.opened; }, 15000, "error dialog");
        compare(window.errorDialog.text, "Envoi du signalement impossible : [500] Service en maintenance");
        window.errorDialog.close();
        tryVerify(function () { return !window.errorDialog.visible; }, 3000, "error dialog closed");
        compare(window.currentItem, reportPage);
        compare(Object.keys(reportPage.selectedUids).sort(), chosen.slice().sort());
        compare(requestLines(), ["POST /call_reports"]);

        clearRequests();
        sendReport(reportPage);
        tryCompare(window.minorErrorToolTip, "text", "Signalement envoyé", 15000);
        waitForPage("Call Logs");
        var posts = apiRequests().filter(function (entry) { return entry.request === "POST /call_reports"; });
        compare(posts.length, 1);
        var reports = posts[0].body.reports;
        compare(reports.length, 3);
        var expected = chosen.map(function (chosenUid) {
            var record = Veldo.callDetails.get(chosenUid);
            return {
                "call_direction": record.direction === "in" ? "incoming" : "outgoing",
                "call_id": record.callId,
                "callee": record.calleeRaw,
                "caller": record.callerPresentationRaw ? record.callerPresentationRaw : record.callerRaw,
                "end_time": record.startTime + record.quantity,
                "report_type": "presented_number",
                "start_time": record.startTime
            };
        });
        var byId = function (a, b) { return a.call_id < b.call_id ? -1 : 1; };
        compare(reports.slice().sort(byId), expected.sort(byId));
        compare(control("GET", "/account").call_reports.length, 3);
    }

    // Opens the send dialog from the tool bar, picks "Numéro présenté" and sends.
    function sendReport(reportPage) {
        mouseClick(window.toolbar.rowItems.sendButton);
        var sendDialog = part(reportPage, "sendReportDialog");
        tryVerify(function () { return sendDialog.opened; }, 3000, "send dialog");
        compare(sendDialog.selectedItemsLabel.text, "3 message(s) sélectionné(s)");
        var combo = sendDialog.problemTypeComboBox;
        if (combo.currentIndex !== 3) {
            mouseClick(combo);
            tryVerify(function () { return combo.popup.opened; });
            var entries = combo.popup.contentItem;
            tryVerify(function () { return entries.itemAtIndex(3) !== null; });
            mouseClick(entries.itemAtIndex(3));
            tryVerify(function () { return !combo.popup.visible; });
        }
        compare(combo.displayText, "Numéro présenté");
        mouseClick(sendDialog.sendButton);
        tryVerify(function () { return !sendDialog.visible; }, 3000, "send dialog closed");
        return sendDialog;
    }
}
