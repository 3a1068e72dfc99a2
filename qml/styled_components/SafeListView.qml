import QtQuick 2.15
import QtQuick.Layouts 1.15
import "../singletons"

// A StyledListView kept inside the window's safe area, anchored or laid out.
StyledListView {
    anchors.leftMargin: Veldo.mainWindow ? Veldo.mainWindow.safeMargins.left : 0
    anchors.rightMargin: Veldo.mainWindow ? Veldo.mainWindow.safeMargins.right : 0
    Layout.leftMargin: Veldo.mainWindow ? Veldo.mainWindow.safeMargins.left : 0
    Layout.rightMargin: Veldo.mainWindow ? Veldo.mainWindow.safeMargins.right : 0
}
