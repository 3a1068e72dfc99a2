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
    property alias running: errorTimer.running

    objectName: "errorItem"
    height: 24
    visible: false

    Timer {
        id: errorTimer
        objectName: "errorTimer"
        interval: 2000
        repeat: false
        onTriggered: errorItem.visible = false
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
