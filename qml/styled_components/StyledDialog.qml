import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Controls.Material 2.15
import "../singletons"

// The standard modal dialog: 90 % of the window's width, centred on the window
// whatever item declares it, moved up while the on-screen keyboard shows, and
// with its positive buttons (roles in okRoles) filled.
Dialog {
    id: dialog

    property var okRoles: [DialogButtonBox.YesRole, DialogButtonBox.AcceptRole]

    // A popup is placed relative to its parent: take off where the parent
    // lies in the window.
    function computeCenteredX() {
        var left = parent ? parent.mapToItem(null, 0, 0).x : 0;
        return (mainWindow.width - width) / 2 - left;
    }
    function computeCenteredY() {
        var centre = Qt.inputMethod.visible ? mainWindow.height / 4 : mainWindow.height / 2;
        var top = parent ? parent.mapToItem(null, 0, 0).y : 0;
        return centre - height / 2 - top;
    }

    objectName: "dialog"
    modal: true
    padding: Veldo.theme.dialogItemMargin
    font.family: getCustomFontName()
    width: mainWindow.width * 0.9
    x: computeCenteredX()
    y: computeCenteredY()
    Material.background: Veldo.theme.genericCardBackgroundColor

    footer: DialogButtonBox {
        id: buttonBox
        objectName: "buttonBox"
        visible: count > 0
        font.family: getCustomFontName()
        leftPadding: Veldo.theme.dialogItemMargin
        rightPadding: Veldo.theme.dialogItemMargin
        topPadding: count > 0 ? Veldo.theme.dialogItemMargin - 6 : Veldo.theme.dialogItemMargin
        bottomPadding: count > 0 ? Veldo.theme.dialogItemMargin - 6 : Veldo.theme.dialogItemMargin
        delegate: StyledButton {
            readonly property bool positive: dialog.okRoles.indexOf(DialogButtonBox.buttonRole) !== -1

            flat: true
            Material.background: positive ? Veldo.theme.okDialogButtonBackgroundColor
                                          : Veldo.theme.dialogButtonBackgroundColor
            Material.foreground: positive ? Veldo.theme.okDialogButtonForegroundColor
                                          : Veldo.theme.dialogButtonForegroundColor
        }
    }
}
