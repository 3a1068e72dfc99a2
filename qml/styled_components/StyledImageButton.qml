import QtQuick 2.15
import QtQuick.Controls 2.15
import "../components"
import "../singletons"

// A flat button showing one tinted picture. Pressing and hovering darken the
// background; a transparent background shows a dark veil instead.
Button {
    id: button

    property string backgroundColor: "#FFFFFF"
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

    contentItem: ColoredImage {
        id: image
        objectName: "image"
        width: button.availableWidth
        height: button.availableHeight
        fillMode: Image.PreserveAspectFit
        horizontalAlignment: Image.AlignHCenter
        verticalAlignment: Image.AlignVCenter
    }
    background: Rectangle {
        id: backgroundRectangle
        objectName: "backgroundRectangle"
        implicitWidth: 40
        implicitHeight: 40
        width: button.width
        height: button.height
        color: Veldo.smartDarker(button.backgroundColor, button.pressed ? 1.3 : button.hovered ? 1.15 : 1.0)
    }
}
