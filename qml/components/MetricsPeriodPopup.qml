import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import "../styled_components"
import "../js/activity_metrics.js" as ActivityMetrics

// The short list of periods of the metrics page, as wide as its widest entry
// and at least 128 pixels. A click closes nothing by itself: the page does.
Popup {
    id: periodPopup

    signal chosen(string key)

    objectName: "periodPopup"
    padding: 0
    contentWidth: datePickerLayout.width
    contentHeight: datePickerLayout.implicitHeight

    ColumnLayout {
        id: datePickerLayout
        objectName: "datePickerLayout"
        spacing: 0
        width: 128

        Repeater {
            id: choiceRepeater
            objectName: "choiceRepeater"
            model: ActivityMetrics.periodChoices()

            Item {
                objectName: "choice_" + modelData.key
                Layout.preferredWidth: datePickerLayout.width
                Layout.preferredHeight: choiceLabel.height

                Rectangle {
                    anchors.fill: parent
                    color: choiceArea.pressed ? "#DDDDDD" : choiceArea.containsMouse ? "#CCCCCC" : "#FAFAFA"
                }
                MouseArea {
                    id: choiceArea
                    objectName: "choiceArea"
                    anchors.fill: parent
                    hoverEnabled: true
                    onClicked: periodPopup.chosen(modelData.key)
                }
                StyledLabel {
                    id: choiceLabel
                    objectName: "choiceLabel"
                    padding: 12
                    text: modelData.label
                    textFormat: Text.PlainText
                    color: choiceArea.pressed ? "#FAFAFA" : "#dd000000"

                    Component.onCompleted: datePickerLayout.width = Math.max(datePickerLayout.width, width)
                }
            }
        }
    }
}
