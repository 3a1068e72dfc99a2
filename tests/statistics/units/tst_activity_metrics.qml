import QtQuick 2.15
import QtTest 1.15
import "qrc:/js/activity_metrics.js" as ActivityMetrics

// The texts the metrics pages make of a record: the period label whatever
// form the dates come in, and the update label.
TestCase {
    name: "ActivityMetrics"

    function record(start, end, period, lastUpdate) {
        return {
            "dateStart": start,
            "dateEnd": end,
            "metrics": {
                "OutgoingCallMetric": { "period": period, "lastUpdate": lastUpdate }
            }
        };
    }

    // Dates in the period's own format read as such; text that no format
    // reads shows as it came, never as an invalid date.
    function test_periodText_data() {
        return [
            { tag: "days", rec: record("2024-03-01", "2024-03-03", "daily"), text: "Période du 01/03/2024 au 03/03/2024" },
            { tag: "one day", rec: record("2024-03-01", "2024-03-01", "daily"), text: "Période du 01/03/2024 au 01/03/2024" },
            { tag: "months", rec: record("2025-07", "2026-06", "monthly"), text: "Période du 01/07/2025 au 01/06/2026" },
            { tag: "years", rec: record("2024", "2025", "annual"), text: "Période du 01/01/2024 au 01/01/2025" },
            { tag: "months without a period", rec: record("2025-07", "2026-06"), text: "Période du 01/07/2025 au 01/06/2026" },
            { tag: "unreadable", rec: record("soon", "2024-02-31", "daily"), text: "Période du soon au 2024-02-31" },
            { tag: "a value with %2", rec: record("%2", "2024-03-01", "daily"), text: "Période du %2 au 01/03/2024" },
            { tag: "no dates", rec: record(undefined, undefined, "daily"), text: null },
            { tag: "no record", rec: null, text: null }
        ];
    }
    function test_periodText(data) {
        compare(ActivityMetrics.periodText(data.rec), data.text);
    }

    function test_lastUpdateText_data() {
        return [
            { tag: "given", rec: record("2024-03-01", "2024-03-01", "daily", "2024-03-03 17:45:12"),
              text: "Données mises à jour le 03/03/2024 à 17:45" },
            { tag: "missing", rec: record("2024-03-01", "2024-03-01", "daily"), text: "Données mises à jour le" },
            { tag: "unreadable", rec: record("2024-03-01", "2024-03-01", "daily", "hier"), text: "Données mises à jour le" },
            { tag: "no record", rec: null, text: "Données mises à jour le" }
        ];
    }
    function test_lastUpdateText(data) {
        compare(ActivityMetrics.lastUpdateText(data.rec), data.text);
    }

    // Sums skip what is not a number; a missing series is empty.
    function test_sums() {
        compare(ActivityMetrics.arraySum([]), 0);
        compare(ActivityMetrics.arraySum([1, "2", null, "x", 3.5]), 6.5);
        compare(ActivityMetrics.arraySum(undefined), 0);
        compare(ActivityMetrics.seriesOf({ "metrics": {} }, "DataMetric", "data"), { "keys": [], "values": [] });
    }
}
