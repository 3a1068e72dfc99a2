.pragma library
.import "qrc:/js/storage.js" as Storage

// Reads every cached object of one resource type in one go. The database
// joins the stored JSON texts into one array text, parsed once: reading the
// rows one by one costs a crossing into the engine per row, which dominates
// the start-up load of a large directory.
function readCacheResources(resourceType) {
    var text = null;
    Storage.getDatabase().readTransaction(function (tx) {
        var rs = tx.executeSql("SELECT '[' || group_concat(json, ',') || ']' AS list FROM Cache WHERE resource_type=?",
                               [resourceType]);
        text = rs.rows.item(0).list;
    });
    return text === null ? [] : JSON.parse(text);
}
