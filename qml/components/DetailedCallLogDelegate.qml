import QtQuick 2.15
import QtQuick.Layouts 1.15
import "../styled_components"
import "../singletons"

// A call-history row: the other party's picture and name (or number), when
// and how long, the kind of call and the badge of the line it went through.
// Picture, party and badge are worked out once, when the row is made.
CallLogElement {
    id: detailedCallLogDelegate

    objectName: "detailedCallLogDelegate"
    height: rowLayout.height

    Component.onCompleted: {
        paintLineBadge(phoneIconRectangle, phoneIconRectangle.icon);
        var image = getRemoteContactImage();
        avatarImage.image.source = image !== false ? image : "qrc:/images/person.png";
        contactText.text = getRemoteContactText();
    }

    RowLayout {
        id: rowLayout
        objectName: "rowLayout"
        width: parent.width
        spacing: 16

        RoundedImage {
            id: avatarImage
            objectName: "avatarImage"
            Layout.preferredWidth: Veldo.theme.contactImageSize
            Layout.preferredHeight: Veldo.theme.contactImageSize
        }
        ColumnLayout {
            id: textLayout
            objectName: "textLayout"
            spacing: 2
            // All the room the picture and the icons leave, whatever the
            // texts' own width: a long text wraps rather than widening the
            // column over the icons.
            Layout.fillWidth: true
            Layout.preferredWidth: 0

            StyledLabel {
                id: contactText
                objectName: "contactText"
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font.pixelSize: 16
                color: Veldo.theme.darkTextColor
                Layout.fillWidth: true
            }
            StyledLabel {
                id: dateText
                objectName: "dateText"
                text: Veldo.tsToDatetime(startTime)
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font.pixelSize: 14
                color: Veldo.theme.greyTextColor
                Layout.fillWidth: true
            }
            StyledLabel {
                id: durationText
                objectName: "durationText"
                text: getDurationText()
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font.pixelSize: 14
                color: Veldo.theme.greyTextColor
                Layout.fillWidth: true
            }
        }
        ColoredImage {
            id: callKindIcon
            objectName: "callKindIcon"
            source: getIconFromModel()
            color: getColorFromModel()
            fillMode: Image.PreserveAspectFit
            Layout.preferredWidth: 20
            Layout.preferredHeight: 20
        }
        CallLogLineBadge {
            id: phoneIconRectangle
            Layout.preferredWidth: 20
            Layout.preferredHeight: 20
        }
    }
}
