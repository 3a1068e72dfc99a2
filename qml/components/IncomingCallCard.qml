import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Controls.Material 2.15
import QtQuick.Layouts 1.15
import "../singletons"
import "../styled_components"

// One ringing incoming call in the incoming-call popup: who calls, on which
// line, and a button that dismisses the card.
Pane {
    id: incomingCallCard

    property string callref: ""
    property string remoteName: ""
    property string remoteNumber: ""
    property string localNumber: ""

    objectName: "incomingCallCard"
    padding: Veldo.theme.genericMargin
    Material.elevation: 4
    Material.background: Veldo.theme.genericCardBackgroundColor

    RowLayout {
        id: cardRow
        objectName: "cardRow"
        anchors.fill: parent
        spacing: Veldo.theme.genericMargin

        ColumnLayout {
            id: callerColumn
            objectName: "callerColumn"
            spacing: 4
            Layout.fillWidth: true

            StyledLabel {
                id: titleText
                objectName: "titleText"
                text: qsTr("Appel entrant") + languageManager.emptyString
                font.pixelSize: 12
                Layout.fillWidth: true
            }
            StyledLabel {
                id: nameText
                objectName: "nameText"
                text: incomingCallCard.remoteName !== "" ? incomingCallCard.remoteName : incomingCallCard.remoteNumber
                textFormat: Text.PlainText
                font.pixelSize: 18
                font.weight: Font.Medium
                elide: Text.ElideRight
                Layout.fillWidth: true
            }
            StyledLabel {
                id: lineText
                objectName: "lineText"
                text: qsTr("sur %1").arg(incomingCallCard.localNumber) + languageManager.emptyString
                textFormat: Text.PlainText
                font.pixelSize: 12
                visible: incomingCallCard.localNumber !== ""
                Layout.fillWidth: true
            }
        }
        StyledImageButton {
            id: closeButton
            objectName: "closeButton"
            source: "qrc:/images/close.png"
            color: Veldo.theme.darkIconColor
            backgroundColor: "transparent"
            implicitWidth: 32
            implicitHeight: 32
            onClicked: Veldo.ignoreCall(incomingCallCard.callref)
            Layout.alignment: Qt.AlignTop
        }
    }
}
