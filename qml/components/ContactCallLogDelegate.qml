import QtQuick 2.15
import QtQuick.Layouts 1.15
import "../styled_components"
import "../singletons"

// A recent call on the contact card: the kind of call, when and how long,
// its icon and the badge of the line it went through (worked out once, when
// the row is made).
CallLogElement {
    id: contactCallLogDelegate

    objectName: "contactCallLogDelegate"
    height: rowLayout.height

    Component.onCompleted: {
        paintLineBadge(phoneIconRectangle, phoneIconRectangle.icon);
        callTypeText.text = getCallTypeTextFromModel();
    }

    RowLayout {
        id: rowLayout
        objectName: "rowLayout"
        width: parent.width
        spacing: 16

        ColumnLayout {
            id: textLayout
            objectName: "textLayout"
            spacing: 2
            Layout.fillWidth: true

            StyledLabel {
                id: callTypeText
                objectName: "callTypeText"
                textFormat: Text.PlainText
                elide: Text.ElideRight
                font.pixelSize: 16
                color: Veldo.theme.darkTextColor
                Layout.fillWidth: true
            }
            StyledLabel {
                id: dateText
                objectName: "dateText"
                text: Veldo.tsToHumanReadableDatetime(startTime)
                textFormat: Text.PlainText
                elide: Text.ElideRight
                font.pixelSize: 14
                color: Veldo.theme.greyTextColor
                Layout.fillWidth: true
            }
            StyledLabel {
                id: durationText
                objectName: "durationText"
                text: getDurationText()
                textFormat: Text.PlainText
                elide: Text.ElideRight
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
