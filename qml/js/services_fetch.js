.pragma library
.import "qrc:/js/promise.js" as Promise
.import "qrc:/js/storage.js" as Storage
.import "qrc:/js/refresh_mode.js" as RefreshMode
.import "qrc:/js/service_records.js" as ServiceRecords

// The account's lines in `Veldo.services` and in the local cache. A fetch
// from the web service replaces both only once every line and every one of
// their sub-resources has been read: a failure anywhere leaves what was shown
// before, never a part of the new list.

var RESOURCE_TYPE = "service";

// The account lists of the listing, in the order their lines are kept.
var ACCOUNT_LISTS = ["UCaaSVoIPAccount", "VoIPAccount", "MobileAccount", "UCaaSMobileAccount"];

function accountsOf(reply) {
    var accounts = [];
    var embedded = reply ? reply._embedded : undefined;
    if (!embedded)
        return accounts;
    ACCOUNT_LISTS.forEach(function (name) {
        if (embedded[name])
            accounts = accounts.concat(embedded[name]);
    });
    return accounts;
}

function fetchFromWebService(veldo) {
    console.debug("Getting services from WS");
    var manager = veldo.manager;
    return manager.getServicesPromise(ServiceRecords.LOCALIZED).then(function (reply) {
        return Promise.Promise.all(accountsOf(reply).map(function (account) {
            return ServiceRecords.getAccountPromise(manager, account);
        }));
    }).then(function (services) {
        Storage.replaceCacheResources(RESOURCE_TYPE, services);
        veldo.services.replace(services);
    });
}

function getServices(veldo, nativeTools, callback, context, refreshMode) {
    var proxy = veldo.promiseProxyManager.createOrUpdateProxy("getServices", callback, context);
    if (proxy.promise)
        return;
    var mode = RefreshMode.effectiveMode(refreshMode, nativeTools.isInternetAvailable());
    proxy.promise = Promise.Promise.resolve();
    if (veldo.services.count === 0)
        veldo.services.replace(Storage.getCacheResources(RESOURCE_TYPE));
    var chain = proxy.promise;
    // CACHE asks too when nothing at all is held: an empty screen helps nobody.
    if (mode === RefreshMode.WEBSERVICE || veldo.services.count === 0) {
        chain = chain.then(function () {
            return fetchFromWebService(veldo);
        });
    } else {
        console.debug("Not loading services (using cache)");
    }
    chain.then(function () {
        proxy.end(null, true);
    }, function (err) {
        console.debug("Get services... FAILED " + err);
        proxy.end(err);
    });
}

function showBusy(veldo) {
    if (veldo.mainWindow)
        veldo.mainWindow.showBusyDialog();
}

function hideBusy(veldo) {
    if (veldo.mainWindow)
        veldo.mainWindow.hideBusyDialog();
}

// Re-reads one line after a change to it. Never rejected: a failure is
// logged and the line stays as it was.
function getService(veldo, serviceNumber) {
    console.debug("Getting service " + serviceNumber);
    showBusy(veldo);
    var manager = veldo.manager;
    return manager.getServicePromise(serviceNumber, ServiceRecords.LOCALIZED).then(function (account) {
        return ServiceRecords.getAccountPromise(manager, account);
    }).then(function (service) {
        console.debug("Service " + serviceNumber + ": ok");
        Storage.updateCacheResource(RESOURCE_TYPE, service.uid, service);
        veldo.services.add(service);
        hideBusy(veldo);
    }).then(null, function (err) {
        console.debug("Service " + serviceNumber + ": failed " + err);
        hideBusy(veldo);
    });
}
