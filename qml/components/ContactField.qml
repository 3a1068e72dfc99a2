import QtQuick 2.15
import QtQuick.Layouts 1.15
import "../styled_components"
import "../singletons"

// One row of the contact card: an icon, a small label over the value, and an
// optional button on the right. A left click sends the row's action, the
// button its second action; a right click or a press-and-hold copies the
// row's text and sends nothing. Reads the roles fieldText, valueText,
// clipboardText, icon and value of its list row.
Item {
    id: contactField

    function copyDataToClipboard() {
        Veldo.mainWindow.copyToClipboard(clipboardText);
    }

    objectName: "contactField"
    width: ListView.view ? ListView.view.width : 0
    height: mainLayout.height + mainLayout.anchors.topMargin + mainLayout.anchors.bottomMargin

    Rectangle {
        id: pressedRectangle
        objectName: "pressedRectangle"
        anchors.fill: parent
        color: mouseArea.pressed ? "#26555555" : "transparent"

        Behavior on color {
            ColorAnimation {
                duration: 400
            }
        }
    }
    MouseArea {
        id: mouseArea
        objectName: "mouseArea"
        anchors.fill: parent
        acceptedButtons: Qt.LeftButton | Qt.RightButton

        // After a press-and-hold the release is no click.
        onClicked: {
            if (mouse.button === Qt.RightButton)
                contactField.copyDataToClipboard();
            else
                Veldo.sendAction(value.action, value);
        }
        onPressAndHold: contactField.copyDataToClipboard()
    }
    RowLayout {
        id: mainLayout
        objectName: "mainLayout"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.leftMargin: Veldo.theme.genericMargin
        anchors.rightMargin: Veldo.theme.genericMargin
        anchors.topMargin: Veldo.theme.genericMargin / 2
        anchors.bottomMargin: Veldo.theme.genericMargin / 2
        spacing: Veldo.theme.genericMargin

        ColoredImage {
            id: fieldImage
            objectName: "fieldImage"
            source: icon !== "" ? "qrc:/images/" + icon + ".png" : ""
            color: Veldo.theme.contactToolbarBackgroundColor
            fillMode: Image.PreserveAspectFit
            Layout.preferredWidth: Veldo.theme.genericIconSize
            Layout.preferredHeight: Veldo.theme.genericIconSize
            Layout.alignment: Qt.AlignTop
        }
        Column {
            id: textColumn
            objectName: "textColumn"
            spacing: 2
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignTop

            StyledLabel {
                id: fieldTextLabel
                objectName: "fieldTextLabel"
                width: textColumn.width
                text: fieldText
                textFormat: Text.PlainText
                color: Veldo.theme.contactToolbarBackgroundColor
                font.pixelSize: Veldo.theme.contactFieldFontPixelSize
                wrapMode: Text.WordWrap
            }
            StyledLabel {
                id: fieldValueLabel
                objectName: "fieldValueLabel"
                width: textColumn.width
                text: valueText
                textFormat: Text.PlainText
                color: Veldo.theme.darkTextColor
                font.pixelSize: Veldo.theme.contactFieldFontPixelSize
                font.weight: Font.Medium
                wrapMode: Text.WordWrap
                visible: valueText !== ""
            }
        }
        StyledImageButton {
            id: optionalButton
            objectName: "optionalButton"
            padding: 4
            source: value.extraIcon !== undefined ? "qrc:/images/" + value.extraIcon + ".png" : ""
            color: Veldo.theme.contactToolbarBackgroundColor
            enabled: value.extraIcon !== undefined
            Layout.preferredWidth: Veldo.theme.genericImageButtonSize + 2 * padding
            Layout.preferredHeight: Veldo.theme.genericImageButtonSize + 2 * padding
            Layout.alignment: Qt.AlignTop

            onClicked: Veldo.sendAction(value.extraAction, value)
        }
    }
}
