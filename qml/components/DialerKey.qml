import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import "../singletons"
import "../styled_components"

// One key of the dialer's pad: its character, and the letters it also stands for.
StyledButton {
    id: button

    property string key: ""
    property string alternative: ""
    property string keyColor: Veldo.theme.dialerKeyColor

    objectName: "button"
    padding: 0
    topPadding: Veldo.theme.dialerPadding
    bottomPadding: Veldo.theme.dialerPadding
    topInset: 0
    bottomInset: 0
    // Pad keys act on the number field, which keeps the keyboard.
    focusPolicy: Qt.NoFocus

    contentItem: ColumnLayout {
        id: keyLayout
        objectName: "keyLayout"
        spacing: Veldo.theme.dialerSpacing

        StyledLabel {
            id: keyLabel
            objectName: "keyLabel"
            text: button.key
            textFormat: Text.PlainText
            color: button.keyColor
            font.pixelSize: Veldo.theme.dialerKeyFontPixelSize
            horizontalAlignment: Text.AlignHCenter
            Layout.fillWidth: true
            Layout.margins: 0
        }
        StyledLabel {
            id: alternativeLabel
            objectName: "alternativeLabel"
            text: button.alternative
            textFormat: Text.PlainText
            color: Veldo.theme.dialerAlternativeColor
            font.pixelSize: Veldo.theme.dialerAlternativeFontPixelSize
            font.letterSpacing: 2
            horizontalAlignment: Text.AlignHCenter
            Layout.fillWidth: true
            Layout.margins: 0
        }
    }
    background: Rectangle {
        id: backgroundRectangle
        objectName: "backgroundRectangle"
        color: Veldo.smartDarker(Veldo.theme.buttonTransparentColor, button.pressed ? 1.3 : button.hovered ? 1.15 : 1.0)
    }
}
