import QtQuick 2.15
import QtTest 1.15
import "qrc:/singletons"
import "qrc:/js/storage.js" as Storage
import "qrc:/js/clock.js" as Clock
import "../shared"

// Line metrics against the fake operator: the record built from an answer,
// the period sent for a span of dates, the cache by refresh mode, and
// requests shared only between callers asking for the same thing.
ActivityCase {
    id: testCase

    readonly property var workedAnswer: ({
                                             "_embedded": {
                                                 "CallMetric": [{
                                                         "_resource_type": "CallMetric",
                                                         "series": {
                                                             "direction": "outgoing",
                                                             "date_start": "2018-03-01",
                                                             "date_end": "2018-03-02",
                                                             "period": "daily",
                                                             "calls": {
                                                                 "total": { "2018-03-01": 5, "2018-03-02": 3 },
                                                                 "total_connects": { "2018-03-01": 4, "2018-03-02": 3 }
                                                             },
                                                             "minutes": { "2018-03-01": 600, "2018-03-02": 0 }
                                                         }
                                                     }]
                                             }
                                         })

    function cleanup() {
        Clock.pin(null);
    }

    function metrics(csi, params, mode) {
        var box = outcome();
        Veldo.getServiceMetrics(csi, params, box.callback, testCase, mode);
        return waitFor(box, "getServiceMetrics");
    }

    function metricRequests() {
        return apiEntries("/metrics");
    }

    function test_workedExample() {
        loadLines();
        var csi = lines[0].csi;
        Clock.pin(new Date(2018, 2, 5, 14, 30, 15, 250));
        script({ "method": "GET", "path": "/metrics", "status": 200, "body": workedAnswer });
        var box = metrics(csi, { "dateStart": "2018-03-01", "dateEnd": "2018-03-02" },
                          Veldo.refreshModeEnum.WEBSERVICE);
        compare(box.err, null);
        compare(queryOf(metricRequests()[0]), {
                    "filters[csi]": csi,
                    "filters[date_start]": "2018-03-01",
                    "filters[date_end]": "2018-03-02",
                    "filters[period]": "daily"
                });
        var dates = ["2018-03-01", "2018-03-02"];
        compare(box.result, {
                    "csi": csi,
                    "updateTs": new Date(2018, 2, 5, 14, 30, 15, 250).getTime() / 1000,
                    "dateStart": "2018-03-01",
                    "dateEnd": "2018-03-02",
                    "metrics": {
                        "OutgoingCallMetric": {
                            "dateStart": "2018-03-01",
                            "dateEnd": "2018-03-02",
                            "direction": "outgoing",
                            "lastUpdate": "2018-03-05 14:30:15",
                            "period": "daily",
                            "series": {
                                "totalCalls": { "keys": dates, "values": [5, 3] },
                                "totalConnectedCalls": { "keys": dates, "values": [4, 3] },
                                "minutes": { "keys": dates, "values": [600, 0] },
                                "totalUnconnectedCalls": { "keys": dates, "values": [1, 0] }
                            }
                        }
                    }
                });
        verify(Veldo.cache.serviceMetrics[csi] === box.result);
        compare(Storage.getCacheResource("metrics", csi), JSON.parse(JSON.stringify(box.result)));
    }

    function test_periodSentForTheDates_data() {
        return [
            { tag: "two months apart", start: "2018-01-15", end: "2018-03-10", period: "monthly" },
            { tag: "end on a month end", start: "2018-02-02", end: "2018-03-31", period: "monthly" },
            { tag: "same month", start: "2018-03-02", end: "2018-03-31", period: "daily" },
            { tag: "next month", start: "2018-03-02", end: "2018-04-10", period: "daily" },
            { tag: "less than a year across new year", start: "2017-06-10", end: "2018-02-10", period: "daily" },
            { tag: "from January", start: "2017-01-10", end: "2018-02-10", period: "annual" },
            { tag: "first of a month", start: "2018-01-01", end: "2018-02-10", period: "monthly" },
            { tag: "two years apart", start: "2016-06-10", end: "2018-02-10", period: "annual" },
            { tag: "no start, December end", start: "", end: "2017-12-10", period: "annual" },
            { tag: "no start, month end", start: "", end: "2018-02-28", period: "monthly" },
            { tag: "no start", start: "", end: "2018-02-10", period: "daily" },
            // Clocks go back on 2021-10-31: a day later by the clock is still the 31st.
            { tag: "month end on the clock change", start: "2021-09-15", end: "2021-10-31", period: "daily" }
        ];
    }

    function test_periodSentForTheDates(data) {
        var csi = "0100000000";
        script({ "method": "GET", "path": "/metrics", "status": 200, "body": { "_embedded": {} } });
        var box = metrics(csi, { "dateStart": data.start, "dateEnd": data.end }, Veldo.refreshModeEnum.WEBSERVICE);
        compare(box.err, null);
        var query = queryOf(metricRequests()[0]);
        compare(query["filters[period]"], data.period);
        compare(query["filters[date_start]"], data.start === "" ? undefined : data.start);
        compare(query["filters[date_end]"], data.end);
    }

    function test_emptyAnswerAndDefaultEnd() {
        loadLines();
        var csi = lines[0].csi;
        script({ "method": "GET", "path": "/metrics", "status": 200, "body": { "_embedded": {} } });
        var box = metrics(csi, {}, Veldo.refreshModeEnum.WEBSERVICE);
        compare(box.err, null);
        compare(queryOf(metricRequests()[0])["filters[date_end]"], Qt.formatDate(new Date(), "yyyy-MM-dd"));
        compare(box.result.metrics, {});
        compare(box.result.dateStart, undefined);

        // Cached without dates: the next request with a start date fetches again.
        clearRequests();
        var again = metrics(csi, { "dateStart": Qt.formatDate(new Date(Date.now() - 30 * 86400000), "yyyy-MM-dd") });
        compare(again.err, null);
        compare(metricRequests().length, 1);
    }

    function test_cacheByRefreshMode() {
        loadLines();
        var csi = lines[0].csi;
        var nothing = metrics(csi, {}, Veldo.refreshModeEnum.CACHE);
        compare(nothing.err, null);
        compare(nothing.result, null);
        verify(Veldo.cache.serviceMetrics.hasOwnProperty(csi), "a miss is remembered");

        var fetched = metrics(csi, { "dateStart": "2018-01-01", "dateEnd": "2018-01-31" }).result;
        compare(fetched.csi, csi);
        compare(metricRequests().length, 1);

        clearRequests();
        var same = metrics(csi, {});
        verify(same.result === fetched, "no dates: the held record answers");
        var sameDates = metrics(csi, { "dateStart": fetched.dateStart, "dateEnd": fetched.dateEnd });
        verify(sameDates.result === fetched);
        compare(metricRequests(), []);

        // Held in the database only.
        Veldo.cache = {};
        var stored = metrics(csi, {}, Veldo.refreshModeEnum.CACHE);
        compare(stored.result, JSON.parse(JSON.stringify(fetched)));
        compare(metricRequests(), []);

        var otherDates = metrics(csi, { "dateStart": "2018-02-01", "dateEnd": "2018-02-28" });
        compare(metricRequests().length, 1, "other dates are fetched");
        compare(otherDates.result.dateStart, "2018-02-01");
    }

    function test_concurrentCallersGetTheirOwnLine() {
        loadLines();
        script({ "method": "GET", "path": "/metrics", "delay": 300, "times": 2 });
        var first = outcome();
        var second = outcome();
        var sameAsFirst = outcome();
        var params = { "dateStart": "2018-01-01", "dateEnd": "2018-01-31" };
        Veldo.getServiceMetrics(lines[0].csi, params, first.callback, testCase);
        Veldo.getServiceMetrics(lines[1].csi, params, second.callback, testCase);
        Veldo.getServiceMetrics(lines[0].csi, params, sameAsFirst.callback, window);
        waitFor(first);
        waitFor(second);
        waitFor(sameAsFirst);
        compare(first.result.csi, lines[0].csi);
        compare(second.result.csi, lines[1].csi);
        verify(sameAsFirst.result === first.result, "the same line and dates share the fetch");
        compare(metricRequests().length, 2);
    }

    function test_failureKeepsWhatWasHeld_data() {
        return [
            { tag: "refused", reply: { "method": "GET", "path": "/metrics", "status": 500, "reason": "Metrics down" },
              error: "[500] Metrics down" },
            { tag: "answer without _embedded",
              reply: { "method": "GET", "path": "/metrics", "status": 200, "body": { "total": 0 } },
              error: "_embedded" }
        ];
    }

    function test_failureKeepsWhatWasHeld(data) {
        loadLines();
        var csi = lines[0].csi;
        var held = metrics(csi, { "dateStart": "2018-01-01", "dateEnd": "2018-01-31" }).result;
        script(data.reply);
        var box = metrics(csi, { "dateStart": "2018-02-01", "dateEnd": "2018-02-28" });
        verify(String(box.err).indexOf(data.error) !== -1, String(box.err));
        compare(box.result, undefined);
        verify(Veldo.cache.serviceMetrics[csi] === held);
        compare(Storage.getCacheResource("metrics", csi).dateStart, "2018-01-01");
    }
}
