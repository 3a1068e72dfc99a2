.pragma library
.import "qrc:/js/storage.js" as Storage

// The user's favourite contacts and the auto-answer switch, kept in the local
// settings only (read anew each time, no copy in memory).

function getFavoriteUids() {
    return Storage.getJsonParam("favorites", []);
}

function addToFavoriteUids(uid) {
    var list = getFavoriteUids();
    if (list.indexOf(uid) !== -1)
        return;
    list.push(uid);
    Storage.setJsonParam("favorites", list);
}

function removeFromFavoriteUids(uid) {
    var list = getFavoriteUids();
    var at = list.indexOf(uid);
    if (at === -1)
        return;
    list.splice(at, 1);
    Storage.setJsonParam("favorites", list);
}

function isInFavoriteUids(uid) {
    return getFavoriteUids().indexOf(uid) !== -1;
}

function isAutoAnswerEnabled() {
    return Storage.getParam("auto_answer", "0") === "1";
}

function setAutoAnswerEnabled(ctiManager, val) {
    Storage.setParam("auto_answer", val ? "1" : "0");
    ctiManager.setAutoAnswer(val);
}
