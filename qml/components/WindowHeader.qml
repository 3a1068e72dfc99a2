import QtQuick 2.15
import QtQuick.Layouts 1.15

// The window's header, top to bottom: the band under the system's status bar,
// the call headband, the error strip and the tool bar.
ColumnLayout {
    id: windowHeader

    // The view of the calls in progress, for the headband.
    property var callsView: null
    // The window, for the tool bar's buttons and the headband.
    property var window: null
    // The top safe margin of the window; the tool bar covers part of it.
    property real topSafeMargin: 0
    // A page covering the whole window, header included (sign-in, blocking
    // pages): the error strip then shows over it, so that the user still
    // learns that the connection is down.
    property Item coveringPage: null
    property alias callNotification: callNotification
    property alias mainError: mainError
    property alias toolbar: toolbar
    property alias titleLabel: toolbar.titleLabel
    property alias toolbarBackgroundColor: toolbar.backgroundColor

    signal headbandClicked

    objectName: "windowHeader"
    spacing: 0

    Rectangle {
        id: topSafeMarginRectangle
        objectName: "topSafeMarginRectangle"
        color: toolbar.backgroundColor
        Layout.fillWidth: true
        Layout.preferredHeight: Math.max(0, windowHeader.topSafeMargin - toolbar.height)
    }
    CallHeadband {
        id: callNotification
        callsView: windowHeader.callsView
        window: windowHeader.window
        Layout.fillWidth: true
        onHeadbandClicked: windowHeader.headbandClicked()
    }
    Item {
        id: errorSlot
        objectName: "errorSlot"
        Layout.fillWidth: true
        Layout.preferredHeight: mainError.parent === errorSlot && mainError.visible ? mainError.height : 0
    }
    Error {
        id: mainError
        objectName: "mainError"
        parent: windowHeader.coveringPage ? windowHeader.coveringPage : errorSlot
        // Above the page the covering loader holds.
        z: 1
        width: parent ? parent.width : 0
        visible: false
    }
    MainToolBar {
        id: toolbar
        objectName: "toolbar"
        window: windowHeader.window
        Layout.fillWidth: true
    }
}
