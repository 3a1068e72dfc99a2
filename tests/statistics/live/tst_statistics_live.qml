import QtQuick 2.15
import QtTest 1.15
import "qrc:/singletons"
import "../shared"

// The statistics pages of the real window against the fake operator: what
// each reload asks the web service, what a failure leaves on screen, and the
// graph read from the stored metrics while offline.
StatisticsWindowCase {
    id: testCase
    name: "StatisticsLive"

    // The first visit asks for the current month up to today; coming back
    // with that record stored asks nothing.
    function test_firstVisitThenStored() {
        var csi = lineOf("MobileAccount");
        clearRequests();
        openFromCard(csi, "metricsButton", "Service Metrics");
        compare(metricsReads(), [{ "csi": csi, "date_end": "2026-06-15", "period": "daily" }]);
        compare([page().dateStart, page().dateEnd], ["2026-06-01", "2026-06-15"]);
        compare(pagePart("metricsPeriodLabel").text, "Période du 01/06/2026 au 15/06/2026");
        compare(pagePart("lastUpdateLabel").text, "Données mises à jour le 15/06/2026 à 10:00");
        verify(pagePart("dataMetricsCard").visible);
        // The cards sum what was served: calls counted, durations in whole seconds.
        var record = Veldo.cache.serviceMetrics[csi];
        var sum = function (values) {
            return values.reduce(function (a, b) { return a + b; }, 0);
        };
        compare(cardRows("outgoingCallsMetricsCard")[1][1], sum(record.metrics.OutgoingCallMetric.series.totalCalls.values));
        compare(cardRows("outgoingCallsMetricsCard")[0][1],
                Veldo.formatDuration(Math.round(sum(record.metrics.OutgoingCallMetric.series.minutes.values) / 1000)));
        verify(/^[0-9.]+ (Go|Mo)$/.test(cardRows("dataMetricsCard")[0][1]), cardRows("dataMetricsCard")[0][1]);
        // Durations come in thousandths of a second (a call lasts 20 s at
        // least in the demo account), data in kilobytes (50 MB a day at least).
        var outgoing = record.metrics.OutgoingCallMetric.series;
        outgoing.minutes.values.forEach(function (ms, i) {
            verify(ms >= 20000 * outgoing.totalConnectedCalls.values[i], outgoing.minutes.keys[i] + ": " + ms);
        });
        record.metrics.DataMetric.series.data.values.forEach(function (kb) {
            verify(kb >= 50000, kb);
        });
        compare(record.metrics.DataMetric.lastUpdate, "2026-06-15 10:00:00");

        clearRequests();
        openGraph("smsMetricsCard");
        goBack();
        compare(page().name, "Service Metrics");
        compare(metricsReads(), []);
    }

    // Each choice asks the web service for its days, and the page then
    // shows that period.
    function test_periodChoices() {
        var csi = lineOf("VoIPAccount");
        openFromCard(csi, "metricsButton", "Service Metrics");
        verify(!pagePart("dataMetricsCard").visible);
        [
            { key: "today", start: "2026-06-15", end: "2026-06-15", period: "daily" },
            { key: "yesterday", start: "2026-06-14", end: "2026-06-14", period: "daily" },
            { key: "current_month", start: "2026-06-01", end: "2026-06-15", period: "daily" },
            { key: "last_30_days", start: "2026-05-16", end: "2026-06-15", period: "daily" },
            { key: "custom", start: "2025-07-01", end: "2026-06-15", period: "monthly" }
        ].forEach(function (choice) {
            clearRequests();
            if (choice.key === "custom")
                pickCustomPeriod(new Date(2025, 6, 1, 10));
            else
                pickPeriod(choice.key);
            waitForLoad();
            compare(metricsReads(), [{ "csi": csi, "date_start": choice.start, "date_end": choice.end,
                                       "period": choice.period }], choice.key);
            compare([page().dateStart, page().dateEnd], [choice.start, choice.end], choice.key);
        });
        compare(pagePart("metricsPeriodLabel").text, "Période du 01/07/2025 au 15/06/2026");
    }

    // The web service fails: the cards, the dates and the period stay,
    // the spinner stops and the window says the refresh failed.
    function test_failedRefresh() {
        var csi = lineOf("MobileAccount");
        openFromCard(csi, "metricsButton", "Service Metrics");
        var before = cardRows("incomingCallsMetricsCard");
        var label = pagePart("metricsPeriodLabel").text;
        script({ "method": "GET", "path": "/metrics", "status": 500, "reason": "Internal Server Error" });
        clearRequests();
        pickPeriod("yesterday");
        tryVerify(function () { return window.minorErrorToolTip.visible; }, 15000, "minor error");
        compare(window.minorErrorToolTip.text, "Actualisation impossible");
        verify(!pagePart("ptrFlickable").refreshing);
        compare(metricsReads().length, 1);
        compare(cardRows("incomingCallsMetricsCard"), before);
        compare(pagePart("metricsPeriodLabel").text, label);
        compare([page().dateStart, page().dateEnd], ["2026-06-01", "2026-06-15"]);
    }

    // Offline, the graph comes from the stored metrics, and nothing is asked.
    function test_graphOffline() {
        var csi = lineOf("MobileAccount");
        openFromCard(csi, "metricsButton", "Service Metrics");
        networkSwitch.setOnline(false);
        // Only the stored copy is left, as after a restart.
        Veldo.cache = {};
        clearRequests();
        openGraph("outgoingCallsMetricsCard");
        var bars = pagePart("stackedBarChart");
        verify(bars.visible);
        compare(bars.categoryCount, 15);
        compare(pagePart("splineChart").splineSeries.count, 15);
        compare(pagePart("metricsPeriodLabel").text, "Période du 01/06/2026 au 15/06/2026");
        compare(metricsReads(), []);
    }

    // Offline at the first visit nothing is stored: the cards count nothing,
    // the graph is empty, nothing is asked and nothing keeps spinning.
    function test_offlineFirstVisit() {
        var csi = lineOf("MobileAccount");
        networkSwitch.setOnline(false);
        clearRequests();
        openFromCard(csi, "metricsButton", "Service Metrics");
        compare(cardRows("outgoingCallsMetricsCard"), [["Durée des appels", "00 s"], ["Nombre total d'appels", 0],
                                                      ["Nombre total d'appels non répondus", 0]]);
        compare(cardRows("dataMetricsCard"), [["Volume total de données", "0 o"]]);
        compare(pagePart("lastUpdateLabel").text, "Données mises à jour le");
        openGraph("smsMetricsCard");
        verify(!window.busyDialog.visible);
        compare(pagePart("splineChart").pointCount, 0);
        compare(metricsReads(), []);
    }

    // The usage page of a mobile line: the counters in their order; a failed
    // reload keeps them and says so. A line without counters: the header alone.
    function test_usageStats() {
        var csi = lineOf("MobileAccount");
        openFromCard(csi, "statsButton", "Service Stats");
        var titles = function () {
            var repeater = pagePart("repeater");
            var list = [];
            for (var i = 0; i < repeater.count; i++)
                list.push(findChild(repeater.itemAt(i), "titleLabel").text);
            return list;
        };
        var order = ["Débit réduit au-delà - National / Europe",
                     "Coupure en roaming - Europe élargie / États-Unis / Canada",
                     "Coupure en roaming - Reste du monde", "Appels vers l'international"];
        compare(titles(), order);
        var seconds = findChild(pagePart("repeater").itemAt(3), "repeater");
        compare(seconds.count, 2, "no renewal date");

        script({ "method": "GET", "path": "/services", "status": 500, "reason": "Internal Server Error" });
        page().onCustomAction("refresh");
        tryVerify(function () { return window.minorErrorToolTip.visible; }, 15000, "minor error");
        compare(window.minorErrorToolTip.text, "Actualisation impossible");
        verify(!pagePart("ptrFlickable").refreshing);
        compare(titles(), order);

        goBack();
        compare(page().name, "Home");
        openFromCard(lineOf("UCaaSMobileAccount"), "statsButton", "Service Stats");
        compare(pagePart("repeater").count, 0);
    }
}
