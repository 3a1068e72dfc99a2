import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import "../components"
import "../singletons"

// The application's own settings: auto-answer, and the rows that lead to the
// notification, language and about pages and to signing out. The page keeps
// nothing itself: the switch reads and writes the stored setting.
Page {
    id: page

    property string name: "App Settings"
    property string toolbarTitle: qsTr("Paramètres de l'application") + languageManager.emptyString
    property int toolbarMode: Veldo.toolbarMode.BACK
    property string backgroundColor: Veldo.theme.genericCardBackgroundColor

    function onCustomAction(actionName, params) {
        if (actionName === "stackChanged")
            refreshPage();
    }
    function refreshPage() {
        console.debug("Settings page loading ok");
    }
    // The stack is cleared once the sign-out has ended, failed or not: the
    // start-up sequence then shows the sign-in page when the stored sign-in
    // is gone, and loads the account again when it is not.
    function signOut() {
        var window = Veldo.mainWindow;
        var stack = window.stackView;
        Veldo.logout().then(function () {
            stack.clear();
            window.init();
        });
    }

    objectName: "page"

    Component.onCompleted: console.log("Completed settings page")

    Flickable {
        id: flickable
        objectName: "flickable"
        anchors.fill: parent
        contentWidth: width
        contentHeight: Math.round(settingsCol.height * 1.5)
        boundsBehavior: Flickable.StopAtBounds

        ScrollIndicator.vertical: ScrollIndicator {}

        ColumnLayout {
            id: settingsCol
            objectName: "settingsCol"
            anchors.left: parent.left
            anchors.right: parent.right
            spacing: 0

            SettingsSwitch {
                id: autoAnswerSwitch
                objectName: "autoAnswerSwitch"
                text: qsTr("Décrochage automatique") + languageManager.emptyString
                source: "qrc:/images/ring_volume.png"
                settingsSwitch.checked: Veldo.isAutoAnswerEnabled()
                // Only the user's own toggle is stored: opening the page
                // writes nothing and sends nothing to the lines.
                settingsSwitch.onToggled: Veldo.setAutoAnswerEnabled(autoAnswerSwitch.settingsSwitch.checked)
            }
            SettingsLink {
                id: notificationsLink
                objectName: "notificationsLink"
                text: qsTr("Notifications") + languageManager.emptyString
                source: "qrc:/images/notification.png"
                onClicked: Veldo.mainWindow.stackView.push("qrc:/pages/NotificationSettingsPage.qml")
            }
            SettingsLink {
                id: langue
                objectName: "langue"
                enabled: true
                text: qsTr("Langue") + languageManager.emptyString
                source: "qrc:/images/language.png"
                onClicked: Veldo.mainWindow.stackView.push("qrc:/pages/LanguagePage.qml")
            }
            SettingsLink {
                id: aboutLink
                objectName: "aboutLink"
                text: qsTr("A propos") + languageManager.emptyString
                source: "qrc:/images/about.png"
                onClicked: Veldo.mainWindow.stackView.push("qrc:/pages/AboutPage.qml")
            }
            SettingsLink {
                id: logoutLink
                objectName: "logoutLink"
                text: qsTr("Déconnexion") + languageManager.emptyString
                source: "qrc:/images/logout.png"
                visible: nativeTools.isOAuthLoginEnabled()
                onClicked: page.signOut()
            }
        }
    }
}
