import QtQuick 2.15
import QtQuick.Layouts 1.15
import "../styled_components"
import "../singletons"

// A menu entry with a tinted icon before its text; long texts wrap.
StyledMenuItem {
    id: item

    property alias source: menuImage.source
    property int leftMargin: Veldo.theme.dialogItemMargin
    property int rightMargin: Veldo.theme.dialogItemMargin

    leftPadding: leftMargin
    rightPadding: rightMargin

    contentItem: RowLayout {
        id: rowLayout
        objectName: "rowLayout"
        spacing: 12

        ColoredImage {
            id: menuImage
            objectName: "menuImage"
            source: "qrc:/images/create_new_folder.png"
            fillMode: Image.Pad
            color: Veldo.theme.drawerIconColor
            Layout.preferredWidth: Veldo.theme.genericIconSize
            Layout.preferredHeight: Veldo.theme.genericIconSize
        }
        StyledLabel {
            id: menuText
            objectName: "menuText"
            text: item.text
            font.pixelSize: Veldo.theme.drawerMenuFontPixelSize
            wrapMode: Text.Wrap
            Layout.fillWidth: true
        }
    }
}
