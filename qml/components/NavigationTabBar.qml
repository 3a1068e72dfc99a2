import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Controls.Material 2.15
import "../singletons"

// The four main pages, one icon tab each. Only the voicemail tab carries a
// badge (the unread messages), set by the main window.
TabBar {
    id: tabBar

    property alias serviceButton: serviceButton
    property alias voicemailButton: voicemailButton

    objectName: "tabBar"
    Material.background: Veldo.theme.navigationBarBackgroundColor
    Material.foreground: Veldo.theme.navigationBarForegroundColor
    Material.accent: Veldo.theme.navigationBarAccentColor

    NavigationTabButton {
        id: serviceButton
        objectName: "serviceButton"
        imageSource: "qrc:/images/widgets.png"
        pageSource: "qrc:/pages/ServicesPage.qml"
    }
    NavigationTabButton {
        id: callLogsButton
        objectName: "callLogsButton"
        imageSource: "qrc:/images/history.png"
        pageSource: "qrc:/pages/CallLogsPage.qml"
    }
    NavigationTabButton {
        id: directoryButton
        objectName: "directoryButton"
        imageSource: "qrc:/images/contacts.png"
        pageSource: "qrc:/pages/DirectoryPage.qml"
    }
    NavigationTabButton {
        id: voicemailButton
        objectName: "voicemailButton"
        imageSource: "qrc:/images/voicemail.png"
        pageSource: "qrc:/pages/VoicemailPage.qml"
    }
}
