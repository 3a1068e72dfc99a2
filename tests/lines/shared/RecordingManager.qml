import QtQml 2.15
import "qrc:/js/promise.js" as Promise

// Stands in for the REST client: records every write and read of the line
// settings in order and answers from the event loop, as the network does.
// `failing` lists the operations that fail (with a 500); `replies` gives the
// reply of an operation by name. Listing the lines always fails, so a reload
// keeps the lines the test built.
QtObject {
    property var calls: []
    property var failing: []
    property var replies: ({})
    property var real: null

    function reset() {
        calls = [];
        failing = [];
        replies = {};
    }
    function answer(operation) {
        var fails = failing.indexOf(operation) !== -1;
        var reply = replies[operation] !== undefined ? replies[operation] : {};
        return new Promise.Promise(function (resolveFn, rejectFn) {
            Qt.callLater(function () {
                if (fails)
                    rejectFn({ "code": 500, "message": "[500] Internal Server Error" });
                else
                    resolveFn(reply);
            });
        });
    }
    function record(operation, csi, id, params) {
        var call = { "op": operation, "csi": csi };
        if (id !== undefined)
            call.id = id;
        if (params !== undefined)
            call.params = params;
        calls.push(call);
        return answer(operation);
    }
    // The writes only, in order.
    function writes() {
        return calls.filter(function (call) {
            return call.op !== "getServiceBlacklistedNumbersPromise";
        });
    }

    function snakeCaseToCamelCase(text) {
        return real.snakeCaseToCamelCase(text);
    }
    function getServicesPromise(params) {
        return new Promise.Promise(function (resolveFn, rejectFn) {
            Qt.callLater(function () {
                rejectFn({ "code": 0, "message": "[0] lines not served here" });
            });
        });
    }
    function updateServicePromise(csi, params) {
        return record("updateServicePromise", csi, undefined, params);
    }
    function createServiceProfilePromise(csi, params) {
        return record("createServiceProfilePromise", csi, undefined, params);
    }
    function updateServiceProfilePromise(csi, profileId, params) {
        return record("updateServiceProfilePromise", csi, profileId, params);
    }
    function deleteServiceProfilePromise(csi, profileId, params) {
        return record("deleteServiceProfilePromise", csi, profileId, params);
    }
    function createServiceTimeRulePromise(csi, params) {
        return record("createServiceTimeRulePromise", csi, undefined, params);
    }
    function updateServiceTimeRulePromise(csi, timeRuleId, params) {
        return record("updateServiceTimeRulePromise", csi, timeRuleId, params);
    }
    function deleteServiceTimeRulePromise(csi, timeRuleId, params) {
        return record("deleteServiceTimeRulePromise", csi, timeRuleId, params);
    }
    function getServiceBlacklistedNumbersPromise(csi, params) {
        return record("getServiceBlacklistedNumbersPromise", csi, undefined, params);
    }
    function setServiceBlacklistedNumbersPromise(csi, params) {
        return record("setServiceBlacklistedNumbersPromise", csi, undefined, params);
    }
}
