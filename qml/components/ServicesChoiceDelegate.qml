import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import "../styled_components"
import "../singletons"

// One line of the line chooser: the line's disc and number, an arrow; the
// page handles the click.
StyledButton {
    id: button

    // The row, giving the line's `uid` and `formattedCsi` (the chooser passes
    // its `model`, as the dashboard does for its cards).
    property var modelData
    readonly property var serviceInfo: modelData && modelData.uid !== undefined ? Veldo.getServiceInfo(modelData.uid) : ({})

    objectName: "button"
    padding: 0
    topInset: 0
    bottomInset: 0

    contentItem: ColumnLayout {
        spacing: 0

        Item {
            id: rowArea
            objectName: "rowArea"
            Layout.fillWidth: true
            Layout.preferredHeight: serviceLayout.height + 2 * Veldo.theme.genericMargin

            RowLayout {
                id: serviceLayout
                objectName: "serviceLayout"
                spacing: Veldo.theme.genericMargin
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                anchors.leftMargin: Veldo.theme.genericMargin
                anchors.rightMargin: Veldo.theme.genericMargin

                Rectangle {
                    id: phoneIconRectangle
                    objectName: "phoneIconRectangle"
                    color: button.serviceInfo.color || "transparent"
                    radius: width / 2
                    Layout.preferredWidth: 28
                    Layout.preferredHeight: 28

                    ColoredImage {
                        id: phoneIcon
                        objectName: "phoneIcon"
                        anchors.fill: parent
                        anchors.margins: 4
                        anchors.centerIn: parent
                        color: "#ffffff"
                        source: button.serviceInfo.image || ""
                        fillMode: Image.PreserveAspectFit
                    }
                }
                StyledLabel {
                    id: serviceCsiLabel
                    objectName: "serviceCsiLabel"
                    text: button.modelData ? button.modelData.formattedCsi : ""
                    textFormat: Text.PlainText
                    font.pixelSize: 16
                    Layout.fillWidth: true
                }
                ColoredImage {
                    id: arrowImage
                    objectName: "arrowImage"
                    source: "qrc:/images/keyboard_arrow_right.png"
                    color: Veldo.theme.greyTextColor
                    fillMode: Image.PreserveAspectFit
                    Layout.preferredWidth: 24
                    Layout.preferredHeight: 24
                }
            }
        }
        Rectangle {
            id: separator
            objectName: "separator"
            color: Veldo.theme.greyTextColor
            Layout.fillWidth: true
            Layout.preferredHeight: 1
        }
    }
    background: Rectangle {
        color: button.pressed ? "#dddddd" : "#ffffff"
    }
}
