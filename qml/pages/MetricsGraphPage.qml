import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import "../components"
import "../styled_components"
import "../singletons"
import "../js/activity_metrics.js" as ActivityMetrics
import "../js/metrics_graph.js" as MetricsGraph

// One metric of a line, drawn over the period the metrics page shows: the
// card that opened it as a flat summary, then the bars of answered and
// unanswered calls and the curve of the metric. It reads only what the
// metrics page stored, so it shows the same data offline.
Page {
    id: page

    property string name: "Service Metrics Graph"
    property string toolbarTitle: qsTr("Indicateurs d'activité")
    property int toolbarMode: Veldo.toolbarMode.BACK
    property string backgroundColor: Veldo.theme.genericCardBackgroundColor
    property string serviceUid: ""
    property var dateStart
    property var dateEnd
    property var metricsCardTitle
    property var metricsCardModel
    property var metricsKey

    function onCustomAction(actionName, params) {
        if (actionName === "stackChanged")
            refreshPage();
    }
    function refreshPage() {
        if (parent && parent.floatingActionButton)
            parent.floatingActionButton.visible = false;
        refreshModel();
    }
    // From the stored metrics only, behind the busy popup: the page never asks
    // the web service, so it shows the same data offline.
    function refreshModel() {
        if (serviceUid === "")
            return;
        var service = Veldo.services.get(serviceUid);
        if (service === undefined || service === null)
            return;
        servicePane.updatePane(serviceUid);
        Veldo.mainWindow.showBusyDialog();
        Veldo.getServiceMetrics(service.csi, {
                                    "dateStart": page.dateStart,
                                    "dateEnd": page.dateEnd
                                }, function (err, serviceMetrics) {
                                    if (!err)
                                        showMetrics(serviceMetrics);
                                    Veldo.mainWindow.hideBusyDialog();
                                }, page, Veldo.refreshModeEnum.CACHE);
    }
    // A null record (nothing stored) or a metric without a series draws empty charts.
    function showMetrics(serviceMetrics) {
        stackedBarChart.visible = false;
        splineChart.visible = false;
        var setup = MetricsGraph.chartSetup(metricsKey);
        var period = MetricsGraph.periodOf(serviceMetrics, metricsKey);
        if (setup.bars !== null) {
            var connected = ActivityMetrics.seriesOf(serviceMetrics, metricsKey, "totalConnectedCalls");
            var unconnected = ActivityMetrics.seriesOf(serviceMetrics, metricsKey, "totalUnconnectedCalls");
            stackedBarChart.visible = true;
            stackedBarChart.title = setup.bars.title;
            stackedBarChart.barSet1Label = setup.bars.barSet1Label;
            stackedBarChart.barSet2Label = setup.bars.barSet2Label;
            stackedBarChart.setXDates(connected.keys, period);
            stackedBarChart.setYValues(connected.values, unconnected.values);
        }
        if (setup.spline !== null) {
            var series = ActivityMetrics.seriesOf(serviceMetrics, metricsKey, setup.spline.series);
            splineChart.visible = true;
            splineChart.title = setup.spline.title;
            splineChart.setLabel = setup.spline.setLabel;
            splineChart.setXYValues(series.keys, series.values, setup.spline.formatter, period);
        }
        metricsPeriodLabel.updateText(serviceMetrics);
    }
    function formatMinutesSeries(val) {
        return MetricsGraph.formatMinutesSeries(val);
    }
    function formatDataSeries(val) {
        return MetricsGraph.formatDataSeries(val);
    }
    function formatSmsSeries(val) {
        return MetricsGraph.formatSmsSeries(val);
    }

    objectName: "page"
    padding: 0

    Component.onDestruction: Veldo.notifyContextDestruction(page)

    Flickable {
        id: flickable
        objectName: "flickable"
        anchors.fill: parent
        contentHeight: mainPane.height
        boundsBehavior: Flickable.StopAtBounds

        ScrollIndicator.vertical: ScrollIndicator {}

        Pane {
            id: mainPane
            objectName: "mainPane"
            padding: 0
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            contentHeight: serviceLayout.height + 16

            ColumnLayout {
                id: serviceLayout
                objectName: "serviceLayout"
                spacing: 0
                anchors.left: parent.left
                anchors.right: parent.right

                ServicePane {
                    id: servicePane
                    Layout.fillWidth: true
                }
                MetricsPeriodLabel {
                    id: metricsPeriodLabel
                }
                Rectangle {
                    objectName: "separator"
                    color: Veldo.theme.separatorRectangleBackgroundColor
                    Layout.fillWidth: true
                    Layout.preferredHeight: 1
                }
                MetricsCard {
                    id: metricsCard
                    objectName: "metricsCard"
                    title: page.metricsCardTitle !== undefined ? page.metricsCardTitle : ""
                    model: page.metricsCardModel
                    cardModeEnabled: false
                }
                Rectangle {
                    objectName: "separator2"
                    color: Veldo.theme.separatorRectangleBackgroundColor
                    Layout.fillWidth: true
                    Layout.preferredHeight: 1
                }
                MetricsStackedBarChart {
                    id: stackedBarChart
                    objectName: "stackedBarChart"
                }
                MetricsSplineChart {
                    id: splineChart
                    objectName: "splineChart"
                }
            }
        }
    }
}
