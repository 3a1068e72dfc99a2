import QtQuick 2.15
import QtQuick.Controls 2.15
import "../singletons"

// Keeps its content inside the window's safe area (all 0 on the desktop).
Pane {
    leftPadding: Veldo.mainWindow ? Veldo.mainWindow.safeMargins.left : 0
    rightPadding: Veldo.mainWindow ? Veldo.mainWindow.safeMargins.right : 0
}
