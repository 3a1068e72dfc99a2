import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import "../components"
import "../singletons"
import "../js/notification_page.js" as NotificationPage

// Which events raise a notification, line by line, for every line with CTI.
// The rows are built again each time the page shows, from the stored settings.
Page {
    id: page

    property string name: "Notification Settings"
    property string toolbarTitle: qsTr("Paramètres de notifications") + languageManager.emptyString
    property int toolbarMode: Veldo.toolbarMode.BACK
    property string backgroundColor: Veldo.theme.genericCardBackgroundColor

    function onCustomAction(actionName, params) {
        if (actionName === "stackChanged")
            refreshPage();
    }
    function refreshPage() {
        // An equal list would keep the rows as they are: they must be built
        // again to read the settings anew.
        settingsRepeater.model = [];
        settingsRepeater.model = NotificationPage.centrexEntries(Veldo.services);
    }
    // Acts on the user's toggle, whose new state the switch already shows;
    // a change the web service refused puts the switch back.
    function changeNotification(settingsSwitch, kind, uid) {
        NotificationPage.changeNotification({
                                                "veldo": Veldo,
                                                "window": Veldo.mainWindow,
                                                "token": nativeTools.getFirebaseToken(),
                                                "errorText": qsTr("Erreur de mise à jour")
                                            }, kind, uid, settingsSwitch.checked).then(function (stored) {
                                                if (!stored)
                                                    settingsSwitch.checked = !settingsSwitch.checked;
                                            });
    }
    // A switch only does something here on the desktop or with a push token.
    function switchesEnabled() {
        return Veldo.mainWindow.isDesktopPlatform() || nativeTools.getFirebaseToken() !== "";
    }

    objectName: "page"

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

            Repeater {
                id: settingsRepeater
                objectName: "settingsRepeater"

                delegate: ColumnLayout {
                    id: lineSettings

                    readonly property string uid: modelData.uid

                    objectName: "lineSettings_" + uid
                    spacing: 0
                    Layout.fillWidth: true

                    Component.onCompleted: {
                        servicePane.updatePane(uid);
                        var incoming = Veldo.isIncomingNotificationEnabled(uid);
                        var voicemail = Veldo.isVoicemailNotificationEnabled(uid);
                        console.log("call notif for " + uid + ": " + incoming);
                        console.log("vm notif for " + uid + ": " + voicemail);
                        serviceIncomingCallsSwitch.settingsSwitch.checked = incoming;
                        serviceVoicemailSwitch.settingsSwitch.checked = voicemail;
                    }

                    ServicePane {
                        id: servicePane
                        objectName: "servicePane"
                        compactMode: true
                        Layout.fillWidth: true
                    }
                    SettingsSwitch {
                        id: serviceIncomingCallsSwitch
                        objectName: "serviceIncomingCallsSwitch"
                        text: qsTr("Notifications appels entrants") + languageManager.emptyString
                        source: "qrc:/images/ring_volume.png"
                        enabled: page.switchesEnabled()
                        settingsSwitch.onToggled: page.changeNotification(serviceIncomingCallsSwitch.settingsSwitch,
                                                                          "incoming", lineSettings.uid)
                    }
                    SettingsSwitch {
                        id: serviceVoicemailSwitch
                        objectName: "serviceVoicemailSwitch"
                        text: qsTr("Notifications messages vocaux") + languageManager.emptyString
                        source: "qrc:/images/voicemail.png"
                        visible: Veldo.mainWindow.isMobilePlatform()
                        enabled: page.switchesEnabled()
                        settingsSwitch.onToggled: page.changeNotification(serviceVoicemailSwitch.settingsSwitch,
                                                                          "voicemail", lineSettings.uid)
                    }
                }
            }
        }
    }
}
