import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Controls.Material 2.15
import QtQuick.Controls.Material.impl 2.15

// The round button floating over a bottom corner of the page area, shared by
// every page for its main action. Until a side is chosen it keeps to the
// bottom right; once chosen, its place is recomputed only on request, so the
// owner calls updateAnchorAlignment() when the width changes.
Button {
    id: button

    property string buttonColor: button.Material.buttonColor
    property var anchorAlignment
    // The window's safe margins, which the button keeps clear of at a side.
    property var safeMargins: ({
                                   "left": 0,
                                   "top": 0,
                                   "right": 0,
                                   "bottom": 0
                               })
    property alias imageSource: image.source

    function setAnchorAlignment(alignment) {
        anchorAlignment = alignment;
        updateAnchorAlignment();
    }
    function updateAnchorAlignment() {
        if (anchorAlignment === Qt.AlignLeft)
            x = Math.max(anchors.leftMargin, safeMargins.left);
        else if (anchorAlignment === Qt.AlignHCenter)
            x = parent.width / 2 - width / 2;
        else
            x = parent.width - width - Math.max(anchors.rightMargin, safeMargins.right);
    }

    objectName: "button"
    visible: false
    // The circle is the whole button: no style insets around it.
    topInset: 0
    bottomInset: 0
    Material.elevation: 10
    anchors.bottom: parent.bottom
    anchors.margins: 15
    x: parent.width - width - anchors.rightMargin

    contentItem: Image {
        id: image
        objectName: "image"
        fillMode: Image.Pad
    }
    background: Rectangle {
        id: backgroundRectangle
        objectName: "backgroundRectangle"
        implicitWidth: 52
        implicitHeight: 52
        radius: width / 2
        color: Qt.lighter(button.buttonColor, button.pressed ? 1.3 : button.hovered ? 1.15 : 1.0)
        layer.enabled: button.enabled
        layer.effect: ElevationEffect {
            elevation: button.Material.elevation
        }
    }
}
