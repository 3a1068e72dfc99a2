import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Controls.Material 2.15
import QtQuick.Layouts 1.15
import "../styled_components"
import "../singletons"

// The content of a dialog that picks an audio file to send. It holds no logic:
// the hosting dialog provides `fileDialog` and `dialog` in its scope, writes
// the chosen name into `music` and does the sending.
ColumnLayout {
    id: grid

    property alias music: music
    property alias annuler: annuler
    property alias envoyer: envoyer

    objectName: "grid"
    spacing: 0

    StyledLabel {
        id: headingLabel
        objectName: "headingLabel"
        text: qsTr("Fichier à télécharger :")
        font.bold: true
        font.pixelSize: Veldo.theme.layoutFontPixelSize
        Layout.alignment: Qt.AlignLeft | Qt.AlignBaseline
    }
    Rectangle {
        id: noticeBox
        objectName: "noticeBox"
        radius: 4
        color: Veldo.theme.contactToolbarBackgroundColor
        implicitHeight: noticeRow.implicitHeight + 2 * Veldo.theme.genericMargin
        Layout.fillWidth: true

        RowLayout {
            id: noticeRow
            objectName: "noticeRow"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            spacing: Veldo.theme.genericMargin

            ColoredImage {
                id: noticeIcon
                objectName: "noticeIcon"
                source: "qrc:/images/lightbulb_outline.png"
                fillMode: Image.Pad
                Layout.preferredWidth: Veldo.theme.genericIconSize
                Layout.preferredHeight: Veldo.theme.genericIconSize
                Layout.leftMargin: Veldo.theme.genericMargin
            }
            StyledLabel {
                id: noticeLabel
                objectName: "noticeLabel"
                // A key: its lines exist in the translation catalogues only.
                text: qsTr("Formats audio acceptés[...]")
                color: "white"
                wrapMode: Text.Wrap
                font.pixelSize: Veldo.theme.contactFieldFontPixelSize
                Layout.fillWidth: true
                Layout.rightMargin: Veldo.theme.genericMargin
            }
        }
    }
    Pane {
        id: browsePane
        objectName: "browsePane"
        Material.elevation: 4
        Material.background: Veldo.theme.genericCardBackgroundColor
        Layout.fillWidth: true

        RowLayout {
            id: browseRow
            objectName: "browseRow"
            anchors.left: parent.left
            anchors.right: parent.right

            StyledLabel {
                id: browseLabel
                objectName: "browseLabel"
                text: qsTr("Parcourir...")
                font.pixelSize: Veldo.theme.layoutFontPixelSize
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignLeft | Qt.AlignBaseline
            }
            StyledImageButton {
                id: attachButton
                objectName: "attachButton"
                source: "qrc:/images/attach_file.png"
                color: Veldo.theme.lightIconColor
                Layout.preferredWidth: Veldo.theme.genericIconSize
                Layout.preferredHeight: Veldo.theme.genericIconSize
                Layout.margins: 4
                onClicked: fileDialog.open()
            }
        }
    }
    StyledLabel {
        id: fileNameLabel
        objectName: "fileNameLabel"
        text: qsTr("Nom du fichier")
        font.pixelSize: Veldo.theme.layoutFontPixelSize
        Layout.topMargin: 8
        Layout.fillWidth: true
        Layout.alignment: Qt.AlignLeft | Qt.AlignBaseline
    }
    StyledTextField {
        id: music
        objectName: "music"
        readOnly: true
        activeFocusOnPress: false
        activeFocusOnTab: false
        Layout.fillWidth: true
        Layout.alignment: Qt.AlignLeft | Qt.AlignBaseline
    }
    RowLayout {
        id: buttonRow
        objectName: "buttonRow"
        spacing: 8
        Layout.alignment: Qt.AlignRight

        StyledButton {
            id: annuler
            objectName: "annuler"
            text: qsTr("ANNULER")
            Material.foreground: Veldo.theme.dialogButtonForegroundColor
            Material.background: Veldo.theme.dialogButtonBackgroundColor
            onClicked: dialog.close()
        }
        StyledButton {
            id: envoyer
            objectName: "envoyer"
            text: qsTr("envoyer")
            Material.foreground: Veldo.theme.okDialogButtonForegroundColor
            Material.background: Veldo.theme.okDialogButtonBackgroundColor
            onClicked: dialog.accepted(music.text)
        }
    }
}
