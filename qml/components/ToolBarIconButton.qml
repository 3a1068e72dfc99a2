import QtQuick 2.15
import "../styled_components"

// A tool-bar button showing its icon at the icon's own size.
StyledToolButton {
    id: toolBarIconButton

    property url iconSource

    contentItem: Image {
        source: toolBarIconButton.iconSource
        fillMode: Image.Pad
        horizontalAlignment: Image.AlignHCenter
        verticalAlignment: Image.AlignVCenter
    }
}
