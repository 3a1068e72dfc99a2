import QtQuick 2.12
import QtQuick.Controls 2.12

// Stand-in window until the real main window is built.
ApplicationWindow {
    id: mainWindow
    objectName: "mainWindow"
    width: 360
    height: 640
    visible: true
    title: Qt.application.name
}
