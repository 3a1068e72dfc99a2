import QtQuick 2.15
import QtMultimedia 5.15
import "../js/audio_playback.js" as AudioPlayback

// The one audio player of a page. A recording is known by its key (a
// message's uid, an audio file's id), not by the row that shows it, so a list
// that reloads, re-sorts or recreates its rows keeps what plays, its state
// and its progress. Rows read their state through stateOf(key).
Item {
    id: recordingPlayer

    // Key of the loaded recording; null when none is loaded.
    property var loadedKey: null
    // "stop", "play" or "pause", of the loaded recording.
    property string playerState: AudioPlayback.STOP
    // Position over duration of the loaded recording, 0 when stopped.
    property real progress: 0
    // What plays: an Audio made at the first play (starting the media
    // framework can take seconds, which a page's opening must not wait for),
    // or a stand-in with the same members.
    property QtObject media: null

    // The recording of `key` stopped, by stop() or at its end.
    signal stopped(var key)
    // The recording of `key` could not be played; nothing is loaded any more.
    signal failed(var key)

    function stateOf(key) {
        return AudioPlayback.rowState(key, loadedKey, playerState);
    }
    function progressOf(key) {
        return key === loadedKey && playerState !== AudioPlayback.STOP ? progress : 0;
    }
    function isLoaded(key) {
        return loadedKey !== null && key === loadedKey;
    }
    // Plays `url` from its start as the recording of `key`, in place of the
    // loaded one. An empty URL (the file could not be written) fails.
    function load(key, url) {
        stop();
        if (url === undefined || url === null || url.toString() === "") {
            loadedKey = null;
            failed(key);
            return false;
        }
        loadedKey = key;
        progress = 0;
        ensureMedia().source = url;
        resume();
        return true;
    }
    function ensureMedia() {
        if (media === null)
            media = audioComponent.createObject(recordingPlayer);
        return media;
    }
    function resume() {
        ensureMedia().play();
        if (loadedKey !== null)
            playerState = AudioPlayback.PLAY;
    }
    function pause() {
        ensureMedia().pause();
        playerState = AudioPlayback.PAUSE;
    }
    function stop() {
        if (media !== null && media.playbackState !== Audio.StoppedState)
            media.stop();
        markStopped();
    }
    // Stops and forgets the recording, so that the next press loads again.
    function unload() {
        stop();
        loadedKey = null;
    }
    function markStopped() {
        if (playerState === AudioPlayback.STOP)
            return;
        playerState = AudioPlayback.STOP;
        progress = 0;
        stopped(loadedKey);
    }

    objectName: "recordingPlayer"

    Component {
        id: audioComponent
        Audio {
            objectName: "audio"
        }
    }
    Connections {
        target: recordingPlayer.media

        function onPlaybackStateChanged() {
            if (recordingPlayer.media.playbackState === Audio.StoppedState)
                recordingPlayer.markStopped();
        }
        function onPositionChanged() {
            if (recordingPlayer.playerState !== AudioPlayback.STOP)
                recordingPlayer.progress = AudioPlayback.progressOf(recordingPlayer.media.position,
                                                                    recordingPlayer.media.duration);
        }
        function onError(error, errorString) {
            console.warn("Playback failed: " + errorString);
            var key = recordingPlayer.loadedKey;
            recordingPlayer.unload();
            recordingPlayer.failed(key);
        }
    }
}
