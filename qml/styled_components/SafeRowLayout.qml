import QtQuick 2.15
import QtQuick.Layouts 1.15
import "../singletons"

// Keeps its content inside the window's safe area, whether a page anchors it
// (the anchor margins apply) or lays it out (the layout margins apply).
RowLayout {
    anchors.leftMargin: Veldo.mainWindow ? Veldo.mainWindow.safeMargins.left : 0
    anchors.rightMargin: Veldo.mainWindow ? Veldo.mainWindow.safeMargins.right : 0
    Layout.leftMargin: Veldo.mainWindow ? Veldo.mainWindow.safeMargins.left : 0
    Layout.rightMargin: Veldo.mainWindow ? Veldo.mainWindow.safeMargins.right : 0
}
