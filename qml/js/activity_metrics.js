.pragma library
.import "qrc:/js/formatting.js" as Formatting

// What the activity metrics page and its cards show of a ServiceMetrics
// record: the sums of the cards, the period choices, the period label and the
// update time. An answer may lack a metric or a series (a landline has no
// "DataMetric"), or be null (nothing stored yet): what is missing counts as
// empty, never as an error.

var PERIOD_KEYS = ["today", "yesterday", "current_month", "last_30_days", "custom"];

function isGiven(value) {
    return value !== undefined && value !== null && value !== "";
}

function arraySum(arr) {
    if (!Array.isArray(arr))
        return 0;
    var sum = 0;
    for (var i = 0; i < arr.length; i++) {
        var value = Number(arr[i]);
        if (isFinite(value))
            sum += value;
    }
    return sum;
}

function metricOf(serviceMetrics, metricsKey) {
    if (!serviceMetrics || !serviceMetrics.metrics)
        return null;
    var metric = serviceMetrics.metrics[metricsKey];
    return metric ? metric : null;
}

// {keys, values} of one series of one metric; empty lists when either is missing.
function seriesOf(serviceMetrics, metricsKey, seriesName) {
    var metric = metricOf(serviceMetrics, metricsKey);
    var series = metric && metric.series ? metric.series[seriesName] : undefined;
    return {
        "keys": series && Array.isArray(series.keys) ? series.keys : [],
        "values": series && Array.isArray(series.values) ? series.values : []
    };
}

function seriesSum(serviceMetrics, metricsKey, seriesName) {
    return arraySum(seriesOf(serviceMetrics, metricsKey, seriesName).values);
}

// Durations are sums of thousandths of a second: rounded to whole seconds,
// or the seconds text would carry the fraction ("5.456 s").
function formatMilliseconds(total) {
    return Formatting.formatDuration(Math.round(total / 1000));
}

// The rows of the four cards, keyed by metric name. Texts belong to the page.
function cardRows(serviceMetrics) {
    function callRows(key, unansweredLabel) {
        return [{
                "label": qsTranslate("MetricsPage", "Durée totale des appels"),
                "value": formatMilliseconds(seriesSum(serviceMetrics, key, "minutes"))
            }, {
                "label": qsTranslate("MetricsPage", "Nombre total d'appels"),
                "value": seriesSum(serviceMetrics, key, "totalCalls")
            }, {
                "label": unansweredLabel,
                "value": seriesSum(serviceMetrics, key, "totalUnconnectedCalls")
            }];
    }
    return {
        "OutgoingCallMetric": callRows("OutgoingCallMetric", qsTranslate("MetricsPage", "Nombre total d'appels non répondus")),
        "IncomingCallMetric": callRows("IncomingCallMetric", qsTranslate("MetricsPage", "Nombre total d'appels manqués")),
        "SMSMetric": [{
                "label": qsTranslate("MetricsPage", "Nombre total de SMS"),
                "value": seriesSum(serviceMetrics, "SMSMetric", "sms")
            }],
        "DataMetric": [{
                "label": qsTranslate("MetricsPage", "Volume total de données"),
                "value": Formatting.formatBytes(seriesSum(serviceMetrics, "DataMetric", "data") * 1000)
            }]
    };
}

// The popup's entries, in their order.
function periodChoices() {
    var labels = {
        "today": qsTranslate("MetricsPage", "Aujourd'hui"),
        "yesterday": qsTranslate("MetricsPage", "Hier"),
        "current_month": qsTranslate("MetricsPage", "Mois en cours"),
        "last_30_days": qsTranslate("MetricsPage", "30 derniers jours"),
        "custom": qsTranslate("MetricsPage", "Personnalisé")
    };
    return PERIOD_KEYS.map(function (key) {
        return {
            "key": key,
            "label": labels[key]
        };
    });
}

