import QtQuick 2.15
import "../styled_components"
import "../singletons"

// The one-line error strip above the tool bar. It continues the tool bar's
// colour; a timed message hides itself, a message without time-out stays
// until it is hidden.
Item {
    id: errorItem

    property alias text: textLabel.text
    property alias duration: errorTimer.interval
    // Whether the hiding countdown runs. Every assignment of true starts it
    // again, so a new timed message gets its whole duration even while the
    // previous one's countdown is still running: a var property reports each
    // assignment, where a bool (or the timer's own flag) ignores an equal one.
    property var running: false

    objectName: "errorItem"
    height: 24
    visible: false
    onRunningChanged: {
        if (running)
            errorTimer.restart();
        else
            errorTimer.stop();
    }

    Timer {
        id: errorTimer
        objectName: "errorTimer"
        interval: 2000
        repeat: false
        onTriggered: {
            errorItem.running = false;
            errorItem.visible = false;
        }
    }
    Rectangle {
        id: background
        objectName: "background"
        anchors.fill: parent
        color: Veldo.theme.toolbarBackgroundColor

        Rectangle {
            id: underline
            objectName: "underline"
            height: 1
            width: parent.width * 0.9
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            color: Veldo.theme.errorColor
        }
    }
    StyledLabel {
        id: textLabel
        objectName: "textLabel"
        anchors.fill: parent
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        color: Veldo.theme.errorColor
        font.pixelSize: 12
        // Messages may quote outside text; nothing in them is markup.
        textFormat: Text.PlainText
    }
}
