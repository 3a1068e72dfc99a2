import QtQuick 2.15
import QtTest 1.15
import "qrc:/singletons"
import "qrc:/js/storage.js" as Storage

// Favourites, auto-answer, the lists of line uids and the choice of CTI
// sessions, with a recording CTI manager in place of the real one.
TestCase {
    id: testCase

    property var realCtiManager: null
    property var recorder: null

    function makeRecorder() {
        return {
            calls: [],
            replaceCtis: function (uids) {
                this.calls.push(["replaceCtis", uids]);
            },
            activateCtis: function () {
                this.calls.push(["activateCtis"]);
                return "activation";
            },
            setAutoAnswer: function (val) {
                this.calls.push(["setAutoAnswer", val]);
            },
            init: function () {}
        };
    }

    function initTestCase() {
        realCtiManager = Veldo.ctiManager;
        Veldo.init();
    }
    function init() {
        Storage.removeParams();
        Veldo.services.clear();
        recorder = makeRecorder();
        Veldo.ctiManager = recorder;
    }
    function cleanupTestCase() {
        Veldo.services.clear();
        Veldo.ctiManager = realCtiManager;
    }

    function test_favourites() {
        compare(Veldo.getFavoriteUids(), []);
        verify(!Veldo.isInFavoriteUids("c1"));
        Veldo.addToFavoriteUids("c1");
        Veldo.addToFavoriteUids("c2");
        Veldo.addToFavoriteUids("c1");
        compare(Veldo.getFavoriteUids(), ["c1", "c2"]);
        compare(Storage.getParam("favorites"), "[\"c1\",\"c2\"]");
        verify(Veldo.isInFavoriteUids("c2"));

        Veldo.removeFromFavoriteUids("c1");
        compare(Veldo.getFavoriteUids(), ["c2"]);
    }

    function test_favouritesUnchangedAreNotWritten() {
        // Written by hand with blanks: a rewrite would drop them.
        Storage.setParam("favorites", "[ \"c2\" ]");
        Veldo.removeFromFavoriteUids("unknown");
        Veldo.addToFavoriteUids("c2");
        compare(Storage.getParam("favorites"), "[ \"c2\" ]");
    }

    function test_favouritesCompareStrictly() {
        Veldo.addToFavoriteUids("7");
        verify(!Veldo.isInFavoriteUids(7));
        verify(Veldo.isInFavoriteUids("7"));
    }

    function test_emptyFavouritesAreFreshLists() {
        Veldo.getFavoriteUids().push("leak");
        compare(Veldo.getFavoriteUids(), []);
    }

    function test_autoAnswer_data() {
        return [
            { tag: "nothing stored", stored: undefined, set: undefined, expected: false },
            { tag: "switched on", stored: undefined, set: true, expected: true },
            { tag: "switched off", stored: "1", set: false, expected: false },
            { tag: "other stored text", stored: "true", set: undefined, expected: false }
        ];
    }
    function test_autoAnswer(data) {
        if (data.stored !== undefined)
            Storage.setParam("auto_answer", data.stored);
        if (data.set !== undefined) {
            Veldo.setAutoAnswerEnabled(data.set);
            compare(recorder.calls, [["setAutoAnswer", data.set]]);
            compare(Storage.getParam("auto_answer"), data.set ? "1" : "0");
        }
        compare(Veldo.isAutoAnswerEnabled(), data.expected);
    }

    function lines() {
        return [{ uid: "A", features: ["centrex", "voicemail"] }, { uid: "B", features: ["voicemail"] },
                { uid: "C", features: ["centrex"] }, { uid: "D" }];
    }

    function test_lineLists() {
        Veldo.services.replace(lines());
        compare(Veldo.getServiceUids(), ["A", "B", "C", "D"]);
        compare(Veldo.getCentrexServiceUids(), ["A", "C"]);
        compare(Veldo.getOtherCentrexServiceUids("A"), ["C"]);
        compare(Veldo.getOtherCentrexServiceUids("B"), ["A", "C"]);
    }

    function test_lineCountChangeReplacesAndActivatesSessions() {
        Veldo.services.replace(lines());
        compare(recorder.calls, [["replaceCtis", ["A", "C"]], ["activateCtis"]]);
        compare(Veldo.updateNeededWebsockets(), "activation");

        recorder.calls = [];
        Veldo.services.add({ uid: "E", features: ["centrex"] });
        Veldo.services.remove("A");
        compare(recorder.calls, [["replaceCtis", ["A", "C", "E"]], ["activateCtis"],
                                 ["replaceCtis", ["C", "E"]], ["activateCtis"]]);

        // A change that leaves the number of lines alone plans nothing.
        recorder.calls = [];
        Veldo.services.add({ uid: "B", features: ["centrex"] });
        compare(recorder.calls, []);
    }
}
