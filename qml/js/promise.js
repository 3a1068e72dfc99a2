.pragma library

// The program's own promise. It differs from the engine's built-in one on
// purpose: continuations run synchronously, inside the call that settles the
// promise (or inside `then` when it has settled already), never on a later turn
// of the event loop. The REST, CTI and cache code relies on that ordering.

function noop() {
}

function bind(fn, thisArg) {
    return function () {
        return fn.apply(thisArg, arguments);
    };
}

function Handler(onFulfilled, onRejected, promise) {
    this.onFulfilled = typeof onFulfilled === "function" ? onFulfilled : null;
    this.onRejected = typeof onRejected === "function" ? onRejected : null;
    this.promise = promise;
}

function Promise(fn) {
    // A plain call would get the global object as `this` and write the
    // promise fields onto it, so anything that is not one of ours is refused.
    if (typeof this !== "object" || this === null || !(this instanceof Promise))
        throw new TypeError("Promises must be constructed via new");
    if (typeof fn !== "function")
        throw new TypeError("not a function");
    this._state = 0;
    this._handled = false;
    this._value = undefined;
    this._deferreds = [];
    doResolve(fn, this);
}

// Calls the executor with one-shot resolve and reject functions: whichever is
// called first wins, later calls of either are ignored.
function doResolve(fn, self) {
    var done = false;
    try {
        fn(function (value) {
            if (done)
                return;
            done = true;
            resolve(self, value);
        }, function (reason) {
            if (done)
                return;
            done = true;
            reject(self, reason);
        });
    } catch (ex) {
        if (done)
            return;
        done = true;
        reject(self, ex);
    }
}

function resolve(self, newValue) {
    try {
        if (newValue === self)
            throw new TypeError("A promise cannot be resolved with itself.");
        if (newValue && (typeof newValue === "object" || typeof newValue === "function")) {
            // Read once: a getter must not be able to answer differently to
            // the test and to the call.
            var then = newValue.then;
            if (newValue instanceof Promise) {
                self._state = 3;
                self._value = newValue;
                finale(self);
                return;
            } else if (typeof then === "function") {
                doResolve(bind(then, newValue), self);
                return;
            }
        }
        self._state = 1;
        self._value = newValue;
        finale(self);
    } catch (e) {
        reject(self, e);
    }
}

function reject(self, newValue) {
    self._state = 2;
    self._value = newValue;
    finale(self);
}

function finale(self) {
    if (self._state === 2 && self._deferreds.length === 0) {
        Promise._immediateFn(function () {
            if (!self._handled)
                Promise._unhandledRejectionFn(self._value);
        });
    }
    for (var i = 0; i < self._deferreds.length; i++)
        handle(self, self._deferreds[i]);
    self._deferreds = null;
}

function handle(self, deferred) {
    while (self._state === 3)
        self = self._value;
    if (self._state === 0) {
        self._deferreds.push(deferred);
        return;
    }
    self._handled = true;
    Promise._immediateFn(function () {
        var cb = self._state === 1 ? deferred.onFulfilled : deferred.onRejected;
        if (cb === null) {
            if (self._state === 1)
                resolve(deferred.promise, self._value);
            else
                reject(deferred.promise, self._value);
            return;
        }
        var ret;
        try {
            ret = cb(self._value);
        } catch (e) {
            reject(deferred.promise, e);
            return;
        }
        resolve(deferred.promise, ret);
    });
}

// The engine has no event-loop hook for script jobs, and the synchronous order
// is wanted anyway: the job runs now and the interval is ignored.
function setTimeoutFunc(fn, interval) {
    fn();
}

Promise.prototype.then = function (onFulfilled, onRejected) {
    var prom = new this.constructor(noop);
    handle(this, new Handler(onFulfilled, onRejected, prom));
    return prom;
};

Promise.prototype["catch"] = function (onRejected) {
    return this.then(null, onRejected);
};

Promise.all = function (arr) {
    var args = Array.prototype.slice.call(arr);
    return new Promise(function (resolveFn, rejectFn) {
        if (args.length === 0) {
            resolveFn([]);
            return;
        }
        var remaining = args.length;

        function res(i, val) {
            try {
                if (val && (typeof val === "object" || typeof val === "function")) {
                    var then = val.then;
                    if (typeof then === "function") {
                        then.call(val, function (v) {
                            res(i, v);
                        }, rejectFn);
                        return;
                    }
                }
                args[i] = val;
                if (--remaining === 0)
                    resolveFn(args);
            } catch (ex) {
                rejectFn(ex);
            }
        }

        for (var i = 0; i < args.length; i++)
            res(i, args[i]);
    });
};

Promise.resolve = function (value) {
    if (value && typeof value === "object" && value.constructor === Promise)
        return value;
    return new Promise(function (resolveFn) {
        resolveFn(value);
    });
};

Promise.reject = function (value) {
    return new Promise(function (resolveFn, rejectFn) {
        rejectFn(value);
    });
};

Promise.race = function (values) {
    return new Promise(function (resolveFn, rejectFn) {
        for (var i = 0, len = values.length; i < len; i++)
            values[i].then(resolveFn, rejectFn);
    });
};

Promise._immediateFn = (typeof setImmediate === "function" && function (fn) {
    setImmediate(fn);
}) || function (fn) {
    setTimeoutFunc(fn, 0);
};

Promise._unhandledRejectionFn = function (reason) {
    if (typeof console !== "undefined" && console)
        console.warn("Possible Unhandled Promise Rejection:", reason);
};

Promise._setImmediateFn = function (fn) {
    Promise._immediateFn = fn;
};

Promise._setUnhandledRejectionFn = function (fn) {
    Promise._unhandledRejectionFn = fn;
};
