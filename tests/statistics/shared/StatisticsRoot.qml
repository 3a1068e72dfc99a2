import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/singletons"
import "qrc:/js/promise.js" as Promise
import "qrc:/js/line_metrics.js" as LineMetrics

// Stands in for the main window in the statistics tests over fixed records: a
// test file's root is one of these, with the id mainWindow. Veldo.mainWindow
// records the pages pushed and the feedback shown; Veldo.manager answers the
// metrics reads from `replies` (or holds them, for tests that settle them in
// their own order) and records their filters. Nothing reaches a network.
Item {
    id: root

    property ApplicationWindow window: ApplicationWindow {
        property var safeMargins: ({ "left": 0, "top": 0, "right": 0, "bottom": 0 })
        property var pushes: []
        property var minorErrors: []
        property bool busy: false
        property int busyOpenings: 0
        property int busyClosings: 0
        property var stackView: QtObject {
            function push(url, properties) {
                window.pushes.push({ "url": url, "properties": properties });
            }
        }

        function showBusyDialog(text) {
            busy = true;
            busyOpenings++;
        }
        function hideBusyDialog() {
            busy = false;
            busyClosings++;
        }
        function showMinorError(text) {
            minorErrors.push(text);
        }
        function trackException() {}
        function trackUiEvent() {}

        visible: false
    }
    property var realManager: null
    property QtObject metricsServer: QtObject {
        // The query of each metrics read, in order.
        property var requests: []
        // Answers taken in order: a raw answer object, or {status} for a failure.
        property var replies: []
        // When true, reads wait in `pending` until settle() is called.
        property bool hold: false
        property var pending: []

        function reset() {
            requests = [];
            replies = [];
            hold = false;
            pending = [];
        }
        function answerWith(reply, resolveFn, rejectFn) {
            if (reply && reply.status !== undefined)
                rejectFn(new Error("[" + reply.status + "] Internal Server Error"));
            else
                resolveFn(reply);
        }
        // Settles the held read at `index` with `reply`.
        function settle(index, reply) {
            var read = pending[index];
            answerWith(reply, read.resolveFn, read.rejectFn);
        }
    }
    property var managerStub: ({
        "generateParams": function (filters, options) {
            return root.realManager.generateParams(filters, options);
        },
        "getMetrics": function (params) {
            var server = root.metricsServer;
            server.requests.push(params);
            return new Promise.Promise(function (resolveFn, rejectFn) {
                if (server.hold) {
                    server.pending.push({ "resolveFn": resolveFn, "rejectFn": rejectFn });
                    return;
                }
                var reply = server.replies.length > 0 ? server.replies.shift() : { "_embedded": {} };
                // Later, as the network answers.
                Qt.callLater(function () {
                    server.answerWith(reply, resolveFn, rejectFn);
                });
            });
        }
    })

    // Looked up by name by the styled components.
    function getCustomFontName() {
        return "";
    }

    // Fresh state before each test.
    function resetState() {
        if (realManager === null)
            realManager = Veldo.manager;
        Veldo.manager = managerStub;
        Veldo.mainWindow = window;
        window.pushes = [];
        window.minorErrors = [];
        window.busy = false;
        window.busyOpenings = 0;
        window.busyClosings = 0;
        metricsServer.reset();
        Veldo.services.clear();
        Veldo.cache = {};
    }
    function restoreState() {
        Veldo.manager = realManager;
        Veldo.services.clear();
        Veldo.cache = {};
    }

    // A line as the application state builds it.
    function line(csi, category, fields) {
        var record = {
            "uid": csi,
            "csi": csi,
            "formattedCsi": csi.substring(0, 2) + " " + csi.substring(2),
            "category": category,
            "features": []
        };
        for (var key in fields)
            record[key] = fields[key];
        return record;
    }

    // The metrics answer of the web service: points {date: value} per
    // series; `mobile` adds SMS and data.
    function points(keys, values) {
        var result = {};
        keys.forEach(function (key, i) {
            result[key] = values[i];
        });
        return result;
    }
    function rawMetrics(spec) {
        var base = function (direction) {
            var series = { "date_start": spec.start, "date_end": spec.end, "period": spec.period };
            if (direction)
                series.direction = direction;
            return series;
        };
        var calls = function (direction, figures) {
            var series = base(direction);
            series.calls = { "total": points(spec.keys, figures.total),
                             "total_connects": points(spec.keys, figures.connected) };
            series.minutes = points(spec.keys, figures.minutes);
            return { "_resource_type": "CallMetric", "last_update": spec.lastUpdate, "series": series };
        };
        var embedded = { "CallMetric": [calls("outgoing", spec.outgoing), calls("incoming", spec.incoming)] };
        if (spec.sms) {
            var sms = base();
            sms.sms = points(spec.keys, spec.sms);
            embedded.SMSMetric = [{ "_resource_type": "SMSMetric", "last_update": spec.lastUpdate, "series": sms }];
        }
        if (spec.data) {
            var data = base();
            data.data = points(spec.keys, spec.data);
            embedded.DataMetric = [{ "_resource_type": "DataMetric", "last_update": spec.lastUpdate, "series": data }];
        }
        return { "_embedded": embedded };
    }
    // The fixed record of the tests: three days of March 2024.
    function fixtureSpec(mobile) {
        return {
            "start": "2024-03-01",
            "end": "2024-03-03",
            "period": "daily",
            "keys": ["2024-03-01", "2024-03-02", "2024-03-03"],
            "lastUpdate": "2024-03-03 17:45:12",
            // 5,456 thousandths of a second: 5 s.
            "outgoing": { "total": [3, 7, 5], "connected": [2, 7, 4], "minutes": [1499, 3001, 956] },
            // 122,000: 2 min 2 s.
            "incoming": { "total": [1, 2, 0], "connected": [1, 1, 0], "minutes": [60000, 62000, 0] },
            "sms": mobile ? [2, 0, 3] : undefined,
            // 3,501.5 kB: 3.5 MB.
            "data": mobile ? [1.5, 1000, 2500] : undefined
        };
    }
    function fixtureAnswer(mobile) {
        return rawMetrics(fixtureSpec(mobile));
    }
    // The record the application state builds from the answer, as it holds it in memory.
    function storeFixture(csi, mobile) {
        var record = LineMetrics.buildServiceMetrics(csi, fixtureAnswer(mobile));
        if (!Veldo.cache.serviceMetrics)
            Veldo.cache.serviceMetrics = {};
        Veldo.cache.serviceMetrics[csi] = record;
        return record;
    }
    // The filters of the metrics read at `index`, by name without "filters[...]".
    function filtersOf(index) {
        var params = metricsServer.requests[index];
        var result = {};
        for (var key in params)
            result[key.replace(/^filters\[(.*)\]$/, "$1")] = params[key];
        return result;
    }

    width: 400
    height: 700
}
