import QtQuick 2.15
import QtTest 1.15
import "qrc:/singletons"
import "../../directory_account/shared"

// A live test case of the application state (fresh account, empty database,
// signed-in client) whose main window also records actions, with the
// account's lines loaded into `Veldo.services` straight from the fake
// operator's own list.
StateLiveCase {
    id: activityCase

    // The account's lines as the fake operator lists them, in account order:
    // {csi, category, features, subResources}.
    property var lines: []

    function readLines() {
        var reply = settle(Veldo.manager.getServicesPromise(), "services").value;
        var found = [];
        for (var listName in reply._embedded) {
            reply._embedded[listName].forEach(function (line) {
                found.push({
                               "uid": line.csi,
                               "csi": line.csi,
                               "category": line.category,
                               "features": line.features,
                               "subResources": Object.keys(line._links).filter(function (name) {
                                   return name !== "self";
                               })
                           });
            });
        }
        return found;
    }

    // Fills `Veldo.services` with the lines that pass `filter` (all by
    // default) and leaves the request log empty.
    function loadLines(filter) {
        lines = readLines();
        Veldo.services.replace(filter ? lines.filter(filter) : lines);
        clearRequests();
        return Veldo.services.count;
    }

    function linesWith(subResource) {
        return lines.filter(function (line) {
            return line.subResources.indexOf(subResource) !== -1;
        });
    }

    // The query of a logged request as {name: value}, names and values decoded.
    function queryOf(entry) {
        var query = {};
        (entry.query || "").split("&").forEach(function (pair) {
            if (pair === "")
                return;
            var at = pair.indexOf("=");
            query[decodeURIComponent(pair.substring(0, at))] = decodeURIComponent(pair.substring(at + 1));
        });
        return query;
    }

    function apiEntries(pathPart) {
        return control("GET", "/requests").filter(function (entry) {
            return entry.path.indexOf("/manager/1.0") === 0 && entry.path.indexOf(pathPart || "") !== -1;
        });
    }

    window: ActionWindow {}
}
