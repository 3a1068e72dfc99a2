import QtQuick 2.15

// A badge: a circle around a short text, a pill around a longer one.
Rectangle {
    id: rectangle

    property alias label: label

    objectName: "rectangle"
    height: label.height + label.anchors.topMargin + label.anchors.bottomMargin
    width: Math.max(height, label.width + label.anchors.leftMargin + label.anchors.rightMargin)
    radius: width / 2

    StyledLabel {
        id: label
        objectName: "label"
        anchors.centerIn: parent
        anchors.margins: 4
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
}
