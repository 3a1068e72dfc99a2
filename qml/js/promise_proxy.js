.pragma library

// Lets callers that ask for the same thing at the same time share one request:
// one proxy per operation name collects everybody's callback, each with the
// context (normally a page) it waits for, and hands them all the outcome.

function PromiseProxy() {
    this.callbacks = [];
    this.done = false;
    // The request under way. Set and read by the callers only: its presence
    // tells a later caller that it should join rather than start a request.
    this.promise = null;
}

PromiseProxy.prototype.addCallback = function (callback, context) {
    this.callbacks.push({
        "callback": callback,
        "context": context
    });
};

function describeError(e) {
    if (e && e.stack)
        return String(e) + "\n" + e.stack;
    return String(e);
}

// Hands (err, result) to every registered callback, once each, in order.
//
// A callback may destroy a page (removing that page's callbacks from the list)
// or register another callback while this runs, so the list is re-read after
// every call and each record remembers whether it was served; walking it by
// index would skip or repeat callers when it is replaced under our feet. A
// throwing callback is logged and the others are still served, and a second
// outcome for the same request is dropped, so no caller ever sees both a
// result and an error.
PromiseProxy.prototype.end = function (err, result) {
    if (this.done) {
        console.warn("A shared request ended twice; the later outcome is dropped:", err ? err : "success");
        return;
    }
    this.done = true;
    var served = [];
    for (;;) {
        var record = null;
        for (var i = 0; i < this.callbacks.length; i++) {
            if (served.indexOf(this.callbacks[i]) === -1) {
                record = this.callbacks[i];
                break;
            }
        }
        if (record === null)
            return;
        served.push(record);
        try {
            record.callback(err, result);
        } catch (e) {
            console.warn("A callback of a shared request threw:", describeError(e));
        }
    }
};

function PromiseProxyManager() {
    // No prototype, so that a name such as "constructor" or "toString" is an
    // ordinary entry and not something inherited.
    this.proxies = Object.create(null);
}

PromiseProxyManager.prototype.createOrUpdateProxy = function (name, callback, context) {
    if (context === undefined)
        console.warn("Potential crash: no context given in createOrUpdateProxy for " + name);
    var proxy = this.proxies[name];
    if (proxy === undefined || proxy.done) {
        proxy = new PromiseProxy();
        this.proxies[name] = proxy;
    }
    if (callback)
        proxy.addCallback(callback, context);
    return proxy;
};

PromiseProxyManager.prototype.notifyContextDestruction = function (context) {
    for (var name in this.proxies) {
        var proxy = this.proxies[name];
        proxy.callbacks = proxy.callbacks.filter(function (record) {
            return record.context !== context;
        });
    }
};

// Every request under way goes on to end, but hears of nobody: used when the
// session that asked for them is over.
PromiseProxyManager.prototype.forgetAll = function () {
    for (var name in this.proxies)
        this.proxies[name].callbacks = [];
    this.proxies = Object.create(null);
};
