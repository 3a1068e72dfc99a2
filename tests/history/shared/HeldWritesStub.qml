import QtQml 2.15
import "qrc:/js/promise.js" as Promise

// Stands in for the REST client's contact writes and reads: records each
// call as {name, args} and holds its answer until the test settles it, so
// that a test can change the page stack while a request is under way.
QtObject {
    property var realManager: null
    property var calls: []
    property var pending: []

    function reset(manager) {
        realManager = manager;
        calls = [];
        pending = [];
    }
    function hold(name, args) {
        calls.push({ "name": name, "args": Array.prototype.slice.call(args) });
        var box = {};
        var promise = new Promise.Promise(function (resolveFn, rejectFn) {
            box.resolve = resolveFn;
            box.reject = rejectFn;
        });
        pending.push(box);
        return promise;
    }
    // What the application state reads answers with: the real client's.
    function camelCaseToSnakeCase(name) {
        return realManager.camelCaseToSnakeCase(name);
    }
    function snakeCaseToCamelCase(name) {
        return realManager.snakeCaseToCamelCase(name);
    }
    function buildObjectFromResponse(response, keys) {
        return realManager.buildObjectFromResponse(response, keys);
    }
    function deleteDirectoryContactPromise(uid) {
        return hold("delete", arguments);
    }
    function updateDirectoryContactPromise(uid, body) {
        return hold("update", arguments);
    }
    function createDirectoryContactPromise(branchUid, body) {
        return hold("create", arguments);
    }
    function getDirectoryContactPromise(uid) {
        return hold("get", arguments);
    }
    // Answers the oldest request still waiting: `result` on success, or the
    // failure `error` when given.
    function settle(result, error) {
        var box = pending.shift();
        if (error !== undefined)
            box.reject(error);
        else
            box.resolve(result);
    }
}
