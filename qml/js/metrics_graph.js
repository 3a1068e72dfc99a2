.pragma library
.import "qrc:/js/formatting.js" as Formatting
.import "qrc:/js/activity_metrics.js" as ActivityMetrics

// Which charts the metric graph page shows for a metric, with their texts,
// series and value formatters.

// Minutes are thousandths of a second, shown as whole seconds.
function formatMinutesSeries(val) {
    return Formatting.formatDuration(Math.round(val / 1000));
}

// Data is in kilobytes of 1000 bytes.
function formatDataSeries(val) {
    return Formatting.formatBytes(Math.round(val * 1000));
}

function formatSmsSeries(val) {
    return Math.ceil(val);
}

function callBars(unansweredLabel) {
    return {
        "title": qsTranslate("MetricsGraphPage", "Nombre d'appels"),
        "barSet1Label": qsTranslate("MetricsGraphPage", "Appels répondus"),
        "barSet2Label": unansweredLabel
    };
}

function callSpline() {
    return {
        "title": qsTranslate("MetricsGraphPage", "Durée totale des appels"),
        "setLabel": qsTranslate("MetricsGraphPage", "Durée"),
        "series": "minutes",
        "formatter": formatMinutesSeries
    };
}

// {bars, spline}: the settings of each chart, null for a hidden chart.
function chartSetup(metricsKey) {
    if (metricsKey === "OutgoingCallMetric")
        return {
            "bars": callBars(qsTranslate("MetricsGraphPage", "Appels non répondus")),
            "spline": callSpline()
        };
    if (metricsKey === "IncomingCallMetric")
        return {
            "bars": callBars(qsTranslate("MetricsGraphPage", "Appels manqués")),
            "spline": callSpline()
        };
    if (metricsKey === "SMSMetric")
        return {
            "bars": null,
            "spline": {
                "title": qsTranslate("MetricsGraphPage", "Nombre de SMS"),
                "setLabel": qsTranslate("MetricsGraphPage", "SMS"),
                "series": "sms",
                "formatter": formatSmsSeries
            }
        };
    if (metricsKey === "DataMetric")
        return {
            "bars": null,
            "spline": {
                "title": qsTranslate("MetricsGraphPage", "Volume total de données"),
                "setLabel": qsTranslate("MetricsGraphPage", "Ko"),
                "series": "data",
                "formatter": formatDataSeries
            }
        };
    return {
        "bars": null,
        "spline": null
    };
}

// The granularity of the metric's points ("daily" when it does not say).
function periodOf(serviceMetrics, metricsKey) {
    var metric = ActivityMetrics.metricOf(serviceMetrics, metricsKey);
    return metric && ActivityMetrics.isGiven(metric.period) ? metric.period : "daily";
}
