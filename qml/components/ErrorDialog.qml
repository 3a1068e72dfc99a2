import QtQuick 2.15
import QtQuick.Controls 2.15
import "../styled_components"

// The window's modal error message, one at a time.
StyledDialog {
    id: errorDialog

    property alias text: caption.text

    objectName: "errorDialog"
    title: qsTr("Erreur") + languageManager.emptyString
    standardButtons: Dialog.Ok

    StyledLabel {
        id: caption
        objectName: "caption"
        anchors.left: parent.left
        anchors.right: parent.right
        text: qsTr("Erreur") + languageManager.emptyString
        textFormat: Text.PlainText
        wrapMode: Text.WordWrap
    }
}
