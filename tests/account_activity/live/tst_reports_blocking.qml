import QtQuick 2.15
import QtTest 1.15
import "qrc:/singletons"
import "../shared"

// Call reports and number blocking against the fake operator.
ActivityCase {
    id: testCase

    function cleanup() {
        languageManager.changeLanguage("fr_FR");
    }

    function blacklistLine() {
        return readLines().filter(function (l) { return l.subResources.indexOf("blacklist") !== -1; })[0].csi;
    }

    function blacklist(csi) {
        var reply = settle(Veldo.manager.getServiceBlacklistedNumbersPromise(csi), "blacklist").value;
        return reply._embedded ? reply._embedded.Number.map(function (entry) { return entry.number; }) : [];
    }

    function setBlacklist(csi, numbers) {
        settle(Veldo.manager.setServiceBlacklistedNumbersPromise(csi, { "numbers": numbers }), "set blacklist");
        clearRequests();
        window.clear();
    }

    function lineRequests(csi) {
        return apiEntries("/services/" + csi).map(function (entry) {
            return entry.method + " " + entry.path.substring(("/manager/1.0/services/" + csi).length);
        });
    }

    function addCallDetails() {
        [
            { uid: "r1", callId: "cdr-1", startTime: 1520000000, quantity: 65, direction: "in",
              calleeRaw: "33100000001", callerRaw: "33600000001", callerPresentationRaw: "33600000009" },
            { uid: "r2", callId: "cdr-2", startTime: "1520000100", quantity: 0, direction: "out",
              calleeRaw: "33600000002", callerRaw: "33100000001", callerPresentationRaw: "" },
            { uid: "r3", callId: "cdr-3", startTime: 1520000200, direction: "out",
              calleeRaw: "33600000003", callerRaw: "33100000001" },
            { uid: "no-id", startTime: 1520000300, quantity: 10, direction: "in",
              calleeRaw: "33100000001", callerRaw: "33600000004" }
        ].forEach(function (record) {
            Veldo.callDetails.add(record);
        });
    }

    function test_reportBodyInOrder() {
        addCallDetails();
        var box = settle(Veldo.sendCallReports({ "r2": true, "gone": true, "r1": true, "r3": true }, "audio_issue"),
                         "sendCallReports");
        compare(box.value, true);
        var posted = apiEntries("/call_reports");
        compare(posted.length, 1);
        var reports = JSON.parse(posted[0].body).reports;
        var members = ["call_direction", "call_id", "callee", "caller", "end_time", "report_type", "start_time"];
        reports.forEach(function (report) {
            compare(Object.keys(report), members);
        });
        compare(reports, [
                    { call_direction: "outgoing", call_id: "cdr-2", callee: "33600000002", caller: "33100000001",
                      end_time: 1520000100, report_type: "audio_issue", start_time: 1520000100 },
                    { call_direction: "incoming", call_id: "cdr-1", callee: "33100000001", caller: "33600000009",
                      end_time: 1520000065, report_type: "audio_issue", start_time: 1520000000 },
                    { call_direction: "outgoing", call_id: "cdr-3", callee: "33600000003", caller: "33100000001",
                      end_time: 1520000200, report_type: "audio_issue", start_time: 1520000200 }
                ]);
        compare(control("GET", "/account").call_reports, reports);
        compare(window.names(), ["trackUiEvent", "showBusyDialog", "hideBusyDialog"]);
        compare(window.calls[0].args[0], "call-reports");
        compare(window.calls[1].args, ["Envoi du signalement"]);
    }

    function test_refusedAndEmptyReports() {
        addCallDetails();
        var refused = settle(Veldo.sendCallReports({ "no-id": true }, "broken_call"), "refused");
        compare(refused.value, false);
        compare(JSON.parse(apiEntries("/call_reports")[0].body).reports[0].call_id, "");
        compare(window.names(), ["trackUiEvent", "showBusyDialog", "trackException", "showError", "hideBusyDialog"]);
        compare(window.named("trackException")[0].args, ["Call report sending failed", false]);
        compare(window.named("showError")[0].args[0].text,
                "Envoi du signalement impossible : [400] Every report needs its call_id");

        clearRequests();
        window.clear();
        var empty = settle(Veldo.sendCallReports({ "gone": true }, "broken_call"), "empty");
        compare(empty.value, false);
        compare(apiEntries("/call_reports"), []);
        compare(window.calls, []);
    }

    function test_blockAppendsAndReloadsTheLine() {
        var csi = blacklistLine();
        setBlacklist(csi, ["33611111111"]);
        var box = settle(Veldo.blockNumber(csi, "33622222222"), "block");
        compare(box.value, true);
        compare(blacklist(csi).slice(0, 2), ["33611111111", "33622222222"]);
        var requests = lineRequests(csi);
        compare(requests.slice(0, 3), ["GET /blacklist", "POST /blacklist", "GET "]);
        compare(JSON.parse(apiEntries("/services/" + csi + "/blacklist")[1].body), {
                    "numbers": ["33611111111", "33622222222"]
                });
        var names = window.names();
        compare(names[0], "showBusyDialog");
        compare(names.slice(-2), ["hideBusyDialog", "showMinorError"]);
        compare(window.named("showMinorError")[0].args, ["Le numéro 33622222222 a bien été bloqué"]);
    }

    function test_blockingANumberAlreadyBlocked_data() {
        return [
            { tag: "same form", number: "33611111111" },
            { tag: "with its plus", number: "+33611111111" }
        ];
    }

    function test_blockingANumberAlreadyBlocked(data) {
        var csi = blacklistLine();
        setBlacklist(csi, ["33611111111"]);
        var box = settle(Veldo.blockNumber(csi, data.number), "block");
        compare(box.value, true);
        compare(blacklist(csi), ["33611111111"]);
        compare(lineRequests(csi).indexOf("POST /blacklist"), -1, "nothing to write");
        compare(window.named("showMinorError").length, 1);
    }

    function test_unblockRemovesBothForms() {
        var csi = blacklistLine();
        setBlacklist(csi, ["33611111111", "+33622222222", "0622222222", "33622222222", "33633333333"]);
        var box = settle(Veldo.unblockNumber(csi, "33622222222"), "unblock");
        compare(box.value, true);
        compare(blacklist(csi), ["33611111111", "0622222222", "33633333333"]);
        compare(lineRequests(csi).slice(0, 3), ["GET /blacklist", "POST /blacklist", "GET "]);
        compare(window.named("showMinorError")[0].args, ["Le numéro 33622222222 a bien été débloqué"]);
    }

    function test_failedChange_data() {
        return [
            { tag: "block, list unreadable", op: "blockNumber", method: "GET", number: "33633333333",
              exception: "Blacklist failed", text: "Erreur de blocage du numéro 33633333333" },
            { tag: "block, write refused", op: "blockNumber", method: "POST", number: "33633333333",
              exception: "Blacklist failed", text: "Erreur de blocage du numéro 33633333333" },
            { tag: "unblock, write refused", op: "unblockNumber", method: "POST", number: "33622222222",
              exception: "UnBlacklist failed", text: "Erreur de déblocage du numéro 33622222222" }
        ];
    }

    function test_failedChange(data) {
        var csi = blacklistLine();
        setBlacklist(csi, ["33611111111", "33622222222"]);
        script({ "method": data.method, "path": "/services/" + csi + "/blacklist", "status": 500 });
        var box = settle(Veldo[data.op](csi, data.number), data.op);
        verify(box.error === undefined, "never rejects");
        compare(box.value, false);
        compare(window.names(), ["showBusyDialog", "hideBusyDialog", "trackException", "showError"]);
        compare(window.named("trackException")[0].args, [data.exception, false]);
        compare(window.named("showError")[0].args[0].text, data.text);
        compare(lineRequests(csi).indexOf("GET "), -1, "no reload");
        compare(blacklist(csi), ["33611111111", "33622222222"]);
    }

    function test_changesToOneLineRunInTurn() {
        var csi = blacklistLine();
        setBlacklist(csi, []);
        script({ "method": "GET", "path": "/services/" + csi + "/blacklist", "delay": 300 });
        var first = Veldo.blockNumber(csi, "33644444444");
        var second = Veldo.blockNumber(csi, "33655555555");
        compare(settle(first, "first").value, true);
        compare(settle(second, "second").value, true);
        compare(blacklist(csi), ["33644444444", "33655555555"]);
        // The second change read the list the first one wrote.
        var writes = apiEntries("/services/" + csi + "/blacklist").filter(function (entry) {
            return entry.method === "POST";
        }).map(function (entry) {
            return JSON.parse(entry.body).numbers;
        });
        compare(writes, [["33644444444"], ["33644444444", "33655555555"]]);
    }

    function test_messagesAreTranslated() {
        var csi = blacklistLine();
        setBlacklist(csi, []);
        languageManager.changeLanguage("en_US");
        settle(Veldo.blockNumber(csi, "33622222222"), "block");
        settle(Veldo.unblockNumber(csi, "33622222222"), "unblock");
        compare(window.named("showMinorError").map(function (c) { return c.args[0]; }),
                ["The number 33622222222 has been blocked", "The number 33622222222 has been unblocked"]);
    }
}
