import QtQuick 2.15
import QtTest 1.15
import "qrc:/singletons"
import "../../main_window/shared"

// The real window on screen, signed in against the fake operator, through a
// day of live calls: a call rings in the popup and is answered, held, resumed,
// switched to another line and transferred; a second call is dismissed, a
// third refused; a refused command is told; the last call is hung up; then the
// dialer lists the contacts the keys fit and places a call from a CTI line.
// The steps run in order on one window and each asserts on the commands the
// operator received; screenshots and the request log are kept.
WindowCase {
    id: testCase
    name: "LiveCallsEndToEnd"

    property string landline: ""
    property var contact: null
    // Where the step under way starts in the request log, which the run keeps whole.
    property int mark: 0

    function initTestCase() {
        resetAccount();
        createSignedInWindow();
        landline = Veldo.getCentrexServiceUids().filter(function (uid) {
            return Veldo.services.get(uid).category === "landline";
        })[0];
        verify(landline !== undefined, "a landline with CTI");
        // The CTI sessions of the account's lines sign in after the start-up.
        tryVerify(function () {
            return Veldo.getCentrexServiceUids().every(function (uid) { return Veldo.ctiManager.isActive(uid); });
        }, 15000, "CTI sessions");
        for (var i = 0; i < Veldo.contacts.count && !contact; i++) {
            var candidate = Veldo.contacts.at(i);
            if (candidate.internationalNumbers && candidate.internationalNumbers.length > 0 && candidate.fullName)
                contact = candidate;
        }
        verify(contact !== null, "a contact with a number");
        // Typed keys go to the focused window.
        window.requestActivate();
        tryVerify(function () { return window.active; }, 5000, "window active");
        markRequests();
    }
    function init() {
    }
    function cleanup() {
    }
    function cleanupTestCase() {
        saveRequestLog();
        window.destroy();
    }

    function saveRequestLog() {
        if (screenshotDirectory === "")
            return;
        var text = JSON.stringify(requests(), null, 2);
        fsHelper.saveBase64ToFile(Qt.btoa(unescape(encodeURIComponent(text))),
                                  screenshotDirectory + "/../artifacts/live-calls-requests.json");
    }
    // Pages slide in and out: nothing is clicked or shown half-way.
    function settle() {
        tryVerify(function () { return !window.stackView.busy; }, 5000, "page transition");
        waitForRendering(window.contentItem);
    }
    function screenshot(name) {
        settle();
        var image = grabImage(window.contentItem.parent);
        if (screenshotDirectory !== "")
            image.save(screenshotDirectory + "/live-calls-" + name + ".png");
        return image;
    }
    // Whether any pixel of the item's area shows the colour.
    function showsColour(image, item, colour) {
        var origin = item.mapToItem(null, 0, 0);
        var wanted = String(Qt.lighter(colour, 1.0));
        for (var y = Math.ceil(origin.y); y < origin.y + item.height; y++) {
            for (var x = Math.ceil(origin.x); x < origin.x + item.width; x++) {
                if (String(image.pixel(x, y)) === wanted)
                    return true;
            }
        }
        return false;
    }
    function markRequests() {
        mark = requests().length;
    }
    // The commands the app sent on the CTI websockets since the mark, as parsed objects.
    function ctiCommands(action) {
        return requests().slice(mark).filter(function (entry) {
            return entry.method === "WS";
        }).map(function (entry) {
            return JSON.parse(entry.body);
        }).filter(function (command) {
            return action === undefined || command.action === action;
        });
    }
    function waitForCommand(action) {
        var found = [];
        tryVerify(function () {
            found = ctiCommands(action);
            return found.length > 0;
        }, 10000, "command " + action);
        return found[found.length - 1];
    }
    function findNamed(item, name) {
        if (!item)
            return null;
        if (item.objectName === name)
            return item;
        var lists = [item.children, item.contentChildren, item.contentItem ? [item.contentItem] : []];
        for (var l = 0; l < lists.length; ++l) {
            var list = lists[l] || [];
            for (var i = 0; i < list.length; ++i) {
                var found = findNamed(list[i], name);
                if (found)
                    return found;
            }
        }
        return null;
    }
    function popupCard(index) {
        var list = window.incomingUnansweredCallPopup.listView;
        tryVerify(function () { return list.count > index && list.itemAtIndex(index) !== null; }, 10000, "incoming card");
        return list.itemAtIndex(index);
    }
    function callsView() {
        compare(window.currentItem.name, "CallControl");
        return findNamed(window.currentItem, "callsView");
    }
    function callCard(index) {
        var view = callsView();
        tryVerify(function () { return view.count > index && view.itemAtIndex(index) !== null; }, 10000, "call card");
        return view.itemAtIndex(index);
    }
    function click(item) {
        verify(item !== null);
        settle();
        mouseClick(item);
    }
    function inject(fields) {
        var body = { "line": landline };
        for (var key in fields)
            body[key] = fields[key];
        return control("POST", "/cti/call", body).callref;
    }

    function test_1_incomingCallAnswered() {
        var callref = inject({ "from": "+" + contact.internationalNumbers[0], "name": "Appelant inconnu" });
        tryVerify(function () { return window.incomingUnansweredCallPopup.opened; }, 10000, "incoming-call popup");
        var card = popupCard(0);
        compare(findNamed(card, "remoteNameLabel").text, contact.fullName);
        screenshot("incoming");
        click(findNamed(card, "callAction_ANSWER_CALL"));
        compare(waitForCommand("answer_call").call_ref, callref);
        tryVerify(function () { return window.callNotification.visible; }, 10000, "call headband");
        tryVerify(function () { return !window.incomingUnansweredCallPopup.visible; });
        click(window.callNotification);
        compare(window.currentItem.name, "CallControl");
        var image = screenshot("control");
        verify(showsColour(image, findNamed(callCard(0), "callAction_TERMINATE_CALL"), "#005D7D"), "action colour");
    }

    function test_2_holdAndResume() {
        click(findNamed(callCard(0), "callAction_PAUSE_CALL"));
        verify(waitForCommand("pause_call").call_ref !== undefined);
        tryVerify(function () { return callsView().count === 1 && callCard(0).darkMode; }, 10000, "parked card");
        var card = callCard(0);
        compare(findNamed(card, "callTypeLabel").text, "Communication en attente");
        var pane = findNamed(card, "pane");
        var image = screenshot("parked");
        var corner = pane.mapToItem(null, pane.width - 3, 3);
        compare(String(image.pixel(corner.x, corner.y)), "#222222");
        click(findNamed(card, "callAction_UNPARK_CALL"));
        waitForCommand("unpark_call");
        tryVerify(function () { return callsView().count === 1 && !callCard(0).darkMode; }, 10000, "resumed call");
    }

    function test_3_switchToAnotherLine() {
        markRequests();
        var before = Veldo.calls.count;
        click(findNamed(callCard(0), "callAction_SWITCH_CALL"));
        if (Veldo.getOtherCentrexServiceUids(landline).length > 1) {
            tryVerify(function () { return window.switchDialog.opened; });
            click(window.switchDialog.switchRepeater.itemAt(0));
        }
        var command = waitForCommand("supervised_transfer_call");
        compare(command.side, "caller");
        // The other line picks up and the call leaves the landline.
        tryVerify(function () {
            return callsView().count === 1 && Veldo.calls.count === before
                    && callsView().model.at(0).localNumber === command.to;
        }, 10000, "call on the other line");
        tryVerify(function () { return !window.incomingUnansweredCallPopup.visible; }, 10000);
    }

    function test_4_dismissAndRefuse() {
        var second = inject({ "from": "0499000002" });
        tryVerify(function () { return window.incomingUnansweredCallPopup.opened; }, 10000);
        markRequests();
        click(findNamed(popupCard(0), "ignoreButton"));
        tryVerify(function () { return !window.incomingUnansweredCallPopup.visible; });
        wait(300);
        compare(ctiCommands(), []);
        var third = inject({ "from": "0499000003" });
        tryVerify(function () { return window.incomingUnansweredCallPopup.opened; }, 10000);
        compare(window.incomingUnansweredCallPopup.listView.count, 1);
        click(findNamed(popupCard(0), "callAction_REJECT_CALL"));
        compare(waitForCommand("reject_call").call_ref, third);
        tryVerify(function () { return !window.incomingUnansweredCallPopup.visible; }, 10000);
        control("POST", "/cti/release", { "callref": second });
    }

    function test_5_transferToTypedNumber() {
        // A call that stays once the transferred one is gone.
        inject({ "from": "0499000004", "state": "connected" });
        tryCompare(callsView(), "count", 2, 10000);
        // Newest first: the call moved to the other line is the second card.
        var transferred = callsView().model.at(1);
        click(findNamed(callCard(1), "callAction_TRANSFER_CALL"));
        compare(window.currentItem.name, "Transfer");
        compare(window.currentItem.callref, transferred.callref);
        verify(!window.floatingActionButton.visible);
        markRequests();
        keyClick("0");
        keyClick("1");
        var numberItem = findNamed(window.currentItem, "numberItem");
        tryVerify(function () { return numberItem.visible; });
        screenshot("transfer");
        keyClick("2");
        keyClick("3");
        compare(numberItem.numberText, "0123");
        click(numberItem);
        var command = waitForCommand("transfer_call");
        compare(command.call_ref, transferred.callref);
        compare(command.side, "caller");
        compare(command.to, "0123");
        compare(window.currentItem.name, "CallControl");
        tryCompare(callsView(), "count", 1, 10000);
    }

    function test_6_refusedCommandIsTold() {
        control("POST", "/cti/refuse", { "action": "pause_call", "status_code": 409, "message": "Mise en attente refusée" });
        click(findNamed(callCard(0), "callAction_PAUSE_CALL"));
        var toolTip = window.minorErrorToolTip;
        tryVerify(function () { return toolTip.text === "Action impossible : Mise en attente refusée"; }, 10000,
                  toolTip.text);
        verify(toolTip.visible);
        compare(callsView().count, 1);
    }

    function test_7_hangUpLastCall() {
        var callref = callsView().model.at(0).callref;
        click(findNamed(callCard(0), "callAction_TERMINATE_CALL"));
        compare(waitForCommand("terminate_call").call_ref, callref);
        tryVerify(function () { return window.currentItem.name === "Home"; }, 10000, "call-control page closed");
        verify(!window.callNotification.visible);
    }

    function test_8_dialer() {
        waitForRendering(window.contentItem);
        verify(window.floatingActionButton.visible);
        click(window.floatingActionButton);
        var page = window.currentItem;
        compare(page.name, "Dialer");
        var image = screenshot("dialer-empty");
        verify(showsColour(image, findNamed(page, "backspaceButton"), "#D1D1D1"), "disabled colour");
        var total = page.contactsView.count;
        click(findNamed(page, "dialerKey_2"));
        click(findNamed(page, "dialerKey_6"));
        var view = page.contactsView;
        verify(view.count > 0 && view.count < total, view.count + " of " + total);
        var pattern = /[2ABC][6MNO]/i;
        for (var i = 0; i < view.count; i++) {
            var listed = Veldo.contacts.get(view.model.at(i).uid);
            var texts = [listed.fullName.normalize("NFD").replace(/[\u0300-\u036f]/g, "")].concat(
                        (listed.numbers || []).map(function (entry) { return entry.number; }));
            verify(texts.some(function (text) { return pattern.test(text); }), listed.fullName);
        }
        screenshot("dialer");
        page.dialerInputTextField.clearKeys();
        compare(page.dialerInputTextField.text, "");
        verify(page.dialerInputTextField.activeFocus);
        ["0", "6", "1", "2", "3", "4", "5", "6", "7", "8"].forEach(function (key) {
            keyClick(key);
        });
        compare(page.dialerInputTextField.text, "0612345678");
        markRequests();
        click(window.floatingActionButton);
        tryVerify(function () { return window.callDialog.opened; });
        compare(window.callDialog.calleeNumber, "0612345678");
        var combo = window.callDialog.callerCombobox;
        var index = -1;
        for (var j = 0; j < combo.model.length; j++) {
            if (combo.model[j].value === landline)
                index = j;
        }
        verify(index > 0, "the landline is offered");
        combo.currentIndex = index;
        click(findNamed(window.callDialog.footer, "callButton"));
        var command = waitForCommand("call");
        // Calls from a line go out through the outside-line prefix.
        compare(command.number, "00612345678");
    }
}
