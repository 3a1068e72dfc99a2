import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Controls.Material 2.15
import QtQuick.Layouts 1.15
import "../styled_components"
import "../singletons"

// The other lines of the account that a save can also go to, folded at
// first, each with its tick, and the save button. The page hands in its texts.
ColumnLayout {
    id: otherLinesSection

    // Entries {serviceFormName, serviceName}.
    property alias model: linesRepeater.model
    // The ticked line uids.
    property var selectedUids: []
    property string headerText: ""
    property string saveText: ""
    property bool saveEnabled: true
    property alias list: linesColumn
    property alias saveButton: saveButton

    signal toggleRequested()
    signal lineTicked(string uid, bool ticked)
    signal saveRequested()

    objectName: "otherLinesSection"
    spacing: 10

    RowLayout {
        id: headerRow
        objectName: "headerRow"
        Layout.fillWidth: true
        Layout.margins: 8

        StyledLabel {
            id: headerLabel
            objectName: "headerLabel"
            text: otherLinesSection.headerText
            font.pixelSize: Veldo.theme.layoutFontPixelSize
            wrapMode: Text.Wrap
            Layout.fillWidth: true

            MouseArea {
                id: headerArea
                objectName: "headerArea"
                anchors.fill: parent
                onClicked: otherLinesSection.toggleRequested()
            }
        }
        StyledImageButton {
            id: arrowButton
            objectName: "arrowButton"
            source: linesColumn.visible ? "qrc:/images/arrow_up.png" : "qrc:/images/arrow_down.png"
            color: Veldo.theme.lightIconColor
            backgroundColor: Veldo.theme.buttonTransparentColor
            Layout.preferredWidth: Veldo.theme.genericIconSize
            Layout.preferredHeight: Veldo.theme.genericIconSize
            Layout.rightMargin: 11
            onClicked: otherLinesSection.toggleRequested()
        }
    }
    Rectangle {
        id: headerSeparator
        objectName: "headerSeparator"
        color: "#dddddd"
        Layout.preferredHeight: 1
        Layout.fillWidth: true
    }
    ColumnLayout {
        id: linesColumn
        objectName: "linesColumn"
        visible: false
        spacing: 8
        Layout.fillWidth: true

        Repeater {
            id: linesRepeater
            objectName: "linesRepeater"
            delegate: ColumnLayout {
                id: lineEntry
                objectName: "lineEntry"
                spacing: 8
                Layout.fillWidth: true

                RowLayout {
                    id: lineRow
                    objectName: "lineRow"
                    spacing: 5
                    Layout.fillWidth: true

                    CheckBox {
                        id: lineCheckBox
                        objectName: "lineCheckBox"
                        checked: otherLinesSection.selectedUids.indexOf(model.serviceName) !== -1
                        Material.accent: Veldo.theme.contactToolbarBackgroundColor
                        onClicked: otherLinesSection.lineTicked(model.serviceName, checked)
                    }
                    StyledLabel {
                        id: lineLabel
                        objectName: "lineLabel"
                        text: model.serviceFormName
                        color: Veldo.theme.darkTextColor
                        font.pixelSize: Veldo.theme.layoutFontPixelSize
                        Layout.fillWidth: true
                    }
                }
                Rectangle {
                    id: lineSeparator
                    objectName: "lineSeparator"
                    color: "#dddddd"
                    Layout.preferredHeight: 1
                    Layout.fillWidth: true
                }
            }
        }
    }
    StyledButton {
        id: saveButton
        objectName: "saveButton"
        text: otherLinesSection.saveText
        enabled: otherLinesSection.saveEnabled
        Material.foreground: Veldo.theme.okDialogButtonForegroundColor
        Material.background: Veldo.theme.okDialogButtonBackgroundColor
        Layout.alignment: Qt.AlignRight | Qt.AlignBaseline
        Layout.rightMargin: 20
        onClicked: otherLinesSection.saveRequested()
    }
}
