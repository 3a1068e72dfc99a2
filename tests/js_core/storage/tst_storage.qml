import QtQuick 2.12
import QtQuick.LocalStorage 2.0
import QtTest 1.12
import "qrc:/js/storage.js" as Storage

TestCase {
    id: testCase

    // What the database looked like before the module first touched it.
    property string versionAtStart: "unset"
    property var tablesAtStart: null

    function rawDb() {
        return LocalStorage.openDatabaseSync("VeldoStorage", "", "Veldo Storage", 1000000);
    }

    function rawExec(sql, args) {
        var rs;
        rawDb().transaction(function (tx) {
            rs = tx.executeSql(sql, args || []);
        });
        return rs;
    }

    function rows(sql, args) {
        var rs = rawExec(sql, args);
        var list = [];
        for (var i = 0; i < rs.rows.length; i++)
            list.push(rs.rows.item(i));
        return list;
    }

    function tables() {
        return rows("SELECT name FROM sqlite_master WHERE type='table' ORDER BY name").map(function (r) {
            return r.name;
        });
    }

    function sqlNow() {
        return rows("SELECT datetime('now') AS now")[0].now;
    }

    function backdate(name, seconds) {
        rawExec("UPDATE Params SET last_update = datetime('now', ?) WHERE name=?", ["-" + seconds + " seconds", name]);
    }

    // Back-dates a setting and reads it with a validity window, within one
    // second of the database clock; retried when the clock ticked in between,
    // since a tick would shift the age by one second.
    function readAged(name, ageSeconds, defaultValue, validity) {
        for (var attempt = 0; attempt < 10; attempt++) {
            var before = sqlNow();
            backdate(name, ageSeconds);
            var value = Storage.getParam(name, defaultValue, validity);
            if (sqlNow() === before)
                return value;
        }
        fail("the database clock kept ticking between back-dating and reading");
    }

    function initTestCase() {
        // Opening it by hand first leaves it as a first start finds it: no
        // tables and the empty version.
        var db = rawDb();
        versionAtStart = db.version;
        tablesAtStart = tables();
    }

    function init() {
        Storage.clearCache();
        Storage.removeParams();
    }

    function test_firstStartCreatesCurrentSchema() {
        compare(versionAtStart, "", "the run starts without a database");
        compare(tablesAtStart, []);
        Storage.getDatabase();
        compare(rawDb().version, "1.3");
        compare(tables(), ["Cache", "Params"]);
        compare(Storage.getNumCacheResources("contact"), 0);
        compare(rows("SELECT count(*) AS n FROM Params")[0].n, 0);
    }

    // Turns the database back into the older layout: contacts and branches in
    // tables of their own, settings in Params.
    function makeOldSchema(withBranches) {
        var db = rawDb();
        db.changeVersion(db.version, "1.2", function (tx) {
            tx.executeSql("DROP TABLE IF EXISTS Cache");
            tx.executeSql("DROP TABLE IF EXISTS Contacts");
            tx.executeSql("DROP TABLE IF EXISTS Branches");
            tx.executeSql("CREATE TABLE Contacts(uid TEXT PRIMARY KEY, json TEXT)");
            if (withBranches)
                tx.executeSql("CREATE TABLE Branches(uid TEXT PRIMARY KEY, json TEXT, parent TEXT)");
            tx.executeSql("INSERT INTO Contacts(uid, json) VALUES(?, ?)", ["c1", JSON.stringify({ "uid": "c1", "lastName": "O'Neil" })]);
            tx.executeSql("INSERT INTO Contacts(uid, json) VALUES(?, ?)", ["c2", JSON.stringify({ "uid": "c2", "lastName": "Durand" })]);
            if (withBranches)
                tx.executeSql("INSERT INTO Branches(uid, json, parent) VALUES(?, ?, ?)", ["b1", JSON.stringify({ "uid": "b1", "name": "Ventes" }), ""]);
            tx.executeSql("INSERT OR REPLACE INTO Params(name, value, last_update) VALUES(?, ?, ?)",
                          ["refresh_token", "r-tok", "2020-01-02 03:04:05"]);
        });
        compare(rawDb().version, "1.2");
    }

    function test_upgradeFromOlderSchema() {
        makeOldSchema(true);
        compare(Storage.getParam("refresh_token"), "r-tok", "the first call upgrades and answers");
        compare(rawDb().version, "1.3");
        compare(tables(), ["Cache", "Params"]);
        compare(rows("SELECT uid, resource_type, json FROM Cache ORDER BY resource_type, uid"), [
            { "uid": "b1", "resource_type": "branch", "json": JSON.stringify({ "uid": "b1", "name": "Ventes" }) },
            { "uid": "c1", "resource_type": "contact", "json": JSON.stringify({ "uid": "c1", "lastName": "O'Neil" }) },
            { "uid": "c2", "resource_type": "contact", "json": JSON.stringify({ "uid": "c2", "lastName": "Durand" }) }
        ]);
        compare(Storage.getCacheResource("contact", "c1").lastName, "O'Neil");
        compare(Storage.getParamInfo("refresh_token"), ["r-tok", "2020-01-02 03:04:05"], "Params untouched");
    }

    function test_failedUpgradeChangesNothingAndIsRetried() {
        makeOldSchema(false);
        var thrown = null;
        try {
            Storage.getParam("refresh_token");
        } catch (e) {
            thrown = e;
        }
        verify(thrown !== null, "the failed upgrade reaches the caller");
        compare(rawDb().version, "1.2");
        compare(tables(), ["Contacts", "Params"], "rolled back: no Cache, Contacts kept");
        compare(rows("SELECT count(*) AS n FROM Contacts")[0].n, 2);

        rawExec("CREATE TABLE Branches(uid TEXT PRIMARY KEY, json TEXT)");
        compare(Storage.getNumCacheResources("contact"), 2, "the next call upgrades");
        compare(rawDb().version, "1.3");
    }

    function test_settingsRoundTrip_data() {
        var hostile = "O'Brien \"quoted\"'); DROP TABLE Params; -- \\ %_ ? é 😀";
        return [
            { tag: "text", value: "fr_FR", expected: "fr_FR" },
            { tag: "quotes and SQL", value: hostile, expected: hostile },
            { tag: "empty text", value: "", expected: "" },
            { tag: "true", value: true, expected: "1" },
            { tag: "false", value: false, expected: "0" },
            { tag: "null is stored, not the default", value: null, expected: null }
        ];
    }

    function test_settingsRoundTrip(data) {
        Storage.setParam("setting", data.value);
        compare(Storage.getParam("setting", "default"), data.expected);
        compare(Storage.getParam("setting", "default", 3600), data.expected, "fresh");
        compare(tables(), ["Cache", "Params"]);
    }

    function test_missingSetting() {
        compare(Storage.getParam("absent"), null);
        compare(Storage.getParam("absent", "dflt"), "dflt");
        compare(Storage.getParam("absent", 0), 0);
        compare(Storage.getParamInfo("absent"), [null, null]);
        var dflt = { "a": 1 };
        verify(Storage.getJsonParam("absent", dflt) === dflt, "the default object itself");
        compare(Storage.getJsonParam("absent"), null);
    }

    function test_validityWindow_data() {
        return [
            { tag: "written 3599 s ago", age: 3599, expected: "abc" },
            { tag: "written 3600 s ago", age: 3600, expected: "dflt" },
            { tag: "written a day ago", age: 86400, expected: "dflt" }
        ];
    }

    function test_validityWindow(data) {
        Storage.setParam("access_token", "abc");
        compare(readAged("access_token", data.age, "dflt", 3600), data.expected);
        compare(Storage.getParam("access_token", "dflt"), "abc", "without a window, age does not matter");
        Storage.setParam("access_token", "abc");
        compare(Storage.getParam("access_token", "dflt", 3600), "abc", "each write restarts the window");
    }

    function test_jsonSettings() {
        var customer = { "name": "Société \"Alpha\"", "ids": [1, 2], "nested": { "ok": true, "none": null } };
        Storage.setJsonParam("customer", customer);
        compare(Storage.getJsonParam("customer"), customer);
        compare(Storage.getJsonParam("customer", null), customer);
        compare(Storage.getParam("customer"), JSON.stringify(customer));

        var stale = { "stale": true };
        Storage.setJsonParam("favorites", ["u1"]);
        backdate("favorites", 7200);
        verify(Storage.getJsonParam("favorites", stale, 3600) === stale, "stale: the default itself");

        Storage.setParam("broken", "{not json");
        var thrown = null;
        try {
            Storage.getJsonParam("broken", []);
        } catch (e) {
            thrown = e;
        }
        verify(thrown instanceof SyntaxError, "text that is not JSON raises: " + thrown);
    }

    function test_removeParams_data() {
        return [
            { tag: "no argument", keep: undefined, left: [] },
            { tag: "empty list", keep: [], left: [] },
            { tag: "two names, whatever their age", keep: ["refresh_token", "saved_language"],
              left: ["refresh_token", "saved_language"] },
            { tag: "a name that looks like SQL", keep: ["x') OR 1=1 --"], left: [] }
        ];
    }

    function test_removeParams(data) {
        var names = ["refresh_token", "saved_language", "uid", "customer", "use_debug_url"];
        for (var i = 0; i < names.length; i++)
            Storage.setParam(names[i], "v" + i);
        backdate("refresh_token", 100000);
        if (data.keep === undefined)
            Storage.removeParams();
        else
            Storage.removeParams(data.keep);
        compare(rows("SELECT name FROM Params ORDER BY name").map(function (r) { return r.name; }), data.left);
    }

    function test_removeParam() {
        Storage.setParam("a", "1");
        Storage.setParam("b", "2");
        compare(Storage.removeParam("a").rowsAffected, 1);
        compare(Storage.removeParam("a").rowsAffected, 0, "absent: nothing happens");
        compare(Storage.getParam("a"), null);
        compare(Storage.getParam("b"), "2");
    }

    function test_paramInfo() {
        Storage.setParam("saved_language", "en_US");
        var info = Storage.getParamInfo("saved_language");
        compare(info[0], "en_US");
        verify(/^\d{4}-\d\d-\d\d \d\d:\d\d:\d\d$/.test(info[1]), "UTC text time: " + info[1]);
        var age = rows("SELECT (julianday('now') - julianday(?)) * 86400 AS age", [info[1]])[0].age;
        verify(age >= 0 && age < 5, "written just now, in UTC: " + age + " s ago");
    }

    function test_cacheObjects() {
        var hostile = { "uid": "1", "lastName": "D'Artagnan\"); DELETE FROM Cache; --", "tags": ["a'b"] };
        Storage.updateCacheResource("contact", "1", hostile);
        Storage.updateCacheResource("contact", "2", { "uid": "2", "lastName": "Martin" });
        Storage.updateCacheResource("branch", "1", { "uid": "1", "name": "Siège" });

        compare(Storage.getCacheResource("contact", "1"), hostile, "quotes and SQL text unchanged");
        compare(Storage.getCacheResource("branch", "1").name, "Siège", "same uid, another type, another row");
        compare(Storage.getNumCacheResources("contact"), 2);

        Storage.updateCacheResource("contact", "2", { "uid": "2", "lastName": "Martin-Dupont" });
        compare(Storage.getNumCacheResources("contact"), 2, "an update replaces");
        var names = Storage.getCacheResources("contact").map(function (c) { return c.lastName; }).sort();
        compare(names, ["D'Artagnan\"); DELETE FROM Cache; --", "Martin-Dupont"]);

        compare(Storage.deleteCacheResource("contact", "1").rowsAffected, 1);
        compare(Storage.getCacheResource("contact", "1"), null);
        compare(Storage.getCacheResource("branch", "1").uid, "1", "deleting one type leaves the other");
    }

    function test_cacheOfUnknownType() {
        compare(Storage.getNumCacheResources("never_stored"), 0);
        compare(Storage.getCacheResources("never_stored"), []);
        compare(Storage.getCacheResource("never_stored", "1"), null);
    }

    function test_clearing() {
        Storage.setParam("uid", "42");
        Storage.updateCacheResource("contact", "1", {});
        Storage.updateCacheResource("service", "1", {});
        Storage.clearCacheResources("contact");
        compare(Storage.getNumCacheResources("contact"), 0);
        compare(Storage.getNumCacheResources("service"), 1);
        Storage.clearCache();
        compare(Storage.getNumCacheResources("service"), 0);
        compare(Storage.getParam("uid"), "42", "clearCache leaves the settings");
    }

    // A damaged row is left out with a warning; the good rows around it load.
    function test_brokenCachedJsonIsLeftOut() {
        rawExec("INSERT INTO Cache(uid, resource_type, json) VALUES(?, ?, ?)", ["1", "contact", "{oops"]);
        Storage.updateCacheResource("contact", "2", { "uid": "2" });
        compare(Storage.getCacheResource("contact", "1"), null);
        compare(Storage.getCacheResources("contact"), [{ "uid": "2" }]);
    }

    function test_batchWrite() {
        Storage.updateCacheResource("contact", "c1", { "uid": "c1", "lastName": "old" });
        var contacts = [];
        for (var i = 1; i <= 250; i++)
            contacts.push({ "uid": "c" + i, "lastName": "N'" + i });
        compare(Storage.updateCacheResources("contact", contacts).rowsAffected, 250);
        compare(Storage.getNumCacheResources("contact"), 250, "existing rows are replaced");
        compare(Storage.getCacheResource("contact", "c1").lastName, "N'1");
        compare(Storage.getCacheResource("contact", "c250"), contacts[249]);

        var services = [{ "csi": "0102030405", "label": "Standard" }];
        Storage.updateCacheResources("service", services, function (s) { return s.csi; });
        compare(Storage.getCacheResource("service", "0102030405"), services[0], "uid taken from uidOf");

        compare(Storage.updateCacheResources("contact", []).rowsAffected, 0);
    }

    function test_batchWithoutUidWritesNothing() {
        var batch = [{ "uid": "x1" }, { "uid": "x2" }, { "lastName": "no uid" }, { "uid": "x4" }];
        var thrown = null;
        try {
            Storage.updateCacheResources("contact", batch);
        } catch (e) {
            thrown = e;
        }
        verify(thrown instanceof TypeError, "refused: " + thrown);
        compare(Storage.getNumCacheResources("contact"), 0, "all or nothing");
    }

    function test_batchFailingMidwayIsRolledBack() {
        Storage.updateCacheResource("contact", "kept", { "uid": "kept" });
        rawExec("CREATE TRIGGER poison BEFORE INSERT ON Cache WHEN NEW.uid = 'poison' "
                + "BEGIN SELECT RAISE(ABORT, 'poisoned row'); END");
        var thrown = null;
        try {
            Storage.updateCacheResources("contact", [{ "uid": "a" }, { "uid": "b" }, { "uid": "poison" }, { "uid": "d" }]);
        } catch (e) {
            thrown = e;
        } finally {
            rawExec("DROP TRIGGER poison");
        }
        verify(thrown !== null && String(thrown.message).indexOf("poisoned row") !== -1,
               "the statement's own error reaches the caller: " + thrown);
        compare(Storage.getCacheResources("contact"), [{ "uid": "kept" }], "rows before the failure are gone");
    }
}
