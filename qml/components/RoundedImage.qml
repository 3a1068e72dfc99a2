import QtQuick 2.15
import QtQuick.Controls 2.15
import QtGraphicalEffects 1.15

// The circular avatar: the picture cropped to a disc over a grey one. The
// placeholder silhouette is inset so that a grey ring shows around it.
Rectangle {
    id: roundedImage

    property alias image: image
    property alias imagePopup: imagePopup
    property int margins: image.source.toString() === "qrc:/images/person.png" ? 5 : 0
    property bool clickToEnlargeEnabled: false

    objectName: "roundedImage"
    width: 32
    height: 32
    radius: width / 2
    color: "#9E9E9E"

    Image {
        id: image
        objectName: "image"
        anchors.fill: parent
        fillMode: Image.PreserveAspectCrop
        visible: false
    }
    Rectangle {
        id: mask
        objectName: "mask"
        anchors.fill: parent
        radius: roundedImage.width / 2
        color: "white"
        clip: true
        visible: false
    }
    OpacityMask {
        id: opacityMask
        objectName: "opacityMask"
        anchors.fill: parent
        anchors.margins: roundedImage.margins
        source: image
        maskSource: mask
    }
    // The picture at its own size, on the avatar's grey: the placeholder
    // silhouette is white and would vanish on a white card.
    Popup {
        id: imagePopup
        objectName: "imagePopup"
        width: fullAvatarImage.width
        height: fullAvatarImage.height
        padding: 0
        background: Rectangle {
            color: roundedImage.color
        }

        Image {
            id: fullAvatarImage
            objectName: "fullAvatarImage"
            source: image.source
        }
    }
    MouseArea {
        id: mouseArea
        objectName: "mouseArea"
        anchors.fill: parent
        enabled: roundedImage.clickToEnlargeEnabled
        onClicked: imagePopup.open()
    }
}
