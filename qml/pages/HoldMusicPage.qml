import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Controls.Material 2.15
import QtQuick.Layouts 1.15
import "../components"
import "../styled_components"
import "../singletons"
import "../js/audio_files.js" as AudioFiles

// Chooses the music a line plays to held callers, after listening to the
// account's files, and saves it for that line.
Page {
    id: page

    property string name: "Hold Music Settings"
    property string toolbarTitle: qsTr("Musique d'attente")
    property int toolbarMode: Veldo.toolbarMode.BACK
    property color backgroundColor: Veldo.theme.genericCardBackgroundColor
    property string serviceUid: ""
    property string serviceNumber: ""
    property var service
    property alias currentIndex: audioFileList.currentIndex

    function onCustomAction(actionName, params) {
        if (actionName === "stackChanged")
            refreshPage();
    }
    function refreshPage() {
        Veldo.mainWindow.showBusyDialog();
        if (!refreshModel()) {
            // A line the account no longer has: nothing to show or save.
            Veldo.mainWindow.hideBusyDialog();
            return;
        }
        Veldo.getServices(function (err) {
            if (err)
                console.debug("HoldMuisc page loading NOK: " + err);
            else if (serviceUid !== "")
                refreshModel();
            getHoldMusicList(serviceNumber, fillModel, service ? service.musicOnHoldId : null);
        }, page, Veldo.refreshModeEnum.WEBSERVICE);
    }
    // Reads the line again from the state; false when the account has no such line.
    function refreshModel() {
        if (serviceUid === "")
            return true;
        var record = Veldo.services.get(serviceUid);
        if (!record)
            return false;
        service = record;
        servicePane.updatePane(serviceUid);
        serviceNumber = service.uid;
        return true;
    }
    function getHoldMusicList(number, callback, musicOnHoldId) {
        var mainWindow = Veldo.mainWindow;
        var token = priv.token;
        var noneName = qsTr("Pas de music sélectionnée");
        var failureText = qsTr("Erreur de récupération de la liste de music d'attente");
        Veldo.manager.getAudioFilesListPromise().then(function (reply) {
            var rows = AudioFiles.rowsOf(reply, -1, noneName);
            if (rows !== null && token.alive)
                callback(rows, musicOnHoldId);
            mainWindow.hideBusyDialog();
        }, function (err) {
            console.warn("Music on hold list failed: " + err);
            mainWindow.hideBusyDialog();
            mainWindow.trackException("MusicOnHold list failed", false);
            mainWindow.showError({
                                     "text": failureText
                                 });
        });
    }
    function fillModel(rows, musicOnHoldId) {
        audioFileList.fill(rows);
        currentIndex = AudioFiles.holdMusicIndex(rows, musicOnHoldId, currentIndex);
    }
    function saveMusic() {
        if (currentIndex < 0)
            return;
        var mainWindow = Veldo.mainWindow;
        var failureText = qsTr("Unable to save hold music");
        var musicId = parseInt(audioFileList.rowAt(currentIndex).id, 10);
        mainWindow.showBusyDialog();
        Veldo.manager.setServicesAudioFilePromise(serviceNumber, {
                                                      "music_on_hold_id": musicId
                                                  }).then(function () {
                                                      mainWindow.hideBusyDialog();
                                                  }, function (err) {
                                                      console.warn("Music on hold not saved: " + err);
                                                      mainWindow.hideBusyDialog();
                                                      mainWindow.trackException("MusicOnHold set failed", false);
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
        // Answers arriving after the page went must not reach its items.
        property var token: ({
                                 "alive": true
                             })
    }
    EmptyItemIndicator {
        id: emptyItemIndicator
        objectName: "emptyItemIndicator"
        imageSource: "qrc:/images/sentiment_dissatisfied.svg"
        text: qsTr("Pas de music d'attente")
        visible: audioFileList.count === 0
    }
    ColumnLayout {
        id: pageLayout
        objectName: "pageLayout"
        anchors.fill: parent
        spacing: Veldo.theme.genericMargin

        ColumnLayout {
            id: headerLayout
            objectName: "headerLayout"
            spacing: 0
            Layout.fillWidth: true

            ServicePane {
                id: servicePane
                objectName: "servicePane"
                Layout.fillWidth: true
            }
        }
        ColumnLayout {
            id: listLayout
            objectName: "listLayout"
            spacing: 0
            Layout.fillWidth: true
            Layout.fillHeight: true

            AudioFileList {
                id: audioFileList
                objectName: "audioFileList"
                headingText: qsTr("Vos fichiers audio :")
                playErrorText: qsTr("Incapable de jouer la music d'attente")
                downloadFailureDescription: "MusicOnHold download failed"
                noneId: -1
                headingLeftMargin: Veldo.theme.genericSpacing + Veldo.mainWindow.safeMargins.left
                headingRightMargin: Veldo.mainWindow.safeMargins.right
                rowSpacing: 10
                rowSideMargin: Veldo.theme.genericMargin
                Layout.fillWidth: true
                Layout.fillHeight: true
            }
            SafePane {
                id: savePane
                objectName: "savePane"
                padding: 15
                Material.elevation: 1
                Material.background: Veldo.theme.genericCardBackgroundColor
                Layout.fillWidth: true

                RowLayout {
                    id: saveRow
                    objectName: "saveRow"
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.leftMargin: Veldo.theme.genericMargin
                    anchors.rightMargin: Veldo.theme.genericMargin
                    spacing: 8

                    Item {
                        Layout.fillWidth: true
                    }
                    StyledButton {
                        id: saveButton
                        objectName: "saveButton"
                        text: qsTr("Valider")
                        Material.background: Veldo.theme.contactToolbarBackgroundColor
                        Material.foreground: "white"
                        enabled: audioFileList.count > 0
                        onClicked: page.saveMusic()
                    }
                }
            }
        }
    }
}
