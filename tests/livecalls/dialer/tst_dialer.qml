import QtQuick 2.15
import QtQuick.Controls 2.15
import QtTest 1.15
import "qrc:/singletons"
import "qrc:/js/dialer.js" as Dialer
import "../fixtures"

// The dialer page: the pattern the keys make, how the pad and backspace edit
// the number on the desktop and on touch platforms, dialling, the contacts
// listed and the number each row calls, the floating call button, the cursor.
LiveCallsCase {
    id: testCase
    name: "Dialer"

    property var page: null

    function prepareTest() {
        Veldo.contacts.clear();
        addContact("c-ann", "Anne Martin", ["0145000000", "0623456789"]);
        addContact("c-eric", "Eric Dupuis", ["+33187000001"]);
        addContact("c-zoe", "Zoé Leroy", []);
        window.stackView.push("qrc:/pages/DialerPage.qml");
        page = window.stackView.currentItem;
        compare(page.name, "Dialer");
    }
    function field() {
        return page.dialerInputTextField;
    }
    function padKey(key) {
        var item = findNamed(page, "dialerKey_" + key);
        verify(item !== null, "key " + key);
        mouseClick(item);
    }
    function listedUids() {
        var view = page.contactsView;
        var uids = [];
        for (var i = 0; i < view.count; i++)
            uids.push(view.model.at(i).uid);
        return uids.sort();
    }
    function row(uid) {
        var view = page.contactsView;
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

    function test_pageContract() {
        compare(page.toolbarTitle, "Appel");
        compare(page.toolbarMode, Veldo.toolbarMode.DIALER);
        compare(page.toolbarBackgroundColor, "#005D7D");
        compare(page.searchRegexText, undefined);
        compare(listedUids(), ["c-ann", "c-eric", "c-zoe"]);
        compare(page.padModel.map(function (key) { return key.key + key.alt; }).join(" "),
                "1 2ABC 3DEF 4GHI 5JKL 6MNO 7PQRS 8TUV 9WXYZ * 0+ #");
        compare(page.padModel[9].keyColor, "#3A4148");
        compare(page.padModel[11].keyColor, "#3A4148");
        compare(page.padModel[10].keyColor, "#005D7D");
    }

    function test_pattern_data() {
        return [
            { tag: "26", typed: "26", pattern: "[2ABC][6MNO]" },
            { tag: "0", typed: "0", pattern: "[0+]" },
            { tag: "*", typed: "*", pattern: "[*]" },
            { tag: "+33", typed: "+33", pattern: "[3DEF][3DEF]" },
            { tag: "#", typed: "#", pattern: "[#]" },
            { tag: "empty", typed: "", pattern: "" }
        ];
    }
    function test_pattern(data) {
        compare(Dialer.searchPattern(data.typed, page.padModel), data.pattern);
        field().text = data.typed + "1";
        field().text = data.typed;
        compare(page.searchRegexText, data.pattern);
    }

    // Keys find a name by its letters and a number by its digits; the empty
    // number lists everyone again.
    function test_listFollowsKeys() {
        padKey("2");
        padKey("6");
        compare(listedUids(), ["c-ann"]);
        padKey("8");
        compare(listedUids(), []);
        mouseClick(findNamed(page, "backspaceButton"));
        compare(listedUids(), ["c-ann"]);
        field().text = "0";
        compare(listedUids(), ["c-ann", "c-eric"]);
        mousePress(findNamed(page, "backspaceButton"));
        tryCompare(field(), "text", "", 3000);
        mouseRelease(findNamed(page, "backspaceButton"));
        compare(listedUids(), ["c-ann", "c-eric", "c-zoe"]);
    }

    function test_desktopEditing_data() {
        return [
            { tag: "key at the cursor", text: "0123", select: [2, 2], keys: ["5"], result: "01523", cursor: 3 },
            { tag: "keys in a row", text: "0123", select: [2, 2], keys: ["5", "6"], result: "015623", cursor: 4 },
            { tag: "key over a selection", text: "0123", select: [1, 3], keys: ["5"], result: "053", cursor: 2 },
            { tag: "hash over a selection", text: "0123", select: [1, 3], keys: ["#"], result: "0#3", cursor: 2 },
            { tag: "backspace at the start", text: "0123", select: [0, 0], keys: ["back"], result: "0123", cursor: 0 },
            { tag: "backspace at the cursor", text: "0123", select: [2, 2], keys: ["back"], result: "023", cursor: 1 },
            { tag: "backspace over a selection", text: "0123", select: [1, 3], keys: ["back"], result: "03", cursor: 1 }
        ];
    }
    function test_desktopEditing(data) {
        verify(field().activeFocus);
        field().text = data.text;
        field().select(data.select[0], data.select[1]);
        data.keys.forEach(function (key) {
            if (key === "back")
                mouseClick(findNamed(page, "backspaceButton"));
            else
                padKey(key);
        });
        compare(field().text, data.result);
        compare(field().cursorPosition, data.cursor);
        verify(field().activeFocus, "the pad leaves the keyboard in the number");
    }

    // Off the desktop the field only shows the number; the pad edits its end.
    function test_touchEditing() {
        window.desktop = false;
        window.stackView.clear();
        window.stackView.push("qrc:/pages/DialerPage.qml");
        page = window.stackView.currentItem;
        compare(field().enabled, false);
        field().text = "0123";
        field().cursorPosition = 1;
        padKey("5");
        compare(field().text, "01235");
        mouseClick(findNamed(page, "backspaceButton"));
        mouseClick(findNamed(page, "backspaceButton"));
        compare(field().text, "012");
    }

    function test_keyboardIsFiltered() {
        keyClick("0");
        keyClick("a");
        keyClick("#");
        keyClick(Qt.Key_Space);
        keyClick("+");
        compare(field().text, "0#+");
    }

    function test_dial_data() {
        return [
            { tag: "one character", text: "1", opened: 0 },
            { tag: "two characters", text: "12", opened: 1 },
            { tag: "service code", text: "*#21#", opened: 1 }
        ];
    }
    function test_dial(data) {
        field().text = data.text;
        page.onCustomAction("floatingActionButton");
        keyClick(Qt.Key_Return);
        compare(window.callDialog.openings, 2 * data.opened);
        if (data.opened) {
            compare(window.callDialog.calleeNumber, data.text);
            compare(window.callDialog.contactUid, "");
        }
    }

    function test_smsButton() {
        var sms = findNamed(page, "unknownSmsButton");
        compare(sms.enabled, false);
        compare(String(sms.color).toUpperCase(), "#D1D1D1");
        field().text = "0612";
        compare(sms.enabled, true);
        mouseClick(sms);
        compare(window.smsDialog.openings, 1);
        compare(window.smsDialog.calleeNumber, "0612");
    }

    // The row shows and calls the number the keys matched: here the second one.
    function test_rowCallsMatchedNumber() {
        padKey("6");
        padKey("2");
        compare(listedUids(), ["c-ann"]);
        var item = row("c-ann");
        verify(item !== null);
        compare(findNamed(item, "nameText").text, "Anne Martin");
        compare(findNamed(item, "matchText").text, "0623456789");
        mouseClick(findNamed(item, "textItem"));
        compare(window.callDialog.calleeNumber, "0623456789");
        compare(window.callDialog.contactUid, "c-ann");
        mouseClick(findNamed(item, "smsButton"));
        compare(window.smsDialog.calleeNumber, "0623456789");
        field().text = "";
        compare(findNamed(row("c-ann"), "matchText").text, "0145000000");
    }

    // A contact without a number is neither called nor texted.
    function test_rowWithoutNumber() {
        var item = row("c-zoe");
        verify(item !== null);
        compare(findNamed(item, "matchText").text, "");
        mouseClick(findNamed(item, "textItem"));
        mouseClick(findNamed(item, "smsButton"));
        compare(window.callDialog.openings, 0);
        compare(window.smsDialog.openings, 0);
    }

    function test_rowNamesArePlainText() {
        addContact("c-evil", "<b>Eve</b> Evil", ["0611111111"]);
        var item = row("c-evil");
        compare(findNamed(item, "nameText").text, "<b>Eve</b> Evil");
        compare(findNamed(item, "nameText").textFormat, Text.PlainText);
    }

    function test_avatarOpensContact() {
        mouseClick(findNamed(row("c-eric"), "avatarItem"));
        compare(window.stackView.currentItem.name, "Contact");
        compare(window.stackView.currentItem.contact.uid, "c-eric");
    }

    function test_floatingCallButton() {
        window.stackView.pop();
        window.floatingActionButton.visible = false;
        window.stackView.push("qrc:/pages/DialerPage.qml");
        page = window.stackView.currentItem;
        page.onCustomAction("stackChanged");
        var button = window.floatingActionButton;
        compare(button.visible, true);
        compare(String(button.imageSource), "qrc:/images/call.png");
        compare(button.buttonColor, "#729641");
        compare(button.x, (window.stackView.width - button.width) / 2);
        verify(field().activeFocus);
    }

    // Shown while nothing is selected, blinking at half the flash period;
    // without blinking it stays on.
    function test_cursor() {
        field().text = "0123";
        var cursor = findNamed(field(), "cursor");
        verify(cursor !== null);
        verify(field().cursorShown);
        compare(field().timer.interval, Math.max(1, Qt.styleHints.cursorFlashTime / 2));
        compare(field().timer.running, Qt.styleHints.cursorFlashTime > 0);
        field().select(1, 3);
        verify(!field().cursorShown);
        field().cursorPosition = 2;
        verify(field().cursorShown);
        compare(field().cursorOpacity, 1);
        field().flashTime = 0;
        compare(field().timer.running, false);
        field().cursorOpacity = 0;
        field().cursorPosition = 1;
        compare(field().cursorOpacity, 1);
        field().flashTime = 40;
        compare(field().timer.interval, 20);
        tryVerify(function () { return field().cursorOpacity === 0; }, 1000);
    }

    // The number keeps the keyboard within its page; a dialog over it keeps
    // what it takes, and the number has it back once the dialog is gone.
    property Component dialog: Component {
        Popup {
            property alias field: dialogField
            modal: true
            focus: true
            TextField {
                id: dialogField
                focus: true
            }
        }
    }
    function test_focusKeptWithinPage() {
        verify(field().activeFocus);
        var popup = createTemporaryObject(dialog, window.contentItem);
        popup.open();
        tryVerify(function () { return popup.field.activeFocus; });
        keyClick("7");
        compare(popup.field.text, "7");
        compare(field().text, "");
        verify(popup.field.activeFocus, "the dialog keeps the keyboard");
        popup.close();
        tryVerify(function () { return !popup.visible; });
        tryVerify(function () { return field().activeFocus; });
        keyClick("7");
        compare(field().text, "7");
    }

    function test_rowNumber_data() {
        return [
            { tag: "second number matched", numbers: ["0145", "0623"], pattern: "[6MNO][2ABC]", number: "0623" },
            { tag: "none matched", numbers: ["0145", "0623"], pattern: "[9WXYZ]", number: "0145" },
            { tag: "no pattern", numbers: ["0145"], pattern: "", number: "0145" },
            { tag: "no numbers", numbers: [], pattern: "[1]", number: "" },
            { tag: "empty first", numbers: [""], pattern: "", number: "" }
        ];
    }
    function test_rowNumber(data) {
        var contact = { "numbers": data.numbers.map(function (n) { return { "number": n }; }) };
        compare(Dialer.rowNumber(contact, data.pattern ? Dialer.searchRegExp(data.pattern) : null), data.number);
    }
}
