import QtQuick 2.15
import QtQuick.Controls 2.15
import "../singletons"

// On the desktop a thin bar stays shown while the content overflows;
// elsewhere the style's indicator shows the position while the list moves.
ListView {
    id: listView

    // Room the bar takes on the right; rows leave it free.
    readonly property int scrollBarWidth: verticalScrollBar.visible && verticalScrollBar.background
                                          && verticalScrollBar.background.opacity !== 0
                                          ? verticalScrollBar.width + verticalScrollBar.leftPadding
                                            + verticalScrollBar.rightPadding
                                          : 0
    readonly property bool overflowing: isDesktopPlatform() && contentHeight > height && count !== 0

    ScrollIndicator.vertical: ScrollIndicator {
        visible: !isDesktopPlatform()
    }
    ScrollBar.vertical: ScrollBar {
        id: verticalScrollBar
        objectName: "verticalScrollBar"
        visible: isDesktopPlatform() && listView.count !== 0
        active: listView.overflowing
        policy: listView.overflowing ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
        implicitWidth: 12
        // The style fades the handle item in and out; the handle inside it
        // keeps its own translucency.
        contentItem: Item {
            implicitWidth: 6
            implicitHeight: 6
            visible: verticalScrollBar.size < 1

            Rectangle {
                id: handle
                objectName: "handle"
                anchors.fill: parent
                radius: width / 2
                color: verticalScrollBar.pressed ? Qt.darker(Veldo.theme.scrollbarColor, 1.2)
                                                 : Veldo.theme.scrollbarColor
                opacity: 0.75
            }
        }
    }
}
