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
            Layout.fillWidth: true

            StyledLabel {
                id: contactText
                objectName: "contactText"
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font.pixelSize: 16
                color: Veldo.theme.darkTextColor
                Layout.fillWidth: true
                // Never wider than the column: the unwrapped text's width
                // would make the row lay itself out again each time it wraps.
                Layout.maximumWidth: textLayout.width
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
                Layout.maximumWidth: textLayout.width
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
                Layout.maximumWidth: textLayout.width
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
