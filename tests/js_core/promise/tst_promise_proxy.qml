import QtQuick 2.12
import QtTest 1.12
import "qrc:/js/promise.js" as Promise
import "qrc:/js/promise_proxy.js" as PromiseProxy

TestCase {
    id: testCase

    property var manager: null
    property var calls: []
    property int started: 0
    property var pending: []

    function recorder(label) {
        return function (err, result) {
            calls.push({ "label": label, "err": err, "result": result, "context": this.context });
        };
    }

    function labels() {
        return calls.map(function (c) { return c.label; });
    }

    // What every caller of the registry does: join the request under way, or
    // start one and end the proxy with its outcome.
    function fetch(name, callback, context) {
        var proxy = manager.createOrUpdateProxy(name, callback, context);
        if (proxy.promise)
            return;
        started++;
        var request = {};
        proxy.promise = new Promise.Promise(function (resolveFn, rejectFn) {
            request.resolve = resolveFn;
            request.reject = rejectFn;
        });
        proxy.promise.then(function (result) {
            proxy.end(null, result);
        }, function (err) {
            proxy.end(err);
        });
        pending.push(request);
    }

    function init() {
        manager = new PromiseProxy.PromiseProxyManager();
        calls = [];
        started = 0;
        pending = [];
    }

    function test_secondRequestJoinsTheFirst() {
        var pageA = { "name": "A" };
        var pageB = { "name": "B" };
        fetch("getMe", recorder("f"), pageA);
        fetch("getMe", recorder("g"), pageB);
        fetch("getCustomer", recorder("other"), pageA);
        compare(started, 2, "one request per name");

        pending[0].resolve("me");
        compare(labels(), ["f", "g"]);
        compare(calls[0].err, null);
        compare(calls[1].result, "me");
        verify(calls[0].context === pageA, "the record is the callback's this");
        verify(calls[1].context === pageB);

        var ended = manager.proxies["getMe"];
        verify(ended.done);
        var fresh = manager.createOrUpdateProxy("getMe", recorder("h"), pageA);
        verify(fresh !== ended, "a request asked for after the end starts anew");
        compare(fresh.promise, null);
        compare(fresh.callbacks.length, 1);

        pending[1].reject({ "code": 500, "message": "down" });
        compare(labels(), ["f", "g", "other"]);
        compare(calls[2].err.code, 500);
        compare(calls[2].result, undefined);
    }

    function test_proxyKeepsItsEndedStateUntilAskedAgain() {
        fetch("getServices", recorder("f"), testCase);
        pending[0].resolve([]);
        verify(manager.proxies["getServices"].done, "an ended proxy stays in the registry");

        // Names that collide with what every object inherits are ordinary names.
        var names = ["constructor", "toString", "hasOwnProperty", "__proto__"];
        for (var i = 0; i < names.length; i++)
            fetch(names[i], recorder(names[i]), testCase);
        compare(started, 1 + names.length);
        for (var j = 0; j < names.length; j++)
            pending[1 + j].resolve(j);
        compare(labels(), ["f"].concat(names));
    }

    function test_registrationWithoutCallbackOrContext() {
        var proxy = manager.createOrUpdateProxy("getMe", null, testCase);
        compare(proxy.callbacks.length, 0, "no callback, nothing registered");
        verify(manager.createOrUpdateProxy("getMe", recorder("f"), testCase) === proxy,
               "but the pending proxy exists and is joined");

        ignoreWarning("Potential crash: no context given in createOrUpdateProxy for getMe");
        manager.createOrUpdateProxy("getMe", recorder("orphan"));
        compare(proxy.callbacks.length, 2);

        manager.notifyContextDestruction({});
        compare(proxy.callbacks.length, 2, "an unrelated context removes nothing");
        manager.notifyContextDestruction(undefined);
        proxy.end(null, 1);
        compare(labels(), ["f"]);
    }

    function test_destroyedContextIsNotCalledBack() {
        var pageA = {};
        var pageB = {};
        fetch("getMe", recorder("a1"), pageA);
        fetch("getMe", recorder("b"), pageB);
        fetch("getMe", recorder("a2"), pageA);
        fetch("getCustomer", recorder("a3"), pageA);
        fetch("getCustomer", recorder("b2"), pageB);

        manager.notifyContextDestruction(pageA);
        verify(manager.proxies["getMe"].promise !== null, "the request itself runs on");
        pending[0].resolve("me");
        pending[1].resolve("customer");
        compare(labels(), ["b", "b2"]);
    }

    // Callbacks that change the proxy while it delivers: each caller still
    // gets the outcome once, except those whose page went away before their turn.
    function test_callbacksChangingTheProxyDuringDelivery_data() {
        return [
            { tag: "first callback's page goes away", destroy: "first", expected: ["a", "b", "c"] },
            { tag: "a later caller's page goes away", destroy: "third", expected: ["a", "b"] },
            { tag: "new caller registered on the ending proxy", add: true, expected: ["a", "b", "c", "late"] }
        ];
    }

    function test_callbacksChangingTheProxyDuringDelivery(data) {
        var pages = [{}, {}, {}];
        var proxy = manager.createOrUpdateProxy("getMe", function (err, result) {
            recorder("a").call(this, err, result);
            if (data.destroy === "first")
                manager.notifyContextDestruction(pages[0]);
            if (data.destroy === "third")
                manager.notifyContextDestruction(pages[2]);
            if (data.add)
                proxy.addCallback(recorder("late"), pages[0]);
        }, pages[0]);
        manager.createOrUpdateProxy("getMe", recorder("b"), pages[1]);
        manager.createOrUpdateProxy("getMe", recorder("c"), pages[2]);
        proxy.end(null, "r");
        compare(labels(), data.expected);
    }

    function test_throwingCallbackDoesNotStopTheOthers() {
        fetch("getMe", recorder("first"), testCase);
        fetch("getMe", function () { throw new Error("page gone wrong"); }, testCase);
        fetch("getMe", recorder("third"), testCase);
        ignoreWarning(/^A callback of a shared request threw: Error: page gone wrong/);
        pending[0].resolve("me"); // must not throw
        compare(labels(), ["first", "third"]);
        compare(calls[1].result, "me");
    }

    function test_proxyIsEndedOnce() {
        var proxy = manager.createOrUpdateProxy("getMe", recorder("f"), testCase);
        manager.createOrUpdateProxy("getMe", recorder("g"), testCase);
        proxy.end(null, "result");
        ignoreWarning(/^A shared request ended twice/);
        proxy.end({ "code": 0, "message": "late failure" });
        compare(labels(), ["f", "g"]);
        for (var i = 0; i < calls.length; i++) {
            compare(calls[i].err, null, "nobody receives the late error");
            compare(calls[i].result, "result");
        }
    }

    function test_askingAgainFromACallbackStartsANewRequest() {
        var page = {};
        fetch("getMe", function (err, result) {
            calls.push({ "label": "first " + result });
            fetch("getMe", recorder("again"), page);
        }, page);
        pending[0].resolve(1);
        compare(started, 2, "the ending request is not joined");
        pending[1].resolve(2);
        compare(labels(), ["first 1", "again"]);
        compare(calls[1].result, 2);
    }
}
