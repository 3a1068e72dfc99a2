.pragma library

// Refresh modes of the list fetches: CACHE answers from what is held,
// WEBSERVICE always asks the web service, MIXED asks only for what is missing.
var CACHE = 0;
var WEBSERVICE = 1;
var MIXED = 2;

var refreshModeEnum = {
    "CACHE": CACHE,
    "WEBSERVICE": WEBSERVICE,
    "MIXED": MIXED
};

// The mode a list fetch really runs in: MIXED when none is given, CACHE
// whenever the network is down.
function effectiveMode(refreshMode, isInternetAvailable) {
    var mode = refreshMode === undefined ? MIXED : refreshMode;
    if (mode !== CACHE && !isInternetAvailable)
        mode = CACHE;
    return mode;
}

// The steps of a list fetch after `start`, each only where the mode has it:
// reading what is held, then fetching from the web service, which is handed
// what was held (undefined in WEBSERVICE mode).
function fetchSteps(start, mode, readHeld, fetchFresh) {
    var chain = start;
    if (mode === CACHE || mode === MIXED) {
        chain = chain.then(function () {
            return readHeld();
        });
    }
    if (mode === WEBSERVICE || mode === MIXED) {
        chain = chain.then(function (previous) {
            return fetchFresh(previous);
        });
    }
    return chain;
}
