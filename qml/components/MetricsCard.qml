import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Controls.Material 2.15
import QtQuick.Layouts 1.15
import "../styled_components"
import "../singletons"

// One metric of a line as a titled list of label/value rows. Raised, its
// chart button opens the metric's graph for the line and period of the page
// that holds it; flat, it is the summary above the graph.
Pane {
    id: metricsPane

    property alias title: titleLabel.text
    // Rows {label, value}, in order.
    property alias model: repeater.model
    // "OutgoingCallMetric", "IncomingCallMetric", "SMSMetric" or "DataMetric";
    // unset until the page has shown data.
    property var metricsKey
    property bool cardModeEnabled: true
    // The page whose line and dates the graph opens on: it offers
    // `serviceUid`, `dateStart` and `dateEnd`.
    property var holdingPage: null
    readonly property real outerMargin: cardModeEnabled ? 8 : 0

    function openGraph() {
        Veldo.mainWindow.stackView.push("qrc:/pages/MetricsGraphPage.qml", {
                                            "serviceUid": holdingPage.serviceUid,
                                            "dateStart": holdingPage.dateStart,
                                            "dateEnd": holdingPage.dateEnd,
                                            "metricsCardTitle": title,
                                            "metricsCardModel": model,
                                            "metricsKey": metricsKey
                                        });
    }

    objectName: "metricsPane"
    Material.elevation: cardModeEnabled ? 4 : 0
    Material.background: Veldo.theme.genericCardBackgroundColor
    padding: 16
    rightPadding: 0
    topPadding: cardModeEnabled ? 0 : 16
    contentHeight: mainLayout.height
    Layout.fillWidth: true
    Layout.margins: outerMargin
    Layout.leftMargin: (Veldo.mainWindow ? Veldo.mainWindow.safeMargins.left : 0) + outerMargin
    Layout.rightMargin: (Veldo.mainWindow ? Veldo.mainWindow.safeMargins.right : 0) + outerMargin

    ColumnLayout {
        id: mainLayout
        objectName: "mainLayout"
        spacing: 8
        anchors.left: parent.left
        anchors.right: parent.right

        SafeRowLayout {
            id: titleRow
            objectName: "titleRow"
            Layout.fillWidth: true

            StyledLabel {
                id: titleLabel
                objectName: "titleLabel"
                font.weight: Font.Bold
                font.pixelSize: 16
                wrapMode: Text.Wrap
                textFormat: Text.PlainText
                verticalAlignment: Text.AlignVCenter
                Layout.fillWidth: true
                Layout.preferredHeight: Veldo.theme.genericImageButtonSize + topPadding + bottomPadding
            }
            StyledImageButton {
                id: chartButton
                objectName: "chartButton"
                source: "qrc:/images/assessment.png"
                color: "grey"
                padding: 8
                visible: metricsPane.cardModeEnabled
                // Only a card showing data has a period to chart.
                enabled: metricsPane.metricsKey !== undefined && metricsPane.holdingPage !== null
                Layout.preferredWidth: Veldo.theme.genericImageButtonSize + 2 * padding
                Layout.preferredHeight: Veldo.theme.genericImageButtonSize + 2 * padding
                Layout.rightMargin: 8
                onClicked: metricsPane.openGraph()
            }
        }
        Repeater {
            id: repeater
            objectName: "repeater"

            RowLayout {
                objectName: "row_" + index
                Layout.fillWidth: true
                Layout.rightMargin: 16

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
                    font.weight: Font.Bold
                    color: Veldo.theme.metricsCardValueTextColor
                }
            }
        }
    }
}
