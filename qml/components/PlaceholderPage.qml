import QtQuick 2.15
import QtQuick.Controls 2.15
import "../styled_components"

// Stands for a page that is not built yet: it shows its name and offers the
// page contract, so that the window and its navigation can reach it.
Page {
    id: placeholderPage

    property string name: ""
    property string serviceUid: ""

    function onCustomAction(actionName, params) {
    }

    objectName: "placeholderPage"

    StyledLabel {
        id: nameLabel
        objectName: "nameLabel"
        anchors.centerIn: parent
        text: placeholderPage.name
        textFormat: Text.PlainText
        font.pixelSize: 20
    }
}
