import QtQuick 2.15
import QtTest 1.15
import "qrc:/singletons"
import "qrc:/js/storage.js" as Storage
import "../shared"

// Voicemail messages against the fake operator: loads by refresh mode, the
// unread count and badge, and deletion by the message's current number.
ActivityCase {
    id: testCase

    function loadVoicemails(mode) {
        var box = outcome();
        Veldo.getVoicemails(box.callback, testCase, mode);
        return waitFor(box, "getVoicemails");
    }

    function countUnread() {
        var box = outcome();
        Veldo.getVoicemailUnreadMessages(box.callback, testCase, Veldo.refreshModeEnum.WEBSERVICE);
        return waitFor(box, "getVoicemailUnreadMessages");
    }

    function folderRequests() {
        return apiEntries("/voicemails/").map(function (entry) {
            return entry.method + " " + entry.path.substring("/manager/1.0".length);
        });
    }

    function unreadOf(list) {
        return list.filter(function (message) { return message.read === 0; });
    }

    function serverFolder(csi, folder) {
        return settle(Veldo.getServiceVoicemailMessagesPromise(csi, "default", folder, false), "folder").value;
    }

    function test_webServiceLoadRewritesCacheAndCount() {
        loadLines();
        Storage.updateCacheResource("voicemail", "stale", { "uid": "stale" });
        var box = loadVoicemails(Veldo.refreshModeEnum.WEBSERVICE);
        compare(box.err, null);

        var expected = [];
        linesWith("voicemails").forEach(function (line) {
            expected.push("GET /services/" + line.csi + "/voicemails/default/unread_messages");
            expected.push("GET /services/" + line.csi + "/voicemails/default/read_messages");
        });
        verify(expected.length > 0);
        compare(folderRequests().sort(), expected.sort(), "lines without a box are not asked");

        var list = box.result;
        verify(list.length > 0);
        compare(list, Veldo.cache.voicemails);
        compare(Veldo.voicemails.count, list.length);
        // The recordings reach the local database a few at a time, between frames.
        tryVerify(function () {
            return Storage.getNumCacheResources("voicemail") === list.length
                    && Storage.getCacheResource("voicemail", "stale") === null;
        }, 10000, "the cache holds the list, the stale row gone");
        var unread = unreadOf(list).length;
        verify(unread > 0 && unread < list.length);
        compare(Storage.getParam("voicemail_unread_messages"), String(unread));
        compare(window.named("updateVoicemailBadge").map(function (c) { return c.args[0]; }), [unread]);
        // Each line's unread messages come before its read ones.
        var first = list[0];
        compare(first.messageType, "unread_messages");
        compare(first.csi, linesWith("voicemails")[0].csi);
        verify(first.wavContents.length > 0, "the list carries the recordings");
    }

    function test_mixedServesHeldMessagesWithoutRequest() {
        loadLines();
        var loaded = loadVoicemails(Veldo.refreshModeEnum.WEBSERVICE).result;
        clearRequests();
        var mixed = loadVoicemails(Veldo.refreshModeEnum.MIXED);
        compare(mixed.err, null);
        verify(mixed.result === loaded);
        compare(folderRequests(), []);

        // From the database once memory is gone: the model is filled again.
        Veldo.cache = {};
        Veldo.voicemails.clear();
        var cached = loadVoicemails(Veldo.refreshModeEnum.CACHE);
        compare(cached.result.length, loaded.length);
        compare(Veldo.voicemails.count, loaded.length);
        compare(folderRequests(), []);
    }

    function test_failedWebServiceLoad() {
        loadLines();
        var csi = linesWith("voicemails")[0].csi;
        script({ "method": "GET", "path": "/services/" + csi + "/voicemails/default/read_messages", "status": 503 });
        var nothingHeld = loadVoicemails(Veldo.refreshModeEnum.WEBSERVICE);
        verify(nothingHeld.err !== null && nothingHeld.err !== undefined, "nothing held: the load fails");
        compare(Veldo.voicemails.count, 0);

        var loaded = loadVoicemails(Veldo.refreshModeEnum.WEBSERVICE).result;
        script({ "method": "GET", "path": "/services/" + csi + "/voicemails/default/unread_messages", "status": 503 });
        var kept = loadVoicemails(Veldo.refreshModeEnum.WEBSERVICE);
        compare(kept.err, null, "a held list answers");
        verify(kept.result === loaded);
        compare(Veldo.voicemails.count, loaded.length);
    }

    function test_unreadCount() {
        loadLines();
        var box = countUnread();
        compare(box.err, null);
        var requests = apiEntries("/voicemails/");
        compare(requests.length, linesWith("voicemails").length);
        requests.forEach(function (entry) {
            verify(entry.path.indexOf("/unread_messages") !== -1, entry.path);
            compare(queryOf(entry)["excluded_properties[0]"], "wav_contents");
        });
        verify(box.result.length > 0);
        box.result.forEach(function (message) {
            compare(message.wavContents, null);
        });
        compare(Storage.getParam("voicemail_unread_messages"), String(box.result.length));
        compare(window.named("updateVoicemailBadge").pop().args, [box.result.length]);
        compare(Veldo.cache.voicemails, undefined, "the count leaves the list alone");
    }

    function test_unreadCountFallsBackToHeldUnreadMessages() {
        loadLines();
        var csi = linesWith("voicemails")[0].csi;
        // Nothing held: the failure is reported and the stored count stays.
        Storage.setParam("voicemail_unread_messages", 7);
        script({ "method": "GET", "path": "/services/" + csi + "/voicemails/default/unread_messages", "status": 500 });
        var failed = countUnread();
        verify(String(failed.err).indexOf("[500]") !== -1, String(failed.err));
        compare(Storage.getParam("voicemail_unread_messages"), "7");

        var held = loadVoicemails(Veldo.refreshModeEnum.WEBSERVICE).result;
        var unread = unreadOf(held).length;
        script({ "method": "GET", "path": "/services/" + csi + "/voicemails/default/unread_messages", "status": 500 });
        window.clear();
        var fallback = countUnread();
        compare(fallback.err, null);
        compare(fallback.result.length, unread, "read messages do not count");
        compare(Storage.getParam("voicemail_unread_messages"), String(unread));
        compare(window.named("updateVoicemailBadge")[0].args, [unread]);
    }

    function test_deleteUsesTheFreshNumber() {
        loadLines();
        var list = loadVoicemails(Veldo.refreshModeEnum.WEBSERVICE).result;
        var csi = linesWith("voicemails")[0].csi;
        var folder = list.filter(function (m) { return m.csi === csi && m.messageType === "unread_messages"; });
        verify(folder.length >= 2);
        compare(folder[1].identifier, 2);

        // The first message goes: the second becomes number 1 on the server.
        compare(settle(Veldo.generateDeleteVoicemailMessagePromise(folder[0].uid)).error, undefined);
        Veldo.deleteVoicemailMessage(folder[0].uid);
        clearRequests();
        var second = settle(Veldo.generateDeleteVoicemailMessagePromise(folder[1].uid), "delete");
        compare(second.error, undefined);
        compare(folderRequests(), ["GET /services/" + csi + "/voicemails/default/unread_messages",
                                   "DELETE /services/" + csi + "/voicemails/default/unread_messages/1"]);
        var left = serverFolder(csi, "unread_messages").map(function (m) { return m.uid; });
        compare(left, folder.slice(2).map(function (m) { return m.uid; }));
    }

    function test_deleteFindsAMessageMovedToTheReadFolder() {
        loadLines();
        var list = loadVoicemails(Veldo.refreshModeEnum.WEBSERVICE).result;
        var csi = linesWith("voicemails")[0].csi;
        var message = list.filter(function (m) { return m.csi === csi && m.messageType === "unread_messages"; })[0];
        // Listened to elsewhere: the server moves it to the read folder.
        settle(Veldo.manager.updateServiceVoicemailMessage(csi, "default", "unread_messages", message.identifier,
                                                           { "read": true }), "mark read");
        var moved = serverFolder(csi, "read_messages").filter(function (m) { return m.uid === message.uid; });
        compare(moved.length, 1);
        clearRequests();

        var box = settle(Veldo.generateDeleteVoicemailMessagePromise(message.uid), "delete");
        compare(box.error, undefined);
        compare(folderRequests(), ["GET /services/" + csi + "/voicemails/default/unread_messages",
                                   "GET /services/" + csi + "/voicemails/default/read_messages",
                                   "DELETE /services/" + csi + "/voicemails/default/read_messages/"
                                   + moved[0].identifier]);
        compare(serverFolder(csi, "read_messages").filter(function (m) { return m.uid === message.uid; }), []);
    }

    function test_deleteOfAGoneOrUnknownMessage() {
        loadLines();
        var list = loadVoicemails(Veldo.refreshModeEnum.WEBSERVICE).result;
        var message = list[0];
        settle(Veldo.generateDeleteVoicemailMessagePromise(message.uid), "first delete");
        clearRequests();
        var gone = settle(Veldo.generateDeleteVoicemailMessagePromise(message.uid), "second delete");
        compare(gone.error, undefined);
        compare(gone.value, undefined);
        compare(folderRequests().length, 2, "both folders looked at");
        verify(folderRequests().every(function (r) { return r.indexOf("GET ") === 0; }), "nothing deleted");

        clearRequests();
        var unknown = settle(Veldo.generateDeleteVoicemailMessagePromise("no.such.message"), "unknown");
        verify(unknown.error !== undefined, "an unknown uid is refused");
        compare(folderRequests(), []);
    }

    function test_localDeletionLeavesEveryCopy() {
        loadLines();
        var list = loadVoicemails(Veldo.refreshModeEnum.WEBSERVICE).result;
        var uid = list[0].uid;
        var count = list.length;
        Veldo.deleteVoicemailMessage(uid);
        compare(Veldo.voicemails.get(uid), undefined);
        compare(Storage.getCacheResource("voicemail", uid), null);
        compare(Veldo.cache.voicemails.length, count - 1);

        var again = loadVoicemails(Veldo.refreshModeEnum.CACHE);
        compare(again.result.filter(function (m) { return m.uid === uid; }), []);
        compare(Veldo.voicemails.count, count - 1);
    }
}
