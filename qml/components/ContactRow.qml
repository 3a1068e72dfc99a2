import QtQuick 2.15
import "../styled_components"
import "../singletons"

// A contact in a list: its picture, its name and a second line. The texts are
// plain unless `richText` is set, for the highlighted texts of a search.
Item {
    id: contactRow

    property string avatar: ""
    property alias nameText: nameText
    property alias detailText: detailText
    property bool richText: false

    signal clicked()

    objectName: "contactRow"
    height: Math.max(avatarItem.height, textLayout.height)

    // Plain anchoring: wrapped labels inside layouts re-arrange each other
    // without end as their widths settle.
    RoundedImage {
        id: avatarItem
        objectName: "avatarItem"
        width: Veldo.theme.contactImageSize
        height: Veldo.theme.contactImageSize
        image.source: contactRow.avatar !== "" ? contactRow.avatar : "qrc:/images/person.png"
    }
    Column {
        id: textLayout
        objectName: "textLayout"
        spacing: 0
        anchors.left: avatarItem.right
        anchors.leftMargin: 12
        anchors.right: parent.right

        StyledLabel {
            id: nameText
            objectName: "nameText"
            width: textLayout.width
            wrapMode: Text.Wrap
            textFormat: contactRow.richText ? Text.RichText : Text.PlainText
            color: Veldo.theme.darkTextColor
            font.pixelSize: Veldo.theme.layoutFontPixelSize
            font.capitalization: Font.Capitalize
        }
        StyledLabel {
            id: detailText
            objectName: "detailText"
            width: textLayout.width
            wrapMode: Text.Wrap
            textFormat: contactRow.richText ? Text.RichText : Text.PlainText
            color: Veldo.theme.greyTextColor
            font.pixelSize: Veldo.theme.layoutFontPixelSize
        }
    }
    MouseArea {
        id: mouseArea
        objectName: "mouseArea"
        anchors.fill: parent
        onClicked: contactRow.clicked()
    }
}
