import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Controls.Material 2.15
import QtQuick.Layouts 1.15
import QtCharts 2.15
import "../styled_components"
import "../singletons"
import "../js/usage_stats.js" as UsageStats

// One usage counter of a line: its name, when it was counted, what remains
// of the total, the last usage and the renewal date, and a ring of what
// remains against what was used with the remaining share in its centre.
Pane {
    id: usageStatsCard

    // The UsageStatistics record; a new record means a new card.
    property var modelData
    readonly property var ringValues: UsageStats.ring(modelData.remaining, modelData.total)
    // The ring's slices, which the chart library keeps out of the item tree.
    readonly property alias remainingSlice: remainingSlice
    readonly property alias usedSlice: usedSlice

    function getDescriptionFromId() {
        return UsageStats.titleOf(modelData);
    }
    function formatValue(value, unit) {
        return UsageStats.formatValue(value, unit);
    }

    objectName: "usageStatsCard"
    Material.elevation: 4
    Material.background: Veldo.theme.genericCardBackgroundColor
    padding: 16
    contentHeight: mainLayout.height
    Layout.fillWidth: true
    Layout.margins: 8
    Layout.leftMargin: Veldo.mainWindow ? Veldo.mainWindow.safeMargins.left : 0
    Layout.rightMargin: Veldo.mainWindow ? Veldo.mainWindow.safeMargins.right : 0

    Component.onCompleted: repeater.model = UsageStats.rows(modelData)

    ColumnLayout {
        id: mainLayout
        objectName: "mainLayout"
        spacing: 0
        anchors.left: parent.left
        anchors.right: parent.right

        StyledLabel {
            id: titleLabel
            objectName: "titleLabel"
            text: usageStatsCard.getDescriptionFromId()
            textFormat: Text.PlainText
            font.weight: Font.Bold
            font.pixelSize: 16
            wrapMode: Text.Wrap
            Layout.fillWidth: true
        }
        StyledLabel {
            id: updateLabel
            objectName: "updateLabel"
            text: UsageStats.updateText(usageStatsCard.modelData)
            textFormat: Text.PlainText
            font.weight: Font.Bold
            wrapMode: Text.Wrap
            Layout.fillWidth: true
        }
        RowLayout {
            id: contentRow
            objectName: "contentRow"
            Layout.fillWidth: true
            Layout.topMargin: 16

            ColumnLayout {
                id: repeaterLayout
                objectName: "repeaterLayout"
                Layout.preferredWidth: mainLayout.width / 2
                Layout.alignment: Qt.AlignTop

                Repeater {
                    id: repeater
                    objectName: "repeater"

                    ColumnLayout {
                        objectName: "row_" + index
                        spacing: 0
                        Layout.fillWidth: true

                        StyledLabel {
                            objectName: "rowLabel"
                            text: modelData.label
                            textFormat: Text.PlainText
                            wrapMode: Text.Wrap
                            Layout.fillWidth: true
                        }
                        StyledLabel {
                            objectName: "rowValue"
                            text: modelData.value
                            textFormat: Text.PlainText
                            wrapMode: Text.Wrap
                            font.weight: Font.Bold
                            color: Veldo.theme.chartSeriesColor1
                            Layout.fillWidth: true
                        }
                    }
                }
            }
            Item {
                Layout.fillWidth: true
            }
            // The chart's own outer border is cut off by the clip.
            Rectangle {
                id: ringClip
                objectName: "ringClip"
                clip: true
                color: "transparent"
                Layout.preferredWidth: mainLayout.width / 3
                Layout.preferredHeight: mainLayout.width / 3

                ChartView {
                    id: ringChart
                    objectName: "ringChart"
                    width: ringClip.width + 16
                    height: ringClip.height + 16
                    anchors.centerIn: parent
                    antialiasing: true
                    legend.visible: false
                    margins.left: 0
                    margins.top: 0
                    margins.right: 0
                    margins.bottom: 0
                    backgroundColor: "transparent"

                    PieSeries {
                        id: pieSeries
                        objectName: "pieSeries"
                        size: 1.0
                        holeSize: 0.75

                        PieSlice {
                            id: remainingSlice
                            objectName: "remainingSlice"
                            label: qsTr("Restant")
                            labelVisible: false
                            value: usageStatsCard.ringValues.remaining
                            color: Veldo.theme.chartSeriesColor1
                            borderColor: Veldo.theme.chartSeriesColor1
                        }
                        PieSlice {
                            id: usedSlice
                            objectName: "usedSlice"
                            label: qsTr("Consommé")
                            labelVisible: false
                            value: usageStatsCard.ringValues.used
                            color: Veldo.theme.chartSeriesColor2
                            borderColor: Veldo.theme.chartSeriesColor2
                        }
                    }
                }
                StyledLabel {
                    id: percentLabel
                    objectName: "percentLabel"
                    anchors.centerIn: parent
                    text: usageStatsCard.ringValues.text
                    textFormat: Text.PlainText
                    font.pixelSize: 18
                    color: Veldo.theme.chartSeriesColor1
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }
            }
        }
    }
}
