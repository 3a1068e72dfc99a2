import QtQuick 2.15
import QtTest 1.15
import "qrc:/singletons"
import "../fixtures"

// The error strip as the window drives it: timed messages hide themselves,
// a message without time-out stays.
ChromeCase {
    id: testCase

    property var strip: window.mainError

    name: "Error"

    ChromeWindow {
        id: window
    }

    function init() {
        window.hideActionBarError();
        strip.running = false;
    }

    function test_startsHidden() {
        var fresh = Qt.createQmlObject('import "qrc:/components"; Error {}', window.contentItem);
        verify(!fresh.visible);
        compare(fresh.duration, 2000);
        compare(fresh.height, 24);
        fresh.destroy();
    }

    function test_timedMessageHides_data() {
        return [
            { tag: "default duration", duration: undefined, expected: 2000 },
            { tag: "short duration", duration: 300, expected: 300 }
        ];
    }
    function test_timedMessageHides(data) {
        var shownAt = Date.now();
        window.showActionBarError({ "text": "Enregistré", "duration": data.duration });
        verify(strip.visible);
        compare(findNamed(strip, "textLabel").text, "Enregistré");
        compare(strip.duration, data.expected);
        tryVerify(function () { return !strip.visible; }, data.expected + 3000);
        verify(Date.now() - shownAt >= data.expected);
    }

    function test_stickyMessageStays() {
        window.showActionBarError({ "text": "Connexion internet indisponible", "duration": 0 });
        wait(2600);
        verify(strip.visible);
        window.hideActionBarError();
        verify(!strip.visible);
    }

    function test_secondTimedMessageRestartsTheCountdown() {
        window.showActionBarError({ "text": "Premier", "duration": 1000 });
        wait(700);
        var secondAt = Date.now();
        window.showActionBarError({ "text": "Second", "duration": 1000 });
        // The first countdown would have ended 300 ms from now.
        wait(600);
        verify(strip.visible, "hidden at the first message's deadline");
        compare(strip.text, "Second");
        tryVerify(function () { return !strip.visible; }, 3000);
        verify(Date.now() - secondAt >= 1000);
    }

    function test_timedMessageOverStickyOneDoesNotBringItBack() {
        window.showActionBarError({ "text": "Connexion internet indisponible", "duration": 0 });
        window.showActionBarError({ "text": "Copié", "duration": 200 });
        tryVerify(function () { return !strip.visible; }, 3000);
        wait(400);
        verify(!strip.visible);
        compare(strip.text, "Copié");
    }

    function test_hidingWhileTimedHasNoLaterEffect() {
        window.showActionBarError({ "text": "Premier", "duration": 300 });
        window.hideActionBarError();
        wait(500);
        verify(!strip.visible);
        // A later sticky message is not cut short by the old countdown.
        window.showActionBarError({ "text": "Connexion internet indisponible", "duration": 0 });
        wait(500);
        verify(strip.visible);
    }

    function test_textIsPlain() {
        window.showActionBarError({ "text": "<b>x</b>", "duration": 0 });
        var label = findNamed(strip, "textLabel");
        compare(label.text, "<b>x</b>");
        verify(label.implicitWidth > 3 * label.font.pixelSize);
    }
}
