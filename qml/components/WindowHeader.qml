import QtQuick 2.15
import QtQuick.Layouts 1.15

// The window's header, top to bottom: the band under the system's status bar,
// the call headband, the error strip and the tool bar.
ColumnLayout {
    id: windowHeader

    // The view of the calls in progress, for the headband.
    property var callsView: null
    // The top safe margin of the window; the tool bar covers part of it.
    property real topSafeMargin: 0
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
        Layout.fillWidth: true
        onHeadbandClicked: windowHeader.headbandClicked()
    }
    Error {
        id: mainError
        objectName: "mainError"
        visible: false
        Layout.fillWidth: true
    }
    MainToolBar {
        id: toolbar
        objectName: "toolbar"
        Layout.fillWidth: true
    }
}
