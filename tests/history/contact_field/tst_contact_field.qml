import QtQuick 2.15
import QtTest 1.15
import "qrc:/singletons"
import "../shared"

// The rows of the contact card in the real window: a left click sends the
// row's action, the button its second action, a right click and a
// press-and-hold copy the row's text without sending anything.
HistoryWindowCase {
    id: testCase
    name: "ContactField"

    function openCard() {
        var contact = records.contact("p1", "Camille Garnier", ["33144444444"], {
                                          "isPersonal": true,
                                          "branchUid": "none",
                                          "defaultNumber": "0144444444",
                                          "shortDefaultNumber": "301",
                                          "numbers": [{ "category": "default", "number": "0144444444" },
                                                      { "category": "work", "number": "0144444444", "speedNumber": "31" }],
                                          "faxNumber": "0199999999",
                                          "email": "camille@garnier.example",
                                          "city": "Lyon"
                                      });
        Veldo.contacts.add(contact);
        return pushPage("qrc:/pages/ContactPage.qml", { "contact": contact });
    }
    function rowOf(page, fieldText) {
        var list = part(page, "contactFieldListView");
        for (var i = 0; i < list.count; i++) {
            var row = list.itemAtIndex(i);
            if (part(row, "fieldTextLabel").text === fieldText)
                return row;
        }
        fail("no row " + fieldText);
    }
    function waitClosed(dialog) {
        dialog.close();
        tryVerify(function () { return !dialog.visible; });
    }

    function test_rowClicks() {
        var page = openCard();
        var numberRow = rowOf(page, "Numéro travail");
        compare(part(numberRow, "fieldValueLabel").text, "0144444444 (301)");

        // Left click: the call dialog for the number, with the contact.
        mouseClick(numberRow, 60, numberRow.height / 2);
        tryVerify(function () { return window.callDialog.opened; }, 3000, "call dialog");
        compare(window.callDialog.calleeNumber, "0144444444");
        compare(window.callDialog.contactUid, "p1");
        waitClosed(window.callDialog);

        // The button: a text to the number.
        var button = part(numberRow, "optionalButton");
        verify(button.enabled);
        mouseClick(button);
        tryVerify(function () { return window.smsDialog.opened; }, 3000, "SMS dialog");
        compare(window.smsDialog.title, "SMS à 0144444444");
        waitClosed(window.smsDialog);
    }

    function test_copy_data() {
        return [{ tag: "right click", hold: false }, { tag: "press and hold", hold: true }];
    }
    function test_copy(data) {
        var page = openCard();
        var numberRow = rowOf(page, "Numéro travail");
        if (data.hold) {
            mousePress(numberRow, 60, numberRow.height / 2);
            wait(Qt.styleHints.mousePressAndHoldInterval + 300);
            mouseRelease(numberRow, 60, numberRow.height / 2);
        } else {
            mouseClick(numberRow, 60, numberRow.height / 2, Qt.RightButton);
        }
        tryCompare(window.minorErrorToolTip, "text", "Texte copié dans le presse-papier");
        compare(nativeTools.getClipboardData(), "0144444444");
        wait(100);
        verify(!window.callDialog.opened, "no action sent");
    }

    // A row without a second action: its button place is empty and disabled,
    // and a click there is a click on the row (the fax row does nothing).
    function test_rowWithoutButton() {
        var page = openCard();
        var faxRow = rowOf(page, "Numéro fax");
        var button = part(faxRow, "optionalButton");
        verify(!button.enabled);
        compare(String(button.source), "");
        verify(button.width > 0);
        var numberRow = rowOf(page, "Numéro travail");
        var emptyButton = part(numberRow, "fieldImage");
        verify(emptyButton.width > 0);
        mouseClick(button);
        wait(100);
        verify(!window.callDialog.opened);
        verify(!window.smsDialog.opened);
    }

    // The e-mail and address rows go through the dispatcher to the desktop's
    // handlers: a mail to the address, a map search of the full address.
    function test_mailAndMap() {
        var page = openCard();
        platformActions.clear();
        var mailRow = rowOf(page, "Adresse email");
        mouseClick(mailRow, 60, mailRow.height / 2);
        tryCompare(platformActions.openedUrls, "length", 1);
        compare(platformActions.openedUrls[0], "mailto:camille@garnier.example");
        var mapRow = rowOf(page, "Adresse");
        compare(part(mapRow, "fieldValueLabel").text, " Lyon");
        mouseClick(mapRow, 60, mapRow.height / 2);
        tryCompare(platformActions.openedUrls, "length", 2);
        compare(decodeURIComponent(platformActions.openedUrls[1]), "https://www.google.com/maps?q= Lyon");
    }
}
