.pragma library
.import QtQuick.LocalStorage 2.0 as Sql

// The one local database: settings with their write time (Params) and a cache
// of JSON objects keyed by (uid, resource type) (Cache). Every call is
// synchronous, opens the database by name (the engine hands back the open
// connection) and runs one statement in its own transaction; errors are not
// caught here but reach the caller, after the transaction was rolled back.
//
// Values are only ever bound to "?" placeholders, never spliced into SQL text.

var CREATE_PARAMS = "CREATE TABLE IF NOT EXISTS Params(name TEXT PRIMARY KEY, value TEXT, last_update DATETIME)";
var CREATE_CACHE = "CREATE TABLE IF NOT EXISTS Cache(uid TEXT, resource_type TEXT, json TEXT, PRIMARY KEY(uid, resource_type))";
var CURRENT_VERSION = "1.3";
var DATABASE_NAME = "VeldoStorage";

function openDatabase() {
    return Sql.LocalStorage.openDatabaseSync(DATABASE_NAME, "", "Veldo Storage", 1000000);
}

// Runs `work(tx)` through `start`, the engine's transaction() or
// changeVersion(). When a statement throws, the engine does not roll back: it
// commits what ran before the failure, and changeVersion() even records the
// new version. So the rollback is issued here, which makes the engine's own
// commit fail (changeVersion() then keeps the old version), and the original
// error is thrown to the caller once the engine has finished.
function guarded(start, work) {
    var failure = null;
    try {
        start(function (tx) {
            try {
                work(tx);
            } catch (e) {
                failure = { "error": e };
                tx.executeSql("ROLLBACK");
            }
        });
    } catch (engineError) {
        if (failure === null)
            throw engineError;
    }
    if (failure !== null)
        throw failure.error;
}

function changeVersion(db, from, to, work) {
    guarded(function (callback) {
        db.changeVersion(from, to, callback);
    }, work);
}

function getDatabase() {
    var db = openDatabase();
    // A handle keeps the version it was opened with, so it is reopened after
    // each change (the engine hands back the same connection).
    if (db.version === "") {
        changeVersion(db, "", CURRENT_VERSION, function (tx) {
            tx.executeSql(CREATE_PARAMS);
            tx.executeSql(CREATE_CACHE);
        });
        db = openDatabase();
    }
    // Tested after the creation above, so a new database does not run it.
    if (db.version === "1.2") {
        changeVersion(db, "1.2", CURRENT_VERSION, function (tx) {
            tx.executeSql(CREATE_CACHE);
            tx.executeSql("INSERT INTO Cache(uid, resource_type, json) SELECT uid, 'contact', json FROM Contacts");
            tx.executeSql("INSERT INTO Cache(uid, resource_type, json) SELECT uid, 'branch', json FROM Branches");
            tx.executeSql("DROP TABLE Contacts");
            tx.executeSql("DROP TABLE Branches");
        });
        db = openDatabase();
    }
    return db;
}

function inTransaction(work) {
    var db = getDatabase();
    guarded(function (callback) {
        db.transaction(callback);
    }, work);
}

// Runs one statement in its own read-write transaction (reads included) and
// returns its result.
function execute(sql, args) {
    var result;
    inTransaction(function (tx) {
        result = tx.executeSql(sql, args || []);
    });
    return result;
}

function getParam(name, defaultValue, validityDuration) {
    var value = defaultValue === undefined ? null : defaultValue;
    var rs;
    if (validityDuration !== undefined) {
        rs = execute("SELECT value FROM Params where name=? and datetime('now') < datetime(last_update, ?)",
                     [name, "+" + validityDuration + " seconds"]);
    } else {
        rs = execute("SELECT value FROM Params where name=?", [name]);
    }
    if (rs.rows.length > 0)
        value = rs.rows.item(0).value;
    return value;
}

// The engine binds an empty text as NULL, which would read back as null; the
// flag in the second parameter keeps it an empty text.
function setParam(name, value) {
    return execute("INSERT OR REPLACE INTO Params(name, value, last_update) "
                   + "VALUES(?, CASE WHEN ? THEN '' ELSE ? END, datetime('now'))",
                   [name, value === "" ? 1 : 0, value]);
}

// The default comes back as the very object passed, unparsed; anything else
// read is JSON text.
function getJsonParam(name, defaultValue, validityDuration) {
    var value = getParam(name, defaultValue, validityDuration);
    if (value !== defaultValue)
        return JSON.parse(value);
    return value;
}

function setJsonParam(name, value) {
    return setParam(name, JSON.stringify(value));
}

function removeParam(name) {
    return execute("DELETE FROM Params WHERE name=?", [name]);
}

// Deletes every setting except the named ones; with no names, deletes all.
function removeParams(paramsToKeep) {
    var keep = paramsToKeep === undefined ? [] : paramsToKeep;
    var placeholders = [];
    for (var i = 0; i < keep.length; i++)
        placeholders.push("?");
    return execute("DELETE FROM Params WHERE name not in (" + placeholders.join(",") + ")", keep);
}

function getParamInfo(name) {
    var rs = execute("SELECT value, last_update FROM Params where name=?", [name]);
    if (rs.rows.length === 0)
        return [null, null];
    var row = rs.rows.item(0);
    return [row.value, row.last_update];
}

