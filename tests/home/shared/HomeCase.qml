import QtQuick 2.15
import QtTest 1.15
import "qrc:/singletons"

// A test of the home page's pieces over lines built by hand: the window and
// the REST client's writes are recorded stand-ins, Veldo.services starts empty.
// A test file declares its own dashboard stand-in with the id `page`. Texts
// are compared as the French translation shows them.
TestCase {
    id: homeCase

    property var realManager: null
    // Where a test puts what it draws: a TestCase itself is never visible.
    readonly property Item stage: parent
    // The file's dashboard stand-in, when it has one.
    property PageStub dashboard: null
    property WindowStub window: WindowStub {}
    property ManagerStub manager: ManagerStub {}

    // Looked up by name by the styled components, as on the main window.
    function getCustomFontName() {
        return "";
    }

    function init() {
        realManager = Veldo.manager;
        Veldo.manager = manager;
        Veldo.mainWindow = window;
        window.reset();
        manager.reset();
        if (dashboard)
            dashboard.reloads = 0;
        Veldo.services.clear();
    }
    function cleanup() {
        Veldo.manager = realManager;
        Veldo.services.clear();
    }

    // A line as the application state builds it; `fields` overrides any field.
    function line(csi, fields) {
        var record = {
            "uid": csi,
            "csi": csi,
            "formattedCsi": "0" + csi.substring(1, 2) + " " + csi.substring(2),
            "category": "landline",
            "features": [],
            "subResources": ["profiles", "timerules", "usage_stats"],
            "profiles": [],
            "timeRules": [],
            "presentedNumberRaw": null,
            "presentedNumber": "",
            "presentableNumbers": [],
            "usageStats": []
        };
        for (var key in fields)
            record[key] = fields[key];
        return record;
    }
    function profile(identifier, name, forced) {
        return { "identifier": identifier, "name": name, "forced": forced ? 1 : 0 };
    }
    function rule(identifier, profileIdentifier, active) {
        return { "identifier": identifier, "profileIdentifier": profileIdentifier, "active": active };
    }

    width: 400
    height: 600
    when: windowShown
}
