import QtQuick 2.15
import QtTest 1.15
import "qrc:/singletons"

// A test of the line-settings pages and rows over lines built by hand: the
// window and the REST client are recorded stand-ins, Veldo.services starts
// empty. Texts are compared as the French translation shows them.
TestCase {
    id: unitCase

    property var realManager: null
    // Where a test puts what it draws: a TestCase itself is never visible.
    readonly property Item stage: parent
    property RecordingWindow window: RecordingWindow {}
    property RecordingManager manager: RecordingManager {}
    // Looked up by name by the kit's dialogs, as on the main window.
    property var mainWindow: window
    property var created: []

    // Looked up by name by the styled components, as on the main window.
    function getCustomFontName() {
        return "";
    }

    function init() {
        realManager = Veldo.manager;
        manager.reset();
        manager.real = realManager;
        Veldo.manager = manager;
        Veldo.mainWindow = window;
        window.reset();
        Veldo.services.clear();
    }
    function cleanup() {
        created.forEach(function (item) {
            item.destroy();
        });
        created = [];
        Veldo.manager = realManager;
        Veldo.services.clear();
    }
    // An object of `component` on the stage, destroyed after the test.
    function make(component, properties) {
        var item = createTemporaryObject(component, stage, properties || {});
        verify(item !== null, "created");
        return item;
    }
    // Waits for the answers of the recorded client and what follows them.
    function settle() {
        wait(20);
        tryVerify(function () { return !window.busy; }, 3000, "busy popup closed");
    }

    // A line as the application state builds it; `fields` overrides any field.
    function line(csi, fields) {
        var record = {
            "uid": csi,
            "csi": csi,
            "formattedCsi": "0" + csi.substring(2, 3) + " " + csi.substring(3),
            "category": "landline",
            "features": [],
            "subResources": ["profiles", "timerules", "blacklist", "voicemails"],
            "profiles": [],
            "timeRules": [],
            "presentedNumberRaw": csi,
            "presentedNumber": "",
            "presentableNumbers": []
        };
        for (var key in fields)
            record[key] = fields[key];
        return record;
    }
    function profile(identifier, name, fields) {
        var record = {
            "identifier": identifier,
            "name": name,
            "forced": false,
            "backupNumber": "",
            "forwardDelay": 20,
            "forwardWhen": "busy_or_unanswered",
            "forwardWhere": "Messagerie vocale",
            "forwardWhereRaw": "voicemail",
            "forwardUseAccountCalleridPresentation": 0
        };
        for (var key in fields)
            record[key] = fields[key];
        return record;
    }
    function rule(identifier, profileIdentifier, fields) {
        var record = {
            "identifier": identifier,
            "profileIdentifier": profileIdentifier,
            "dayOfWeekStart": 1,
            "dayOfWeekEnd": 5,
            "dayStart": 1,
            "dayEnd": 31,
            "monthStart": 1,
            "monthEnd": 12,
            "allDay": false,
            "active": false,
            "startTime": "08:30",
            "endTime": "18:00"
        };
        for (var key in fields)
            record[key] = fields[key];
        return record;
    }
    // The rows of a list as tall as its rows, which it makes as it grows.
    function rowItems(list) {
        tryVerify(function () { return list.count === 0 || list.itemAtIndex(list.count - 1) !== null; }, 5000,
                  "rows of " + list.objectName);
        var rows = [];
        for (var i = 0; i < list.count; i++)
            rows.push(list.itemAtIndex(i));
        return rows;
    }
    function setLines(lines) {
        Veldo.services.replace(lines);
    }

    width: 400
    height: 700
    when: windowShown
}