// {dateStart, dateEnd} of a period choice at `now`, as metric date strings;
// null for "custom" and unknown keys. Days are counted on the calendar, not
// in 24-hour steps, so that a clock change never lands on the wrong day.
function periodDates(key, now) {
    var y = now.getFullYear();
    var m = now.getMonth();
    var d = now.getDate();
    var start;
    if (key === "today")
        start = new Date(y, m, d);
    else if (key === "yesterday")
        start = new Date(y, m, d - 1);
    else if (key === "current_month")
        start = new Date(y, m, 1);
    else if (key === "last_30_days")
        start = new Date(y, m, d - 30);
    else
        return null;
    var end = key === "yesterday" ? start : new Date(y, m, d);
    return {
        "dateStart": Formatting.dateToMetricDate(start),
        "dateEnd": Formatting.dateToMetricDate(end)
    };
}

// The custom period from the two calendars, the earlier day first.
function customDates(startDate, endDate) {
    var first = new Date(startDate.getFullYear(), startDate.getMonth(), startDate.getDate());
    var last = new Date(endDate.getFullYear(), endDate.getMonth(), endDate.getDate());
    if (last.getTime() < first.getTime()) {
        var swap = first;
        first = last;
        last = swap;
    }
    return {
        "dateStart": Formatting.dateToMetricDate(first),
        "dateEnd": Formatting.dateToMetricDate(last)
    };
}

// The granularity of a record's points: that of its first metric that tells.
function periodOf(serviceMetrics) {
    if (!serviceMetrics || !serviceMetrics.metrics)
        return undefined;
    for (var key in serviceMetrics.metrics) {
        var metric = serviceMetrics.metrics[key];
        if (metric && isGiven(metric.period))
            return metric.period;
    }
    return undefined;
}

function isValidDate(date) {
    return date instanceof Date && !isNaN(date.getTime());
}

var SHAPES = [{
        "pattern": /^\d{4}-\d{2}-\d{2}$/,
        "period": "daily"
    }, {
        "pattern": /^\d{4}-\d{2}$/,
        "period": "monthly"
    }, {
        "pattern": /^\d{4}$/,
        "period": "annual"
    }];

// A metric date string as a date: "yyyy-MM-dd" first, then the period's own
// format, then whichever format its shape has; null when none reads it.
function readMetricDate(text, period) {
    if (!isGiven(text))
        return null;
    var value = String(text);
    var tried = [undefined, period];
    SHAPES.forEach(function (shape) {
        if (shape.pattern.test(value))
            tried.push(shape.period);
    });
    for (var i = 0; i < tried.length; i++) {
        var date = Formatting.metricDateToDate(value, tried[i]);
        if (isValidDate(date))
            return date;
    }
    return null;
}

// A day of the period as the label shows it: the locale's short date, or the
// text as it came when no format reads it.
function periodDayText(text, period) {
    var date = readMetricDate(text, period);
    if (date === null)
        return isGiven(text) ? String(text) : "-";
    return date.toLocaleDateString(Qt.locale(), Formatting.SHORT_FORMAT);
}

// Puts both values in one pass, so a value holding "%2" is left as it is.
function fillTemplate(template, first, second) {
    return template.replace(/%([12])/g, function (match, n) {
        return n === "1" ? first : second;
    });
}

// The period label's text, or null when the record gives no period.
function periodText(serviceMetrics) {
    if (!serviceMetrics || (!isGiven(serviceMetrics.dateStart) && !isGiven(serviceMetrics.dateEnd)))
        return null;
    var period = periodOf(serviceMetrics);
    return fillTemplate(qsTranslate("MetricsPeriodLabel", "Période du %1 au %2"),
                        periodDayText(serviceMetrics.dateStart, period), periodDayText(serviceMetrics.dateEnd, period));
}

// The update label: the outgoing calls' update time, or the bare caption when
// the record has none that reads.
function lastUpdateText(serviceMetrics) {
    var metric = metricOf(serviceMetrics, "OutgoingCallMetric");
    var when = metric && isGiven(metric.lastUpdate)
            ? Date.fromLocaleString(Qt.locale(), String(metric.lastUpdate), "yyyy-MM-dd hh:mm:ss") : null;
    if (!isValidDate(when))
        return qsTranslate("MetricsPage", "Données mises à jour le");
    return fillTemplate(qsTranslate("MetricsPage", "Données mises à jour le %1 à %2"),
                        when.toLocaleDateString(Qt.locale(), Formatting.SHORT_FORMAT),
                        when.toLocaleTimeString(Qt.locale(), "HH:mm"));
}
