import QtQuick 2.15
import QtTest 1.15
import "qrc:/singletons"
import "qrc:/js/clock.js" as Clock

// The formatting helpers, with the time zone pinned (Europe/Paris) and the
// clock pinned to 2024-03-05 14:07 local time.
TestCase {
    id: testCase

    readonly property var now: new Date(2024, 2, 5, 14, 7, 0)
    readonly property real todayTs: now.getTime() / 1000
    readonly property real yesterdayTs: new Date(2024, 2, 4, 9, 30, 0).getTime() / 1000

    function initTestCase() {
        Clock.pin(now);
    }
    function cleanupTestCase() {
        Clock.pin(null);
        languageManager.changeLanguage("fr_FR");
    }

    function test_prefixString_data() {
        return [
            { tag: "pads a number", args: [7, 2], expected: "07" },
            { tag: "keeps the last digits", args: [123, 2], expected: "23" },
            { tag: "zero length", args: [5, 0], expected: "" },
            { tag: "own prefix, longer text", args: ["abc", 2, "x"], expected: "bc" },
            { tag: "own prefix, shorter text", args: ["7", 4, "x"], expected: "xxx7" }
        ];
    }
    function test_prefixString(data) {
        compare(Veldo.prefixString.apply(Veldo, data.args), data.expected);
    }

    function test_durations_data() {
        return [
            { tag: "hours, minutes, seconds", seconds: 3725, full: "01 h 02 min 05 s", compact: "01:02:05" },
            { tag: "hours and seconds", seconds: 3660, full: "01 h 60 s", compact: "01:01:00" },
            { tag: "exact hours", seconds: 7200, full: "02 h 00 s", compact: "02:00:00" },
            { tag: "one hour", seconds: 3600, full: "60 min 00 s", compact: "01:00:00" },
            { tag: "exact minutes", seconds: 120, full: "02 min 00 s", compact: "02:00" },
            { tag: "minutes and seconds", seconds: 125, full: "02 min 05 s", compact: "02:05" },
            { tag: "one minute", seconds: 60, full: "60 s", compact: "01:00" },
            { tag: "seconds", seconds: 59, full: "59 s", compact: "00:59" },
            { tag: "nothing", seconds: 0, full: "00 s", compact: "00:00" }
        ];
    }
    function test_durations(data) {
        compare(Veldo.formatDuration(data.seconds), data.full);
        compare(Veldo.formatCompactDuration(data.seconds), data.compact);
    }

    function test_formatBytes_data() {
        return [
            { tag: "fr zero", language: "fr_FR", args: [0], expected: "0 o" },
            { tag: "fr bytes", language: "fr_FR", args: [999], expected: "999 o" },
            { tag: "fr one kilo", language: "fr_FR", args: [1000], expected: "1 Ko" },
            { tag: "fr mega, rounded", language: "fr_FR", args: [1234567], expected: "1.23 Mo" },
            { tag: "fr base 1024", language: "fr_FR", args: [1500, 1024], expected: "1.46 Ko" },
            { tag: "fr tera", language: "fr_FR", args: [2.5e12], expected: "2.5 To" },
            { tag: "fr negative takes the first row", language: "fr_FR", args: [-5], expected: "0 To" },
            { tag: "en giga", language: "en_US", args: [3e9], expected: "3 GB" },
            { tag: "en mega", language: "en_US", args: [1234567], expected: "1.23 MB" },
            { tag: "en bytes", language: "en_US", args: [12], expected: "12 B" }
        ];
    }
    function test_formatBytes(data) {
        languageManager.changeLanguage(data.language);
        compare(Veldo.formatBytes.apply(Veldo, data.args), data.expected);
    }

    function test_datetimes_data() {
        return [
            { tag: "fr today, time only", language: "fr_FR", ts: todayTs, today: undefined,
              short: "14:07", long: "14:07" },
            { tag: "fr today, not strictly true", language: "fr_FR", ts: todayTs, today: 1,
              short: "14:07", long: "14:07" },
            { tag: "fr today with its date", language: "fr_FR", ts: todayTs, today: true,
              short: "05/03/2024 14:07", long: "mardi 5 mars 2024 14:07" },
            { tag: "fr yesterday", language: "fr_FR", ts: yesterdayTs, today: undefined,
              short: "04/03/2024 09:30", long: "lundi 4 mars 2024 09:30" },
            { tag: "en today with its date", language: "en_US", ts: todayTs, today: true,
              short: "3/5/24 14:07", long: "Tuesday, March 5, 2024 14:07" },
            { tag: "en yesterday", language: "en_US", ts: yesterdayTs, today: false,
              short: "3/4/24 09:30", long: "Monday, March 4, 2024 09:30" }
        ];
    }
    function test_datetimes(data) {
        languageManager.changeLanguage(data.language);
        compare(Veldo.tsToDatetime(data.ts, data.today), data.short);
        compare(Veldo.tsToHumanReadableDatetime(data.ts, data.today), data.long);
    }

    function test_todayFollowsTheClock() {
        verify(Veldo.isTsToday(todayTs));
        verify(!Veldo.isTsToday(yesterdayTs));
        // Midnight local time is today; one second before is not.
        var midnight = new Date(2024, 2, 5, 0, 0, 0).getTime() / 1000;
        verify(Veldo.isTsToday(midnight));
        verify(!Veldo.isTsToday(midnight - 1));
        compare(Veldo.tsToTime(midnight), "00:00");
    }

    function test_metricDates_data() {
        return [
            { tag: "daily", period: "daily", format: "yyyy-MM-dd", text: "2024-03-05" },
            { tag: "monthly", period: "monthly", format: "yyyy-MM", text: "2024-03" },
            { tag: "annual", period: "annual", format: "yyyy", text: "2024" },
            { tag: "unlisted", period: "weekly", format: "yyyy-MM-dd", text: "2024-03-05" },
            { tag: "case matters", period: "Monthly", format: "yyyy-MM-dd", text: "2024-03-05" }
        ];
    }
    function test_metricDates(data) {
        compare(Veldo.getMetricDateFormat(data.period), data.format);
        compare(Veldo.dateToMetricDate(new Date(2024, 2, 5, 10, 0, 0), data.period), data.text);
        var parsed = Veldo.metricDateToDate(data.text, data.period);
        compare(parsed.getFullYear(), 2024);
        compare(Veldo.dateToMetricDate(parsed, data.period), data.text);
    }

    function test_metricDateRejectsOtherText() {
        verify(isNaN(Veldo.metricDateToDate("2024/03", "monthly").getTime()));
    }

    function test_floorTimestamp_data() {
        return [
            { tag: "last second of the first day", ts: 86399, expected: 0 },
            { tag: "start of a day", ts: 86400, expected: 86400 },
            { tag: "inside a day", ts: 1709644020, expected: 1709596800 }
        ];
    }
    function test_floorTimestamp(data) {
        compare(Veldo.floorTimestamp(data.ts), data.expected);
    }

    function test_numbers_data() {
        return [
            { tag: "international", number: "33612345678", spaces: undefined, nat: "06 12 34 56 78" },
            { tag: "international with plus", number: "+33612345678", spaces: undefined, nat: "06 12 34 56 78" },
            { tag: "without blanks", number: "33612345678", spaces: false, nat: "0612345678" },
            { tag: "spaces not strictly true", number: "33612345678", spaces: 1, nat: "0612345678" },
            { tag: "other country, grouped", number: "4412345678", spaces: true, nat: "44 12 34 56 78" },
            { tag: "odd length", number: "331234567", spaces: true, nat: "01 23 45 67" },
            { tag: "odd last group", number: "0612345", spaces: true, nat: "06 12 34 5" },
            { tag: "hyphen kept", number: "06-12-34", spaces: true, nat: "06-12-34" },
            { tag: "empty", number: "", spaces: true, nat: "" },
            { tag: "null", number: null, spaces: true, nat: null }
        ];
    }
    function test_numbers(data) {
        compare(Veldo.intNumberToNat(data.number, data.spaces), data.nat);
    }

    function test_natNumberToInt_data() {
        return [
            { tag: "grouped", number: "06 12 34 56 78", expected: "33612345678" },
            { tag: "plain", number: "0612345678", expected: "33612345678" },
            { tag: "plus kept", number: "+33612345678", expected: "+33612345678" },
            { tag: "letters kept", number: "06 AB", expected: "06 AB" },
            { tag: "undefined", number: undefined, expected: undefined }
        ];
    }
    function test_natNumberToInt(data) {
        compare(Veldo.natNumberToInt(data.number), data.expected);
    }

    function test_numberRoundTrip() {
        compare(Veldo.natNumberToInt(Veldo.intNumberToNat("33612345678")), "33612345678");
    }

    function test_colours() {
        var half = Veldo.changeColorAlpha("#FF0000", 0.5);
        compare([half.r, half.g, half.b, half.a], [1, 0, 0, 0.5]);
        var named = Veldo.changeColorAlpha("blue", 0);
        compare([named.b, named.a], [1, 0]);

        var translucent = Veldo.smartDarker("transparent", 1.2);
        fuzzyCompare(translucent.a, 0.2, 0.01);
        compare(Veldo.smartDarker("transparent", 1).a, 0);
        var darker = Veldo.smartDarker("#808080", 2);
        compare(darker.a, 1);
        verify(darker.r < 0.3);
    }
}
