import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Controls.Material 2.15
import "../components"
import "../singletons"

// A round flat button with a tinted picture. Pressing and hovering lighten the
// disc; a transparent disc stays transparent.
Button {
    id: button

    property string backgroundColor: "transparent"
    property int imagePadding: 0
    property alias source: image.source
    property alias color: image.color
    property alias image: image

    flat: true
    padding: 0
    // The style takes 4 pixels off the sides; the picture uses the padding as given.
    horizontalPadding: padding
    topInset: 0
    bottomInset: 0
    font.family: getCustomFontName()
    Material.foreground: Veldo.theme.darkTextColor

    contentItem: Item {
        ColoredImage {
            id: image
            objectName: "image"
            anchors.centerIn: parent
            width: button.availableWidth - 2 * button.imagePadding
            height: button.availableHeight - 2 * button.imagePadding
            fillMode: Image.PreserveAspectFit
            horizontalAlignment: Image.AlignHCenter
            verticalAlignment: Image.AlignVCenter
        }
    }
    background: Rectangle {
        id: backgroundRectangle
        objectName: "backgroundRectangle"
        implicitWidth: 40
        implicitHeight: 40
        y: 0
        width: button.width
        height: button.height
        radius: button.width / 2
        color: Qt.lighter(button.backgroundColor, button.pressed ? 1.3 : button.hovered ? 1.15 : 1.0)
    }
}
