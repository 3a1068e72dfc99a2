.pragma library
.import "qrc:/js/promise.js" as Promise
.import "qrc:/js/storage.js" as Storage
.import "qrc:/js/contacts.js" as Contacts

// The two single-record fetches: the signed-in user's own directory contact
// and the customer account. Both answer from the local database whenever it
// holds their data, and share one request among concurrent callers.

function firstEmbedded(reply, name) {
    return reply._embedded[name][0];
}

function getMe(veldo, callback, context) {
    var proxy = veldo.promiseProxyManager.createOrUpdateProxy("getMe", callback, context);
    if (proxy.promise)
        return;
    var manager = veldo.manager;
    var storedUid = Storage.getParam("uid");
    if (storedUid !== null) {
        proxy.promise = Promise.Promise.resolve(storedUid);
    } else {
        proxy.promise = manager.getMePromise().then(function (reply) {
            var uid = firstEmbedded(reply, "Entity").uid;
            Storage.setParam("uid", uid);
            return uid;
        });
    }
    proxy.promise.then(function (uid) {
        var cached = Storage.getCacheResource("contact", uid);
        if (cached !== null) {
            console.debug("contact " + uid + " was in cache");
            return cached;
        }
        return manager.getDirectoryContactPromise(uid).then(function (reply) {
            return Contacts.buildContact(manager, reply);
        });
    }).then(function (contact) {
        veldo.cache.me = contact;
        proxy.end(null, contact);
    }, function (err) {
        proxy.end(err);
        console.debug("getMe nok: " + err);
    });
}

function getCustomer(veldo, callback, context) {
    var proxy = veldo.promiseProxyManager.createOrUpdateProxy("getCustomer", callback, context);
    if (proxy.promise)
        return;
    var stored = Storage.getJsonParam("customer");
    if (stored) {
        proxy.promise = Promise.Promise.resolve(stored);
    } else {
        proxy.promise = veldo.manager.getCustomerPromise().then(function (reply) {
            var customer = firstEmbedded(reply, "Customer");
            Storage.setJsonParam("customer", customer);
            return customer;
        });
    }
    proxy.promise.then(function (customer) {
        veldo.cache.customer = customer;
        proxy.end(null, customer);
    }, function (err) {
        proxy.end(err);
        console.debug("getCustomer nok: " + err);
    });
}
