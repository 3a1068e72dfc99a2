import QtQuick 2.15
import QtTest 1.15
import "qrc:/components"
import "qrc:/singletons"
import "../shared"

// The two chart components on their own: points, axes, labels, tick counts,
// widths and the widening toggle.
StatisticsRoot {
    id: mainWindow

    Component {
        id: splineComponent
        MetricsSplineChart {
            width: 360
        }
    }
    Component {
        id: barComponent
        MetricsStackedBarChart {
            width: 360
        }
    }

    TestCase {
        id: testCase
        name: "MetricsCharts"
        when: windowShown

        function init() {
            mainWindow.resetState();
        }
        function cleanup() {
            mainWindow.restoreState();
        }

        function part(item, name) {
            var found = findChild(item, name);
            verify(found !== null, name);
            return found;
        }
        function days(first, count) {
            var keys = [];
            for (var i = 0; i < count; i++) {
                var d = new Date(2024, 2, first + i);
                keys.push(Qt.formatDate(d, "yyyy-MM-dd"));
            }
            return keys;
        }
        function seriesPoints(chart) {
            var series = chart.splineSeries;
            var result = [];
            for (var i = 0; i < series.count; i++) {
                var point = series.at(i);
                result.push([point.x, point.y]);
            }
            return result;
        }
        function spline(keys, values, callback, period) {
            var chart = createTemporaryObject(splineComponent, mainWindow);
            chart.setXYValues(keys, values, callback, period);
            return chart;
        }
        function bars(keys, values1, values2, period) {
            var chart = createTemporaryObject(barComponent, mainWindow);
            chart.setXDates(keys, period);
            chart.setYValues(values1, values2);
            return chart;
        }
        function shownLabels(chart) {
            var repeater = part(chart, "labelRepeater");
            var shown = [];
            for (var i = 0; i < repeater.count; i++) {
                if (repeater.itemAt(i).text !== "")
                    shown.push(i);
            }
            return shown;
        }

        // Values 3, 7 and 5 over three days with the default labels.
        function test_splineThreeDays() {
            var chart = spline(["2024-03-01", "2024-03-02", "2024-03-03"], [3, 7, 5]);
            compare(seriesPoints(chart), [[new Date(2024, 2, 1).getTime(), 3], [new Date(2024, 2, 2).getTime(), 7],
                                          [new Date(2024, 2, 3).getTime(), 5]]);
            var xAxis = chart.xAxis;
            var yAxis = chart.yAxis;
            compare(xAxis.format, "dd/MM");
            compare(xAxis.min.getTime(), new Date(2024, 2, 1).getTime());
            compare(xAxis.max.getTime(), new Date(2024, 2, 3).getTime());
            compare(xAxis.tickCount, 3);
            compare([yAxis.min, yAxis.max], [0, 7]);
            compare(chart.labels, [7, 5.25, 3.5, 1.75, 0]);
            compare(part(chart, "labelRepeater").count, 5);
        }

        // All zero: a range of 0.1, labels from the default rounding.
        function test_splineAllZero() {
            var chart = spline(days(1, 3), [0, 0, 0]);
            compare(chart.yAxis.max, 0.1);
            compare(chart.labels, [0.1, 0.08, 0.05, 0.03, 0]);
        }

        // One point stands in the middle of three days.
        function test_splineOnePoint() {
            var chart = spline(["2024-03-10"], [4]);
            var xAxis = chart.xAxis;
            compare(xAxis.min.getTime(), new Date(2024, 2, 9).getTime());
            compare(xAxis.max.getTime(), new Date(2024, 2, 11).getTime());
            compare(xAxis.tickCount, 3);
            compare(seriesPoints(chart).length, 1);
        }

        // A label equal to the one below it is blank; the bottom one shows.
        function test_splineRepeatedLabels() {
            var chart = spline(days(1, 2), [0, 120000], function (val) {
                return Math.floor(val / 60000) + " min";
            });
            compare(chart.labels, ["2 min", "", "1 min", "", "0 min"]);
        }

        // Tick counts by point count, normal and widened; the axis never gets
        // less than 2, and 31 points widen to 48 px each in a scrolling area.
        function test_splineTicksAndWidths_data() {
            return [
                { tag: "2 points", count: 2, ticks: 2, widenedTicks: 2 },
                { tag: "4 points", count: 4, ticks: 4, widenedTicks: 4 },
                { tag: "7 points", count: 7, ticks: 2, widenedTicks: 7 },
                { tag: "30 points", count: 30, ticks: 6, widenedTicks: 30 },
                { tag: "31 points", count: 31, ticks: 6, widenedTicks: 31 }
            ];
        }
        function test_splineTicksAndWidths(data) {
            var keys = days(1, data.count);
            var values = keys.map(function (key, i) { return i; });
            var chart = spline(keys, values);
            var xAxis = chart.xAxis;
            var view = part(chart, "chartView");
            var flickable = part(chart, "chartFlickable");
            var labelColumn = part(chart, "yAxisLabelLayout");
            compare(xAxis.tickCount, data.ticks);
            tryVerify(function () { return labelColumn.width > 0; });
            var narrow = flickable.width - labelColumn.width - 16;
            tryCompare(view, "width", narrow);
            compare(part(chart, "toggleButton").visible, 48 * data.count > chart.width);

            mouseClick(part(chart, "toggleButton"));
            if (!part(chart, "toggleButton").visible)
                chart.expandedWidth = true;
            verify(chart.expandedWidth);
            compare(xAxis.tickCount, data.widenedTicks);
            tryCompare(view, "width", Math.max(48 * data.count, narrow));
            compare(part(chart, "toggleButton").image.source, "qrc:/images/fullscreen_exit.png");
            if (data.count === 31) {
                compare(view.width, 1488);
                compare(flickable.contentWidth, labelColumn.width + 16 + 1488);
            }
            // New data keeps the widened state, and the width follows it.
            chart.setXYValues(days(1, 3), [1, 2, 3]);
            verify(chart.expandedWidth);
            compare(xAxis.tickCount, 3);
            tryVerify(function () { return view.width === flickable.width - labelColumn.width - 16; });
        }

        // A year of daily points is capped at one texture's width.
        function test_splineWidenedCap() {
            var keys = [];
            for (var i = 0; i < 366; i++)
                keys.push(Qt.formatDate(new Date(2024, 0, 1 + i), "yyyy-MM-dd"));
            var chart = spline(keys, keys.map(function () { return 1; }));
            chart.expandedWidth = true;
            tryCompare(part(chart, "chartView"), "width", 8192);
            compare(chart.xAxis.tickCount, 366);
        }

        // The period sets the date format; another period keeps the last one.
        function test_splinePeriods() {
            var chart = spline(["2024-01", "2024-02"], [1, 2], undefined, "monthly");
            var xAxis = chart.xAxis;
            compare(xAxis.format, "MM/yyyy");
            compare(xAxis.min.getTime(), new Date(2024, 0, 1).getTime());
            compare(xAxis.max.getTime(), new Date(2024, 1, 1).getTime());
            chart.setXYValues(["2023", "2024"], [1, 2], undefined, "annual");
            compare(xAxis.format, "yyyy");
            compare(xAxis.max.getTime(), new Date(2024, 0, 1).getTime());
            chart.setXYValues(["2024-03-01"], [1], undefined, "weekly");
            compare(xAxis.format, "yyyy");
        }

        // No points: the axis keeps its range, the labels span 0 to 0.1.
        function test_splineEmpty() {
            var chart = spline(days(1, 3), [1, 2, 3]);
            var xAxis = chart.xAxis;
            chart.setXYValues([], []);
            compare(seriesPoints(chart), []);
            compare(xAxis.min.getTime(), new Date(2024, 2, 1).getTime());
            compare(xAxis.max.getTime(), new Date(2024, 2, 3).getTime());
            compare(xAxis.tickCount, 2);
            compare(chart.yAxis.max, 0.1);
            compare(chart.labels, [0.1, 0.08, 0.05, 0.03, 0]);
        }

        // Categories are the metric dates; the row shows their formatted
        // texts, every fifth one and the last while narrow, all once widened.
        function test_barsThinnedLabels_data() {
            return [
                { tag: "31 days", count: 31, narrow: [0, 5, 10, 15, 20, 25, 30] },
                { tag: "12 months", count: 12, narrow: [0, 5, 11], period: "monthly" },
                { tag: "10", count: 10, narrow: [0, 5, 9] },
                { tag: "6", count: 6, narrow: [0, 5] },
                { tag: "5", count: 5, narrow: [0, 4] },
                { tag: "4", count: 4, narrow: [0, 1, 2, 3] },
                { tag: "1", count: 1, narrow: [0] }
            ];
        }
        function test_barsThinnedLabels(data) {
            var keys = [];
            var texts = [];
            for (var i = 0; i < data.count; i++) {
                var date = data.period === "monthly" ? new Date(2023, 6 + i, 1) : new Date(2024, 2, 1 + i);
                keys.push(Qt.formatDate(date, data.period === "monthly" ? "yyyy-MM" : "yyyy-MM-dd"));
                texts.push(Qt.formatDate(date, data.period === "monthly" ? "MM/yyyy" : "dd/MM"));
            }
            var chart = bars(keys, keys.map(function () { return 1; }), keys.map(function () { return 2; }),
                             data.period ? data.period : "daily");
            compare(chart.xAxis.categories, keys);
            compare(chart.categoryLabels, texts);
            compare(shownLabels(chart), data.narrow);
            chart.expandedWidth = true;
            compare(shownLabels(chart).length, data.count);
            compare(part(chart, "chartView").width, Math.max(48 * data.count, chart.width));
        }

        // The y range is the largest stacked total; bar sets hold the values.
        function test_barsValues() {
            var chart = bars(["2024-03-01", "2024-03-02", "2024-03-03"], [2, 0, 5], [1, 3, 0]);
            compare(chart.barSet1.values, [2, 0, 5]);
            compare(chart.barSet2.values, [1, 3, 0]);
            compare([chart.yAxis.min, chart.yAxis.max], [0, 5]);
            chart.setYValues([0, 0], [0, 0]);
            compare(chart.yAxis.max, 0.1);
            chart.setXDates([], "daily");
            chart.setYValues([], []);
            compare(chart.xAxis.count, 0);
            compare(part(chart, "labelRepeater").count, 0);
            compare(chart.barSet1.count, 0);
            compare(chart.yAxis.max, 0.1);
        }

        // A daily span over a year repeats "dd/MM": the categories stay
        // distinct, so every bar keeps its own place.
        function test_barsRepeatedTexts() {
            var keys = ["2023-03-01", "2024-03-01"];
            var chart = bars(keys, [1, 2], [0, 0], "daily");
            compare(chart.xAxis.count, 2);
            compare(chart.categoryLabels, ["01/03", "01/03"]);
            chart.setXDates(["2024"], "annual");
            compare(chart.categoryLabels, ["2024"]);
            chart.setXDates(["2024-03-01"], "weekly");
            compare(chart.categoryLabels, ["01/03"]);
        }

        // The toggle shows only when the bars would not fit at 48 px each.
        function test_barsToggle() {
            var chart = bars(days(1, 7), [1, 1, 1, 1, 1, 1, 1], [0, 0, 0, 0, 0, 0, 0]);
            verify(!part(chart, "toggleButton").visible);
            chart.setXDates(days(1, 8), "daily");
            verify(part(chart, "toggleButton").visible);
            mouseClick(part(chart, "toggleButton"));
            verify(chart.expandedWidth);
            compare(part(chart, "chartView").width, 384);
            compare(part(chart, "toggleButton").image.source, "qrc:/images/fullscreen_exit.png");
        }
    }
}
