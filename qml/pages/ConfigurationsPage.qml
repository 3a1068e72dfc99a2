import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import "../components"
import "../singletons"

// The hub of one line's settings: under the line's header, a link to each
// setting page the line offers. It only navigates.
Page {
    id: page

    property string serviceUid: ""
    property string name: "Advanced Configuration"
    property string toolbarTitle: qsTr("Configuration avancée")
    property string backgroundColor: Veldo.theme.genericCardBackgroundColor
    property int toolbarMode: Veldo.toolbarMode.BACK

    function onCustomAction(actionName, params) {
        if (actionName === "stackChanged")
            refreshPage();
    }
    // Reads the line as Veldo.services holds it now: a page opened from here
    // may have reloaded it. A line that is not there offers no link.
    function refreshPage() {
        if (parent && parent.floatingActionButton)
            parent.floatingActionButton.visible = false;
        var found = servicePane.updatePane(serviceUid);
        var info = found ? Veldo.getServiceInfo(Veldo.services.get(serviceUid)) : {};
        var settings = info.settings || [];
        profileLink.visible = settings.indexOf("profile") !== -1;
        smsLink.visible = settings.indexOf("sms") !== -1;
        blacklistLink.visible = settings.indexOf("blacklist") !== -1;
        holdMusicLink.visible = settings.indexOf("holdMusic") !== -1;
        voicemailLink.visible = settings.indexOf("voicemail") !== -1;
    }
    function openSetting(url) {
        Veldo.mainWindow.stackView.push(url, {
                                            "serviceUid": serviceUid
                                        });
    }

    objectName: "page"
    padding: 0

    Component.onDestruction: Veldo.notifyContextDestruction(page)

    Flickable {
        id: flickable
        objectName: "flickable"
        anchors.fill: parent
        contentHeight: configsLayout.height
        ScrollIndicator.vertical: ScrollIndicator {}

        ColumnLayout {
            id: configsLayout
            objectName: "configsLayout"
            spacing: 0
            anchors.left: parent.left
            anchors.right: parent.right

            ServicePane {
                id: servicePane
                objectName: "servicePane"
                Layout.fillWidth: true
            }
            SettingsLink {
                id: profileLink
                objectName: "profileLink"
                text: qsTr("Profils de renvoi")
                source: "qrc:/images/call_split.png"
                onClicked: page.openSetting("qrc:/pages/ServiceEditPage.qml")
            }
            SettingsLink {
                id: smsLink
                objectName: "smsLink"
                text: qsTr("SMS")
                source: "qrc:/images/textsms.png"
                onClicked: page.openSetting("qrc:/pages/SmsPage.qml")
            }
            SettingsLink {
                id: blacklistLink
                objectName: "blacklistLink"
                text: qsTr("Liste noire")
                source: "qrc:/images/block.png"
                onClicked: page.openSetting("qrc:/pages/BlacklistPage.qml")
            }
            SettingsLink {
                id: holdMusicLink
                objectName: "holdMusicLink"
                text: qsTr("Musique d'attente")
                source: "qrc:/images/queue_music.png"
                onClicked: page.openSetting("qrc:/pages/HoldMusicPage.qml")
            }
            SettingsLink {
                id: voicemailLink
                objectName: "voicemailLink"
                text: qsTr("Messagerie vocale")
                source: "qrc:/images/voicemail.png"
                onClicked: page.openSetting("qrc:/pages/VoicemailConfPage.qml")
            }
        }
    }
}
