import QtQuick 2.15
import QtQuick.Layouts 1.15
import "../styled_components"
import "../singletons"

// One entry of the drawer's menu: a tinted icon and a label on a white row
// that greys while pressed.
StyledButton {
    id: button

    property alias source: menuImage.source

    objectName: "button"
    leftPadding: Veldo.theme.genericMargin
    rightPadding: 0
    topInset: 0
    bottomInset: 0

    contentItem: RowLayout {
        spacing: 24

        ColoredImage {
            id: menuImage
            objectName: "menuImage"
            Layout.preferredWidth: Veldo.theme.genericIconSize
            Layout.preferredHeight: Veldo.theme.genericIconSize
            fillMode: Image.Pad
            color: button.enabled ? Veldo.theme.drawerIconColor : Veldo.theme.buttonDisabledBackgroundColor
        }
        StyledLabel {
            id: menuText
            objectName: "menuText"
            Layout.fillWidth: true
            text: button.text
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.weight: Font.Medium
            font.pixelSize: Veldo.theme.drawerMenuFontPixelSize
        }
    }
    background: Rectangle {
        id: backgroundRectangle
        objectName: "backgroundRectangle"
        color: button.pressed ? "#dddddd" : "#ffffff"
    }
}
