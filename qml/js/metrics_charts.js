.pragma library
.import "qrc:/js/formatting.js" as Formatting
.import "qrc:/js/activity_metrics.js" as ActivityMetrics

// The arithmetic of the metric charts: axis formats, tick counts, the value
// labels of the spline chart, the thinned date labels of the bar chart and
// the width of a chart, normal or widened to a fixed width per point.

var DAY_MS = 86400000;
var Y_TICK_COUNT = 5;
// A widened chart is drawn as one texture by the scene graph, whose size is
// bounded; a year of daily points at 48 px would be 17,568 px wide.
var MAX_CHART_WIDTH = 8192;

// The date axis' label format for a period; another period keeps `current`.
function xAxisFormat(period, current) {
    if (period === "daily")
        return "dd/MM";
    if (period === "monthly")
        return "MM/yyyy";
    if (period === "annual")
        return "yyyy";
    return current;
}

function categoryFormat(period) {
    return xAxisFormat(period, "dd/MM");
}

function defaultYLabel(val) {
    return Math.round(val * 100) / 100;
}

// The date axis ignores a count below 2 and would keep a stale one.
function tickCount(pointCount, expanded) {
    var count;
    if (pointCount === 1)
        count = 3;
    else if (expanded)
        count = pointCount;
    else if (pointCount < 5)
        count = pointCount;
    else
        count = Math.floor(pointCount / 5);
    return Math.max(2, count);
}

// From the top (the maximum) to the bottom (0); a label equal to the one
// just below it is left blank, so rounded labels never repeat.
function yLabels(maximum, ticks, callback) {
    var labels = [];
    var previous;
    for (var i = 0; i < ticks; i++) {
        var label = callback(maximum / (ticks - 1) * i);
        labels.unshift(i > 0 && label === previous ? "" : label);
        previous = label;
    }
    return labels;
}

// `available` is the room the page gives the chart.
function chartWidth(available, expanded, pointCount, elementWidth) {
    if (!expanded)
        return available;
    return Math.max(available, Math.min(MAX_CHART_WIDTH, elementWidth * pointCount));
}

// The toggle shows only when the points would not fit at the fixed width.
function canWiden(pointCount, elementWidth, width) {
    return elementWidth * pointCount > width;
}

// A narrow chart shows every fifth date from the first, none within four
// places of the end, and always the last one.
function shouldDisplayLabel(index, count, expanded) {
    return expanded || (index < count - 4 && index % 5 === 0) || index === count - 1 || count < 5;
}

function toDate(text, period) {
    return Formatting.metricDateToDate(String(text), period);
}

function numberAt(values, i) {
    var value = values && i < values.length ? Number(values[i]) : 0;
    return isFinite(value) ? value : 0;
}

// The points of a date series: {points: [{x (ms), y}], maximum, min, max (Date
// or null when there are no points)}. Keys that read as no date are left out.
function splineData(xValues, yValues, period) {
    var keys = Array.isArray(xValues) ? xValues : [];
    var result = {
        "points": [],
        "maximum": 0.1,
        "min": null,
        "max": null
    };
    for (var i = 0; i < keys.length; i++) {
        var date = toDate(keys[i], period);
        if (!ActivityMetrics.isValidDate(date))
            continue;
        var y = numberAt(yValues, i);
        result.points.push({
            "x": date.getTime(),
            "y": y
        });
        result.maximum = Math.max(result.maximum, y);
    }
    var points = result.points;
    if (points.length > 0) {
        result.min = new Date(points[0].x);
        result.max = new Date(points[points.length - 1].x);
        if (points.length === 1) {
            result.min = new Date(points[0].x - DAY_MS);
            result.max = new Date(points[0].x + DAY_MS);
        }
    }
    return result;
}

// The texts of the bar chart's date-label row, one per date.
function categoryTexts(dates, period) {
    var keys = Array.isArray(dates) ? dates : [];
    var format = categoryFormat(period);
    return keys.map(function (key) {
        var date = toDate(key, period);
        return ActivityMetrics.isValidDate(date) ? date.toLocaleDateString(Qt.locale(), format) : String(key);
    });
}

// Plain numbers for a bar set, missing entries as 0.
function barValues(values, count) {
    var result = [];
    for (var i = 0; i < count; i++)
        result.push(numberAt(values, i));
    return result;
}

function stackedMaximum(values1, values2) {
    var maximum = 0.1;
    var count = Array.isArray(values1) ? values1.length : 0;
    for (var i = 0; i < count; i++)
        maximum = Math.max(maximum, numberAt(values1, i) + numberAt(values2, i));
    return maximum;
}
