import QtQuick 2.15
import QtTest 1.15
import "qrc:/singletons"
import "../../main_window/shared"

// The real window's feedback functions, click-to-call without a contact, the
// headband with a long name and the error strip over the sign-in page.
WindowCase {
    id: testCase
    name: "WindowCorrections"

    function init() {
        resetAccount();
    }

    // None of the feedback functions fails, whatever it is given: a missing
    // text shows as an empty caption, dialog or strip.
    function test_feedbackNeverThrows_data() {
        return [
            { tag: "showError()", call: function (w) { w.showError(); }, shows: "errorDialog", text: "" },
            { tag: "showError(null)", call: function (w) { w.showError(null); }, shows: "errorDialog", text: "" },
            { tag: "showError({})", call: function (w) { w.showError({}); }, shows: "errorDialog", text: "" },
            { tag: "showError text", call: function (w) { w.showError({ text: "Oups" }); }, shows: "errorDialog",
              text: "Oups" },
            { tag: "showActionBarError({})", call: function (w) { w.showActionBarError({}); }, shows: "mainError",
              text: "" },
            { tag: "showActionBarError()", call: function (w) { w.showActionBarError(); }, shows: "mainError",
              text: "" },
            { tag: "showActionBarError(null)", call: function (w) { w.showActionBarError(null); }, shows: "mainError",
              text: "" },
            { tag: "showMinorError()", call: function (w) { w.showMinorError(); }, shows: "minorErrorToolTip",
              text: "" },
            { tag: "showMinorError(null)", call: function (w) { w.showMinorError(null); }, shows: "minorErrorToolTip",
              text: "" },
            { tag: "showBusyDialog()", call: function (w) { w.showBusyDialog(); }, shows: "busyDialog", text: "" },
            { tag: "showBusyDialog(null)", call: function (w) { w.showBusyDialog(null); }, shows: "busyDialog",
              text: "" },
            { tag: "updateVoicemailBadge()", call: function (w) { w.updateVoicemailBadge(); }, badge: 0 },
            { tag: "updateVoicemailBadge(null)", call: function (w) { w.updateVoicemailBadge(null); }, badge: 0 },
            { tag: "updateVoicemailBadge(\"3\")", call: function (w) { w.updateVoicemailBadge("3"); }, badge: 3 },
            { tag: "trackUiEvent()", call: function (w) { w.trackUiEvent(); } },
            { tag: "trackException()", call: function (w) { w.trackException(); } }
        ];
    }
    function test_feedbackNeverThrows(data) {
        createEmptyWindow();
        // The strip holds an older text, which must not stay.
        window.showActionBarError({ text: "older" });
        window.updateVoicemailBadge(7);
        var thrown = null;
        try {
            data.call(window);
        } catch (e) {
            thrown = String(e);
        }
        compare(thrown, null);
        if (data.shows) {
            var shown = window[data.shows];
            tryVerify(function () { return shown.visible; }, 2000, data.shows + " shows");
            if (data.shows !== "busyDialog")
                compare(shown.text, data.text);
        }
        if (data.badge !== undefined)
            compare(window.navBar.voicemailButton.badgeValue, data.badge);
        window.errorDialog.close();
        window.hideBusyDialog();
    }

    // Click-to-call from a number alone: the dialog opens with the number and
    // no contact, whichever way the uid is missing.
    function test_callWithoutContact_data() {
        return [
            { tag: "absent", uid: undefined, through: "callNumber" },
            { tag: "null", uid: null, through: "callNumber" },
            { tag: "false", uid: false, through: "callNumber" },
            { tag: "action, absent", uid: undefined, through: "sendAction" },
            { tag: "action, false", uid: false, through: "sendAction" }
        ];
    }
    function test_callWithoutContact(data) {
        createEmptyWindow();
        if (data.through === "callNumber")
            Veldo.callNumber("0612345678", data.uid);
        else if (data.uid === undefined)
            Veldo.sendAction("CALL", { number: "0612345678" });
        else
            Veldo.sendAction("CALL", { number: "0612345678", contactUid: data.uid });
        var dialog = window.callDialog;
        tryVerify(function () { return dialog.opened; }, 3000, "call dialog");
        compare(dialog.contactUid, "");
        compare(dialog.calleeNumberLabel.text, "0612345678");
        compare(dialog.calleeNameLabel.text, "");
        dialog.close();
    }

    // A long name is elided; the elapsed time stays whole.
    function test_headbandElidesTheName_data() {
        return [{ tag: "360 px", width: 360 }, { tag: "300 px", width: 300 }];
    }
    function test_headbandElidesTheName(data) {
        createEmptyWindow();
        window.stackView.push(Qt.resolvedUrl("../../main_window/shared/RecordingPage.qml"));
        window.width = data.width;
        var now = Math.floor(new Date().getTime() / 1000);
        Veldo.calls.add({ callref: "long-1", connectDate: now - 65, releaseDate: 0, setupDate: now - 70,
                          direction: "out", ignored: false, localNumber: "0187000001", remoteContactUid: "",
                          remoteDisplayName: "Maximilienne-Eléonore de La Tour d'Auvergne-Lauraguais et Dupont",
                          remoteNumber: "0699887766" });
        var label = window.callNotification.callNotificationLabel;
        tryVerify(function () { return /…/.test(label.text); }, 3000, label.text);
        verify(/^Appel en cours : Maximilienne.*… 01:0[5-7]$/.test(label.text), label.text);
        verify(label.contentWidth <= label.width, label.contentWidth + " > " + label.width);
        Veldo.calls.clear();
    }

    // The drawer's avatar enlarges to its picture on the avatar's grey, so
    // that the white placeholder silhouette still shows.
    function test_drawerAvatarEnlarges() {
        createEmptyWindow();
        var avatar = findChild(window.drawer, "avatar");
        verify(avatar !== null);
        verify(avatar.clickToEnlargeEnabled);
        window.drawer.open();
        tryCompare(window.drawer, "position", 1);
        mouseClick(avatar);
        var popup = avatar.imagePopup;
        tryVerify(function () { return popup.opened; }, 2000, "enlarged picture");
        var picture = findChild(popup.contentItem, "fullAvatarImage");
        compare(picture.status, Image.Ready);
        verify(picture.width > avatar.width);
        compare(popup.width, picture.width);
        compare(String(popup.background.color), String(avatar.color));
        popup.close();
        window.drawer.close();
    }

    // Offline, signed out: the strip shows over the sign-in page.
    function test_offlineStripOverTheSignInPage() {
        createWindow();
        tryVerify(function () { return window.loader.item !== null; });
        window.updateConnectionStatus(false);
        var strip = window.mainError;
        verify(strip.visible);
        compare(strip.text, "Connexion à Internet impossible");
        compare(strip.parent, window.loader);
        verify(strip.z > window.loader.item.z);
        var top = strip.mapToItem(null, 0, 0);
        compare(top.y, 0);
        compare(strip.width, window.width);
        window.updateConnectionStatus(true);
        verify(!strip.visible);
    }
}
