import QtQuick 2.15
import "../styled_components"
import "../singletons"

// A light, wrapping text of the contact card's header that asks to be copied
// on a right click or a press-and-hold; a left click does nothing.
StyledLabel {
    id: copyableLabel

    signal copyRequested()

    textFormat: Text.PlainText
    wrapMode: Text.WordWrap
    color: Veldo.theme.lightTextColor

    MouseArea {
        id: copyArea
        objectName: "copyArea"
        anchors.fill: parent
        acceptedButtons: Qt.LeftButton | Qt.RightButton

        onClicked: {
            if (mouse.button === Qt.RightButton)
                copyableLabel.copyRequested();
        }
        onPressAndHold: copyableLabel.copyRequested()
    }
}
