.pragma library
.import "qrc:/js/storage.js" as Storage

// The developer entries of the tool bar's options menu.

var SYNC_MARKERS = ["root_branches_cookie", "personal_branches_cookie", "root_contacts_cookie",
                    "personal_contacts_cookie"];

// Installs the clipboard's text as a theme when it is JSON; false otherwise
// (the theme stays as it was).
function pasteTheme(nativeTools, themeManager) {
    var text = nativeTools.getClipboardData();
    try {
        JSON.parse(text);
    } catch (e) {
        return false;
    }
    themeManager.installThemeFromString(text);
    return true;
}

function isDebugUrlStored() {
    return Storage.getParam("use_debug_url") !== null;
}

// Flips between the development and the production API; the choice outlives
// the session and a cache invalidation.
function toggleDebugUrl(manager) {
    if (isDebugUrlStored()) {
        manager.useDebugUrl(false);
        Storage.removeParam("use_debug_url");
    } else {
        manager.useDebugUrl(true);
        Storage.setParam("use_debug_url", 1);
    }
    return isDebugUrlStored();
}

// Forgets the directory synchronisation markers, so the next synchronisation
// reads everything again.
function removeSyncMarkers() {
    SYNC_MARKERS.forEach(function (name) {
        Storage.removeParam(name);
    });
}

// Simulated calls for trying the call screens without a telephone. The
// values are fixed test data standing for one of the account's lines.
var TEST_LINE = "0187654321";
var OTHER_NUMBER_1 = "0612345678";
var OTHER_NUMBER_2 = "0698765432";
var TEST_DISPLAY_NAME = "Appel de test";
var CALLREF = "5f0c3a1e9b7d4c26a8e1f0b2c3d4e5f6";
var SESSION_ID = "a1b2c3d4e5f60718293a4b5c6d7e8f90";

function fakeIncomingCalls() {
    function record(caller, suffix) {
        return {
            "callee": TEST_LINE,
            "callee_display_name": TEST_LINE,
            "caller": caller,
            "caller_display_name": TEST_DISPLAY_NAME,
            "callref": CALLREF + suffix,
            "connect_date": 0,
            "release_date": 0,
            "session_id": SESSION_ID,
            "setup_date": 1521641812,
            "state": "SETUP"
        };
    }
    return [record(OTHER_NUMBER_1, ""), record(OTHER_NUMBER_2, "f")];
}

function fakeOutgoingCalls() {
    var common = {
        "callee_display_name": "",
        "caller_display_name": "",
        "connect_date": 1521641822,
        "release_date": 0,
        "session_id": SESSION_ID,
        "setup_date": 1521641812,
        "state": "SETUP"
    };
    function record(fields) {
        var result = {};
        for (var key in common)
            result[key] = common[key];
        for (key in fields)
            result[key] = fields[key];
        return result;
    }
    return [record({
                       "callee": OTHER_NUMBER_2,
                       "caller": TEST_LINE,
                       "callref": CALLREF + "g"
                   }), record({
                                  "callee": "callpark",
                                  "caller": OTHER_NUMBER_2,
                                  "callpark_slot": TEST_LINE,
                                  "callref": CALLREF + "h"
                              })];
}

function injectCalls(ctiManager, records) {
    records.forEach(function (record) {
        ctiManager.updateCall(TEST_LINE, record);
    });
}
