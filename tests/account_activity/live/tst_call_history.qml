import QtQuick 2.15
import QtTest 1.15
import "qrc:/singletons"
import "qrc:/js/storage.js" as Storage
import "qrc:/js/call_history.js" as CallHistory
import "../shared"

// The incremental call-history load against the fake operator: the query,
// the day marker, one record per uid, failures and the offline path.
ActivityCase {
    id: testCase

    readonly property var offline: ({
                                        "isInternetAvailable": function () {
                                            return false;
                                        }
                                    })

    function load() {
        var box = outcome();
        Veldo.getCallDetails(box.callback, testCase);
        return waitFor(box, "getCallDetails");
    }

    function historyRequests() {
        return apiEntries("_call_detail");
    }

    function uniqueUids(list) {
        var seen = {};
        list.forEach(function (record) {
            seen[record.uid] = true;
        });
        return Object.keys(seen).length;
    }

    function test_firstLoadAsksForAWeekOfEveryLine() {
        loadLines();
        var before = Date.now();
        var box = load();
        compare(box.err, null);
        compare(box.calls, 1);

        var requests = historyRequests();
        compare(requests.map(function (entry) { return entry.method + " " + entry.path; }).sort(),
                ["GET /manager/1.0/incoming_call_detail", "GET /manager/1.0/outgoing_call_detail"]);
        var expected = {
            "filters[date_start]": Qt.formatDate(new Date(Date.now() - 7 * 24 * 3600 * 1000), "yyyy-MM-dd"),
            "filters[limit]": String(lines.length * 100),
            "filters[order_direction]": "DESC",
            "filters[unit]": "second",
            "localized_numbers": "1"
        };
        lines.forEach(function (line, i) {
            expected["filters[csi][" + i + "]"] = line.csi;
        });
        compare(queryOf(requests[0]), expected);
        compare(queryOf(requests[1]), expected);

        var list = box.result;
        verify(list.length > 0, "the demo account has calls this week");
        compare(list, Veldo.cache.callDetails);
        compare(uniqueUids(list), list.length);
        compare(Veldo.callDetails.count, list.length);
        compare(Storage.getNumCacheResources("call_detail"), list.length);
        verify(list.some(function (r) { return r.direction === "in"; }));
        verify(list.some(function (r) { return r.direction === "out"; }));
        var marker = parseInt(Storage.getParam("call_detail_last_update"), 10);
        verify(marker >= before && marker <= Date.now(), "marker " + marker);
        compare(window.named("trackTiming")[0].args.slice(0, 2), ["ws", "getCallDetails"]);
    }

    function test_secondLoadAsksFromTheMarkerDayWithoutDuplicates() {
        loadLines();
        var first = load().result.slice();
        var marker = Storage.getParam("call_detail_last_update");
        clearRequests();
        window.clear();

        var second = load();
        compare(second.err, null);
        var requests = historyRequests();
        compare(requests.length, 2);
        compare(queryOf(requests[0])["filters[date_start]"], Qt.formatDate(new Date(parseInt(marker, 10)), "yyyy-MM-dd"));
        // Today's calls came back; they replace their copies.
        compare(second.result.length, first.length);
        compare(uniqueUids(second.result), first.length);
        compare(Veldo.callDetails.count, first.length);
        compare(Storage.getNumCacheResources("call_detail"), first.length);
    }

    function test_aChangedRecordRefreshesTheModel() {
        loadLines();
        var list = load().result;
        var target = list.filter(function (r) { return r.direction === "in"; })[0];
        var element = {
            "call_id": target.callId,
            "start_time": target.startTime,
            "caller_raw": target.callerRaw,
            "callee_raw": target.calleeRaw,
            "caller_presentation_raw": target.callerPresentationRaw,
            "callee": target.callee,
            "caller": target.caller,
            "quantity": "4242"
        };
        script({
                   "method": "GET",
                   "path": "/incoming_call_detail",
                   "status": 200,
                   "body": {
                       "_links": { "self": { "href": "/manager/1.0/incoming_call_detail" } },
                       "_embedded": { "CallDetailRecord": [element] }
                   }
               });
        var again = load();
        compare(again.err, null);
        compare(again.result.length, list.length, "same count: only the length rule would miss the change");
        compare(Veldo.callDetails.get(target.uid).quantity, 4242);
        compare(Storage.getCacheResource("call_detail", target.uid).quantity, 4242);
    }

    function test_failedRequestKeepsMarkerAndModel_data() {
        return [
            { tag: "incoming list refused", path: "/incoming_call_detail" },
            { tag: "outgoing list refused", path: "/outgoing_call_detail" }
        ];
    }

    function test_failedRequestKeepsMarkerAndModel(data) {
        loadLines();
        var first = load().result.slice();
        var marker = Storage.getParam("call_detail_last_update");
        script({ "method": "GET", "path": data.path, "status": 500, "reason": "History down" });
        clearRequests();

        var failed = load();
        verify(String(failed.err).indexOf("[500] History down") !== -1, String(failed.err));
        compare(failed.result, undefined);
        compare(Storage.getParam("call_detail_last_update"), marker);
        compare(Veldo.callDetails.count, first.length);

        // The next load asks for the same day again.
        var dayAsked = queryOf(historyRequests()[0])["filters[date_start]"];
        clearRequests();
        var retry = load();
        compare(retry.err, null);
        compare(queryOf(historyRequests()[0])["filters[date_start]"], dayAsked);
    }

    function test_noLineSkipsTheFetch() {
        compare(Veldo.services.count, 0);
        var box = load();
        compare(box.err, null);
        compare(box.result, []);
        compare(historyRequests(), []);
        compare(Storage.getParam("call_detail_last_update"), null);
    }

    function test_concurrentLoadsShareOneFetch() {
        loadLines();
        script({ "method": "GET", "path": "/incoming_call_detail", "delay": 300 });
        var first = outcome();
        var second = outcome();
        Veldo.getCallDetails(first.callback, testCase);
        Veldo.getCallDetails(second.callback, window);
        waitFor(first);
        waitFor(second);
        compare(first.err, null);
        verify(second.result === first.result, "both callers get the same list");
        compare(historyRequests().length, 2);
    }

    function test_offlineServesWhatIsHeld() {
        var empty = outcome();
        CallHistory.getCallDetails(Veldo, offline, empty.callback, testCase);
        compare(empty.done, true, "answered before returning");
        compare(empty.err, null);
        compare(empty.result, []);

        loadLines();
        var online = load().result.length;
        Veldo.cache = {};
        Veldo.callDetails.clear();
        clearRequests();
        var held = outcome();
        CallHistory.getCallDetails(Veldo, offline, held.callback, testCase);
        compare(held.err, null);
        compare(held.result.length, online);
        compare(Veldo.callDetails.count, online);
        compare(historyRequests(), []);
    }
}
