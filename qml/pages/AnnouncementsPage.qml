import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import "../components"
import "../styled_components"
import "../singletons"
import "../js/audio_files.js" as AudioFiles

// Chooses the greeting a line's voicemail plays in one mode, after listening
// to the candidates. The choice goes back to the settings page below, which
// saves it; nothing is written here.
Page {
    id: page

    property string name: "Annoncements"
    property string toolbarTitle: qsTr("Annonces d'accueil")
    property int toolbarMode: Veldo.toolbarMode.BACK
    property color backgroundColor: Veldo.theme.genericCardBackgroundColor
    property string serviceUid: ""
    property string musicListType: ""
    property string musicId: ""
    property string serviceNumber: ""
    property var service
    property alias currentIndex: audioFileList.currentIndex

    function onCustomAction(actionName, params) {
        if (actionName === "stackChanged")
            refreshPage();
    }
    // The settings page below, which takes the choice; null when another page is below.
    function previousPage() {
        var below = Veldo.mainWindow.getPreviousStackViewItem();
        return below && below.selectedMusicId !== undefined ? below : null;
    }
    function refreshPage() {
        if (parent && parent.floatingActionButton)
            parent.floatingActionButton.visible = false;
        var below = previousPage();
        if (below)
            below.selectedMusicId = -1;
        Veldo.mainWindow.showBusyDialog();
        refreshModel();
        Veldo.getServices(function (err) {
            if (err)
                console.debug("Announcements page loading NOK: " + err);
            else if (serviceUid !== "")
                refreshModel();
            getMusicList(serviceNumber, fillModel);
        }, page, Veldo.refreshModeEnum.WEBSERVICE);
    }
    function refreshModel() {
        if (serviceUid === "")
            return;
        service = Veldo.services.get(serviceUid);
        servicePane.updatePane(serviceUid);
        if (service)
            serviceNumber = service.uid;
    }
    function listType() {
        return musicListType === "answering" ? "available_answering_audio_files" : "available_recording_audio_files";
    }
    function getMusicList(number, callback) {
        var mainWindow = Veldo.mainWindow;
        var token = priv.token;
        var noneName = qsTr("Pas de music sélectionnée");
        var failureText = qsTr("Erreur de récupération de la liste de music");
        Veldo.manager.getAvailableAudioFileListPromise(number, listType()).then(function (reply) {
            var rows = AudioFiles.rowsOf(reply, 0, noneName);
            if (rows !== null && token.alive)
                callback(rows);
            mainWindow.hideBusyDialog();
        }, function (err) {
            console.warn("Greeting list failed: " + err);
            mainWindow.hideBusyDialog();
            mainWindow.trackException("Music list Failed", false);
            mainWindow.showError({
                                     "text": failureText
                                 });
        });
    }
    function fillModel(rows) {
        audioFileList.fill(rows);
        var index = AudioFiles.preselectedIndex(rows, musicId, false);
        if (index !== -1)
            currentIndex = index;
    }
    function updateSelection(index, fileId, fileName) {
        var below = previousPage();
        if (below) {
            below.selectedMusicId = fileId;
            below.selectedMusicName = fileName;
        }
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
        text: qsTr("Pas de music")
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
            spacing: Veldo.theme.genericSpacing
            Layout.fillWidth: true

            ServicePane {
                id: servicePane
                objectName: "servicePane"
                Layout.fillWidth: true
            }
            Rectangle {
                id: noticeBox
                objectName: "noticeBox"
                radius: 4
                color: Veldo.theme.contactToolbarBackgroundColor
                implicitHeight: noticeLayout.implicitHeight + 2 * Veldo.theme.genericMargin
                Layout.fillWidth: true
                Layout.leftMargin: Veldo.theme.genericSpacing
                Layout.rightMargin: Veldo.theme.genericSpacing

                SafeRowLayout {
                    id: noticeLayout
                    objectName: "noticeLayout"
                    spacing: Veldo.theme.genericMargin
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.top: parent.top
                    anchors.margins: Veldo.theme.genericMargin

                    ColoredImage {
                        id: noticeIcon
                        objectName: "noticeIcon"
                        source: "qrc:/images/lightbulb_outline.png"
                        fillMode: Image.Pad
                        Layout.preferredWidth: Veldo.theme.genericIconSize
                        Layout.preferredHeight: Veldo.theme.genericIconSize
                    }
                    StyledLabel {
                        id: noticeLabel
                        objectName: "noticeLabel"
                        text: qsTr("Configurer une nouvelle annonce[...]")
                        color: "white"
                        wrapMode: Text.Wrap
                        font.pixelSize: Veldo.theme.contactFieldFontPixelSize
                        Layout.fillWidth: true
                    }
                }
            }
        }
        AudioFileList {
            id: audioFileList
            objectName: "audioFileList"
            headingText: qsTr("Vos fichiers audio :")
            playErrorText: qsTr("Incapable de jouer la music d'attente")
            downloadFailureDescription: "Music download failed"
            noneId: 0
            Layout.fillWidth: true
            Layout.fillHeight: true

            onChosen: page.updateSelection(index, fileId, fileName)
        }
    }
}
