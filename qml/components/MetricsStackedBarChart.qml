import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import QtCharts 2.15
import "../styled_components"
import "../singletons"
import "../js/metrics_charts.js" as MetricsCharts

// Two counts per date as stacked bars, the first below the second, with a
// row of thinned date labels under the bars, a two-line legend and a toggle
// that widens the chart to a fixed width per bar, scrolled sideways.
Item {
    id: chartItem

    property string title: ""
    property string barSet1Label: ""
    property string barSet2Label: ""
    property bool expandedWidth: false
    // Bars of the last setXDates: the width follows it.
    property int categoryCount: 0
    // The dates as the label row shows them, one per category.
    property var categoryLabels: []
    // The chart's own parts, which the chart library keeps out of the item tree.
    readonly property alias xAxis: xAxis
    readonly property alias yAxis: yAxis
    readonly property alias barSet1: barSet1
    readonly property alias barSet2: barSet2

    // The categories are the metric date strings themselves: formatted ones
    // repeat ("dd/MM" over more than a year) and the axis would merge them.
    function setXDates(dates, period) {
        var keys = Array.isArray(dates) ? dates.map(String) : [];
        xAxis.categories = keys;
        categoryLabels = MetricsCharts.categoryTexts(keys, period);
        categoryCount = keys.length;
    }
    // values1 below, values2 stacked on it.
    function setYValues(values1, values2) {
        var count = Array.isArray(values1) ? values1.length : 0;
        barSet1.values = MetricsCharts.barValues(values1, count);
        barSet2.values = MetricsCharts.barValues(values2, count);
        yAxis.min = 0;
        yAxis.max = MetricsCharts.stackedMaximum(values1, values2);
    }
    function getChartWidth() {
        return MetricsCharts.chartWidth(chartItem.width, expandedWidth, categoryCount,
                                        Veldo.theme.graphSeriesElementWidth);
    }
    function shouldDisplayLabel(index) {
        return MetricsCharts.shouldDisplayLabel(index, categoryCount, expandedWidth);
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
            contentWidth: chartView.width
            contentHeight: height
            flickableDirection: Flickable.HorizontalFlick
            boundsBehavior: Flickable.StopAtBounds
            Layout.fillWidth: true
            Layout.preferredHeight: chartView.height + xAxisLabelLayout.height

            ScrollIndicator.horizontal: ScrollIndicator {}

            ChartView {
                id: chartView
                objectName: "chartView"
                width: chartItem.getChartWidth()
                height: 200
                antialiasing: true
                legend.visible: false
                margins.left: 4
                margins.top: 4
                margins.right: 4
                margins.bottom: 4

                BarCategoryAxis {
                    id: xAxis
                    objectName: "xAxis"
                    labelsVisible: false
                    labelsAngle: 0
                    labelsFont.pixelSize: 10
                    labelsFont.family: getCustomFontName()
                }
                ValueAxis {
                    id: yAxis
                    objectName: "yAxis"
                    min: 0
                    max: 100
                    tickCount: 3
                    minorGridVisible: true
                    minorTickCount: 1
                    labelFormat: "%d"
                    labelsFont.pixelSize: 10
                    labelsFont.family: getCustomFontName()
                }
                StackedBarSeries {
                    id: stackedBarSeries
                    objectName: "stackedBarSeries"
                    axisX: xAxis
                    axisY: yAxis

                    BarSet {
                        id: barSet1
                        objectName: "barSet1"
                        label: chartItem.barSet1Label
                        color: Veldo.theme.chartSeriesColor1
                        borderColor: Veldo.theme.chartSeriesColor1
                    }
                    BarSet {
                        id: barSet2
                        objectName: "barSet2"
                        label: chartItem.barSet2Label
                        color: Veldo.theme.chartSeriesColor2
                        borderColor: Veldo.theme.chartSeriesColor2
                    }
                }
            }
            RowLayout {
                id: xAxisLabelLayout
                objectName: "xAxisLabelLayout"
                spacing: 0
                anchors.left: chartView.left
                anchors.leftMargin: 32
                anchors.right: chartView.right
                anchors.rightMargin: 16
                anchors.top: chartView.bottom
                anchors.topMargin: -16

                Repeater {
                    id: labelRepeater
                    objectName: "labelRepeater"
                    model: chartItem.categoryLabels

                    StyledLabel {
                        text: chartItem.shouldDisplayLabel(index) ? modelData : ""
                        textFormat: Text.PlainText
                        font.pixelSize: 10
                        horizontalAlignment: Text.AlignHCenter
                        Layout.preferredWidth: Math.floor(xAxisLabelLayout.width / labelRepeater.count)
                    }
                }
            }
        }
        RowLayout {
            id: legendLayout
            objectName: "legendLayout"
            Layout.fillWidth: true
            Layout.leftMargin: 16

            ColumnLayout {
                Layout.fillWidth: true

                RowLayout {
                    Layout.fillWidth: true

                    Rectangle {
                        color: Veldo.theme.chartSeriesColor1
                        Layout.preferredWidth: 16
                        Layout.preferredHeight: 8
                    }
                    StyledLabel {
                        objectName: "barSet1Legend"
                        text: chartItem.barSet1Label
                        textFormat: Text.PlainText
                        Layout.fillWidth: true
                    }
                }
                RowLayout {
                    Layout.fillWidth: true

                    Rectangle {
                        color: Veldo.theme.chartSeriesColor2
                        Layout.preferredWidth: 16
                        Layout.preferredHeight: 8
                    }
                    StyledLabel {
                        objectName: "barSet2Legend"
                        text: chartItem.barSet2Label
                        textFormat: Text.PlainText
                        Layout.fillWidth: true
                    }
                }
            }
            StyledImageButton {
                id: toggleButton
                objectName: "toggleButton"
                padding: 8
                color: Veldo.theme.darkImageButtonColor
                source: chartItem.expandedWidth ? "qrc:/images/fullscreen_exit.png" : "qrc:/images/fullscreen.png"
                visible: MetricsCharts.canWiden(chartItem.categoryCount, Veldo.theme.graphSeriesElementWidth,
                                                chartItem.width)
                Layout.preferredWidth: Veldo.theme.genericImageButtonSize + 2 * padding
                Layout.preferredHeight: Veldo.theme.genericImageButtonSize + 2 * padding
                onClicked: chartItem.expandedWidth = !chartItem.expandedWidth
            }
        }
    }
}