// A damaged row reads as null: it must not keep the others from loading.
function parseRow(resourceType, row) {
    try {
        return JSON.parse(row.json);
    } catch (e) {
        console.warn("Damaged cache row left out: " + resourceType + " " + row.uid);
        return null;
    }
}

function getCacheResources(resourceType) {
    var rs = execute("SELECT uid, json FROM Cache where resource_type=?", [resourceType]);
    var resources = [];
    for (var i = 0; i < rs.rows.length; i++) {
        var resource = parseRow(resourceType, rs.rows.item(i));
        if (resource !== null && typeof resource === "object")
            resources.push(resource);
    }
    return resources;
}

function getCacheResource(resourceType, uid) {
    var rs = execute("SELECT uid, json FROM Cache where resource_type=? and uid=?", [resourceType, uid]);
    if (rs.rows.length === 0)
        return null;
    return parseRow(resourceType, rs.rows.item(0));
}

function getNumCacheResources(resourceType) {
    var rs = execute("SELECT count(*) as num_resources FROM Cache where resource_type=?", [resourceType]);
    return rs.rows.item(0).num_resources;
}

var UPDATE_CACHE = "INSERT OR REPLACE INTO Cache(uid, resource_type, json) VALUES(?, ?, ?)";

function updateCacheResource(resourceType, uid, resource) {
    return execute(UPDATE_CACHE, [uid, resourceType, JSON.stringify(resource)]);
}

// The bulk form of updateCacheResource: every object of `resources` is written
// under `resourceType` in a single transaction, which costs one commit (one
// sync to disk) instead of one per object. Each object's uid is
// uidOf(resource), by default its `uid` field. All or nothing: an object
// without a uid is refused before anything is written, and a failing statement
// rolls the whole batch back. Returns {rowsAffected}.
function updateCacheResources(resourceType, resources, uidOf) {
    var uidFor = uidOf || function (resource) {
        return resource.uid;
    };
    var rows = [];
    for (var i = 0; i < resources.length; i++) {
        var uid = uidFor(resources[i]);
        if (uid === undefined || uid === null)
            throw new TypeError("updateCacheResources: " + resourceType + " at index " + i + " has no uid");
        rows.push([uid, resourceType, JSON.stringify(resources[i])]);
    }
    var affected = 0;
    if (rows.length === 0)
        return {
            "rowsAffected": 0
        };
    inTransaction(function (tx) {
        for (var j = 0; j < rows.length; j++)
            affected += tx.executeSql(UPDATE_CACHE, rows[j]).rowsAffected;
    });
    return {
        "rowsAffected": affected
    };
}

// Every object of one resource type replaced by `resources` in one
// transaction: a failed write keeps the previous ones whole.
function replaceCacheResources(resourceType, resources) {
    inTransaction(function (tx) {
        tx.executeSql("DELETE FROM Cache WHERE resource_type=?", [resourceType]);
        resources.forEach(function (resource) {
            tx.executeSql(UPDATE_CACHE, [resource.uid, resourceType, JSON.stringify(resource)]);
        });
    });
}

// The uids held under one resource type, without reading their objects.
function getCacheResourceUids(resourceType) {
    var rs = execute("SELECT uid FROM Cache where resource_type=?", [resourceType]);
    var uids = [];
    for (var i = 0; i < rs.rows.length; i++)
        uids.push(rs.rows.item(i).uid);
    return uids;
}

// Writes the given rows, each {uid, json} with its JSON text already made,
// and deletes the rows of `removedUids`, in one transaction.
function writeCacheRows(resourceType, rows, removedUids) {
    inTransaction(function (tx) {
        removedUids.forEach(function (uid) {
            tx.executeSql("DELETE FROM Cache WHERE resource_type=? AND uid=?", [resourceType, uid]);
        });
        rows.forEach(function (row) {
            tx.executeSql(UPDATE_CACHE, [row.uid, resourceType, row.json]);
        });
    });
}

function deleteCacheResource(resourceType, uid) {
    return execute("DELETE FROM Cache WHERE resource_type=? AND uid=?", [resourceType, uid]);
}

function clearCacheResources(resourceType) {
    return execute("DELETE FROM Cache where resource_type=?", [resourceType]);
}

function clearCache() {
    return execute("DELETE FROM Cache");
}

// The same functions as one object, for importers that bind this module under
// another qualifier and still want to write Storage.getParam(...).
var Storage = {
    "getDatabase": getDatabase,
    "getParam": getParam,
    "setParam": setParam,
    "getJsonParam": getJsonParam,
    "setJsonParam": setJsonParam,
    "removeParam": removeParam,
    "removeParams": removeParams,
    "getParamInfo": getParamInfo,
    "getCacheResources": getCacheResources,
    "getCacheResource": getCacheResource,
    "getNumCacheResources": getNumCacheResources,
    "updateCacheResource": updateCacheResource,
    "updateCacheResources": updateCacheResources,
    "replaceCacheResources": replaceCacheResources,
    "getCacheResourceUids": getCacheResourceUids,
    "writeCacheRows": writeCacheRows,
    "deleteCacheResource": deleteCacheResource,
    "clearCacheResources": clearCacheResources,
    "clearCache": clearCache
};
