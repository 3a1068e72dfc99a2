import QtQuick 2.15
import QtTest 1.15
import "qrc:/singletons"
import "qrc:/js/storage.js" as Storage
import "../shared"

// The directory synchronisation by cookies, against the fake operator.
StateLiveCase {
    id: testCase

    readonly property var cookieNames: ["personal_branches_cookie", "personal_contacts_cookie",
        "root_branches_cookie", "root_contacts_cookie"]
    // Changes of Veldo.contacts, in order: "inserted" or "removed".
    property var contactChanges: []
    property Connections contactsWatcher: Connections {
        target: Veldo.contacts
        function onRowsInserted() {
            testCase.contactChanges.push("inserted");
        }
        function onRowsRemoved() {
            testCase.contactChanges.push("removed");
        }
    }

    function cookies() {
        var result = {};
        cookieNames.forEach(function (name) {
            result[name] = Storage.getParam(name);
        });
        return result;
    }

    function syncRequests(cookie) {
        var c = cookie || {};
        var value = function (name) {
            return c[name] !== undefined ? c[name] : "0";
        };
        return ["GET /directory_branches/root",
                "GET /directory_branches/personal",
                "GET /directory_branches/root/sub_branches_diff?filters[cookie]=" + value("root_branches_cookie"),
                "GET /directory_branches/personal/sub_branches_diff?filters[cookie]="
                + value("personal_branches_cookie"),
                "GET /directory_branches/root/contacts_diff?filters[cookie]=" + value("root_contacts_cookie")
                + "&excluded_properties[0]=short_default_number",
                "GET /directory_branches/personal/contacts_diff?filters[cookie]="
                + value("personal_contacts_cookie") + "&excluded_properties[0]=short_default_number"];
    }

    function test_firstSynchronisation() {
        syncDirectory();
        compare(apiRequests().sort(), syncRequests().sort());
        compare(Veldo.contacts.count, account.contacts);
        compare(Storage.getNumCacheResources("contact"), account.contacts);
        verify(Veldo.branches.get("root") !== undefined);
        verify(Veldo.branches.get("personal") !== undefined);
        compare(Storage.getNumCacheResources("branch"), Veldo.branches.count);
        var stored = cookies();
        cookieNames.forEach(function (name) {
            verify(stored[name] !== null && stored[name] !== "0", name + ": " + stored[name]);
        });
        verify(Number(Storage.getParam("last_contacts_update_ts")) > 0);
        var timing = window.named("trackTiming");
        compare(timing.length, 1);
        compare(timing[0].args.slice(0, 2), ["ws", "getContacts"]);
        verify(timing[0].args[2] >= 0);
        // The user's own contact and a personal one are there, with their records' shape.
        compare(Veldo.contacts.get(account.me.uid).uid, account.me.uid);
    }

    function test_mixedRerunSendsNothing() {
        syncDirectory();
        var count = Veldo.contacts.count;
        clearRequests();
        syncDirectory(Veldo.refreshModeEnum.MIXED);
        compare(apiRequests(), []);

        // A new start: empty lists, filled from the local cache without a request.
        Veldo.contacts.clear();
        Veldo.branches.clear();
        syncDirectory();
        compare(apiRequests(), []);
        compare(Veldo.contacts.count, count);
        verify(Veldo.branches.count > 0);
    }

    function test_webserviceRerunAppliesChanges() {
        syncDirectory();
        var before = cookies();
        var removed = Veldo.contacts.at(3).uid;
        var created = settle(Veldo.manager.createDirectoryContactPromise("root", {
            first_name: "Zoé", name: "Nouvelle", work_number: "0140000000"
        }), "create").value;
        verify(created.uid !== undefined);
        verify(settle(Veldo.manager.deleteDirectoryContactPromise(removed), "delete").error === undefined);
        clearRequests();
        contactChanges = [];

        syncDirectory(Veldo.refreshModeEnum.WEBSERVICE);
        compare(apiRequests().sort(), syncRequests(before).sort());
        compare(contactChanges, ["inserted", "removed"]);
        compare(Veldo.contacts.get(created.uid).fullName, "Zoé Nouvelle");
        compare(Storage.getCacheResource("contact", created.uid).fullName, "Zoé Nouvelle");
        compare(Veldo.contacts.get(removed), undefined);
        compare(Storage.getCacheResource("contact", removed), null);
        verify(cookies().root_contacts_cookie !== before.root_contacts_cookie);
    }

    function test_concurrentCallsJoin() {
        var first = outcome();
        var second = outcome();
        Veldo.getContacts(first.callback, testCase);
        Veldo.getContacts(second.callback, window, Veldo.refreshModeEnum.WEBSERVICE);
        waitFor(first);
        waitFor(second);
        compare(second.result, true);
        compare(apiRequests().length, 6);
    }

    function test_oneFailingRequestChangesNothing() {
        syncDirectory();
        var before = cookies();
        var lastUpdate = Storage.getParam("last_contacts_update_ts");
        var count = Veldo.contacts.count;
        settle(Veldo.manager.createDirectoryContactPromise("root", { name: "Pending" }), "create");
        script({ method: "GET", path: "/directory_branches/personal/contacts_diff", status: 503, reason: "Busy" });
        var box = outcome();
        Veldo.getContacts(box.callback, testCase, Veldo.refreshModeEnum.WEBSERVICE);
        waitFor(box);
        verify(String(box.err).indexOf("[503]") !== -1, String(box.err));
        compare(cookies(), before);
        compare(Storage.getParam("last_contacts_update_ts"), lastUpdate);
        compare(Veldo.contacts.count, count);
    }

    function test_sameContactAddedAndDeletedEndsDeleted() {
        syncDirectory();
        var before = cookies();
        script({ method: "GET", path: "/directory_branches/root/contacts_diff", status: 200, body: {
            _embedded: {
                DirectoryContact: [{ uid: "twice", name: "Twice" }, { uid: "kept", name: "Kept" }],
                DeletedContact: [{ uid: "twice" }],
                DirectoryContactCookie: [{ cookie: "cookie-42" }]
            } } });
        script({ method: "GET", path: "/directory_branches/root/sub_branches_diff", status: 200, body: {
            _embedded: { DirectoryBranch: [], DirectoryBranchCookie: [{ cookie: "branch-7" }] } } });
        script({ method: "GET", path: "/directory_branches/personal/contacts_diff", status: 200, body: {
            _embedded: { DirectoryContact: [{ uid: "p1", name: "No cookie" }] } } });
        syncDirectory(Veldo.refreshModeEnum.WEBSERVICE);
        compare(Veldo.contacts.get("twice"), undefined);
        compare(Storage.getCacheResource("contact", "twice"), null);
        compare(Veldo.contacts.get("kept").name, "Kept");
        compare(Veldo.contacts.get("p1").name, "No cookie");
        var after = cookies();
        compare(after.root_contacts_cookie, "cookie-42");
        compare(after.root_branches_cookie, "branch-7");
        compare(after.personal_contacts_cookie, before.personal_contacts_cookie);
    }

    function test_lostBranchCookiesStartAgain() {
        syncDirectory();
        Storage.removeParam("root_branches_cookie");
        Storage.removeParam("personal_branches_cookie");
        Storage.updateCacheResource("contact", "stale", { uid: "stale" });
        Veldo.contacts.add({ uid: "stale" });
        clearRequests();
        syncDirectory();
        compare(apiRequests().sort(), syncRequests().sort());
        compare(Veldo.contacts.get("stale"), undefined);
        compare(Storage.getCacheResource("contact", "stale"), null);
        compare(Veldo.contacts.count, account.contacts);
    }
}
