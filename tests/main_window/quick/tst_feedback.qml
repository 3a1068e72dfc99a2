import QtQuick 2.15
import QtTest 1.15
import "qrc:/singletons"
import "qrc:/js/storage.js" as Storage
import "../shared"

// The window's feedback: passing messages, the error strip and the
// connection status, the error and busy dialogs, the voicemail badge.
WindowCase {
    id: testCase
    name: "Feedback"

    function initTestCase() {
        createEmptyWindow();
    }
    function init() {
        window.minorErrorToolTip.close();
        tryVerify(function () { return !window.minorErrorToolTip.visible; });
        window.hideActionBarError();
    }
    function cleanup() {
    }
    function cleanupTestCase() {
        window.destroy();
    }

    // Messages stack, one per line, only while the first one shows and only
    // with the boolean true.
    function test_minorMessageStacking_data() {
        return [
            { tag: "stacked while shown", stacking: true, hiddenBetween: false, text: "first\nsecond" },
            { tag: "after hiding, alone", stacking: true, hiddenBetween: true, text: "second" },
            { tag: "stacking flag 1 is not true", stacking: 1, hiddenBetween: false, text: "second" },
            { tag: "no flag replaces", stacking: undefined, hiddenBetween: false, text: "second" }
        ];
    }
    function test_minorMessageStacking(data) {
        var toolTip = window.minorErrorToolTip;
        window.showMinorError("first");
        tryVerify(function () { return toolTip.visible; });
        if (data.hiddenBetween) {
            toolTip.close();
            tryCompare(toolTip, "text", "");
        }
        window.showMinorError("second", data.stacking);
        compare(toolTip.text, data.text);
        verify(toolTip.visible);
    }

    function test_minorMessageHidesAfter1500ms() {
        var toolTip = window.minorErrorToolTip;
        compare(toolTip.timeout, 1500);
        var shownAt = new Date().getTime();
        window.showMinorError("passing");
        tryVerify(function () { return !toolTip.visible; }, 4000);
        verify(new Date().getTime() - shownAt >= 1400, "hid too early");
        compare(toolTip.text, "");
    }

    function test_copyToClipboardSaysSo() {
        window.copyToClipboard("0612345678");
        compare(nativeTools.getClipboardData(), "0612345678");
        compare(window.minorErrorToolTip.text, "Texte copié dans le presse-papier");
    }

    function test_actionBarError_data() {
        return [
            { tag: "default duration", params: { text: "Oops" }, duration: 2000, running: true },
            { tag: "sticky", params: { text: "Stays", duration: 0 }, duration: 0, running: false },
            { tag: "short", params: { text: "Quick", duration: 100 }, duration: 100, running: true }
        ];
    }
    function test_actionBarError(data) {
        window.showActionBarError(data.params);
        verify(window.mainError.visible);
        compare(window.mainError.text, data.params.text);
        compare(window.mainError.duration, data.duration);
        compare(window.mainError.running, data.running);
        if (data.duration === 100)
            tryVerify(function () { return !window.mainError.visible; }, 2000);
        window.hideActionBarError();
        verify(!window.mainError.visible);
    }

    // Offline shows the sticky strip (the French file's own words), online hides it.
    function test_connectionStatus() {
        window.updateConnectionStatus(false);
        verify(window.mainError.visible);
        compare(window.mainError.text, "Connexion à Internet impossible");
        verify(!window.mainError.running);
        wait(100);
        verify(window.mainError.visible);
        nativeTools.onlineStateChanged(true);
        verify(!window.mainError.visible);
        nativeTools.onlineStateChanged(false);
        verify(window.mainError.visible);
        window.updateConnectionStatus(true);
        verify(!window.mainError.visible);
    }

    function test_errorDialog_data() {
        return [
            { tag: "text only", params: { text: "Appel impossible" }, title: "Erreur" },
            { tag: "with a title", params: { text: "Refusé", title: "Blocage" }, title: "Blocage" }
        ];
    }
    function test_errorDialog(data) {
        window.showError(data.params);
        tryVerify(function () { return window.errorDialog.opened; });
        compare(window.errorDialog.title, data.title);
        compare(window.errorDialog.text, data.params.text);
        window.errorDialog.close();
        tryVerify(function () { return !window.errorDialog.visible; });
    }

    // One hide closes it whatever number of shows came before; no caption
    // line without a text; neither Escape nor a click outside closes it.
    function test_busyDialog() {
        var busy = window.busyDialog;
        window.showBusyDialog();
        tryVerify(function () { return busy.opened; });
        var caption = findChild(busy.contentItem, "textLabel");
        verify(!caption.visible);
        window.showBusyDialog("Chargement");
        verify(caption.visible);
        compare(caption.text, "Chargement");
        keyClick(Qt.Key_Escape);
        mouseClick(window.contentItem, 2, 2);
        verify(busy.opened);
        window.hideBusyDialog();
        tryVerify(function () { return !busy.visible; });
    }

    function test_badges_data() {
        return [
            { tag: "nothing stored", stored: null, badge: 0 },
            { tag: "stored count", stored: "4", badge: 4 }
        ];
    }
    function test_badges(data) {
        Storage.removeParam("voicemail_unread_messages");
        if (data.stored !== null)
            Storage.setParam("voicemail_unread_messages", data.stored);
        window.updateVoicemailBadge(9);
        window.initBadges();
        compare(window.navBar.voicemailButton.badgeValue, data.badge);
        window.resetBadges();
        compare(window.navBar.voicemailButton.badgeValue, 0);
    }
}
