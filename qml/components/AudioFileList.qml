import QtQuick 2.15
import QtQuick.Layouts 1.15
import "../styled_components"
import "../singletons"
import "../js/audio_playback.js" as AudioPlayback

// The list of a picker of audio files (greetings, music on hold): a heading,
// one row per file after a first row standing for "none", a choice, and one
// player that fetches a file only when its row starts playing. The page
// builds the rows, decides the preselection and hands in its own texts.
ColumnLayout {
    id: audioFileList

    // Texts of the page: the heading, and the error shown when a file cannot be played.
    property string headingText: ""
    property string playErrorText: ""
    // The tracked description of a failed file fetch.
    property string downloadFailureDescription: ""
    // The id of the row standing for "none": chosen, it stops the player.
    property var noneId: 0
    property int currentIndex: -1
    property int headingLeftMargin: Veldo.theme.genericSpacing
    property int headingRightMargin: 0
    property int rowSpacing: 8
    property int rowSideMargin: 0
    readonly property alias count: musicListModel.count
    property alias listView: listView
    property alias playMusic: playMusic

    // A row was chosen (radio button or name).
    signal chosen(int index, var fileId, string fileName)

    function fill(rows) {
        playMusic.unload();
        musicListModel.clear();
        rows.forEach(function (row) {
            musicListModel.append(row);
        });
    }
    function rowAt(index) {
        return musicListModel.get(index);
    }
    function choose(index) {
        var row = musicListModel.get(index);
        currentIndex = index;
        chosen(index, row.id, row.name);
        if (row.id === noneId)
            playMusic.stop();
        else
            play(index);
    }
    // Pauses the playing file, resumes the loaded one, or fetches this one.
    function play(index) {
        var id = musicListModel.get(index).id;
        var action = AudioPlayback.pressAction(playMusic.stateOf(id), playMusic.isLoaded(id));
        if (action === "pause") {
            playMusic.pause();
        } else if (action === "resume") {
            playMusic.resume();
        } else {
            playMusic.unload();
            fetchAndPlay(id);
        }
    }
    // A failed fetch leaves nothing loaded: the next press fetches again.
    function fetchAndPlay(id) {
        var mainWindow = Veldo.mainWindow;
        var token = priv.token;
        mainWindow.showBusyDialog();
        Veldo.manager.getAudioFileListPromise(id).then(function (file) {
            mainWindow.hideBusyDialog();
            if (token.alive)
                playMusic.load(id, fsHelper.getBase64Url(file.base64_contents));
        }, function (err) {
            console.warn("Audio file " + id + " not fetched: " + err);
            mainWindow.hideBusyDialog();
            mainWindow.trackException(downloadFailureDescription, false);
            if (token.alive)
                showPlayError();
        });
    }
    function showPlayError() {
        Veldo.mainWindow.showError({
                                       "text": playErrorText
                                   });
    }

    objectName: "audioFileList"
    spacing: 0

    Component.onDestruction: priv.token.alive = false

    QtObject {
        id: priv
        // Answers arriving after the page went must not reach its items.
        property var token: ({
                                 "alive": true
                             })
    }
    ListModel {
        id: musicListModel
        objectName: "musicListModel"
    }
    RecordingPlayer {
        id: playMusic
        objectName: "playMusic"
        onFailed: audioFileList.showPlayError()
    }
    StyledLabel {
        id: headingLabel
        objectName: "headingLabel"
        text: audioFileList.headingText
        font.bold: true
        font.pixelSize: Veldo.theme.contactFieldFontPixelSize
        color: Veldo.theme.contactToolbarBackgroundColor
        wrapMode: Text.Wrap
        Layout.fillWidth: true
        Layout.leftMargin: audioFileList.headingLeftMargin
        Layout.rightMargin: audioFileList.headingRightMargin
        Layout.bottomMargin: 19
    }
    StyledListView {
        id: listView
        objectName: "listView"
        spacing: audioFileList.rowSpacing
        clip: true
        model: musicListModel
        Layout.fillWidth: true
        Layout.fillHeight: true
        delegate: AudioFileRow {
            id: fileRow
            width: listView.width - 10 - listView.scrollBarWidth
            fileName: model.name
            selected: audioFileList.currentIndex === index
            playable: model.id !== audioFileList.noneId
            playState: playMusic.stateOf(model.id)
            sideMargin: audioFileList.rowSideMargin
            onChooseRequested: audioFileList.choose(index)
            onPlayRequested: audioFileList.play(index)
        }
    }
}
