import QtQuick 2.15
import "qrc:/singletons"
import "qrc:/js/storage.js" as Storage

// Call-history records, lines and contacts built by hand, as the application
// state builds them, and put where the pages read them.
QtObject {
    // A CallDetailRecord of the line 33100000001; `fields` overrides any
    // field, and the uid follows the numbers unless given.
    function record(fields) {
        var result = {
            "callId": "cdr-1",
            "startTime": 1520000000,
            "direction": "in",
            "quantity": 0,
            "caller": "06 00 00 00 01",
            "callee": "01 00 00 00 01",
            "callerPresentation": "06 00 00 00 01",
            "callerRaw": "33600000001",
            "calleeRaw": "33100000001",
            "callerPresentationRaw": "33600000001",
            "calleePrefix": ""
        };
        for (var key in fields)
            result[key] = fields[key];
        if (result.uid === undefined)
            result.uid = result.startTime + "-" + result.callerRaw + "-" + result.calleeRaw;
        return result;
    }
    // An outgoing record of the line 33100000001 to `calleeRaw`.
    function outgoing(calleeRaw, fields) {
        var result = {
            "direction": "out",
            "quantity": 30,
            "caller": "01 00 00 00 01",
            "callerRaw": "33100000001",
            "callerPresentation": "01 00 00 00 01",
            "callerPresentationRaw": "33100000001",
            "callee": ("0" + calleeRaw.substring(2)).match(/.{1,2}/g).join(" "),
            "calleeRaw": calleeRaw
        };
        for (var key in fields)
            result[key] = fields[key];
        return record(result);
    }
    function line(csi, fields) {
        var result = {
            "uid": csi,
            "csi": csi,
            "category": "landline",
            "features": [],
            "subResources": ["blacklist"],
            "blacklistedNumbers": []
        };
        for (var key in fields)
            result[key] = fields[key];
        return result;
    }
    function contact(uid, fullName, numbers, fields) {
        var result = {
            "uid": uid,
            "fullName": fullName,
            "firstName": fullName.split(" ")[0],
            "name": fullName.split(" ").slice(1).join(" "),
            "internationalNumbers": numbers,
            "avatar": "",
            "isPersonal": false,
            "branchUid": "root",
            "numbers": []
        };
        for (var key in fields)
            result[key] = fields[key];
        return result;
    }
    // The history held both by the model and by the local cache, so that a
    // reload of the pages (offline) serves the same records.
    function holdHistory(records) {
        Storage.clearCache();
        Storage.updateCacheResources("call_detail", records);
        Veldo.cache = {};
        Veldo.callDetails.clear();
        records.forEach(function (entry) {
            Veldo.callDetails.add(entry);
        });
    }
    function clearAll() {
        Storage.clearCache();
        Veldo.cache = {};
        [Veldo.callDetails, Veldo.services, Veldo.contacts].forEach(function (model) {
            model.clear();
        });
        Veldo.contacts.clearCache();
    }
}
