import QtQuick 2.15
import QtTest 1.15
import "qrc:/singletons"
import "qrc:/js/storage.js" as Storage
import "../../directory_account/shared"
import "../shared"

// The lines of the account: their fetch by refresh mode, their sub-resources,
// the cache, the all-or-nothing replacement, and the re-read of one line.
StateLiveCase {
    id: testCase

    // The order in which the listing's account lists are kept.
    readonly property var listOrder: ["UCaaSVoIPAccount", "VoIPAccount", "MobileAccount", "UCaaSMobileAccount"]

    window: PlatformWindow {}

    function fetch(mode) {
        var box = outcome();
        Veldo.getServices(box.callback, testCase, mode);
        return waitFor(box, "getServices");
    }

    function uidsOf(model) {
        var uids = [];
        for (var i = 0; i < model.count; i++)
            uids.push(model.at(i).uid);
        return uids;
    }

    function expectedUids() {
        var lines = account.lines.slice();
        // A stable sort: lines of one list keep the listing's order.
        return lines.map(function (line, i) { return { line: line, i: i }; }).sort(function (a, b) {
            return (listOrder.indexOf(a.line.list) - listOrder.indexOf(b.line.list)) || (a.i - b.i);
        }).map(function (entry) { return entry.line.csi; });
    }

    function subResourceRequests(service) {
        var paths = {
            profiles: "/profiles?localized_numbers=1",
            timerules: "/timerules?localized_numbers=1",
            usage_stats: "/usage_stats",
            blacklist: "/blacklist"
        };
        var requests = [];
        service.subResources.forEach(function (name) {
            if (paths[name] !== undefined)
                requests.push("GET /services/" + service.csi + paths[name]);
        });
        return requests;
    }

    function storedUids() {
        return Storage.getCacheResources("service").map(function (s) { return s.uid; }).sort();
    }

    function test_firstFetchReadsEveryLineWithItsSubResources() {
        var box = fetch(Veldo.refreshModeEnum.MIXED);
        compare(box.err, null);
        compare(box.result, true);
        compare(box.calls, 1);
        compare(uidsOf(Veldo.services), expectedUids());

        var requests = apiRequests();
        compare(requests[0], "GET /services?localized_numbers=1");
        var expected = [];
        var withBlacklist = 0;
        for (var i = 0; i < Veldo.services.count; i++) {
            var service = Veldo.services.at(i);
            expected = expected.concat(subResourceRequests(service));
            compare(Storage.getCacheResource("service", service.uid), service);
            compare(service.uid, service.csi);
            var has = function (name) { return service.subResources.indexOf(name) !== -1; };
            if (has("profiles")) {
                verify(service.profiles.length > 0, service.uid + " profiles");
                compare(typeof service.profiles[0].forwardDelay, "number");
                verify("forwardWhere" in service.profiles[0]);
            } else {
                compare(service.profiles, false);
            }
            if (has("timerules"))
                compare(typeof service.timeRules[0].dayOfWeekStart, "number");
            else
                compare(service.timeRules, false);
            verify(Array.isArray(service.usageStats) === has("usage_stats"), service.uid + " usage");
            if (has("blacklist")) {
                withBlacklist += 1;
                service.blacklistedNumbers.forEach(function (number) { compare(typeof number, "string"); });
            } else {
                verify(!("blacklistedNumbers" in service), service.uid + " blacklist");
            }
        }
        verify(withBlacklist > 0, "no line of the demo account has a blacklist");
        // The sub-resource requests run at once: their order between lines is the network's.
        compare(requests.slice(1).sort(), expected.sort());
        compare(storedUids(), expectedUids().slice().sort());
    }

    function test_cachedLinesAnswerWithoutRequest() {
        fetch();
        var before = Veldo.services.asArray(true);
        Veldo.services.clear();
        clearRequests();
        var box = fetch();
        compare(box.err, null);
        compare(Veldo.services.asArray(true), before);
        compare(apiRequests(), []);

        // CACHE with nothing held at all still asks the web service.
        Storage.clearCacheResources("service");
        Veldo.services.clear();
        box = fetch(Veldo.refreshModeEnum.CACHE);
        compare(box.err, null);
        compare(Veldo.services.count, account.lines.length);
        compare(apiRequests()[0], "GET /services?localized_numbers=1");
    }

    // A damaged cached line must neither leave the fetch pending nor hide the
    // other lines.
    function test_damagedCachedLineIsLeftOut() {
        fetch();
        var before = Veldo.services.asArray(true);
        Storage.execute("INSERT INTO Cache(uid, resource_type, json) VALUES(?, ?, ?)", ["damaged", "service", "{oops"]);
        Veldo.services.clear();
        clearRequests();
        var box = fetch();
        compare(box.err, null);
        compare(Veldo.services.asArray(true), before);
        compare(apiRequests(), []);
        Storage.deleteCacheResource("service", "damaged");
    }

    function test_concurrentFetchesShareOneListing() {
        fetch();
        clearRequests();
        var first = outcome();
        var second = outcome();
        Veldo.getServices(first.callback, testCase, Veldo.refreshModeEnum.WEBSERVICE);
        Veldo.getServices(second.callback, window, Veldo.refreshModeEnum.WEBSERVICE);
        waitFor(first);
        waitFor(second);
        compare([first.calls, second.calls], [1, 1]);
        compare([first.err, second.err], [null, null]);
        compare(apiRequests().filter(function (r) { return r.indexOf("GET /services?") === 0; }).length, 1);
    }

    function test_failedSubResourceKeepsThePreviousLines() {
        fetch();
        // Marks that a successful fetch would overwrite.
        var marked = Veldo.services.asArray(true).map(function (s) {
            s.name = "Avant " + s.uid;
            return s;
        });
        Veldo.services.replace(marked);
        marked.forEach(function (s) { Storage.updateCacheResource("service", s.uid, s); });
        var before = Veldo.services.asArray(true);
        var withBlacklist = before.filter(function (s) { return s.subResources.indexOf("blacklist") !== -1; })[0];
        script({ method: "GET", path: "/services/" + withBlacklist.csi + "/blacklist", status: 500, reason: "Boom" });
        var box = fetch(Veldo.refreshModeEnum.WEBSERVICE);
        verify(String(box.err).indexOf("[500]") !== -1, String(box.err));
        compare(Veldo.services.asArray(true), before);
        compare(storedUids(), expectedUids().slice().sort());
        compare(Storage.getCacheResource("service", withBlacklist.uid), withBlacklist);
    }

    function test_scriptedListings_data() {
        var account = function (csi, category, links) {
            var a = { _resource_type: "Scripted", csi: csi, category: category, name: "  Ligne " + csi + " " };
            if (links !== undefined)
                a._links = links;
            return a;
        };
        return [
            { tag: "no _embedded", body: { total: 0 }, uids: [] },
            { tag: "none of the four lists", body: { _embedded: { FaxAccount: [account("0101", "fax", {})] } },
              uids: [] },
            { tag: "mobile lists only, mobile first",
              body: { _embedded: { UCaaSMobileAccount: [account("0702", "mobile", {})],
                                   MobileAccount: [account("0601", "mobile", {}), account("0602", "mobile", {})] } },
              uids: ["0601", "0602", "0702"] },
            // One malformed line must not hide the others.
            { tag: "a line without links", body: { _embedded: { VoIPAccount: [account("0140", "landline"),
                                                                              account("0150", "landline", {})] } },
              uids: ["0140", "0150"] }
        ];
    }
    function test_scriptedListings(data) {
        fetch();
        clearRequests();
        script({ method: "GET", path: "/services", status: 200, body: data.body });
        var box = fetch(Veldo.refreshModeEnum.WEBSERVICE);
        compare(box.err, null);
        compare(box.result, true);
        compare(uidsOf(Veldo.services), data.uids);
        compare(storedUids(), data.uids.slice().sort());
        for (var i = 0; i < Veldo.services.count; i++) {
            var service = Veldo.services.at(i);
            compare(service.subResources, []);
            compare([service.profiles, service.timeRules, service.usageStats], [false, false, false]);
            compare(service.name, "Ligne " + service.csi);
        }
        compare(apiRequests().length, 1);
    }

    function test_getServiceReplacesOrAppendsOneLine() {
        fetch();
        var uids = uidsOf(Veldo.services);
        var target = Veldo.services.asArray(true).filter(function (s) {
            return s.subResources.indexOf("profiles") !== -1;
        })[1];
        window.clear();
        clearRequests();
        var box = settle(Veldo.getService(target.csi), "getService");
        compare(box.error, undefined);
        compare(uidsOf(Veldo.services), uids);
        compare(Veldo.services.get(target.uid), target);
        compare(apiRequests()[0], "GET /services/" + target.csi + "?localized_numbers=1");
        compare(window.names(), ["showBusyDialog", "hideBusyDialog"]);

        Veldo.services.remove(target.uid);
        Storage.deleteCacheResource("service", target.uid);
        settle(Veldo.getService(target.csi), "getService of a new line");
        compare(uidsOf(Veldo.services), uids.filter(function (u) { return u !== target.uid; }).concat([target.uid]));
        compare(Storage.getCacheResource("service", target.uid), Veldo.services.get(target.uid));

        // A failure is only logged: the line stays, the dialog goes.
        window.clear();
        script({ method: "GET", path: "/services/" + target.csi + "/profiles", status: 503, reason: "Busy" });
        box = settle(Veldo.getService(target.csi), "failing getService");
        compare(box.error, undefined);
        compare(Veldo.services.get(target.uid), target);
        compare(window.names(), ["showBusyDialog", "hideBusyDialog"]);
    }
}
