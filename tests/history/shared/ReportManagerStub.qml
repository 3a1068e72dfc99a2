import QtQml 2.15
import "qrc:/js/promise.js" as Promise

// Stands in for the REST client's call-report post: records each body and
// settles when the test says (settle), with success or the given failure.
QtObject {
    property var posts: []
    property var pending: []

    function reset() {
        posts = [];
        pending = [];
    }
    function sendCallReports(params) {
        posts.push(params);
        var box = {};
        var promise = new Promise.Promise(function (resolveFn, rejectFn) {
            box.resolve = resolveFn;
            box.reject = rejectFn;
        });
        pending.push(box);
        return promise;
    }
    // Settles the oldest post still waiting: success when `error` is undefined.
    function settle(error) {
        var box = pending.shift();
        if (error === undefined)
            box.resolve({});
        else
            box.reject(error);
    }
}
