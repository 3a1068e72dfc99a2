import QtQuick 2.15
import QtGraphicalEffects 1.15

// A picture repainted in one colour, keeping its own alpha: the monochrome
// icons take the theme's colours. "transparent" shows the picture unchanged.
Item {
    id: item

    property string color: "transparent"
    property alias source: image.source
    property alias fillMode: image.fillMode
    property alias horizontalAlignment: image.horizontalAlignment
    property alias verticalAlignment: image.verticalAlignment
    property alias smooth: image.smooth

    readonly property bool naturalSize: image.fillMode === Image.Pad

    // Padded pictures give the item their size; in any other mode the item is
    // sized by its user and the picture is rasterised at that size.
    implicitWidth: naturalSize ? image.implicitWidth : 0
    implicitHeight: naturalSize ? image.implicitHeight : 0

    Image {
        id: image
        objectName: "image"
        anchors.centerIn: parent
        width: item.naturalSize ? implicitWidth : item.width
        height: item.naturalSize ? implicitHeight : item.height
        sourceSize.width: item.naturalSize ? 0 : item.width
        sourceSize.height: item.naturalSize ? 0 : item.height
        visible: false
        smooth: true
        fillMode: Image.Pad
        horizontalAlignment: Image.AlignHCenter
        verticalAlignment: Image.AlignVCenter
    }
    ColorOverlay {
        id: overlay
        objectName: "overlay"
        anchors.fill: image
        source: image
        color: item.color
    }
}
