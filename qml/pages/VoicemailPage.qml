import QtQuick 2.15
import QtQuick.Controls 2.15
import "../components"
import "../styled_components"
import "../models"
import "../singletons"
import "../js/audio_playback.js" as AudioPlayback
import "../js/voicemail_page.js" as VoicemailPageJs

// The voicemail messages of every line, the newest first: play and pause
// (which marks an unread message read), an action bar per row, deletion by
// swiping a row to the left, and the bulk deletion page.
Page {
    id: page

    property string name: "VoiceMessages"
    property string toolbarTitle: qsTr("Messagerie vocale")
    property color backgroundColor: Veldo.theme.genericCardBackgroundColor
    property var toolbarActions: ["SEARCH", "EDIT", "REFRESH"]
    // The labels of the rows' action bars and swipe, in this page's words.
    readonly property var actionTexts: ({
                                            "speaker": qsTr("Haut-parleur"),
                                            "share": qsTr("Partager"),
                                            "save": qsTr("Sauvegarder"),
                                            "soundFiles": qsTr("Sons (*.wav)"),
                                            "messageFile": qsTr("message.wav"),
                                            "call": qsTr("Appeler"),
                                            "sms": qsTr("SMS"),
                                            "contact": qsTr("Contact"),
                                            "remove": qsTr("Supprimer"),
                                            "saveFailed": qsTr("Enregistrement du message impossible")
                                        })

    function onCustomAction(actionName, params) {
        if (actionName === "stackChanged" || actionName === "refresh")
            refreshPage();
        else if (actionName === "search")
            Veldo.mainWindow.stackView.push("qrc:/pages/SearchPage.qml");
        else if (actionName === "edit")
            Veldo.mainWindow.stackView.push("qrc:/pages/VoicemailEditPage.qml");
    }
    function refreshPage() {
        console.debug("Refreshing page");
        if (parent && parent.floatingActionButton)
            parent.floatingActionButton.visible = false;
        ptrFlickable.refreshStarted();
        refreshMenu();
    }
    function refreshMenu() {
        if (Veldo.mainWindow)
            Veldo.mainWindow.toolbar.setMode(Veldo.toolbarMode.NORMAL, VoicemailPageJs.toolbarActions(Veldo.voicemails.count));
    }
    // What is stored shows at once; the web service's answer replaces it.
    function loadVoicemails() {
        Veldo.getVoicemails(function (err, result) {
            if (!err)
                console.debug("Num voicemail messages from cache: " + result.length);
            Veldo.getVoicemails(function (err2, result2) {
                if (!err2)
                    console.debug("Num voicemail messages from webservice: " + result2.length);
                ptrFlickable.refreshStopped();
            }, page, Veldo.refreshModeEnum.WEBSERVICE);
        }, page, Veldo.refreshModeEnum.CACHE);
    }
    function playMessage(row) {
        var uid = row.messageUid;
        var action = AudioPlayback.pressAction(playMusic.stateOf(uid), playMusic.isLoaded(uid));
        if (action === "pause") {
            playMusic.pause();
            return;
        }
        if (action === "load") {
            if (listView.selectedItem !== row)
                row.toggleExpandCollapse();
            nativeTools.sendAudioToSpeaker(false);
            var message = Veldo.voicemails.get(uid);
            if (!playMusic.load(uid, fsHelper.getBase64Url(message.wavContents)))
                return;
            if (message.read === 0)
                markAsRead(message);
        } else {
            playMusic.resume();
        }
        Veldo.mainWindow.trackUiEvent("voicemessage", "play");
    }
    // Playback does not wait for it; the reload shows the message read.
    function markAsRead(message) {
        var token = priv.token;
        Veldo.manager.updateServiceVoicemailMessage(message.csi, message.voicemail, message.messageType,
                                                    message.identifier, {
                                                        "read": 1
                                                    }).then(function () {
                                                        console.debug("Voicemail message marked as read");
                                                        if (token.alive)
                                                            ptrFlickable.refreshStarted();
                                                    }, function () {
                                                        console.debug("Error: failed to mark as read");
                                                    });
    }
    // Gone on the operator's side, the message leaves the list at once,
    // whatever the reload that follows brings.
    function deleteMessage(row) {
        console.debug("onRemove");
        var uid = row.messageUid;
        var token = priv.token;
        var mainWindow = Veldo.mainWindow;
        var failureText = qsTr("Erreur de suppression du message vocal");
        mainWindow.showBusyDialog();
        Veldo.generateDeleteVoicemailMessagePromise(uid).then(function () {
            if (token.alive && row)
                row.swipe.close();
            Veldo.deleteVoicemailMessage(uid);
            mainWindow.hideBusyDialog();
            if (token.alive)
                refreshPage();
        }, function (err) {
            console.warn("Voicemail deletion failed: " + err);
            if (token.alive && row)
                row.swipe.close();
            mainWindow.hideBusyDialog();
            mainWindow.trackException("VoiceMessage delete failed", false);
            mainWindow.showError({
                                     "text": failureText
                                 });
        });
    }

    objectName: "page"
    padding: 0

    Component.onDestruction: {
        priv.token.alive = false;
        Veldo.notifyContextDestruction(page);
    }

    QtObject {
        id: priv
        // Requests outlive the page: their answers must not reach its items.
        // Handlers hold the token itself, as the page's ids go with the page.
        property var token: ({
                                 "alive": true
                             })
    }
    RecordingPlayer {
        id: playMusic
        objectName: "playMusic"

        onStopped: Veldo.sendAudioToSpeaker(true)
        onFailed: Veldo.mainWindow.showError({
                                                 "text": qsTr("Lecture du message impossible")
                                             })
    }
    // A message that leaves the list (deleted here, on the bulk page or on
    // the operator's side) stops playing.
    Connections {
        target: Veldo.voicemails

        function onCountChanged() {
            if (playMusic.loadedKey !== null && !Veldo.voicemails.get(playMusic.loadedKey))
                playMusic.unload();
        }
    }
    EmptyItemIndicator {
        id: emptyItemIndicator
        objectName: "emptyItemIndicator"
        text: qsTr("Aucun message vocal")
        visible: listView.count === 0
    }
    PullToRefreshFlickable {
        id: ptrFlickable
        objectName: "ptrFlickable"
        scrollVisible: false
        clip: true

        onRefreshStarted: page.loadVoicemails()

        customDelegate: Pane {
            id: pane
            objectName: "pane"
            padding: 0
            width: ptrFlickable.width
            height: page.height + 1
            visible: listView.count !== 0

            StyledListView {
                id: listView

                property Item selectedItem: null
                // The message whose bar is open, so that a row made again keeps it.
                property string selectedUid: ""

                objectName: "listView"
                anchors.fill: parent
                spacing: 0
                // Rows are reused as the list scrolls: creating them is what costs.
                reuseItems: true
                model: VoicemailDelegateModel {
                    id: voicemailDelegateModel
                }
                delegate: VoicemailMessageDelegate {
                    id: row
                    width: listView.width - listView.scrollBarWidth
                    list: listView
                    player: playMusic
                    actionTexts: page.actionTexts

                    onPlayPressed: page.playMessage(row)
                    onDeleteRequested: page.deleteMessage(row)
                }

                onCountChanged: page.refreshMenu()
            }
        }
    }
}
