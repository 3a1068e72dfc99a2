import QtQuick 2.15
import QtTest 1.15
import analytics 0.1

TestCase {
    id: testCase

    // The main window's wrappers pass their optional arguments on as they
    // come, undefined included.
    function trackUiEvent(action, label, value, custom) {
        tracker.sendEvent("UI", action, label, value, custom)
    }

    function trackScreen(name, custom) {
        tracker.sendScreenView(name, custom)
    }

    function trackTiming(category, variable, time, label) {
        tracker.sendTiming(category, variable, time, label)
    }

    function fieldValue(fields, key) {
        for (var i = 0; i < fields.length; ++i) {
            if (fields[i][0] === key)
                return fields[i][1]
        }
        return undefined
    }

    function test_omittedArguments_data() {
        return [
            { tag: "event with action and label only",
              send: function() { trackUiEvent("x", "y") },
              present: [["ec", "UI"], ["ea", "x"], ["el", "y"]], absent: ["ev"] },
            { tag: "event with action only",
              send: function() { trackUiEvent("x") },
              present: [["ec", "UI"], ["ea", "x"]], absent: ["el", "ev"] },
            { tag: "event with value zero",
              send: function() { trackUiEvent("x", "y", 0) },
              present: [["ea", "x"], ["ev", "0"]], absent: [] },
            { tag: "event with custom values",
              send: function() { trackUiEvent("x", "y", undefined, { "b": 2, "a": "un" }) },
              present: [["a", "un"], ["b", "2"]], absent: ["ev"] },
            { tag: "screen view without custom values",
              send: function() { trackScreen("Accueil") },
              present: [["t", "screenview"], ["cd", "Accueil"]], absent: [] },
            { tag: "timing without label",
              send: function() { trackTiming("Chargement", "contacts", 1234) },
              present: [["utv", "contacts"], ["utt", "1234"]], absent: ["utl"] }
        ]
    }

    function test_omittedArguments(data) {
        var before = collector.requestCount
        var warningsBefore = warningCounter.count
        data.send()
        compare(warningCounter.count, warningsBefore, "the call printed a warning")
        tryCompare(collector, "requestCount", before + 1, 5000)

        var fields = collector.fields(before)
        var body = collector.body(before)
        verify(body.indexOf("undefined") < 0, body)
        for (var i = 0; i < fields.length; ++i)
            verify(fields[i][1] !== "undefined" && fields[i][0] !== "undefined", body)
        for (var p = 0; p < data.present.length; ++p)
            compare(fieldValue(fields, data.present[p][0]), data.present[p][1], data.present[p][0])
        for (var a = 0; a < data.absent.length; ++a)
            compare(fieldValue(fields, data.absent[a]), undefined, data.absent[a] + " in " + body)
    }

    name: "TrackerCalls"

    Tracker {
        id: tracker

        objectName: "tracker"
        sendInterval: 50
    }
}
