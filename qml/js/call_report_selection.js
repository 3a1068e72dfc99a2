.pragma library

// The report page's selection: an object whose member names are the uids of
// the chosen calls (the values are not read).

function count(selectedUids) {
    return Object.keys(selectedUids || {}).length;
}

function isSelected(selectedUids, uid) {
    return selectedUids !== undefined && selectedUids !== null && selectedUids[uid] !== undefined;
}

// Changes the selection in place.
function setSelected(selectedUids, uid, selected) {
    if (selected)
        selectedUids[uid] = true;
    else
        delete selectedUids[uid];
}

// Whether at least one chosen uid still names a call of the history: the
// others are skipped when sending, and a report of nothing is never sent.
function hasReportable(selectedUids, callDetails) {
    return Object.keys(selectedUids || {}).some(function (uid) {
        var record = callDetails.get(uid);
        return record !== undefined && record !== null;
    });
}
