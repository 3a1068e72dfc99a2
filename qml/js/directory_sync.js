.pragma library
.import "qrc:/js/promise.js" as Promise
.import "qrc:/js/storage.js" as Storage
.import "qrc:/js/clock.js" as Clock
.import "qrc:/js/formatting.js" as Formatting
.import "qrc:/js/refresh_mode.js" as RefreshMode
.import "qrc:/js/contacts.js" as Contacts
.import "qrc:/js/cache_reader.js" as CacheReader

// Brings the local copy of the company ("root") and personal directories up
// to date by differences. Each directory and kind of object has an opaque
// cookie from the web service; sending it back returns only what changed
// since, and a new cookie. A cookie is stored only once the changes it
// covers are applied, so a failure anywhere makes the next run ask again.

var COOKIES = {
    "rootBranches": "root_branches_cookie",
    "personalBranches": "personal_branches_cookie",
    "rootContacts": "root_contacts_cookie",
    "personalContacts": "personal_contacts_cookie"
};
var LAST_UPDATE = "last_contacts_update_ts";

function readCookies() {
    var cookies = {};
    for (var name in COOKIES)
        cookies[name] = Storage.getParam(COOKIES[name], 0);
    return cookies;
}

function isSet(cookie) {
    return cookie !== 0 && cookie !== "" && cookie !== null && cookie !== undefined;
}

function forgetEverything(veldo) {
    console.log("No cookie: removing everything we know");
    veldo.contacts.clear();
    veldo.branches.clear();
    Storage.clearCacheResources("contact");
    Storage.clearCacheResources("branch");
}

// How each kind of diff is applied: the list names in `_embedded`, the
// record operations and the words of the log lines.
var BRANCH_DIFF = {
    "changed": "DirectoryBranch",
    "deleted": "DeletedBranch",
    "cookie": "DirectoryBranchCookie",
    "noun": " branches",
    "cookieNoun": " branch: ",
    "update": Contacts.updateBranches,
    "remove": Contacts.deleteBranch
};
var CONTACT_DIFF = {
    "changed": "DirectoryContact",
    "deleted": "DeletedContact",
    "cookie": "DirectoryContactCookie",
    "noun": " contacts",
    "cookieNoun": " contact: ",
    "update": Contacts.updateContacts,
    "remove": Contacts.deleteContact
};

// Additions and changes go before deletions, so an object listed in both ends deleted.
function applyDiff(veldo, reply, kind, side, cookieSetting) {
    var embedded = reply._embedded;
    if (!embedded)
        return;
    var changed = embedded[kind.changed];
    if (changed) {
        console.log("Adding/updating " + changed.length + " " + side + kind.noun);
        kind.update(veldo, changed);
    }
    var deleted = embedded[kind.deleted];
    if (deleted) {
        console.log("Deleting " + deleted.length + " " + side + kind.noun);
        deleted.forEach(function (entry) {
            kind.remove(veldo, entry.uid);
        });
    }
    var cookies = embedded[kind.cookie];
    if (!cookies)
        return;
    var cookie = cookies[0].cookie;
    console.log("New cookie for " + side + kind.cookieNoun + cookie);
    Storage.setParam(cookieSetting, cookie);
}

function requestLocalContacts(nativeTools) {
    if (!nativeTools.isLocalContactsEnabled())
        return;
    console.log("Get local contacts (async)...");
    console.log("Request action " + nativeTools.ACTION_GET_LOCAL_CONTACTS);
    nativeTools.requestActionWithPermission(nativeTools.ACTION_GET_LOCAL_CONTACTS);
}

function synchronise(veldo, nativeTools, cookies) {
    requestLocalContacts(nativeTools);
    console.log("Get contacts...");
    console.log("Branches cookies: " + cookies.rootBranches + " / " + cookies.personalBranches);
    console.log("Contacts cookies: " + cookies.rootContacts + " / " + cookies.personalContacts);
    var manager = veldo.manager;
    var contactOptions = {
        "excluded_properties": ["short_default_number"]
    };
    return Promise.Promise.all([
        manager.getDirectoryBranchPromise("root"),
        manager.getDirectoryBranchPromise("personal"),
        manager.getDirectoryBranchSubBranchesDiffPromise("root", manager.generateParams({
            "cookie": cookies.rootBranches
        })),
        manager.getDirectoryBranchSubBranchesDiffPromise("personal", manager.generateParams({
            "cookie": cookies.personalBranches
        })),
        manager.getDirectoryBranchContactsDiffPromise("root", manager.generateParams({
            "cookie": cookies.rootContacts
        }, contactOptions)),
        manager.getDirectoryBranchContactsDiffPromise("personal", manager.generateParams({
            "cookie": cookies.personalContacts
        }, contactOptions))
    ]).then(function (replies) {
        console.log("Get contacts... Done.");
        if (veldo.mainWindow)
            veldo.mainWindow.trackTiming("ws", "getContacts", Clock.nowMs() - veldo.timerStart.getContacts);
        Contacts.updateBranches(veldo, [replies[0], replies[1]]);
        applyDiff(veldo, replies[2], BRANCH_DIFF, "root", COOKIES.rootBranches);
        applyDiff(veldo, replies[3], BRANCH_DIFF, "personal", COOKIES.personalBranches);
        applyDiff(veldo, replies[4], CONTACT_DIFF, "root", COOKIES.rootContacts);
        applyDiff(veldo, replies[5], CONTACT_DIFF, "personal", COOKIES.personalContacts);
        Storage.setParam(LAST_UPDATE, Clock.nowMs());
    });
}

function getContacts(veldo, nativeTools, callback, context, refreshMode) {
    var proxy = veldo.promiseProxyManager.createOrUpdateProxy("getContacts", callback, context);
    if (proxy.promise) {
        console.log("Already syncing");
        return;
    }
    var mode = RefreshMode.effectiveMode(refreshMode, nativeTools.isInternetAvailable());
    veldo.timerStart.getContacts = Clock.nowMs();
    var cookies = readCookies();
    var lastUpdate = Storage.getParam(LAST_UPDATE, false);
    console.log("Last contacts update: " + (lastUpdate ? Formatting.tsToDatetime(lastUpdate / 1000) : "never"));
    if ((!isSet(cookies.rootContacts) && !isSet(cookies.personalContacts))
            || (!isSet(cookies.rootBranches) && !isSet(cookies.personalBranches))) {
        forgetEverything(veldo);
        for (var name in cookies)
            cookies[name] = 0;
    }
    if (veldo.contacts.count === 0 && (isSet(cookies.rootContacts) || isSet(cookies.personalContacts)))
        CacheReader.replaceFromCache(veldo.contacts, "contact");
    if (veldo.branches.count === 0 && (isSet(cookies.rootBranches) || isSet(cookies.personalBranches)))
        CacheReader.replaceFromCache(veldo.branches, "branch");

    proxy.promise = Promise.Promise.resolve();
    proxy.promise.then(function () {
        if (mode !== RefreshMode.WEBSERVICE && veldo.contacts.count > 0) {
            console.log("Not loading contacts (using cache)");
            return undefined;
        }
        return synchronise(veldo, nativeTools, cookies);
    }).then(function () {
        proxy.end(null, true);
    }, function (err) {
        console.log("Get contacts... FAILED " + err);
        proxy.end(err);
    });
}
