import QtQml 2.15
import "qrc:/js/promise.js" as Promise

// Stands in for the REST client's line writes: records each call and answers
// from the event loop, as the network does, with a failure for the numbers listed in `failing` (or for every
// call when it holds "*").
QtObject {
    property var calls: []
    property var failing: []

    function reset() {
        calls = [];
        failing = [];
    }
    function answer(csi) {
        var fails = failing.indexOf("*") !== -1 || failing.indexOf(csi) !== -1;
        return new Promise.Promise(function (resolveFn, rejectFn) {
            Qt.callLater(function () {
                if (fails)
                    rejectFn({ "code": 500, "message": "[500] Internal Server Error" });
                else
                    resolveFn({});
            });
        });
    }
    function updateServicePromise(csi, params) {
        calls.push({ "csi": csi, "params": params });
        return answer(csi);
    }
    function updateServiceProfilePromise(csi, profileId, params) {
        calls.push({ "csi": csi, "profile": profileId, "params": params });
        return answer(csi);
    }
}
