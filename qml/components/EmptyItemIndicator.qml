import QtQuick 2.15
import "../styled_components"
import "../singletons"

// What an empty list shows in its place: an icon over a short text. A
// positioner, not a layout: the text wraps at the column's width, and a
// layout would be laid out again while the wrapped text changes its height
// (a page narrower than the text, as a page is before the stack sizes it).
Column {
    id: emptyItemIndicator

    property alias imageSource: image.source
    property alias text: label.text

    objectName: "emptyItemIndicator"
    spacing: visible ? 22 : 0
    anchors.left: parent.left
    anchors.right: parent.right
    anchors.verticalCenter: parent.verticalCenter

    ColoredImage {
        id: image
        objectName: "image"
        source: "qrc:/images/info_outline.svg"
        fillMode: Image.PreserveAspectFit
        color: Veldo.theme.emptyItemForegroundColor
        width: 42
        height: 42
        anchors.horizontalCenter: parent.horizontalCenter
    }
    StyledLabel {
        id: label
        objectName: "label"
        width: emptyItemIndicator.width
        font.pixelSize: 16
        color: Veldo.theme.emptyItemForegroundColor
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
    }
}
