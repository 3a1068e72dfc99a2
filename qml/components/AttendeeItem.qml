import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Controls.Material 2.15
import QtQuick.Controls.Material.impl 2.15
import QtQuick.Layouts 1.15
import "../styled_components"
import "../singletons"

// One attendee of a conference as a raised pill: picture, name and a button
// that takes the attendee off the list.
Rectangle {
    id: attendeeItem

    property string label: ""
    property string email: ""
    property string avatar: ""

    signal deleted()

    objectName: "attendeeItem"
    height: 28
    color: "white"
    radius: height / 2
    anchors.left: parent ? parent.left : undefined
    anchors.right: parent ? parent.right : undefined
    anchors.leftMargin: 4
    anchors.rightMargin: 4
    Material.elevation: 2
    layer.enabled: Material.elevation !== 0
    layer.effect: ElevationEffect {
        elevation: attendeeItem.Material.elevation
    }

    Component.onCompleted: deleteButton.clicked.connect(deleted)

    RowLayout {
        id: rowLayout
        objectName: "rowLayout"
        anchors.fill: parent
        anchors.rightMargin: 8
        spacing: 8

        RoundedImage {
            id: avatarImage
            objectName: "avatarImage"
            Layout.preferredWidth: attendeeItem.height
            Layout.preferredHeight: attendeeItem.height
            image.source: attendeeItem.avatar !== "" ? attendeeItem.avatar : "qrc:/images/person.png"
        }
        StyledLabel {
            id: nameLabel
            objectName: "nameLabel"
            Layout.fillWidth: true
            text: attendeeItem.label !== "" ? attendeeItem.label : attendeeItem.email
            elide: Text.ElideRight
        }
        StyledRoundedImageButton {
            id: deleteButton
            objectName: "deleteButton"
            source: "qrc:/images/close.png"
            backgroundColor: Veldo.theme.closeButtonBackgroundColor
            color: Veldo.theme.closeButtonColor
            imagePadding: 4
            Layout.preferredWidth: attendeeItem.height - 8
            Layout.preferredHeight: attendeeItem.height - 8
        }
    }
}
