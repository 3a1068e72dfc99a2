import QtQuick 2.15
import QtQuick.Controls 2.15
import "../singletons"
import "../styled_components"

// A passing message near the top of the window. Its text is emptied when it
// hides, so that only messages arriving while one shows are stacked.
ToolTip {
    id: minorErrorToolTip

    objectName: "minorErrorToolTip"
    y: 16
    margins: Veldo.theme.genericMargin
    padding: Veldo.theme.genericMargin
    width: parent ? parent.width - leftMargin - rightMargin : implicitWidth
    timeout: 1500
    font.family: getCustomFontName()

    background: Rectangle {
        implicitHeight: 32
        radius: 8
        opacity: 0.95
        color: Veldo.theme.tooltipBackgroundColor
    }
    contentItem: StyledLabel {
        text: minorErrorToolTip.text
        color: Veldo.theme.tooltipTextColor
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.WordWrap
        textFormat: Text.PlainText
        font.weight: Font.Medium
    }

    onVisibleChanged: {
        if (!visible)
            text = "";
    }
}
