.pragma library

// Lists of the account's audio files (greetings, music on hold) as the
// pickers show them: a first row standing for "none", then the files in the
// web service's order.

// The rows: {id: noneId, name: noneName}, then {id, name} per file. Null when
// the reply holds no file list, which leaves the shown list as it was.
function rowsOf(reply, noneId, noneName) {
    if (!reply || !Object.prototype.hasOwnProperty.call(reply, "_embedded") || !reply._embedded
            || reply._embedded.AudioFile === undefined)
        return null;
    var rows = [{
                    "id": noneId,
                    "name": noneName
                }];
    (reply._embedded.AudioFile || []).forEach(function (file) {
        rows.push({
                      "id": file.id,
                      "name": file.name
                  });
    });
    return rows;
}

// The first row whose id matches `id`, or -1. Loosely, a text of digits
// matches the number and the empty text matches 0 (the greeting picker);
// strictly, type and value must both match (the music-on-hold page).
function preselectedIndex(rows, id, strict) {
    for (var i = 0; i < rows.length; i++) {
        // eslint-disable-next-line eqeqeq
        if (strict ? rows[i].id === id : rows[i].id == id)
            return i;
    }
    return -1;
}

// The music-on-hold page's selection for a line playing `musicOnHoldId`: the
// no-music row for null, the file with that id whatever its JSON type, else
// `currentIndex` unchanged.
function holdMusicIndex(rows, musicOnHoldId, currentIndex) {
    if (musicOnHoldId === null || musicOnHoldId === undefined)
        return 0;
    var index = preselectedIndex(rows, musicOnHoldId, false);
    return index !== -1 ? index : currentIndex;
}
