import QtQuick 2.15
import QtTest 1.15
import "qrc:/singletons"
import "qrc:/js/storage.js" as Storage
import "../shared"

// The real window on screen against the fake operator: signed in with a
// stored refresh token, its home page, the call and SMS dialogs, and an
// incoming call raised by the operator's CTI service. Each step is saved as a
// screenshot.
WindowCase {
    id: testCase
    name: "WindowScreens"

    function initTestCase() {
        resetAccount();
        createSignedInWindow();
        // The CTI sessions of the account's lines sign in after the start-up.
        wait(1500);
    }
    function init() {
    }
    function cleanup() {
    }
    function cleanupTestCase() {
        window.destroy();
    }

    // The whole window, header, popups and dialogs included.
    function screenshot(name) {
        waitForRendering(window.contentItem);
        var image = grabImage(window.contentItem.parent);
        verify(image.width >= window.width && image.height >= window.height, "window grabbed");
        // save() throws when the file cannot be written.
        if (screenshotDirectory !== "")
            image.save(screenshotDirectory + "/main_window_" + name + ".png");
        return image;
    }
    // The colour under a point of the window, as text.
    function pixelAt(image, x, y) {
        return String(image.pixel(x, y));
    }

    function test_1_homePage() {
        compare(window.currentItem.name, "Home");
        verify(window.toolbar.visible);
        var image = screenshot("home");
        // The tool bar is painted in its colour at its left edge, under the title row.
        var toolbarPoint = window.toolbar.mapToItem(null, window.toolbar.width / 2, 2);
        compare(pixelAt(image, toolbarPoint.x, toolbarPoint.y),
                String(Qt.lighter(window.toolbarBackgroundColor, 1.0)));
    }

    function test_2_callDialog() {
        var contact = Veldo.contacts.at(0);
        Veldo.callNumber(contact.internationalNumbers.length ? contact.internationalNumbers[0] : "0611223344",
                         contact.uid);
        tryVerify(function () { return window.callDialog.opened; });
        compare(window.callDialog.calleeNameLabel.text, contact.fullName);
        screenshot("call_dialog");
        window.callDialog.close();
        tryVerify(function () { return !window.callDialog.visible; });
    }

    function test_3_smsDialog() {
        Veldo.sendSms("0611223344");
        tryVerify(function () { return window.smsDialog.opened; });
        window.smsDialog.senderCombobox.currentIndex = 1;
        window.smsDialog.smsTextArea.text = "Je vous rappelle dans cinq minutes.";
        screenshot("sms_dialog");
        window.smsDialog.close();
        tryVerify(function () { return !window.smsDialog.visible; });
    }

    // An incoming call on a CTI line: the popup over the whole window and the
    // desktop notification.
    function test_4_incomingCall() {
        var line = Veldo.getCentrexServiceUids()[0];
        Storage.setParam("incoming_call_notif_" + line, "1");
        var before = platformActions.notifications.length;
        var reply = control("POST", "/cti/call", { line: line, from: "0611223344", name: "Claire Dubois" });
        tryVerify(function () { return window.incomingUnansweredCallPopup.opened; }, 15000, "incoming-call popup");
        compare(window.incomingUnansweredCallPopup.listView.count, 1);
        tryVerify(function () { return platformActions.notifications.length === before + 1; }, 5000, "notification");
        var image = screenshot("incoming_call");
        // The popup dims the header too.
        var headerPoint = window.toolbar.mapToItem(null, 2, 2);
        verify(pixelAt(image, headerPoint.x, headerPoint.y) !== String(Qt.lighter(window.toolbarBackgroundColor, 1.0)),
               "the header is dimmed");
        control("POST", "/cti/release", { callref: reply.callref });
        tryVerify(function () { return !window.incomingUnansweredCallPopup.visible; }, 15000);
    }
}
