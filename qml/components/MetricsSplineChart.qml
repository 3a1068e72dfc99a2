import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import QtCharts 2.15
import "../styled_components"
import "../singletons"
import "../js/metrics_charts.js" as MetricsCharts

// A dated series drawn as a line over a date axis, with a column of value
// labels of its own (formatted by the caller), a legend line and a toggle
// that widens the chart to a fixed width per point, scrolled sideways.
Item {
    id: chartItem

    property string title: ""
    property string setLabel: ""
    property bool expandedWidth: false
    // Points of the last setXYValues: the widths and the tick count follow it.
    property int pointCount: 0
    readonly property alias labels: labelRepeater.model
    // The chart's own parts, which the chart library keeps out of the item tree.
    readonly property alias xAxis: xAxis
    readonly property alias yAxis: yAxis
    readonly property alias splineSeries: splineSeries

    // Replaces the whole content. xValues: metric date strings in the
    // period's format; yValues: one number per date; yLabelCallback: a
    // number's label text; period: "daily" (default), "monthly" or "annual".
    function setXYValues(xValues, yValues, yLabelCallback, period) {
        var callback = yLabelCallback ? yLabelCallback : defaultYLabelCallback;
        var granularity = period ? period : "daily";
        xAxis.format = MetricsCharts.xAxisFormat(granularity, xAxis.format);
        var data = MetricsCharts.splineData(xValues, yValues, granularity);
        splineSeries.clear();
        data.points.forEach(function (point) {
            splineSeries.append(point.x, point.y);
        });
        pointCount = data.points.length;
        // Without points there is no date to span: the axis keeps its range.
        if (data.min !== null) {
            xAxis.min = data.min;
            xAxis.max = data.max;
        }
        yAxis.min = 0;
        yAxis.max = data.maximum;
        labelRepeater.model = MetricsCharts.yLabels(data.maximum, yAxis.tickCount, callback);
    }
    function defaultYLabelCallback(val) {
        return MetricsCharts.defaultYLabel(val);
    }
    function getChartWidth() {
        var available = chartFlickable.width - yAxisLabelLayout.width - yAxisLabelLayout.Layout.leftMargin
                - yAxisLabelLayout.Layout.rightMargin;
        return MetricsCharts.chartWidth(available, expandedWidth, pointCount, Veldo.theme.graphSeriesElementWidth);
    }
    function getTickCount() {
        return MetricsCharts.tickCount(pointCount, expandedWidth);
    }

    objectName: "chartItem"
    Layout.fillWidth: true
    Layout.preferredHeight: columnLayout.height
    implicitHeight: columnLayout.height

    SafeColumnLayout {
        id: columnLayout
        objectName: "columnLayout"
        spacing: 0
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.right: parent.right

        StyledLabel {
            id: titleLabel
            objectName: "titleLabel"
            text: chartItem.title
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            Layout.fillWidth: true
            Layout.margins: 16
            Layout.bottomMargin: 0
        }
        Flickable {
            id: chartFlickable
            objectName: "chartFlickable"
            clip: true
            contentWidth: chartViewLayout.width
            contentHeight: chartViewLayout.height
            flickableDirection: Flickable.HorizontalFlick
            boundsBehavior: Flickable.StopAtBounds
            Layout.fillWidth: true
            Layout.preferredHeight: chartView.height

            ScrollIndicator.horizontal: ScrollIndicator {}

            RowLayout {
                id: chartViewLayout
                objectName: "chartViewLayout"
                spacing: 0
                height: chartView.height

                ColumnLayout {
                    id: yAxisLabelLayout
                    objectName: "yAxisLabelLayout"
                    spacing: 0
                    Layout.topMargin: 16
                    Layout.bottomMargin: 24
                    Layout.leftMargin: 16
                    Layout.rightMargin: 0
                    Layout.fillHeight: true

                    Repeater {
                        id: labelRepeater
                        objectName: "labelRepeater"
                        model: []

                        StyledLabel {
                            readonly property bool last: index === labelRepeater.count - 1

                            text: modelData
                            textFormat: Text.PlainText
                            font.pixelSize: 10
                            verticalAlignment: last ? Text.AlignBottom : Text.AlignTop
                            Layout.fillHeight: !last
                            Layout.alignment: last ? Qt.AlignBottom : Qt.AlignTop
                        }
                    }
                }
                ChartView {
                    id: chartView
                    objectName: "chartView"
                    antialiasing: true
                    legend.visible: false
                    margins.left: 0
                    margins.top: 4
                    margins.right: 4
                    margins.bottom: 4
                    Layout.preferredHeight: 200
                    Layout.preferredWidth: chartItem.getChartWidth()

                    DateTimeAxis {
                        id: xAxis
                        objectName: "xAxis"
                        format: "dd/MM"
                        tickCount: chartItem.getTickCount()
                        labelsFont.pixelSize: 10
                        labelsFont.family: getCustomFontName()
                    }
                    ValueAxis {
                        id: yAxis
                        objectName: "yAxis"
                        min: 0
                        max: 100
                        tickCount: 5
                        minorGridVisible: true
                        minorTickCount: 1
                        labelsVisible: false
                        labelsFont.pixelSize: 10
                        labelsFont.family: getCustomFontName()
                    }
                    LineSeries {
                        id: splineSeries
                        objectName: "splineSeries"
                        axisX: xAxis
                        axisY: yAxis
                        color: Veldo.theme.chartSeriesColor1
                        pointsVisible: true
                    }
                }
            }
        }
        RowLayout {
            id: legendLayout
            objectName: "legendLayout"
            Layout.fillWidth: true
            Layout.leftMargin: 16

            Rectangle {
                objectName: "legendColor"
                color: Veldo.theme.chartSeriesColor1
                Layout.preferredWidth: 16
                Layout.preferredHeight: 8
            }
            StyledLabel {
                id: legendLabel
                objectName: "legendLabel"
                text: chartItem.setLabel
                textFormat: Text.PlainText
                Layout.fillWidth: true
            }
            StyledImageButton {
                id: toggleButton
                objectName: "toggleButton"
                padding: 8
                color: Veldo.theme.darkImageButtonColor
                source: chartItem.expandedWidth ? "qrc:/images/fullscreen_exit.png" : "qrc:/images/fullscreen.png"
                visible: MetricsCharts.canWiden(chartItem.pointCount, Veldo.theme.graphSeriesElementWidth, chartItem.width)
                Layout.preferredWidth: Veldo.theme.genericImageButtonSize + 2 * padding
                Layout.preferredHeight: Veldo.theme.genericImageButtonSize + 2 * padding
                onClicked: chartItem.expandedWidth = !chartItem.expandedWidth
            }
        }
    }
}
