import QtQuick 2.15
import QtTest 1.15
import "qrc:/singletons"
import "qrc:/js/storage.js" as Storage
import "../shared"

// The user's actions: the dispatcher over every action name, and calls and
// SMS through the device or through a line of the account.
ActivityCase {
    id: testCase

    function initTestCase() {
        Veldo.mainWindow = window;
        Veldo.init();
    }

    // The base case's init() prepares the account; what this file adds is
    // undone after each test instead.
    function cleanup() {
        Veldo.ctiManager.replaceCtis([]);
        platformActions.clear();
    }

    function ctiLine() {
        return readLines().filter(function (line) {
            return line.features.indexOf("centrex") !== -1;
        })[0].csi;
    }

    // The CTI commands the fake operator received, parsed, in order.
    function ctiCommands() {
        return control("GET", "/requests").filter(function (entry) {
            return entry.method === "WS";
        }).map(function (entry) {
            return JSON.parse(entry.body);
        });
    }

    // What the window was asked, without what the line's CTI session tells
    // it on its own (the session's readiness, the live call list).
    function actionNames() {
        return window.names().filter(function (name) {
            return name !== "onCustomAction" && name !== "updateCallNotification";
        });
    }

    function queryValue(url, name) {
        var match = new RegExp("[?&]" + name + "=([^&]*)").exec(url);
        return match ? decodeURIComponent(match[1]) : null;
    }

    function test_sendAction_data() {
        return [
            { tag: "CALL", action: "CALL", value: { number: "0612345678", contactUid: "c-1" },
              records: [["callDialog.open", ["c-1", "0612345678"]]] },
            { tag: "SEND_SMS", action: "SEND_SMS", value: { number: "0612345678" },
              records: [["smsDialog.open", ["SMS à 0612345678", "0612345678", ""]]] },
            { tag: "SEND_EMAIL", action: "SEND_EMAIL", value: { email: "jean.dupont@example.com" },
              urls: ["mailto:jean.dupont@example.com"] },
            { tag: "SEE_CONTACT known contact", action: "SEE_CONTACT",
              value: { contactUid: "known", number: "0611111111" }, contact: "known",
              records: [["stackView.replace", ["qrc:/pages/ContactPage.qml"]]] },
            { tag: "SEE_CONTACT unknown contact", action: "SEE_CONTACT",
              value: { contactUid: "nobody", number: "0611111111" }, contact: false,
              records: [["stackView.replace", ["qrc:/pages/ContactPage.qml"]]] },
            { tag: "SEE_CONTACT number only, pushed", action: "SEE_CONTACT",
              value: { number: "0611111111", replaceStackView: false }, contact: false,
              records: [["stackView.push", ["qrc:/pages/ContactPage.qml"]]] },
            { tag: "ADD_CONTACT", action: "ADD_CONTACT", value: { number: "0622222222", replaceStackView: true },
              records: [["stackView.replace", ["qrc:/pages/ContactEditPage.qml", { unknownNumber: "0622222222" }]]] },
            { tag: "OPEN_MAP", action: "OPEN_MAP", value: { full: "12 rue de la Paix, 75002 Paris" },
              map: "12 rue de la Paix, 75002 Paris" },
            { tag: "TOGGLE_SPEAKER", action: "TOGGLE_SPEAKER", value: { customChecked: true }, speaker: true },
            { tag: "SHARE", action: "SHARE", value: { fileContents: Qt.btoa("RIFF"), contentType: "audio/wav",
                                                       filename: "message.wav" }, shared: "message.wav" },
            { tag: "SAVE", action: "SAVE", value: { fileContents: Qt.btoa("RIFF"), filename: "message.wav",
                                                     fileType: "Audio (*.wav)" }, saved: ["message.wav"],
              resolves: true },
            { tag: "REPORT_CALLS pushed", action: "REPORT_CALLS",
              value: { callDetailUid: "1520000000-33100000000-33600000000", replaceStackView: false },
              records: [["stackView.push", ["qrc:/pages/ReportCallsPage.qml",
                                            { selectedUids: { "1520000000-33100000000-33600000000": true } }]]] },
            { tag: "unknown action", action: "DANCE", value: { number: "0612345678" } }
        ];
    }

    function test_sendAction(data) {
        Veldo.contacts.add({ uid: "known", fullName: "Jeanne Martin" });
        Veldo.audioToSpeaker = false;
        window.clear();
        var box = settle(Veldo.sendAction(data.action, data.value), data.action);
        verify(box.error === undefined);
        // A save tells whether it wrote; the other actions resolve with nothing.
        compare(box.value, data.resolves);

        var records = window.calls.map(function (call) {
            return [call.name, call.args];
        });
        if (data.contact !== undefined) {
            var properties = records[0][1][1];
            compare(properties.number, data.value.number);
            if (data.contact === false)
                compare(properties.contact, false);
            else
                compare(properties.contact.uid, data.contact);
            records[0][1] = records[0][1].slice(0, 1);
        }
        compare(records, data.records || []);
        if (data.map !== undefined) {
            compare(platformActions.openedUrls.length, 1);
            var url = platformActions.openedUrls[0];
            verify(url.indexOf("https://www.google.com/maps?") === 0, url);
            compare(queryValue(url, "q"), data.map);
        } else if (data.shared !== undefined) {
            compare(Veldo.share.filename, data.shared);
            compare(Veldo.share.mimeType, data.value.contentType);
            compare(platformActions.openedUrls.length, 1);
            verify(/^file:.*message\.wav$/.test(platformActions.openedUrls[0]), platformActions.openedUrls[0]);
        } else {
            compare(platformActions.openedUrls, data.urls || []);
        }
        compare(platformActions.saveDialogNames, data.saved || []);
        compare(Veldo.audioToSpeaker, data.speaker === true);
    }

    function test_outsideTextStaysInsideItsUrl() {
        Veldo.sendAction("SEND_EMAIL", { email: "a@example.com?bcc=spy@example.com&body=x#top" });
        compare(platformActions.openedUrls.length, 1);
        var url = platformActions.openedUrls[0];
        verify(url.indexOf("?") === -1 && url.indexOf("#") === -1 && url.indexOf("&") === -1, url);
        compare(decodeURIComponent(url), "mailto:a@example.com?bcc=spy@example.com&body=x#top");

        Storage.setParam("default_sender", "local");
        Veldo.sendSms2("+33612345678?body=Hi", "ignored");
        compare(platformActions.openedUrls[1], "sms:+33612345678%3Fbody%3DHi");
    }

    function test_blockAndUnblockThroughTheDispatcher() {
        var line = readLines().filter(function (l) { return l.subResources.indexOf("blacklist") !== -1; })[0].csi;
        var blocked = settle(Veldo.sendAction("BLOCK_NUMBER", { myNumber: line, number: "33655555555" }), "block");
        compare(blocked.value, true);
        var list = settle(Veldo.manager.getServiceBlacklistedNumbersPromise(line)).value._embedded.Number;
        verify(list.some(function (entry) { return entry.number === "33655555555"; }));
        var unblocked = settle(Veldo.sendAction("UNBLOCK_NUMBER", { myNumber: line, number: "33655555555" }), "unblock");
        compare(unblocked.value, true);
        list = settle(Veldo.manager.getServiceBlacklistedNumbersPromise(line)).value._embedded.Number;
        verify(!list.some(function (entry) { return entry.number === "33655555555"; }));
    }

    function test_deviceCall_data() {
        return [
            { tag: "national", number: "0612345678", url: "tel:0612345678" },
            { tag: "international", number: "+33612345678", url: "tel:+33612345678" }
        ];
    }

    function test_deviceCall(data) {
        Storage.setParam("default_caller", "local");
        var box = settle(Veldo.callNumber2(data.number, "me@example.com"), "callNumber2");
        compare(box.value, true);
        compare(Veldo.numberToCall, data.number);
        compare(platformActions.openedUrls, [data.url]);
        compare(window.names(), ["trackUiEvent"]);
        compare(window.calls[0].args, ["call", "native"]);
        compare(ctiCommands(), []);
    }

    function test_clickToCall_data() {
        return [
            { tag: "national number gets the outside-line 0", number: "0612345678", recordTo: "",
              dialled: "00612345678" },
            { tag: "recorded", number: "0612345678", recordTo: "me@example.com", dialled: "00612345678" },
            { tag: "international form unchanged", number: "0033612345678", recordTo: "", dialled: "0033612345678" },
            { tag: "plus form unchanged", number: "+33612345678", recordTo: "", dialled: "+33612345678" }
        ];
    }

    function test_clickToCall(data) {
        var line = ctiLine();
        Veldo.ctiManager.replaceCtis([line]);
        Storage.setParam("default_caller", line);
        clearRequests();
        window.clear();
        var box = settle(Veldo.callNumber2(data.number, data.recordTo), "callNumber2");
        compare(box.value, true);
        var calls = ctiCommands().filter(function (command) { return command.action === "call"; });
        compare(calls.length, 1);
        compare(calls[0].number, data.dialled);
        compare(calls[0].record_to, data.recordTo);
        compare(actionNames(), ["trackUiEvent", "showBusyDialog", "hideBusyDialog"]);
        compare(window.calls[0].args, ["call", "clicktocall"]);
        compare(window.named("showBusyDialog")[0].args, ["Appel de " + line]);
        compare(platformActions.openedUrls, []);
    }

    function test_failedClickToCall() {
        var line = ctiLine();
        Veldo.ctiManager.replaceCtis([line]);
        Storage.setParam("default_caller", line);
        control("POST", "/cti/refuse", { "action": "create_session", "status_code": 403, "message": "Refused" });
        window.clear();
        var box = settle(Veldo.callNumber2("0612345678", ""), "callNumber2");
        compare(box.error, undefined, "the failure is not passed on");
        compare(box.value, false);
        compare(actionNames(), ["trackUiEvent", "showBusyDialog", "trackException", "showError", "hideBusyDialog"]);
        compare(window.named("trackException")[0].args, ["Call failed", false]);
        compare(window.named("showError")[0].args[0].text, "Appel impossible : Refused");
    }

    function test_smsThroughALine() {
        var account = control("GET", "/account");
        var smsLine = account.lines.filter(function (l) { return l.features.indexOf("sms") !== -1; })[0].csi;
        Storage.setParam("default_sender", smsLine);
        window.clear();

        compare(Veldo.sendSms2("0612345678", ""), undefined, "an empty text sends nothing");
        compare(window.names(), ["trackUiEvent"]);
        compare(apiEntries("/send_sms"), []);

        window.clear();
        var box = settle(Veldo.sendSms2("0612345678", "Rappelez-moi"), "sendSms2");
        compare(box.value, true);
        var sent = apiEntries("/send_sms");
        compare(sent.length, 1);
        compare(sent[0].path, "/manager/1.0/services/" + smsLine + "/send_sms");
        compare(JSON.parse(sent[0].body), { "callee": "0612345678", "content": "Rappelez-moi" });
        compare(window.names(), ["trackUiEvent", "showBusyDialog", "hideBusyDialog"]);
        compare(window.calls[0].args, ["sms", "veldo"]);
        compare(window.calls[1].args, ["Envoi de sms de " + smsLine]);
    }

    function test_refusedSms() {
        var account = control("GET", "/account");
        var noSms = account.lines.filter(function (l) { return l.features.indexOf("sms") === -1; })[0].csi;
        Storage.setParam("default_sender", noSms);
        window.clear();
        var box = settle(Veldo.sendSms2("0612345678", "Bonjour"), "sendSms2");
        compare(box.value, false);
        compare(window.names(), ["trackUiEvent", "showBusyDialog", "trackException", "showError", "hideBusyDialog"]);
        compare(window.named("trackException")[0].args, ["SMS sending failed", false]);
        compare(window.named("showError")[0].args[0].text, "Envoi SMS impossible : [403] This line cannot send SMS");
    }

    function test_smsThroughTheDevice() {
        Storage.setParam("default_sender", "local");
        compare(Veldo.sendSms2("+33612345678", "not passed on"), undefined);
        compare(platformActions.openedUrls, ["sms:+33612345678"]);
        compare(window.calls.map(function (c) { return c.args; }), [["sms", "native"]]);
    }
}
