import QtQuick 2.15
import QtTest 1.15
import QtQuick.Controls.Material 2.15
import "qrc:/pages"
import "qrc:/singletons"
import "qrc:/js/metrics_graph.js" as MetricsGraph
import "../shared"

// The metric graph page over the fixed record held in memory: which charts
// each metric shows, with what, and the value formatters; it never asks the
// web service and its busy popup always closes.
StatisticsRoot {
    id: mainWindow

    readonly property string mobileCsi: "0612345678"
    readonly property string landlineCsi: "0144556677"
    readonly property var fixtureDays: [new Date(2024, 2, 1).getTime(), new Date(2024, 2, 2).getTime(),
                                        new Date(2024, 2, 3).getTime()]

    Component {
        id: pageComponent
        MetricsGraphPage {
            width: 400
            height: 700
        }
    }

    TestCase {
        id: testCase
        name: "MetricsGraphPage"
        when: windowShown

        function init() {
            mainWindow.resetState();
            Veldo.services.replace([mainWindow.line(mobileCsi, "mobile"), mainWindow.line(landlineCsi, "landline")]);
        }
        function cleanup() {
            mainWindow.restoreState();
        }

        function part(item, name) {
            var found = findChild(item, name);
            verify(found !== null, name);
            return found;
        }
        function openPage(csi, metricsKey) {
            var page = createTemporaryObject(pageComponent, mainWindow, {
                                                 "serviceUid": csi,
                                                 "dateStart": "2024-03-01",
                                                 "dateEnd": "2024-03-03",
                                                 "metricsCardTitle": "Appels émis",
                                                 "metricsCardModel": [{ "label": "Nombre total d'appels", "value": 15 }],
                                                 "metricsKey": metricsKey
                                             });
            verify(page !== null);
            page.onCustomAction("stackChanged");
            return page;
        }
        function splinePoints(page) {
            var series = part(page, "splineChart").splineSeries;
            var result = [];
            for (var i = 0; i < series.count; i++)
                result.push([series.at(i).x, series.at(i).y]);
            return result;
        }

        // Per metric: the charts shown, their texts, bars, points, ranges and labels.
        function test_chartsByMetric_data() {
            return [
                { tag: "outgoing calls", key: "OutgoingCallMetric", bars: true, barsTitle: "Nombre d'appels",
                  set2: "Appels non répondus", connected: [2, 7, 4], unconnected: [1, 0, 1], barsMax: 7,
                  splineTitle: "Durée des appels", setLabel: "Durée", points: [1499, 3001, 956],
                  labels: ["03 s", "", "02 s", "01 s", "00 s"] },
                { tag: "incoming calls", key: "IncomingCallMetric", bars: true, barsTitle: "Nombre d'appels",
                  set2: "Appels manqués", connected: [1, 1, 0], unconnected: [0, 1, 0], barsMax: 2,
                  splineTitle: "Durée des appels", setLabel: "Durée", points: [60000, 62000, 0],
                  labels: ["01 min 02 s", "47 s", "31 s", "16 s", "00 s"] },
                { tag: "SMS", key: "SMSMetric", bars: false, splineTitle: "Nombre de SMS", setLabel: "SMS",
                  points: [2, 0, 3], labels: ["", 3, 2, 1, 0] },
                { tag: "data", key: "DataMetric", bars: false, splineTitle: "Volume total de données", setLabel: "Ko",
                  points: [1.5, 1000, 2500], labels: ["2.5 Mo", "1.88 Mo", "1.25 Mo", "625 Ko", "0 o"] }
            ];
        }
        function test_chartsByMetric(data) {
            mainWindow.storeFixture(mobileCsi, true);
            var page = openPage(mobileCsi, data.key);
            compare(mainWindow.metricsServer.requests.length, 0);
            compare([mainWindow.window.busyOpenings, mainWindow.window.busyClosings, mainWindow.window.busy], [1, 1, false]);
            var bars = part(page, "stackedBarChart");
            var spline = part(page, "splineChart");
            compare(bars.visible, data.bars);
            if (data.bars) {
                compare(bars.title, data.barsTitle);
                compare(bars.barSet1Label, "Appels répondus");
                compare(bars.barSet2Label, data.set2);
                compare(bars.xAxis.categories, ["2024-03-01", "2024-03-02", "2024-03-03"]);
                compare(bars.categoryLabels, ["01/03", "02/03", "03/03"]);
                compare(bars.barSet1.values, data.connected);
                compare(bars.barSet2.values, data.unconnected);
                compare(bars.yAxis.max, data.barsMax);
            }
            verify(spline.visible);
            compare(spline.title, data.splineTitle);
            compare(spline.setLabel, data.setLabel);
            compare(splinePoints(page), fixtureDays.map(function (day, i) {
                return [day, data.points[i]];
            }));
            var xAxis = spline.xAxis;
            compare([xAxis.min.getTime(), xAxis.max.getTime(), xAxis.tickCount],
                    [fixtureDays[0], fixtureDays[2], 3]);
            compare(spline.yAxis.max, Math.max.apply(null, data.points));
            compare(spline.labels, data.labels);
            compare(part(page, "metricsPeriodLabel").text, "Période du 01/03/2024 au 03/03/2024");
            var card = part(page, "metricsCard");
            compare(card.title, "Appels émis");
            verify(!part(card, "chartButton").visible);
            compare(card.Material.elevation, 0);
        }

        // Another metric name hides both charts and still shows the period.
        function test_unknownMetric() {
            mainWindow.storeFixture(mobileCsi, true);
            var page = openPage(mobileCsi, "CostMetric");
            verify(!part(page, "stackedBarChart").visible);
            verify(!part(page, "splineChart").visible);
            compare(part(page, "metricsPeriodLabel").text, "Période du 01/03/2024 au 03/03/2024");
        }

        // Nothing stored (a first visit offline) or a metric the line does
        // not have: empty charts, the busy popup closed.
        function test_emptyAnswers_data() {
            return [
                { tag: "nothing stored", csi: landlineCsi, store: false, key: "OutgoingCallMetric", bars: true },
                { tag: "no data metric", csi: landlineCsi, store: true, key: "DataMetric", bars: false }
            ];
        }
        function test_emptyAnswers(data) {
            if (data.store)
                mainWindow.storeFixture(data.csi, false);
            var page = openPage(data.csi, data.key);
            compare(mainWindow.metricsServer.requests.length, 0);
            verify(!mainWindow.window.busy);
            compare(part(page, "stackedBarChart").visible, data.bars);
            verify(part(page, "splineChart").visible);
            compare(splinePoints(page), []);
            compare(part(page, "splineChart").yAxis.max, 0.1);
        }

        // A line gone from the account opens no busy popup.
        function test_lineGone() {
            var page = openPage("0999999999", "SMSMetric");
            compare(mainWindow.window.busyOpenings, 0);
            compare(mainWindow.metricsServer.requests.length, 0);
        }

        // The formatters: durations rounded to whole seconds, sizes to whole
        // bytes, SMS counts up to the next whole number.
        function test_formatters_data() {
            return [
                { tag: "1,499 thousandths", fn: "formatMinutesSeries", val: 1499, text: "01 s" },
                { tag: "1,500 thousandths", fn: "formatMinutesSeries", val: 1500, text: "02 s" },
                { tag: "90.4 s", fn: "formatMinutesSeries", val: 90400, text: "01 min 30 s" },
                { tag: "1.5 kB", fn: "formatDataSeries", val: 1.5, text: "1.5 Ko" },
                { tag: "0.0004 kB", fn: "formatDataSeries", val: 0.0004, text: "0 o" },
                { tag: "2.1 SMS", fn: "formatSmsSeries", val: 2.1, text: 3 },
                { tag: "2 SMS", fn: "formatSmsSeries", val: 2, text: 2 }
            ];
        }
        function test_formatters(data) {
            compare(MetricsGraph[data.fn](data.val), data.text);
        }
    }
}
