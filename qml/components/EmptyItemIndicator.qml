import QtQuick 2.15
import QtQuick.Layouts 1.15
import "../styled_components"
import "../singletons"

// What an empty list shows in its place: an icon over a short text.
ColumnLayout {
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
        Layout.alignment: Qt.AlignHCenter
        Layout.preferredWidth: 42
        Layout.preferredHeight: 42
    }
    StyledLabel {
        id: label
        objectName: "label"
        font.pixelSize: 16
        color: Veldo.theme.emptyItemForegroundColor
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        Layout.fillWidth: true
        // Never wider than the column: the unwrapped text's width would make
        // the column lay itself out again each time the text wraps anew.
        Layout.maximumWidth: emptyItemIndicator.width
    }
}
