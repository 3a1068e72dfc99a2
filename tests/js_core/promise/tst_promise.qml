import QtQuick 2.12
import QtTest 1.12
import "qrc:/js/promise.js" as Promise

TestCase {
    id: testCase

    property var unhandled: []
    property var defaultUnhandledFn: null

    // Settles through a then() attached now; for a settled promise the record
    // is complete on return, for a pending one it fills in later.
    function outcome(p) {
        var o = { "state": "pending", "value": undefined };
        p.then(function (v) {
            o.state = "fulfilled";
            o.value = v;
        }, function (r) {
            o.state = "rejected";
            o.value = r;
        });
        return o;
    }

    function deferred() {
        var d = {};
        d.promise = new Promise.Promise(function (resolveFn, rejectFn) {
            d.resolve = resolveFn;
            d.reject = rejectFn;
        });
        return d;
    }

    function initTestCase() {
        defaultUnhandledFn = Promise.Promise._unhandledRejectionFn;
    }

    // Every test but the one about the warning itself records unhandled
    // rejections instead of printing them.
    function init() {
        unhandled = [];
        Promise.Promise._setUnhandledRejectionFn(function (reason) {
            unhandled.push(reason);
        });
    }

    function cleanup() {
        Promise.Promise._setUnhandledRejectionFn(defaultUnhandledFn);
    }

    function test_continuationsRunInsideTheSettlingCall() {
        var log = [];
        var d = deferred();
        d.promise.then(function (v) { log.push("a" + v); return v + 1; })
                 .then(function (v) { log.push("chained" + v); });
        d.promise.then(function (v) { log.push("b" + v); });
        d.promise["catch"](function () { log.push("never"); });
        d.promise.then(function (v) { log.push("c" + v); });
        compare(log, [], "nothing runs while pending");

        d.resolve(1);
        log.push("resolve returned");
        compare(log, ["a1", "chained2", "b1", "c1", "resolve returned"]);

        log = [];
        d.promise.then(function (v) { log.push("late" + v); });
        log.push("then returned");
        compare(log, ["late1", "then returned"], "then on a settled promise runs before it returns");

        log = [];
        var p = new Promise.Promise(function (resolveFn) { resolveFn("sync"); });
        p.then(function (v) { log.push(v); });
        compare(log, ["sync"]);

        log = [];
        var r = deferred();
        r.promise.then(null, function (e) { log.push("rejected " + e); });
        r.reject("no");
        log.push("reject returned");
        compare(log, ["rejected no", "reject returned"]);
    }

    function test_settlesOnlyOnce_data() {
        return [
            { tag: "resolve twice", calls: [["resolve", 1], ["resolve", 2]], state: "fulfilled", value: 1 },
            { tag: "reject after resolve", calls: [["resolve", 1], ["reject", "e"]], state: "fulfilled", value: 1 },
            { tag: "resolve after reject", calls: [["reject", "e"], ["resolve", 1]], state: "rejected", value: "e" },
            { tag: "reject twice", calls: [["reject", "e"], ["reject", "f"]], state: "rejected", value: "e" },
            { tag: "throw after resolve", calls: [["resolve", 1], ["throw", "x"]], state: "fulfilled", value: 1 },
            { tag: "throw first", calls: [["throw", "x"], ["resolve", 1]], state: "rejected", value: "x" }
        ];
    }

    function test_settlesOnlyOnce(data) {
        var fulfilled = 0;
        var rejected = 0;
        var p = new Promise.Promise(function (resolveFn, rejectFn) {
            for (var i = 0; i < data.calls.length; i++) {
                var c = data.calls[i];
                if (c[0] === "resolve")
                    resolveFn(c[1]);
                else if (c[0] === "reject")
                    rejectFn(c[1]);
                else
                    throw c[1];
            }
        });
        p.then(function () { fulfilled++; }, function () { rejected++; });
        var o = outcome(p);
        compare(o.state, data.state);
        compare(o.value, data.value);
        compare(fulfilled + rejected, 1, "the continuation ran exactly once");
    }

    function test_thenWithoutFunctionsPassesTheOutcomeOn_data() {
        return [
            { tag: "fulfilled, nulls", make: function () { return Promise.Promise.resolve(7); },
              args: [null, null], state: "fulfilled" },
            { tag: "fulfilled, numbers", make: function () { return Promise.Promise.resolve(7); },
              args: [1, "x"], state: "fulfilled" },
            { tag: "rejected, nulls", make: function () { return Promise.Promise.reject(7); },
              args: [null, null], state: "rejected" },
            { tag: "rejected, objects", make: function () { return Promise.Promise.reject(7); },
              args: [{}, []], state: "rejected" }
        ];
    }

    function test_thenWithoutFunctionsPassesTheOutcomeOn(data) {
        var p = data.make();
        var o = outcome(p.then(data.args[0], data.args[1]).then(data.args[0], data.args[1]));
        compare(o.state, data.state);
        compare(o.value, 7);
    }

    function test_continuationErrorsRejectTheDerivedPromise() {
        var d = deferred();
        var error = new Error("in continuation");
        var derived = outcome(d.promise.then(function () { throw error; }));
        var other = outcome(d.promise.then(function (v) { return v * 2; }));
        d.resolve(21); // must not throw
        compare(derived.state, "rejected");
        verify(derived.value === error);
        compare(other.state, "fulfilled", "a throwing continuation does not stop the next one");
        compare(other.value, 42);

        var fromCatch = outcome(Promise.Promise.reject("r")["catch"](function (r) { return "recovered " + r; }));
        compare(fromCatch.state, "fulfilled");
        compare(fromCatch.value, "recovered r");

        var executorError = new TypeError("executor");
        var fromExecutor = outcome(new Promise.Promise(function () { throw executorError; }));
        compare(fromExecutor.state, "rejected");
        verify(fromExecutor.value === executorError);
    }

    function test_constructionErrorsAreThrown_data() {
        return [
            { tag: "without new", make: function () { return Promise.Promise(function () {}); },
              message: "Promises must be constructed via new" },
            { tag: "executor is a number", make: function () { return new Promise.Promise(5); },
              message: "not a function" },
            { tag: "no executor", make: function () { return new Promise.Promise(); },
              message: "not a function" }
        ];
    }

    function test_constructionErrorsAreThrown(data) {
        var thrown = null;
        try {
            data.make();
        } catch (e) {
            thrown = e;
        }
        verify(thrown instanceof TypeError, "a TypeError was thrown: " + thrown);
        compare(thrown.message, data.message);
    }

    function test_resolvingWithItselfRejects() {
        var d = deferred();
        d.resolve(d.promise);
        var o = outcome(d.promise);
        compare(o.state, "rejected");
        verify(o.value instanceof TypeError);
        compare(o.value.message, "A promise cannot be resolved with itself.");

        // The same through a continuation that returns the promise it settles.
        var d2 = deferred();
        var derived = d2.promise.then(function () { return derived; });
        d2.resolve(0);
        var o2 = outcome(derived);
        compare(o2.state, "rejected");
        verify(o2.value instanceof TypeError);
        compare(o2.value.message, "A promise cannot be resolved with itself.");
    }

    function test_adoptsPromisesAndThenables_data() {
        return [
            { tag: "pending promise fulfilled later", kind: "promise", settle: "resolve",
              state: "fulfilled", value: "later" },
            { tag: "pending promise rejected later", kind: "promise", settle: "reject",
              state: "rejected", value: "later" },
            { tag: "thenable fulfilling later", kind: "thenable", settle: "resolve",
              state: "fulfilled", value: "later" },
            { tag: "thenable rejecting later", kind: "thenable", settle: "reject",
              state: "rejected", value: "later" }
        ];
    }

    function test_adoptsPromisesAndThenables(data) {
        var inner;
        var thenable = null;
        if (data.kind === "promise") {
            inner = deferred();
            thenable = inner.promise;
        } else {
            // Settles every promise that adopted it, as a promise would.
            var waiting = [];
            inner = {
                resolve: function (v) { waiting.forEach(function (w) { w[0](v); }); },
                reject: function (r) { waiting.forEach(function (w) { w[1](r); }); }
            };
            thenable = {
                then: function (res, rej) {
                    waiting.push([res, rej]);
                }
            };
        }
        var viaResolve = deferred();
        viaResolve.resolve(thenable);
        var viaContinuation = Promise.Promise.resolve(0).then(function () { return thenable; });
        var viaStatic = Promise.Promise.resolve(thenable);

        var outcomes = [outcome(viaResolve.promise), outcome(viaContinuation), outcome(viaStatic)];
        for (var i = 0; i < outcomes.length; i++)
            compare(outcomes[i].state, "pending", "waits for the adopted value (" + i + ")");

        inner[data.settle]("later");
        for (var j = 0; j < outcomes.length; j++) {
            compare(outcomes[j].state, data.state, "route " + j);
            compare(outcomes[j].value, data.value, "route " + j);
        }
    }

    function test_thenableEdgeCases() {
        // A then getter that throws rejects with what it threw.
        var getterError = new Error("getter");
        var hostile = {};
        Object.defineProperty(hostile, "then", { get: function () { throw getterError; } });
        var d = deferred();
        d.resolve(hostile);
        var o = outcome(d.promise);
        compare(o.state, "rejected");
        verify(o.value === getterError);

        // A thenable that calls back several times, then throws: first call wins.
        var noisy = {
            then: function (res, rej) {
                res("first");
                rej("second");
                res("third");
                throw new Error("after settling");
            }
        };
        var o2 = outcome(Promise.Promise.resolve(noisy));
        compare(o2.state, "fulfilled");
        compare(o2.value, "first");

        // A thenable is called with itself as this.
        var seenThis = null;
        var selfish = { then: function (res) { seenThis = this; res(1); } };
        Promise.Promise.resolve(selfish);
        verify(seenThis === selfish);

        // An object whose then is not a function is a plain value.
        var plain = { then: 3 };
        var o3 = outcome(Promise.Promise.resolve(plain));
        compare(o3.state, "fulfilled");
        verify(o3.value === plain);
    }

    function test_resolveStatic() {
        var p = Promise.Promise.resolve(1);
        verify(Promise.Promise.resolve(p) === p, "a promise of ours is returned as is");
        var o = outcome(Promise.Promise.resolve(undefined));
        compare(o.state, "fulfilled");
        compare(o.value, undefined);
    }

    function test_unhandledRejectionWarnsThenCatchRuns() {
        var events = [];
        Promise.Promise._setUnhandledRejectionFn(function (reason) {
            events.push("warn " + reason);
            defaultUnhandledFn(reason);
        });
        ignoreWarning("Possible Unhandled Promise Rejection: boom");
        Promise.Promise.reject("boom")["catch"](function (r) { events.push("catch " + r); });
        compare(events, ["warn boom", "catch boom"]);

        events = [];
        ignoreWarning("Possible Unhandled Promise Rejection: at once");
        var p = new Promise.Promise(function (resolveFn, rejectFn) { rejectFn("at once"); });
        p["catch"](function (r) { events.push("catch " + r); });
        compare(events, ["warn at once", "catch at once"]);
    }

    function test_handledRejectionsAreNotReported() {
        var d = deferred();
        d.promise["catch"](function () {});
        d.reject("handled");
        compare(unhandled, []);

        // The reason travels down a chain to its last link, which has nothing
        // attached: only that link is reported.
        var d2 = deferred();
        d2.promise.then(function () {});
        d2.reject("end of chain");
        compare(unhandled, ["end of chain"]);
    }

    function test_allKeepsInputOrder() {
        var empty = outcome(Promise.Promise.all([]));
        compare(empty.state, "fulfilled", "settled before all() returns");
        compare(empty.value, []);

        var a = deferred();
        var b = deferred();
        var thenable = { then: function (res) { res("t"); } };
        var o = outcome(Promise.Promise.all([a.promise, 1, b.promise, thenable]));
        compare(o.state, "pending");
        b.resolve("b");
        compare(o.state, "pending");
        a.resolve("a");
        compare(o.state, "fulfilled");
        compare(o.value, ["a", 1, "b", "t"]);

        // Any array-like works.
        var o2 = outcome(Promise.Promise.all({ length: 2, 0: "x", 1: Promise.Promise.resolve("y") }));
        compare(o2.value, ["x", "y"]);
    }

    function test_allRejectsOnFirstRejection() {
        var a = deferred();
        var b = deferred();
        var c = deferred();
        var o = outcome(Promise.Promise.all([a.promise, b.promise, c.promise]));
        b.reject("b failed");
        compare(o.state, "rejected");
        compare(o.value, "b failed");
        a.resolve("a");
        c.reject("c failed");
        compare(o.value, "b failed", "later settlements are ignored");

        var thrown = null;
        try {
            Promise.Promise.all(null);
        } catch (e) {
            thrown = e;
        }
        verify(thrown instanceof TypeError, "all(null) throws");
    }

    function test_race() {
        var a = deferred();
        var b = deferred();
        var o = outcome(Promise.Promise.race([a.promise, b.promise]));
        compare(o.state, "pending");
        b.resolve("b");
        a.resolve("a");
        compare(o.state, "fulfilled");
        compare(o.value, "b");

        var c = deferred();
        var r = outcome(Promise.Promise.race([c.promise, deferred().promise]));
        c.reject("c");
        compare(r.state, "rejected");
        compare(r.value, "c");

        // Elements need a then(): a plain value rejects the race, unless an
        // earlier element has decided it already.
        var plain = outcome(Promise.Promise.race([deferred().promise, 5]));
        compare(plain.state, "rejected");
        verify(plain.value instanceof TypeError);
        var early = outcome(Promise.Promise.race([Promise.Promise.resolve("first"), 5]));
        compare(early.state, "fulfilled");
        compare(early.value, "first");
    }
}
