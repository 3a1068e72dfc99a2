import QtQuick 2.15
import QtTest 1.15
import "qrc:/singletons"
import "qrc:/js/storage.js" as Storage
import "../shared"

// The guess of the main line, and the default caller and sender it seeds.
TestCase {
    id: testCase

    property PlatformWindow window: PlatformWindow {}

    function initTestCase() {
        Veldo.mainWindow = window;
    }
    function init() {
        window.mobile = false;
        Storage.removeParams();
        Veldo.services.clear();
    }

    function lines(list) {
        Veldo.services.replace(list.map(function (entry) {
            return { uid: entry[0], csi: entry[0], category: entry[1] };
        }));
    }

    function test_guess_data() {
        return [
            { tag: "desktop prefers the landline", lines: [["0612", "mobile"], ["0140", "landline"]], guess: "0140" },
            { tag: "desktop, landline listed last", lines: [["0699", "fax"], ["0612", "mobile"], ["0150", "landline"]],
              guess: "0150" },
            { tag: "smallest csi in text order", lines: [["0150", "landline"], ["0140", "landline"], ["09", "landline"]],
              guess: "0140" },
            { tag: "desktop falls back to the mobile", lines: [["0699", "fax"], ["0612", "mobile"]], guess: "0612" },
            { tag: "only other categories", lines: [["0699", "fax"], ["0700", "trunk"]], guess: "local" },
            { tag: "mobile device prefers the mobile", mobile: true, lines: [["0140", "landline"], ["0612", "mobile"]],
              guess: "0612" },
            { tag: "mobile device, landline only", mobile: true, lines: [["0140", "landline"]], guess: "0140" }
        ];
    }
    function test_guess(data) {
        window.mobile = data.mobile === true;
        lines(data.lines);
        compare(Veldo.guessMainService(), data.guess);
        // The guess seeds both defaults and is then kept, whatever the lines do.
        compare(Veldo.getDefaultCaller(), data.guess);
        compare(Veldo.getDefaultSender(), data.guess);
        Veldo.services.clear();
        lines([["0100", "landline"], ["0600", "mobile"]]);
        compare(Veldo.getDefaultCaller(), data.guess);
        compare(Storage.getParam("default_sender"), data.guess);
    }

    // Asked before the lines are loaded, the answer is the device, but it is
    // not kept: once the lines arrive the main line is guessed.
    function test_guessBeforeTheLinesIsNotKept() {
        compare(Veldo.getDefaultCaller(), "local");
        compare(Veldo.getDefaultSender(), "local");
        compare(Storage.getParam("default_caller"), null);
        compare(Storage.getParam("default_sender"), null);
        lines([["0140", "landline"]]);
        compare(Veldo.getDefaultCaller(), "0140");
        compare(Veldo.getDefaultSender(), "0140");
    }

    function test_choiceAndEmptySetting() {
        lines([["0140", "landline"], ["0612", "mobile"]]);
        Veldo.changeDefaultCaller("local");
        Veldo.changeDefaultSender("0612");
        compare(Veldo.getDefaultCaller(), "local");
        compare(Veldo.getDefaultSender(), "0612");
        // An empty setting counts as none.
        Storage.setParam("default_caller", "");
        compare(Veldo.getDefaultCaller(), "0140");
        compare(Storage.getParam("default_caller"), "0140");
    }
}
