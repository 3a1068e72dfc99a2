import QtQuick 2.15
import QtTest 1.15
import "qrc:/singletons"
import "qrc:/js/call_history.js" as CallHistory
import "qrc:/js/voicemail_messages.js" as VoicemailMessages
import "qrc:/js/line_metrics.js" as LineMetrics
import "qrc:/js/user_actions.js" as UserActions

// The records built from the web service's answers, and the small rules of
// the actions: the outside-line prefix and the map search.
TestCase {
    id: testCase

    name: "ActivityRecords"

    function test_callDetailRecord_data() {
        return [
            { tag: "forwarded call", callee: "0612345678/forward", expCallee: "0612345678", prefix: "forward" },
            { tag: "voicemail", callee: " 0612345678/Messagerie/x ", expCallee: "0612345678", prefix: "Messagerie" },
            { tag: "bare number", callee: "0612345678", expCallee: "0612345678", prefix: "" },
            { tag: "empty callee", callee: "", expCallee: "", prefix: "" },
            { tag: "no callee", expCallee: undefined, prefix: "" }
        ];
    }

    function test_callDetailRecord(data) {
        var element = {
            "call_id": "cdr-1",
            "start_time": 1520000000,
            "caller_raw": " 33600000001 ",
            "callee_raw": "33100000001",
            "quantity": "125s",
            "unknown_key": "dropped"
        };
        if (data.callee !== undefined)
            element.callee = data.callee;
        var record = CallHistory.buildCallDetailRecord(Veldo.manager, element, "in");
        compare(record.callee, data.expCallee);
        compare(record.calleePrefix, data.prefix);
        compare(record.uid, "1520000000-33600000001-33100000001");
        compare(record.callerRaw, "33600000001");
        compare(record.quantity, 125);
        verify(isNaN(record.quantityBilled));
        compare(record.direction, "in");
        compare(record.unknownKey, undefined);
        compare(record.hasOwnProperty("destinationName"), false, "absent on the wire, absent in the record");
    }

    function test_voicemailMessage_data() {
        return [
            { tag: "name and address", callerId: "\"Jean Dupont\" <+33612345678>", caller: "33612345678" },
            { tag: "address only", callerId: "<33612345678>", caller: "33612345678" },
            { tag: "no brackets", callerId: "33612345678", caller: "" },
            { tag: "missing", callerId: undefined, caller: "" }
        ];
    }

    function test_voicemailMessage(data) {
        var message = VoicemailMessages.buildVoicemailMessage("33100000001", "default", "read_messages", {
                                                                  "identifier": 3,
                                                                  "caller_id": data.callerId,
                                                                  "read": false,
                                                                  "timestamp": "1520000000",
                                                                  "duration": "12"
                                                              });
        compare(message.caller, data.caller);
        compare(message.callerId, data.callerId);
        compare(message.uid, "33100000001.default.1520000000.12");
        compare(message.timestamp, 1520000000);
        compare(message.duration, 12);
        compare(message.wavContents, null);
        compare(VoicemailMessages.isUnread(message), false, "a boolean false is not the integer 0");
    }

    function test_cleanSeriesPutsIntegerKeysFirst() {
        var series = LineMetrics.cleanSeries({ "b": 2, "2019": 19, "a": 1, "2018": 18 });
        compare(series.keys, ["2018", "2019", "b", "a"]);
        compare(series.values, [18, 19, 2, 1]);
    }

    function test_metricEntries() {
        var record = LineMetrics.buildServiceMetrics("33100000001", {
                                                         "_embedded": {
                                                             "SMSMetric": [
                                                                 { "_resource_type": "SMSMetric", "last_update": "",
                                                                   "series": { "date_start": "2018-01-01",
                                                                               "sms": { "2018-01-01": 1 } } },
                                                                 { "_resource_type": "SMSMetric",
                                                                   "series": { "date_start": "2018-02-01",
                                                                               "sms": { "2018-02-01": 2 } } }
                                                             ],
                                                             "CallMetric": [
                                                                 { "_resource_type": "CallMetric",
                                                                   "series": { "direction": "incoming",
                                                                               "date_start": "2017-12-01",
                                                                               "calls": { "total": { "a": 3, "b": 2 },
                                                                                          "total_connects": { "a": 1 } } } },
                                                                 { "_resource_type": "CallMetric",
                                                                   "series": { "direction": "outgoing",
                                                                               "calls": { "total": { "a": 3 } } } }
                                                             ]
                                                         }
                                                     });
        compare(Object.keys(record.metrics).sort(), ["IncomingCallMetric", "OutgoingCallMetric", "SMSMetric"]);
        compare(record.dateStart, "2017-12-01", "the first call metric gives the dates");
        compare(record.metrics.SMSMetric.series.sms.values, [2], "the later metric of a key wins");
        var incoming = record.metrics.IncomingCallMetric.series;
        compare(incoming.totalUnconnectedCalls.values[0], 2);
        verify(isNaN(incoming.totalUnconnectedCalls.values[1]), "a missing connected count is not a number");
        var outgoing = record.metrics.OutgoingCallMetric.series;
        compare(outgoing.totalConnectedCalls, undefined);
        compare(outgoing.totalUnconnectedCalls, undefined);
    }

    function test_outsideLinePrefix_data() {
        return [
            { tag: "national", number: "0612345678", expected: "00612345678" },
            { tag: "international", number: "0033612345678", expected: "0033612345678" },
            { tag: "plus", number: "+33612345678", expected: "+33612345678" },
            { tag: "short number", number: "201", expected: "201" },
            { tag: "lone zero", number: "0", expected: "00" },
            { tag: "empty", number: "", expected: "" }
        ];
    }

    function test_outsideLinePrefix(data) {
        compare(UserActions.withOutsideLinePrefix(data.number), data.expected);
    }

    function test_mapSearch_data() {
        return [
            { tag: "macOS", os: "osx", start: "https://maps.apple.com/?q=" },
            { tag: "iOS", os: "ios", start: "https://maps.apple.com/?q=" },
            { tag: "elsewhere", os: "linux", start: "https://www.google.com/maps?q=" }
        ];
    }

    function test_mapSearch(data) {
        compare(UserActions.mapUrl(data.os, "1 rue d'Alésia & co"), data.start + "1%20rue%20d'Al%C3%A9sia%20%26%20co");
    }
}
