import QtQuick 2.15
import QtTest 1.15
import "qrc:/singletons"
import "../shared"

// The statistics pages of the real window on an X screen, signed in against
// the fake operator, on 15 June 2026: a mobile line's activity over the last
// 30 days, its call graph normal and widened, its data graph, its monthly
// call graph over eleven months back, and its usage counters. Each step saves
// its screenshot in the build tree's screenshots folder.
StatisticsWindowCase {
    id: testCase
    name: "StatisticsScreens"

    // Shows the charts: the page scrolled down to the bars.
    function showCharts() {
        var flickable = pagePart("flickable");
        flickable.contentY = Math.max(0, Math.min(pagePart("stackedBarChart").visible
                                                  ? pagePart("stackedBarChart").y : pagePart("splineChart").y,
                                                  flickable.contentHeight - flickable.height));
    }

    function test_screens() {
        // Tall enough for both charts of a call graph.
        window.height = 900;
        var csi = lineOf("MobileAccount");
        openFromCard(csi, "metricsButton", "Service Metrics");
        pickPeriod("last_30_days");
        waitForLoad();
        compare([page().dateStart, page().dateEnd], ["2026-05-16", "2026-06-15"]);
        compare(pagePart("metricsPeriodLabel").text, "Période du 16/05/2026 au 15/06/2026");
        saveScreen("metrics-page");

        openGraph("outgoingCallsMetricsCard");
        var bars = pagePart("stackedBarChart");
        var spline = pagePart("splineChart");
        compare(bars.categoryCount, 31);
        compare(spline.splineSeries.count, 31);
        compare(spline.xAxis.tickCount, 6);
        showCharts();
        saveScreen("metrics-graph-calls");

        mouseClick(findChild(bars, "toggleButton"));
        mouseClick(findChild(spline, "toggleButton"));
        verify(bars.expandedWidth && spline.expandedWidth);
        tryCompare(findChild(bars, "chartView"), "width", 1488);
        tryCompare(findChild(spline, "chartView"), "width", 1488);
        compare(spline.xAxis.tickCount, 31);
        saveScreen("metrics-graph-calls-widened");
        goBack();

        openGraph("dataMetricsCard");
        verify(!pagePart("stackedBarChart").visible);
        compare(pagePart("splineChart").splineSeries.count, 31);
        compare(pagePart("splineChart").setLabel, "Ko");
        saveScreen("metrics-graph-data");
        goBack();

        // Eleven months back from the 1st: twelve monthly points.
        pickCustomPeriod(new Date(2025, 6, 1, 10));
        waitForLoad();
        compare([page().dateStart, page().dateEnd], ["2025-07-01", "2026-06-15"]);
        openGraph("outgoingCallsMetricsCard");
        bars = pagePart("stackedBarChart");
        compare(bars.categoryCount, 12);
        compare(bars.categoryLabels[0], "07/2025");
        compare(bars.categoryLabels[11], "06/2026");
        compare(pagePart("splineChart").xAxis.format, "MM/yyyy");
        showCharts();
        saveScreen("metrics-graph-monthly");
        goBack();
        goBack();

        openFromCard(csi, "statsButton", "Service Stats");
        compare(pagePart("repeater").count, 4);
        saveScreen("usage-stats");
    }
}
