import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Controls.Material 2.15
import QtQuick.Layouts 1.15
import "../styled_components"
import "../singletons"
import "../js/audio_playback.js" as AudioPlayback

// One audio file of a picker list: its radio button and name, which choose
// it, and its play/pause button, hidden on the row standing for "none".
Item {
    id: audioFileRow

    property string fileName: ""
    property bool selected: false
    property bool playable: true
    // "stop", "play" or "pause".
    property string playState: AudioPlayback.STOP
    property int sideMargin: 0
    readonly property var look: AudioPlayback.playButtonLook(playState, Veldo.theme)

    signal chooseRequested()
    signal playRequested()

    objectName: "audioFileRow"
    implicitHeight: rowLayout.implicitHeight

    RowLayout {
        id: rowLayout
        objectName: "rowLayout"
        spacing: 5
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: audioFileRow.sideMargin
        anchors.rightMargin: audioFileRow.sideMargin

        RadioButton {
            id: radioButton
            objectName: "radioButton"
            // The page's choice decides; a click only asks for it.
            checkable: false
            checked: audioFileRow.selected
            Material.accent: Veldo.theme.contactToolbarBackgroundColor
            onClicked: audioFileRow.chooseRequested()
        }
        StyledLabel {
            id: nameLabel
            objectName: "nameLabel"
            text: audioFileRow.fileName
            textFormat: Text.PlainText
            elide: Text.ElideRight
            color: audioFileRow.selected ? Veldo.theme.contactToolbarBackgroundColor : Veldo.theme.darkTextColor
            font.bold: audioFileRow.selected
            font.pixelSize: Veldo.theme.layoutFontPixelSize
            Layout.fillWidth: true

            MouseArea {
                id: nameArea
                objectName: "nameArea"
                anchors.fill: parent
                onClicked: audioFileRow.chooseRequested()
            }
        }
        StyledImageButton {
            id: playButton
            objectName: "playButton"
            padding: 8
            visible: audioFileRow.playable
            backgroundColor: Veldo.theme.buttonTransparentColor
            source: audioFileRow.look.image
            color: audioFileRow.look.color
            Layout.preferredWidth: Veldo.theme.genericImageButtonSize + 16
            Layout.preferredHeight: Veldo.theme.genericImageButtonSize + 16
            onClicked: audioFileRow.playRequested()
        }
    }
}
