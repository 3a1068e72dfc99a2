import QtQuick 2.15
import "../styled_components"
import "../singletons"

// One icon tab of the bottom bar, with a number badge hidden at 0. A click
// empties the page stack and makes the tab's page its only page.
StyledTabButton {
    id: button

    property string pageSource
    property int badgeValue: 0
    property alias imageSource: image.source

    objectName: "button"
    text: ""
    onClicked: {
        stackView.clear();
        stackView.replace(pageSource);
    }

    ColoredImage {
        id: image
        objectName: "image"
        width: 32
        height: 32
        anchors.centerIn: parent
        smooth: false
        color: button.checked ? Veldo.theme.navigationBarForegroundColor : Veldo.theme.darkIconColor
    }
    Item {
        id: badgeAnchor
        objectName: "badgeAnchor"
        width: parent.width / 2
        height: parent.height / 2
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.topMargin: 2
        anchors.rightMargin: 2
    }
    StyledRoundedLabel {
        id: badge
        objectName: "badge"
        anchors.left: badgeAnchor.left
        anchors.top: badgeAnchor.top
        color: Veldo.theme.badgeBackgroundColor
        label.text: button.badgeValue
        label.color: Veldo.theme.badgeForegroundColor
        label.font.pixelSize: 13
        label.font.weight: Font.Bold
        visible: button.badgeValue != 0
    }
}
