import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Controls.Material 2.15
import QtQuick.Controls.Material.impl 2.15
import "../singletons"

// The application's drop-down: a 36-pixel box that a page may give a taller
// touch area (extraTouchSize) without changing what is drawn, and a flat form
// that draws only an underline under left-aligned text.
ComboBox {
    id: control

    // Pixels added above and below the drawn box to the touch area.
    property int extraTouchSize: 0

    // Editing combo boxes need Qt 5.9; versions are compared as numbers, so
    // 5.15 counts as newer than 5.9.
    function isEditable() {
        return nativeTools.compareVersions(nativeTools.qtVersion(), "5.9") >= 0 ? this.editable : false;
    }

    topInset: extraTouchSize
    bottomInset: extraTouchSize
    font.family: getCustomFontName()
    font.pixelSize: 14
    Material.foreground: Veldo.theme.darkTextColor

    delegate: StyledMenuItem {
        width: control.popup.width
        text: control.textRole ? (Array.isArray(control.model) ? modelData[control.textRole] : model[control.textRole])
                               : modelData
        highlighted: control.highlightedIndex === index
        hoverEnabled: control.hoverEnabled
        font.family: getCustomFontName()
        font.pixelSize: control.font.pixelSize
    }
    // The insets place it: extraTouchSize from the top, the control's height
    // less both insets high.
    background: Rectangle {
        id: backgroundRectangle
        objectName: "backgroundRectangle"
        implicitWidth: 120
        implicitHeight: 36
        radius: control.flat ? 0 : 2
        color: control.isEditable() ? "transparent" : control.Material.dialogColor
        layer.enabled: control.enabled && !control.isEditable() && control.Material.background.a > 0
        layer.effect: ElevationEffect {
            elevation: control.Material.elevation
        }

        Rectangle {
            id: editUnderline
            objectName: "editUnderline"
            visible: control.isEditable()
            y: parent.y + control.baselineOffset
            width: parent.width
            height: control.activeFocus ? 2 : 1
            color: control.isEditable() && control.activeFocus ? control.Material.accentColor
                                                               : control.Material.hintTextColor
        }
        Ripple {
            readonly property bool onIndicator: control.isEditable() && control.indicator

            clip: control.flat
            clipRadius: control.flat ? 0 : 2
            x: onIndicator ? control.indicator.x : 0
            width: onIndicator ? control.indicator.width : parent.width
            height: parent.height
            pressed: control.pressed
            anchor: onIndicator ? control.indicator : control
            active: control.pressed || control.visualFocus || control.hovered
            color: control.Material.rippleColor
        }
    }

    Rectangle {
        id: flatUnderline
        objectName: "flatUnderline"
        visible: control.flat
        height: 1
        color: Veldo.theme.separatorRectangleBackgroundColor
        anchors.left: control.left
        anchors.right: control.right
        anchors.bottom: control.bottom
        anchors.bottomMargin: control.background.y
        anchors.leftMargin: control.contentItem.leftPadding
    }

    // One-time: a box made flat later keeps its paddings and indicator.
    Component.onCompleted: {
        if (!flat)
            return;
        contentItem.leftPadding = 0;
        leftPadding = 0;
        indicator.fillMode = Image.PreserveAspectCrop;
        if (nativeTools.compareVersions(nativeTools.qtVersion(), "5.9") >= 0)
            indicator.width = indicator.height;
    }
}
