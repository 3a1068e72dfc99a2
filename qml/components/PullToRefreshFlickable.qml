import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Controls.Material 2.15
import QtGraphicalEffects 1.15
import "../singletons"

// The scrolling container of pages whose data can be reloaded: pulling the
// content down past heightLimit and letting go emits refreshStarted(); the page
// reloads and emits refreshStopped() when it is done. A page may emit
// refreshStarted() itself to show the same busy disc while it reloads.
Item {
    id: ptrItem

    // Pull distance at which a release starts a refresh.
    property int heightLimit: height / 5
    property bool refreshing: false
    property alias customDelegate: item.children
    property alias scrollVisible: scrollIndicator.visible

    signal refreshStarted()
    signal refreshStopped()

    objectName: "ptrItem"
    anchors.fill: parent
    anchors.leftMargin: Veldo.mainWindow ? Veldo.mainWindow.safeMargins.left : 0
    anchors.rightMargin: Veldo.mainWindow ? Veldo.mainWindow.safeMargins.right : 0

    onRefreshStarted: refreshing = true
    onRefreshStopped: refreshing = false

    Rectangle {
        id: ptrHeader

        readonly property bool refresh: state === "pulled" && !ptrItem.refreshing

        objectName: "ptrHeader"
        z: 10
        radius: 40
        width: radius
        height: radius
        anchors.horizontalCenter: parent.horizontalCenter
        // Comes down at half the finger's speed, never past heightLimit / 2;
        // while refreshing it rests 30 pixels below the top edge.
        y: Math.min((ptrItem.refreshing ? 30 : -height) - flickable.contentY / 2, ptrItem.heightLimit / 2)
        layer.enabled: flickable.dragging || ptrItem.refreshing
        layer.effect: DropShadow {
            horizontalOffset: 0
            verticalOffset: 5
            color: "#3A000000"
            radius: 20
            samples: 2 * radius + 1
        }

        states: [
            State {
                name: "base"
                when: flickable.contentY > -ptrItem.heightLimit
            },
            State {
                name: "pulled"
                when: flickable.contentY <= -ptrItem.heightLimit
            }
        ]

        ColoredImage {
            id: arrow
            objectName: "arrow"
            source: "qrc:/images/refresh.png"
            width: 28
            height: 28
            fillMode: Image.Pad
            anchors.centerIn: parent
            transformOrigin: Item.Center
            rotation: ptrHeader.y / ptrItem.heightLimit * 360
            color: ptrHeader.state === "pulled" || ptrItem.refreshing
                   ? Veldo.theme.flickableRefreshButtonBackgroundColor
                   : Veldo.changeColorAlpha(Veldo.theme.flickableRefreshButtonBackgroundColor, 0.5)
            visible: !ptrItem.refreshing
        }
        BusyIndicator {
            id: busyIndicator
            objectName: "busyIndicator"
            width: 32
            height: 32
            anchors.centerIn: parent
            visible: ptrItem.refreshing
            running: ptrItem.refreshing
            Material.accent: Veldo.theme.flickableRefreshButtonBackgroundColor
        }
    }

    Flickable {
        id: flickable
        objectName: "flickable"
        anchors.fill: parent
        contentHeight: item.childrenRect.height

        onDragEnded: {
            if (ptrHeader.refresh)
                ptrItem.refreshStarted();
        }

        ScrollIndicator.vertical: ScrollIndicator {
            id: scrollIndicator
            objectName: "scrollIndicator"
        }

        Item {
            id: item
            objectName: "item"
            width: flickable.width
            height: flickable.contentHeight
        }
    }
}
