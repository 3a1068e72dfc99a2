import QtQuick 2.15
import QtTest 1.15
import "qrc:/singletons"
import "qrc:/js/storage.js" as Storage
import "qrc:/js/promise.js" as PromiseJs
import "qrc:/js/session.js" as Session
import "../shared"

// The user and customer fetches, the end of interest in a fetch, cache
// invalidation and sign-out, against the fake operator.
StateLiveCase {
    id: testCase

    property Component contextComponent: Component {
        QtObject {}
    }

    function initTestCase() {
        Veldo.mainWindow = window;
        Veldo.init();
    }

    function test_concurrentGetMeSendsOneRequest() {
        var first = outcome();
        var second = outcome();
        Veldo.getMe(first.callback, testCase);
        Veldo.getMe(second.callback, window);
        waitFor(first);
        waitFor(second);
        compare(first.err, null);
        compare(second.result, first.result);
        compare(first.result.uid, account.me.uid);
        compare(Veldo.cache.me.uid, account.me.uid);
        compare(Storage.getParam("uid"), account.me.uid);
        compare(apiRequests(), ["GET /me", "GET /directory_contacts/" + account.me.uid]);
    }

    function test_storedUidSkipsMe() {
        Storage.setParam("uid", account.me.uid);
        var box = outcome();
        Veldo.getMe(box.callback, testCase);
        waitFor(box);
        compare(box.err, null);
        compare(box.result.fullName.length > 0, true);
        compare(apiRequests(), ["GET /directory_contacts/" + account.me.uid]);

        // With the user's contact cached as well, nothing is sent.
        Veldo.updateContact({ uid: account.me.uid, name: "Cached" });
        clearRequests();
        var again = outcome();
        Veldo.getMe(again.callback, testCase);
        waitFor(again);
        compare(again.result.name, "Cached");
        compare(apiRequests(), []);
    }

    function test_failedGetMeReachesEveryCaller() {
        script({ method: "GET", path: "/me", status: 500, reason: "Boom" });
        var first = outcome();
        var second = outcome();
        Veldo.getMe(first.callback, testCase);
        Veldo.getMe(second.callback, window);
        waitFor(second);
        verify(String(first.err).indexOf("[500]") !== -1, String(first.err));
        compare(second.err, first.err);
        compare(Veldo.cache.me, undefined);
        // The next call starts afresh.
        var retry = outcome();
        Veldo.getMe(retry.callback, testCase);
        waitFor(retry);
        compare(retry.err, null);
    }

    function test_destroyedContextIsNotCalledBack() {
        script({ method: "GET", path: "/customer", delay: 300 });
        var page = contextComponent.createObject(testCase);
        var gone = outcome();
        var kept = outcome();
        Veldo.getCustomer(gone.callback, page);
        Veldo.getCustomer(kept.callback, testCase);
        Veldo.notifyContextDestruction(page);
        page.destroy();
        waitFor(kept);
        wait(100);
        compare(gone.calls, 0);
        compare(kept.calls, 1);
        compare(kept.err, null);
        compare(Veldo.cache.customer, kept.result);
        compare(Storage.getJsonParam("customer"), kept.result);
        compare(apiRequests(), ["GET /customer"]);

        // Stored: answered without the web service.
        clearRequests();
        var again = outcome();
        Veldo.getCustomer(again.callback, testCase);
        waitFor(again);
        compare(again.result, kept.result);
        compare(apiRequests(), []);
    }

    function test_invalidateCacheKeepsThreeSettings() {
        syncDirectory();
        ["saved_language", "use_debug_url", "favorites", "auto_answer", "uid"].forEach(function (name) {
            Storage.setParam(name, "1");
        });
        Veldo.cache.me = { uid: "x" };
        var contacts = Veldo.contacts.count;
        Veldo.invalidateCache();
        compare(paramNames(), ["refresh_token", "saved_language", "use_debug_url"]);
        compare(Storage.getNumCacheResources("contact"), 0);
        compare(Storage.getNumCacheResources("branch"), 0);
        compare(Veldo.cache, {});
        compare(Veldo.contacts.count, contacts);

        clearRequests();
        var me = outcome();
        Veldo.getMe(me.callback, testCase);
        waitFor(me);
        compare(me.err, null);
        compare(apiRequests()[0], "GET /me");
    }

    function centrexLines() {
        return account.lines.filter(function (line) {
            return line.features.indexOf("centrex") !== -1;
        }).map(function (line) {
            return { uid: line.csi, csi: line.csi, features: line.features };
        });
    }

    function test_logoutClearsEverything() {
        syncDirectory();
        var lines = centrexLines();
        verify(lines.length > 0, "the demo account has no CTI line");
        Veldo.services.replace(lines);
        compare(Object.keys(Veldo.ctiManager.ctis).sort(), lines.map(function (l) { return l.uid; }).sort());
        Veldo.callDetails.add({ uid: "cd1", startTime: 1 });
        Veldo.voicemails.add({ uid: "vm1" });
        Veldo.calls.add({ callref: "c1" });
        compare(Veldo.contacts.findContactByCli("33999999999"), false);
        Storage.setParam("saved_language", "en_US");
        Storage.setParam("favorites", "[]");
        Veldo.cache.me = { uid: "x" };
        window.clear();

        var box = settle(Veldo.logout(), "logout");
        verify(box.error === undefined);
        [Veldo.contacts, Veldo.branches, Veldo.services, Veldo.callDetails, Veldo.voicemails,
         Veldo.calls].forEach(function (model) {
            compare(model.count, 0);
        });
        compare(Veldo.contacts.cliCache, {});
        compare(paramNames(), ["saved_language"]);
        compare(Storage.getNumCacheResources("contact"), 0);
        compare(Veldo.cache, {});
        var names = window.names().filter(function (name) { return name !== "updateCallNotification"; });
        compare(names, ["showBusyDialog", "hideBusyDialog", "drawer.reset", "resetBadges"]);
        tryVerify(function () { return Object.keys(Veldo.ctiManager.ctis).length === 0; }, 10000,
                  "CTI sessions closed");
    }

    function test_failingWithdrawalKeepsEverything() {
        syncDirectory();
        var contacts = Veldo.contacts.count;
        Veldo.calls.add({ callref: "c1" });
        window.clear();
        var box = settle(Session.logout(Veldo, function () {
            return PromiseJs.Promise.reject(new Error("[500] withdrawal refused"));
        }), "logout");
        verify(box.error === undefined, "the failure was passed on");
        compare(Veldo.contacts.count, contacts);
        compare(Veldo.calls.count, 1);
        verify(paramNames().indexOf("refresh_token") !== -1);
        verify(paramNames().indexOf("root_contacts_cookie") !== -1);
        compare(window.names(), ["showBusyDialog", "hideBusyDialog", "showError"]);
        compare(window.named("showError")[0].args[0].text, "Déconnexion impossible");
        Veldo.calls.clear();
    }
}
