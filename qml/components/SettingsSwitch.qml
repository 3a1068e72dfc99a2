import QtQuick 2.15
import QtQuick.Layouts 1.15
import "../styled_components"
import "../singletons"

// One row of a settings list with a switch at its right; the page reads and
// sets settingsSwitch.checked.
StyledButton {
    id: button

    property alias source: linkImage.source
    property alias settingsSwitch: settingsSwitch

    topInset: 0
    bottomInset: 0
    topPadding: 12
    bottomPadding: 0
    leftPadding: Veldo.theme.genericMargin + (Veldo.mainWindow ? Veldo.mainWindow.safeMargins.left : 0)
    rightPadding: Veldo.mainWindow ? Veldo.mainWindow.safeMargins.right : 0
    Layout.fillWidth: true

    contentItem: ColumnLayout {
        spacing: 12

        RowLayout {
            id: rowLayout
            objectName: "rowLayout"
            spacing: 30
            Layout.fillWidth: true
            Layout.rightMargin: Veldo.theme.genericMargin

            ColoredImage {
                id: linkImage
                objectName: "linkImage"
                fillMode: Image.Pad
                color: button.enabled ? Veldo.theme.drawerIconColor : Veldo.theme.buttonDisabledBackgroundColor
                Layout.preferredWidth: Veldo.theme.genericIconSize
                Layout.preferredHeight: Veldo.theme.genericIconSize
            }
            StyledLabel {
                id: linkText
                objectName: "linkText"
                text: button.text
                font.pixelSize: Veldo.theme.layoutFontPixelSize
                Layout.fillWidth: true
            }
            StyledSwitch {
                id: settingsSwitch
                objectName: "settingsSwitch"
                Layout.preferredHeight: 24
            }
        }
        Rectangle {
            id: line
            objectName: "line"
            color: "#dddddd"
            Layout.preferredHeight: 1
            Layout.leftMargin: 50
            Layout.fillWidth: true
        }
    }
    // The switch is the control here: the row itself shows no press.
    background: Item {}
}
