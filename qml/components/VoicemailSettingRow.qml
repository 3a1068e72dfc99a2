import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Controls.Material 2.15
import "../styled_components"
import "../singletons"

// A row of the voicemail settings: its label, its current value below in
// italics, optionally a check box at the right; the whole row is one button.
Rectangle {
    id: settingRow

    property string label: ""
    property alias altText: altLabel.text
    // The mode on the mode row: 1 recording answering machine, 0 answering only.
    property alias selection: altLabel.selection
    // On the e-mail row: 1 when the value is an address, 0 for the placeholder.
    property alias isEmail: altLabel.isEmail
    property bool checkable: false
    property alias checked: checkBox.checked
    property alias checkBox: checkBox

    signal clicked()

    objectName: "settingRow"
    color: rowArea.pressed ? "#dddddd" : "#ffffff"
    implicitHeight: textColumn.height + Veldo.theme.genericMargin + 1

    MouseArea {
        id: rowArea
        objectName: "rowArea"
        anchors.fill: parent
        onClicked: settingRow.clicked()
    }
    // Positioners, not layouts: the wrapped texts' heights follow the row's
    // width without a layout pass reading the height it is computing.
    Column {
        id: textColumn
        objectName: "textColumn"
        spacing: 6
        anchors.left: parent.left
        anchors.right: checkBox.visible ? checkBox.left : parent.right
        anchors.top: parent.top
        anchors.leftMargin: Veldo.theme.genericMargin
        anchors.rightMargin: checkBox.visible ? Veldo.theme.genericMargin / 2 : Veldo.theme.genericMargin
        anchors.topMargin: Veldo.theme.genericMargin / 2

        StyledLabel {
            id: mainLabel
            objectName: "mainLabel"
            width: textColumn.width
            text: settingRow.label
            font.pixelSize: Veldo.theme.layoutFontPixelSize
            wrapMode: Text.Wrap
        }
        StyledLabel {
            id: altLabel

            property int selection: 1
            property int isEmail: 0

            objectName: "altLabel"
            width: textColumn.width
            // An address typed by the user: never markup.
            textFormat: Text.PlainText
            visible: text !== ""
            font.italic: true
            font.pixelSize: Veldo.theme.layoutFontPixelSize
            color: Veldo.theme.dialerAlternativeColor
            wrapMode: Text.Wrap
        }
    }
    CheckBox {
        id: checkBox
        objectName: "checkBox"
        visible: settingRow.checkable
        anchors.right: parent.right
        anchors.rightMargin: Veldo.theme.genericMargin
        anchors.verticalCenter: textColumn.verticalCenter
        Material.accent: Veldo.theme.contactToolbarBackgroundColor
    }
    Rectangle {
        id: separator
        objectName: "separator"
        color: "#dddddd"
        height: 1
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
    }
}
