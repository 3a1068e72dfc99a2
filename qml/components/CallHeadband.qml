import QtQuick 2.15
import "../singletons"
import "../styled_components"

// The headband above the tool bar while calls are in progress: the remote
// party and the elapsed time of the one call, or the number of calls. A click
// brings the call-control page.
Rectangle {
    id: callNotification

    // The view of the calls in progress.
    property var callsView: null
    // The window, handed in by it: its platform, its current page and the
    // headband's text, which the window writes.
    property var window: null
    readonly property bool desktop: !window || window.isDesktopPlatform()
    property alias callNotificationLabel: callNotificationLabel
    property alias timer: callNotificationTimer

    signal headbandClicked

    // The window writes the text: it knows the calls and the time.
    function refresh() {
        if (window)
            window.updateCallNotification();
    }

    // The party's name, elided to the width the rest of the text leaves.
    function fitName(name, rest) {
        restMetrics.text = rest;
        nameMetrics.elideWidth = Math.max(0, callNotificationLabel.width - restMetrics.advanceWidth - 2);
        nameMetrics.text = name;
        return nameMetrics.elidedText;
    }

    objectName: "callNotification"
    color: Veldo.theme.inProgressCallHeadbandBackgroundColor
    height: desktop ? Veldo.theme.callDesktopNotificationHeight : Veldo.theme.callMobileNotificationHeight
    // The name is fitted to the width: a new width fits it again.
    onWidthChanged: {
        if (visible)
            refresh();
    }
    visible: callsView !== null && callsView.count > 0 && !!window && !!window.currentItem
             && window.currentItem.name !== "CallControl"

    StyledLabel {
        id: callNotificationLabel
        objectName: "callNotificationLabel"
        anchors.fill: parent
        anchors.margins: callNotification.desktop ? 8 : 4
        color: Veldo.theme.inProgressCallHeadbandTextColor
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
    TextMetrics {
        id: nameMetrics
        font: callNotificationLabel.font
        elide: Text.ElideRight
    }
    TextMetrics {
        id: restMetrics
        font: callNotificationLabel.font
    }
    MouseArea {
        id: headbandMouseArea
        objectName: "headbandMouseArea"
        anchors.fill: parent
        onClicked: callNotification.headbandClicked()
    }
    // Refreshed when it starts and stops too, so the text is right the moment
    // the headband shows.
    Timer {
        id: callNotificationTimer
        objectName: "callNotificationTimer"
        interval: 1000
        repeat: true
        running: callNotification.visible
        onTriggered: callNotification.refresh()
        onRunningChanged: callNotification.refresh()
    }
}
