import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Controls.Material 2.15
import QtQuick.Layouts 1.15
import "../styled_components"
import "../singletons"

// Chooses the voicemail mode of a settings row: recording answering machine
// (selection 1) or answering only (selection 0). The page hands in its texts.
Popup {
    id: modeDialog

    // The row being edited (its selection tells which button is checked).
    property Item currentRow: null
    property string titleText: ""
    property string explanationText: ""
    property string recordingText: ""
    property string answeringText: ""

    // selection 1 or 0, and the text of the button pressed.
    signal modeChosen(int selection, string text)

    objectName: "modeDialog"
    modal: true
    padding: Veldo.theme.genericMargin
    width: parent ? parent.width * 0.7 : 0
    x: parent ? (parent.width - width) / 2 : 0
    y: parent ? (parent.height - height) / 2 : 0
    background: Rectangle {
        color: Veldo.theme.genericCardBackgroundColor
        radius: 5
    }

    ColumnLayout {
        id: dialogLayout
        objectName: "dialogLayout"
        anchors.left: parent.left
        anchors.right: parent.right
        spacing: 20

        StyledLabel {
            id: titleLabel
            objectName: "titleLabel"
            text: modeDialog.titleText
            font.bold: true
            font.pixelSize: Veldo.theme.layoutFontPixelSize
            wrapMode: Text.Wrap
            Layout.fillWidth: true
        }
        ColumnLayout {
            id: bodyLayout
            objectName: "bodyLayout"
            spacing: 10
            Layout.fillWidth: true

            StyledLabel {
                id: explanationLabel
                objectName: "explanationLabel"
                text: modeDialog.explanationText
                color: Veldo.theme.dialerAlternativeColor
                wrapMode: Text.WordWrap
                Layout.fillWidth: true
            }
            ColumnLayout {
                id: buttonsLayout
                objectName: "buttonsLayout"
                spacing: 6
                Layout.fillWidth: true

                Repeater {
                    id: modeRepeater
                    objectName: "modeRepeater"
                    model: [{
                            "selection": 1,
                            "text": modeDialog.recordingText
                        }, {
                            "selection": 0,
                            "text": modeDialog.answeringText
                        }]
                    delegate: RadioButton {
                        readonly property bool current: modeDialog.currentRow !== null
                                                        && modeDialog.currentRow.selection === modelData.selection
                        objectName: "modeButton" + modelData.selection
                        text: modelData.text
                        checkable: false
                        checked: current
                        font.family: getCustomFontName()
                        font.bold: current
                        Material.accent: Veldo.theme.contactToolbarBackgroundColor
                        Material.foreground: current ? Veldo.theme.contactToolbarBackgroundColor : Veldo.theme.darkTextColor
                        Layout.fillWidth: true
                        onClicked: modeDialog.modeChosen(modelData.selection, modelData.text)
                    }
                }
            }
        }
    }
}
