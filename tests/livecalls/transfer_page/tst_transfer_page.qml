import QtQuick 2.15
import QtQuick.Controls 2.15
import QtTest 1.15
import "qrc:/singletons"
import "qrc:/js/storage.js" as Storage
import "qrc:/js/transfer_page.js" as TransferPageJs
import "../fixtures"

// The transfer page: the typed-number row, the contacts with a number, the
// number a row transfers to, leaving the page, a refused transfer, and the
// load of the contacts when none is held.
LiveCallsCase {
    id: testCase
    name: "TransferPage"

    property var page: null

    function prepareTest() {
        addContact("c-ann", "Anne Martin", ["0145000000", "0623456789"]);
        addContact("c-bob", "Bob Durand", ["+33187000001"]);
        addContact("c-zoe", "Zoé Leroy", []);
    }
    function openPage() {
        window.stackView.push("qrc:/pages/CallControlPage.qml");
        window.floatingActionButton.visible = true;
        // At once: clicks must not chase the page as it slides in.
        window.stackView.push("qrc:/pages/TransferPage.qml", { "callref": "c-7" }, StackView.Immediate);
        page = window.stackView.currentItem;
        compare(page.name, "Transfer");
        return page;
    }
    function listedUids() {
        var view = findNamed(page, "contactsView");
        var uids = [];
        for (var i = 0; i < view.count; i++)
            uids.push(view.model.at(i).uid);
        return uids.sort();
    }
    function row(uid) {
        var view = findNamed(page, "contactsView");
        var found = null;
        tryVerify(function () {
            for (var i = 0; i < view.count; i++) {
                var item = view.itemAtIndex(i);
                if (item && item.objectName === "contactRow_" + uid) {
                    found = item;
                    return true;
                }
            }
            return false;
        }, 3000, "row " + uid);
        return found;
    }
    function typeSearch(text) {
        page.onCustomAction("searchUpdated", { "searchText": text });
    }

    function test_pageContract() {
        openPage();
        compare(page.toolbarTitle, "Transfert");
        compare(page.searchPlaceholder, "Transférer vers");
        compare(page.toolbarMode, Veldo.toolbarMode.SEARCH);
        compare(page.toolbarBackgroundColor, "#005D7D");
        compare(page.leftPadding, 16);
        compare(page.topPadding, 0);
        compare(window.floatingActionButton.visible, false);
        // The empty search ran at once: contacts without a number never show.
        compare(listedUids(), ["c-ann", "c-bob"]);
        compare(findNamed(page, "numberItem").visible, false);
    }

    function test_typedNumber_data() {
        return [
            { tag: "0123", text: "0123", shown: true },
            { tag: "+3312", text: "+3312", shown: true },
            { tag: "+", text: "+", shown: false },
            { tag: "++33", text: "++33", shown: false },
            { tag: "12 34", text: "12 34", shown: false },
            { tag: "12-34", text: "12-34", shown: false },
            { tag: "12*", text: "12*", shown: false },
            { tag: "#21", text: "#21", shown: false },
            { tag: "empty", text: "", shown: false }
        ];
    }
    function test_typedNumber(data) {
        compare(TransferPageJs.isTypedNumber(data.text), data.shown);
        openPage();
        typeSearch("0999");
        typeSearch(data.text);
        var numberItem = findNamed(page, "numberItem");
        compare(numberItem.visible, data.shown);
        compare(numberItem.height, data.shown ? 58 : 0);
        // A hidden row keeps its last number.
        compare(numberItem.numberText, data.shown ? data.text : "0999");
    }

    function test_typedNumberTransfers() {
        openPage();
        typeSearch("0123");
        mouseClick(findNamed(page, "numberItem"));
        compare(cti.commands, [["transferCall", "c-7", "0123"]]);
        compare(window.stackView.currentItem.name, "CallControl");
    }

    // A row transfers to the number its match names: the first that holds
    // the typed text, else the first.
    function test_contactRowTransfers_data() {
        return [
            { tag: "second number matched", search: "0623", uid: "c-ann", number: "0623456789" },
            { tag: "name matched", search: "anne", uid: "c-ann", number: "0145000000" },
            { tag: "international number", search: "bob", uid: "c-bob", number: "+33187000001" }
        ];
    }
    function test_contactRowTransfers(data) {
        openPage();
        typeSearch(data.search);
        var item = row(data.uid);
        compare(findNamed(item, "matchText").number, data.number);
        mouseClick(findNamed(item, "textItem"));
        compare(cti.commands, [["transferCall", "c-7", data.number]]);
        compare(window.stackView.currentItem.name, "CallControl");
    }

    // Outside text stays text: the name's markup is the contact view's, escaped.
    function test_rowMarkupIsEscaped() {
        addContact("c-evil", "<b>Eve</b> Evil", ["0611111111"]);
        openPage();
        typeSearch("evil");
        var nameText = findNamed(row("c-evil"), "nameText");
        compare(nameText.text, "&lt;b&gt;Eve&lt;/b&gt; <font color='#005D7D'><b>Evil</b></font>");
        compare(findNamed(row("c-evil"), "matchText").text, "0611111111");
    }

    function test_refusedTransfer() {
        cti.refusal = { "code": 400, "message": "Destination already in the call" };
        openPage();
        typeSearch("0123");
        mouseClick(findNamed(page, "numberItem"));
        tryCompare(window, "minorErrors", ["Action impossible : Destination already in the call"]);
    }

    // With no contact held the page loads them from the web service; the
    // typed-number row stays hidden meanwhile, and once they are there only
    // contacts with a number are listed.
    function test_loadsContactsWhenNoneHeld() {
        signIn();
        Veldo.contacts.clear();
        control("POST", "/requests/clear");
        openPage();
        compare(findNamed(page, "numberItem").visible, false);
        var view = findNamed(page, "contactsView");
        tryVerify(function () { return view.count > 0; }, 20000, "contacts loaded");
        verify(control("GET", "/requests").some(function (entry) {
            return entry.path.indexOf("/directory") !== -1;
        }), "the directory was asked");
        compare(findNamed(page, "numberItem").visible, false);
        for (var i = 0; i < view.count; i++) {
            var numbers = Veldo.contacts.get(view.model.at(i).uid).numbers;
            verify(numbers && numbers.length > 0, view.model.at(i).fullName);
        }
    }

    function control(method, path, body) {
        var xhr = new XMLHttpRequest();
        var done = false;
        xhr.onreadystatechange = function () {
            if (xhr.readyState === XMLHttpRequest.DONE)
                done = true;
        };
        xhr.open(method, endpoints.webRoot + "/__control" + path);
        if (body !== undefined)
            xhr.setRequestHeader("Content-Type", "application/json");
        xhr.send(body !== undefined ? JSON.stringify(body) : "");
        tryVerify(function () { return done; }, 10000, "control " + path);
        verify(xhr.status === 200, "control " + path + ": " + xhr.status);
        return xhr.responseText ? JSON.parse(xhr.responseText) : null;
    }
    function signIn() {
        var account = control("GET", "/account");
        var box = { "done": false };
        Veldo.manager.clientId = nativeTools.getOAuth2ClientId();
        Veldo.manager.clientSecret = nativeTools.getOAuth2ClientSecret();
        Veldo.manager.login(account.login, account.password, function (err, data) {
            box.done = true;
            box.err = err;
        });
        tryVerify(function () { return box.done; }, 15000, "sign-in");
        compare(box.err, null);
    }
}
