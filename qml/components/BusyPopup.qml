import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Controls.Material 2.15
import QtQuick.Layouts 1.15
import "../styled_components"

// The modal "please wait" of the window. Only the window's hideBusyDialog()
// closes it: neither Escape nor a click outside.
Popup {
    id: busyDialog

    property alias text: textLabel.text
    // The area it is centred in: the window's width, the height between
    // the header and the tab bar.
    property int availableAreaWidth: 0
    property int availableAreaHeight: 0

    objectName: "busyDialog"
    modal: true
    closePolicy: Popup.NoAutoClose
    x: (availableAreaWidth - width) / 2
    y: (availableAreaHeight - height) / 2
    Material.background: "white"

    ColumnLayout {
        id: busyLayout
        objectName: "busyLayout"
        anchors.fill: parent

        StyledLabel {
            id: textLabel
            objectName: "textLabel"
            visible: text !== ""
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            Layout.fillWidth: true
        }
        BusyIndicator {
            id: busyIndicator
            objectName: "busyIndicator"
            Layout.preferredWidth: 64
            Layout.preferredHeight: 64
            Layout.alignment: Qt.AlignHCenter
        }
    }
}
