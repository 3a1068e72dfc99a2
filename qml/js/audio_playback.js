.pragma library

// The one recording a page plays at a time, as its rows show it. A row is
// "play" while its recording plays, "pause" while it is paused and "stop"
// otherwise; only the row of the loaded recording is ever anything but "stop".

var STOP = "stop";
var PLAY = "play";
var PAUSE = "pause";

// The play button and progress of a row in `state`.
function playButtonLook(state, theme) {
    var playing = state === PLAY;
    return {
        "image": playing ? "qrc:/images/pause_circle_outline.png" : "qrc:/images/play_circle_outline.png",
        "color": playing ? theme.playVoicemailColor : theme.pauseVoicemailColor,
        "progressVisible": state !== STOP
    };
}

// What a press on a row's play button does: "pause" the playing recording,
// "resume" the loaded one (from where it paused, or from its start after it
// ended), or "load" this row's recording in place of the loaded one.
function pressAction(state, isLoaded) {
    if (state === PLAY)
        return "pause";
    return isLoaded ? "resume" : "load";
}

// The state a row shows, from the player's key and state.
function rowState(key, loadedKey, playerState) {
    if (loadedKey === null || loadedKey === undefined || key !== loadedKey)
        return STOP;
    return playerState;
}

// Position over duration, 0 while the duration is unknown.
function progressOf(position, duration) {
    return duration > 0 ? Math.min(1, Math.max(0, position / duration)) : 0;
}
