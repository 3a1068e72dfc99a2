import QtQuick 2.15
import QtTest 1.15
import "qrc:/js/manager.js" as ManagerJs
import "qrc:/js/storage.js" as Storage
import "recording_transport.js" as Double

// What the operations hand to the transport beyond method and path (which the
// live table checks on the wire): time-outs, encoded path arguments, and the
// combination of the two call-history reads.
TestCase {
    id: testCase

    property var transport: null
    property var manager: null

    function init() {
        // A fresh token, so that each operation is one exchange.
        Storage.setParam("access_token", "fresh");
        transport = new Double.RecordingTransport();
        manager = new ManagerJs.Manager(transport, Double.endpoints);
    }

    function cleanup() {
        Storage.removeParam("access_token");
    }

    function test_timeouts_data() {
        return [
            { tag: "getDirectoryContactPromise", call: function (m) { return m.getDirectoryContactPromise("c1"); }, timeout: 45000 },
            { tag: "getFullDirectoryContactsPromise", call: function (m) { return m.getFullDirectoryContactsPromise(); }, timeout: 45000 },
            { tag: "getFullDirectoryBranchesPromise", call: function (m) { return m.getFullDirectoryBranchesPromise(); }, timeout: 45000 },
            { tag: "getDirectoryRecursiveSubBranchesPromise",
              call: function (m) { return m.getDirectoryRecursiveSubBranchesPromise("root"); }, timeout: 45000 },
            { tag: "getDirectoryBranchSubBranchesDiffPromise",
              call: function (m) { return m.getDirectoryBranchSubBranchesDiffPromise("root"); }, timeout: 45000 },
            { tag: "getDirectoryBranchContactsDiffPromise",
              call: function (m) { return m.getDirectoryBranchContactsDiffPromise("root"); }, timeout: 45000 },
            { tag: "getDirectorySubBranchesPromise", call: function (m) { return m.getDirectorySubBranchesPromise("root"); }, timeout: 30000 },
            { tag: "getDirectoryBranchPromise", call: function (m) { return m.getDirectoryBranchPromise("root"); }, timeout: 30000 },
            { tag: "getMePromise", call: function (m) { return m.getMePromise(); }, timeout: 30000 },
            { tag: "deleteServiceProfilePromise", call: function (m) { return m.deleteServiceProfilePromise("1", "2"); }, timeout: 30000 }
        ];
    }

    function test_timeouts(data) {
        data.call(manager);
        compare(transport.sent.length, 1);
        compare(transport.sent[0].timeout, data.timeout);
    }

    function test_pathArgumentsAreEncoded_data() {
        return [
            { tag: "slash, query and fragment", call: function (m) { return m.getServicePromise("06/12?x=1#y"); },
              url: "/services/06%2F12%3Fx%3D1%23y" },
            { tag: "every argument", call: function (m) {
                  return m.updateServiceVoicemailMessage("a b", "default", "../read", 3, { read: 1 });
              }, url: "/services/a%20b/voicemails/default/..%2Fread/3" },
            { tag: "missing argument", call: function (m) { return m.getDirectoryBranchPromise(undefined); },
              url: "/directory_branches/undefined" },
            { tag: "identifier before the endpoint's own query", call: function (m) { return m.getAudioFileListPromise("7&x"); },
              url: "/audio_files/7%26x?filters[type]=music_on_hold" }
        ];
    }

    function test_pathArgumentsAreEncoded(data) {
        data.call(manager);
        compare(transport.sent[0].url, Double.endpoints.apiRoot + data.url);
    }

    function test_callDetailsAreIncomingThenOutgoing() {
        var result = null;
        manager.getCallDetailsPromise({ "filters[limit]": 2 }).then(function (lists) { result = lists; });
        compare(transport.sent.map(function (exchange) { return exchange.url; }),
                [Double.endpoints.apiRoot + "/incoming_call_detail?filters[limit]=2",
                 Double.endpoints.apiRoot + "/outgoing_call_detail?filters[limit]=2"]);
        transport.answerJson(1, { side: "out" });
        compare(result, null);
        transport.answerJson(0, { side: "in" });
        compare(result, [{ side: "in" }, { side: "out" }]);

        init();
        var reason = null;
        manager.getCallDetailsPromise().catch(function (e) { reason = e; });
        transport.answer(1, { status: 503, statusText: "Service Unavailable" });
        compare(reason.message, "[503] Service Unavailable");
        transport.answerJson(0, {});
    }
}
