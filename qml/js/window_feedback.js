.pragma library

// The window's passing messages and its error strip.

// Messages stack only while the previous one still shows (the tool tip empties
// its text when it hides) and only when the caller asks with true itself.
function minorErrorText(currentText, text, errorStackingEnabled) {
    if (errorStackingEnabled === true && currentText !== undefined && currentText !== "")
        return currentText + "\n" + text;
    return text;
}

// None of the feedback functions fails: a missing text shows as an empty one.
function textOf(text) {
    return text === undefined || text === null ? "" : String(text);
}

function paramsOf(params) {
    return params !== null && typeof params === "object" ? params : {};
}

function showError(dialog, params, defaultTitle) {
    var given = paramsOf(params);
    dialog.text = textOf(given.text);
    dialog.title = given.title !== undefined && given.title !== null ? String(given.title) : defaultTitle;
    dialog.open();
}

function showMinorError(toolTip, text, errorStackingEnabled) {
    toolTip.text = minorErrorText(toolTip.text, textOf(text), errorStackingEnabled);
    toolTip.visible = true;
}

function showActionBarError(strip, params) {
    var given = paramsOf(params);
    strip.visible = true;
    strip.text = textOf(given.text);
    var duration = typeof given.duration === "number" ? given.duration : 2000;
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

// The badge shows a count; anything else is no count at all.
function badgeValue(value) {
    var count = Number(value);
    return isFinite(count) ? Math.floor(count) : 0;
}
