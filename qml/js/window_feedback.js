.pragma library

// The window's passing messages and its error strip.

// Messages stack only while the previous one still shows (the tool tip empties
// its text when it hides) and only when the caller asks with true itself.
function minorErrorText(currentText, text, errorStackingEnabled) {
    if (errorStackingEnabled === true && currentText !== undefined && currentText !== "")
        return currentText + "\n" + text;
    return text;
}

function showMinorError(toolTip, text, errorStackingEnabled) {
    toolTip.text = minorErrorText(toolTip.text, text, errorStackingEnabled);
    toolTip.visible = true;
}

function showActionBarError(strip, params) {
    strip.visible = true;
    strip.text = params.text;
    var duration = params.duration !== undefined ? params.duration : 2000;
    strip.duration = duration;
    strip.running = duration !== 0;
}

// Offline, the strip stays until the connection is back.
function updateConnectionStatus(window, onlineState) {
    window.drawer.updateConnectionStatus(onlineState);
    if (onlineState) {
        window.hideActionBarError();
        return;
    }
    window.showActionBarError({
                                  "text": qsTranslate("main", "Connexion internet indisponible"),
                                  "duration": 0
                              });
}
