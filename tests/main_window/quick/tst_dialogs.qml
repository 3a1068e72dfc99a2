import QtQuick 2.15
import QtQuick.Controls 2.15
import QtTest 1.15
import "qrc:/singletons"
import "qrc:/js/storage.js" as Storage
import "qrc:/js/promise.js" as PromiseJs
import "../shared"

// The click-to-call and SMS dialogs of a signed-in window, with the demo
// account's lines.
WindowCase {
    id: testCase
    name: "Dialogs"

    property var realCtiManager: null
    property var placedCalls: []
    property var centrex: []

    function initTestCase() {
        resetAccount();
        createSignedInWindow();
        centrex = Veldo.getCentrexServiceUids();
        verify(centrex.length >= 2, "the demo account has CTI lines");
        realCtiManager = Veldo.ctiManager;
        var recorder = Object.create(realCtiManager);
        recorder.callNumber = function (caller, callee, recordTo) {
            testCase.placedCalls = testCase.placedCalls.concat([[caller, callee, recordTo]]);
            return PromiseJs.Promise.resolve(true);
        };
        Veldo.ctiManager = recorder;
    }
    function init() {
        placedCalls = [];
    }
    function cleanup() {
        [window.callDialog, window.smsDialog].forEach(function (dialog) {
            dialog.close();
        });
        tryVerify(function () { return !window.callDialog.visible && !window.smsDialog.visible; });
    }
    function cleanupTestCase() {
        Veldo.ctiManager = realCtiManager;
        window.destroy();
    }

    function openCallDialog(number, contactUid) {
        var dialog = window.callDialog;
        dialog.calleeNumber = number;
        dialog.contactUid = contactUid || "";
        dialog.open();
        tryVerify(function () { return dialog.opened; });
        return dialog;
    }
    function values(combo) {
        return combo.model.map(function (entry) {
            return entry.value;
        });
    }
    function lineWithoutCti() {
        for (var i = 0; i < Veldo.services.count; i++) {
            var service = Veldo.services.at(i);
            if (centrex.indexOf(service.uid) === -1)
                return service.csi;
        }
        return "";
    }

    function test_callerList_data() {
        return [
            { tag: "a CTI line", caller: "second", index: 2, recordRow: true },
            { tag: "the device", caller: "local", index: 0, recordRow: false },
            { tag: "a line without CTI", caller: "noCti", index: 0, recordRow: false },
            { tag: "a line gone", caller: "0100000000", index: 0, recordRow: false }
        ];
    }
    function test_callerList(data) {
        var caller = data.caller === "second" ? Veldo.services.get(centrex[1]).csi
                                              : data.caller === "noCti" ? lineWithoutCti() : data.caller;
        verify(caller !== "");
        Storage.setParam("default_caller", caller);
        var dialog = openCallDialog("0611223344");
        var combo = dialog.callerCombobox;
        compare(values(combo)[0], "local");
        compare(combo.model.length, centrex.length + 1);
        compare(combo.currentIndex, data.index);
        compare(dialog.recordCallLayout.visible, data.recordRow);
    }

    // The local entry hides the recording row at once; a line shows it.
    function test_choosingTheDeviceHidesRecording() {
        Storage.setParam("default_caller", Veldo.services.get(centrex[0]).csi);
        var dialog = openCallDialog("0611223344");
        verify(dialog.recordCallLayout.visible);
        dialog.callerCombobox.currentIndex = 0;
        dialog.callerCombobox.activated(0);
        verify(!dialog.recordCallLayout.visible);
        compare(Storage.getParam("default_caller"), "local");
        dialog.callerCombobox.currentIndex = 1;
        dialog.callerCombobox.activated(1);
        verify(dialog.recordCallLayout.visible);
    }

    // Recording is off at every opening; accepting calls from the line shown,
    // with the address only when recording is checked.
    function test_acceptCall_data() {
        return [
            { tag: "not recorded", record: false },
            { tag: "recorded", record: true }
        ];
    }
    function test_acceptCall(data) {
        var line = Veldo.services.get(centrex[0]).csi;
        Storage.setParam("default_caller", line);
        var dialog = openCallDialog("0611223344");
        verify(!dialog.recordCallCheckBox.checked);
        if (data.record)
            dialog.recordCallCheckBox.toggle();
        dialog.accept();
        tryVerify(function () { return placedCalls.length === 1; });
        compare(placedCalls[0][0], line);
        compare(placedCalls[0][2], data.record ? account.me.email : "");
        compare(dialog.email, account.me.email);
        verify(openCallDialog("0611223344").recordCallCheckBox.checked === false);
    }

    // The entry shown is the one used, even when it is not the stored default.
    function test_acceptWithAnotherEntryThanStored() {
        var first = Veldo.services.get(centrex[0]).csi;
        var second = Veldo.services.get(centrex[1]).csi;
        Storage.setParam("default_caller", first);
        var dialog = openCallDialog("0611223344");
        dialog.callerCombobox.currentIndex = 2;
        dialog.accept();
        tryVerify(function () { return placedCalls.length === 1; });
        compare(placedCalls[0][0], second);
        compare(Storage.getParam("default_caller"), second);
    }

    function test_calleeDisplay() {
        var dialog = openCallDialog("0699000000");
        compare(dialog.calleeNameLabel.text, "");
        compare(dialog.calleeNumberLabel.text, "0699000000");
        compare(String(dialog.calleeImage.image.source), "qrc:/images/person.png");
        dialog.close();
        var contact = Veldo.contacts.at(0);
        dialog = openCallDialog("0611223344", contact.uid);
        compare(dialog.calleeNameLabel.text, contact.fullName);
    }

    // Only lines with forwarding profiles send; the stored sender is found
    // even after lines that cannot send.
    function test_senderList() {
        var view = window.callDialog.servicesDelegateModel;
        var senders = [];
        for (var i = 0; i < view.count; i++) {
            if (view.at(i).profiles)
                senders.push(view.at(i).csi);
        }
        verify(senders.length > 0);
        Storage.setParam("default_sender", senders[senders.length - 1]);
        window.smsDialog.open();
        tryVerify(function () { return window.smsDialog.opened; });
        var combo = window.smsDialog.senderCombobox;
        compare(values(combo), ["local"].concat(senders));
        compare(combo.currentIndex, senders.length);
        verify(window.smsDialog.textRow.visible);
        combo.currentIndex = 0;
        verify(!window.smsDialog.textRow.visible);
    }

    function test_sendSmsFromLine() {
        var view = window.callDialog.servicesDelegateModel;
        var sender = "";
        for (var i = 0; i < view.count && sender === ""; i++) {
            if (view.at(i).profiles)
                sender = view.at(i).csi;
        }
        Storage.setParam("default_sender", sender);
        Veldo.sendSms("0611223344");
        tryVerify(function () { return window.smsDialog.opened; });
        compare(window.smsDialog.text, "");
        window.smsDialog.smsTextArea.text = "Rappelle-moi";
        window.smsDialog.accept();
        tryVerify(function () {
            return control("GET", "/account").lines.some(function (line) {
                return line.csi === sender && JSON.stringify(line.sent_sms).indexOf("Rappelle-moi") !== -1;
            });
        }, 10000, "SMS sent from " + sender);
    }
}
