import QtQuick 2.15
import QtTest 1.15
import "qrc:/singletons"
import "../shared"

// The contact card in the real window over contacts built by hand: its
// field rows, its tool bar and the room of its recent calls.
HistoryWindowCase {
    id: testCase
    name: "ContactPage"

    property var realManager: null
    property HeldWritesStub heldWrites: HeldWritesStub {}

    function openCard(contact, number) {
        return pushPage("qrc:/pages/ContactPage.qml", { "contact": contact, "number": number || "" });
    }
    function rowsOf(page) {
        var model = part(page, "contactFieldListView").model;
        var rows = [];
        for (var i = 0; i < model.count; i++) {
            var row = model.at(i);
            rows.push([row.icon, row.fieldText, row.valueText, row.clipboardText]);
        }
        return rows;
    }
    function shownButtons() {
        return ["favoriteButton", "unfavoriteButton", "deleteButton", "editButton", "addButton"].filter(function (name) {
            return window.toolbar.rowItems[name].visible;
        });
    }
    function personal(fields) {
        var base = {
            "isPersonal": true,
            "branchUid": "personal",
            "defaultNumber": "",
            "shortDefaultNumber": "",
            "email": "",
            "faxNumber": "",
            "address": "",
            "zipcode": "",
            "city": "",
            "country": "",
            "job": "",
            "company": ""
        };
        for (var key in fields)
            base[key] = fields[key];
        return records.contact("p1", "Camille Garnier", ["33144444444"], base);
    }
    function setUp() {
        Veldo.branches.add({ "uid": "personal", "name": "Mes contacts", "parentBranchUid": null, "isPersonal": true });
    }
    function tearDown() {
        if (realManager !== null)
            Veldo.manager = realManager;
        realManager = null;
        Veldo.branches.clear();
        Veldo.removeFromFavoriteUids("p1");
    }

    function test_fieldRows_data() {
        var work = { "category": "work", "number": "0144444444", "speedNumber": "31" };
        var defaultEntry = { "category": "default", "number": "0144444444" };
        return [
            { tag: "default equal to work, short default",
              fields: { "defaultNumber": "0144444444", "shortDefaultNumber": "301", "numbers": [defaultEntry, work] },
              rows: [["folder_shared", "Dossier", "Mes contacts", "Mes contacts"],
                     ["phone", "Numéro travail", "0144444444 (301)", "0144444444"]] },
            { tag: "default equal to work, no short default",
              fields: { "defaultNumber": "0144444444", "numbers": [defaultEntry, work] },
              rows: [["folder_shared", "Dossier", "Mes contacts", "Mes contacts"],
                     ["phone", "Numéro travail", "0144444444 (31)", "0144444444"]] },
            { tag: "default matching nothing",
              fields: { "defaultNumber": "0155555555", "shortDefaultNumber": "301",
                        "numbers": [{ "category": "default", "number": "0155555555" }, work] },
              rows: [["folder_shared", "Dossier", "Mes contacts", "Mes contacts"],
                     ["phone", "Numéro travail", "0155555555", "0155555555"],
                     ["", "Numéro travail", "0144444444 (31)", "0144444444"]] },
            { tag: "other category and mobile",
              fields: { "numbers": [{ "category": "pager", "number": "0166666666" },
                                    { "category": "mobile", "number": "0677777777" },
                                    { "category": "home", "number": "0188888888" }] },
              rows: [["folder_shared", "Dossier", "Mes contacts", "Mes contacts"],
                     ["phone", "Numéro divers", "0166666666", "0166666666"],
                     ["", "Numéro mobile", "0677777777", "0677777777"],
                     ["", "Numéro domicile", "0188888888", "0188888888"]] },
            { tag: "address-book contact", fields: { "branchUid": "local", "email": "a@b.example" },
              rows: [["email", "Adresse email", "a@b.example", "a@b.example"]] },
            { tag: "postcode only", fields: { "zipcode": "75004" },
              rows: [["folder_shared", "Dossier", "Mes contacts", "Mes contacts"]] },
            { tag: "city only", fields: { "city": "Lyon", "faxNumber": "0199999999" },
              rows: [["folder_shared", "Dossier", "Mes contacts", "Mes contacts"],
                     ["print", "Numéro fax", "0199999999", "0199999999"],
                     ["location_on", "Adresse", " Lyon", " Lyon"]] },
            { tag: "full address", fields: { "address": "8 place des Vosges", "zipcode": "75004", "city": "Paris",
                                             "country": "France", "branchUid": "gone" },
              rows: [["location_on", "Adresse", "8 place des Vosges 75004 Paris France", "8 place des Vosges 75004 Paris France"]] },
            { tag: "list default",
              fields: { "defaultNumber": ["0144444444", "0155555555"],
                        "numbers": [{ "category": "default", "number": "0144444444" },
                                    { "category": "default", "number": "0155555555" },
                                    work, { "category": "home", "number": "0155555555" }] },
              rows: [["folder_shared", "Dossier", "Mes contacts", "Mes contacts"],
                     ["phone", "Numéro travail", "0144444444 (31)", "0144444444"],
                     ["", "Numéro travail", "0155555555", "0155555555"]] }
        ];
    }
    function test_fieldRows(data) {
        var contact = personal(data.fields);
        Veldo.contacts.add(contact);
        var page = openCard(contact);
        compare(rowsOf(page), data.rows);
        compare(part(page, "nameText").text, "Camille Garnier");
        // A number row calls with the contact's uid, its button texts.
        var model = part(page, "contactFieldListView").model;
        for (var i = 0; i < model.count; i++) {
            var value = model.at(i).value;
            if (value.action === "CALL") {
                compare(value.contactUid, "p1");
                compare(value.extraAction, "SEND_SMS");
                compare(value.extraIcon, "textsms");
            }
        }
    }

    function test_toolbar_data() {
        return [
            { tag: "bare number", bare: true, record: false, buttons: ["addButton"] },
            { tag: "bare number, undefined record", bare: true, record: undefined, buttons: ["addButton"] },
            { tag: "company contact", fields: { "isPersonal": false }, buttons: ["favoriteButton"] },
            { tag: "personal contact", fields: {}, buttons: ["favoriteButton", "deleteButton", "editButton"] },
            { tag: "favourite", fields: {}, favorite: true, buttons: ["unfavoriteButton", "deleteButton", "editButton"] },
            { tag: "gone from the directory", fields: {}, gone: true, buttons: ["favoriteButton"] }
        ];
    }
    function test_toolbar(data) {
        var contact = data.bare ? data.record : personal(data.fields);
        if (contact && !data.gone)
            Veldo.contacts.add(contact);
        if (data.favorite)
            Veldo.addToFavoriteUids("p1");
        var page = openCard(contact, "33611111111");
        if (data.bare)
            compare(page.contact, data.record);
        compare(shownButtons(), data.buttons);
        compare(window.titleLabel.text, "Fiche du contact");
        if (data.bare) {
            compare(part(page, "nameText").text, "33611111111");
            compare(part(page, "jobText").text, "");
            verify(!part(page, "contactFieldPane").visible);
            compare(String(part(page, "avatarItem").image.source), "qrc:/images/person.png");
        }
        if (data.gone)
            compare(part(page, "nameText").text, "Camille Garnier");
    }

    // The header's texts are shown as they are (never as markup) and copied
    // on a right click or a press-and-hold; a left click copies nothing.
    function test_headerCopy_data() {
        return [
            { tag: "name, right click", label: "nameText", copied: "<b>Camille</b> Garnier" },
            { tag: "job, press and hold", label: "jobText", hold: true, copied: "Décoratrice" },
            { tag: "company, right click", label: "companyText", copied: "Atelier Garnier" },
            { tag: "name, left click", label: "nameText", left: true, copied: "before" }
        ];
    }
    function test_headerCopy(data) {
        var contact = personal({ "fullName": "<b>Camille</b> Garnier", "job": "Décoratrice", "company": "Atelier Garnier" });
        Veldo.contacts.add(contact);
        var page = openCard(contact);
        var name = part(page, "nameText");
        compare(name.text, "<b>Camille</b> Garnier");
        compare(name.textFormat, Text.PlainText);
        window.copyToClipboard("before");
        window.minorErrorToolTip.close();
        window.minorErrorToolTip.text = "";
        tryVerify(function () { return !window.minorErrorToolTip.visible; });
        var label = part(page, data.label);
        if (data.hold) {
            mousePress(label, 10, label.height / 2);
            wait(Qt.styleHints.mousePressAndHoldInterval + 300);
            mouseRelease(label, 10, label.height / 2);
        } else {
            mouseClick(label, 10, label.height / 2, data.left ? Qt.LeftButton : Qt.RightButton);
        }
        if (!data.left)
            tryCompare(window.minorErrorToolTip, "text", "Texte copié dans le presse-papier");
        else
            wait(100);
        compare(nativeTools.getClipboardData(), data.copied);
    }

    // The favourite button changes at each press, each with its message.
    function test_favoriteToggles() {
        var contact = personal({});
        Veldo.contacts.add(contact);
        openCard(contact);
        mouseClick(window.toolbar.rowItems.favoriteButton);
        compare(window.minorErrorToolTip.text, "Contact ajouté aux favoris");
        verify(Veldo.isInFavoriteUids("p1"));
        compare(shownButtons(), ["unfavoriteButton", "deleteButton", "editButton"]);
        mouseClick(window.toolbar.rowItems.unfavoriteButton);
        compare(window.minorErrorToolTip.text, "Contact retiré des favoris");
        verify(!Veldo.isInFavoriteUids("p1"));
        compare(shownButtons(), ["favoriteButton", "deleteButton", "editButton"]);
    }

    // Room for at most eight rows of 48; the calls of the contact's numbers only.
    function test_recentCallsHeight_data() {
        return [{ tag: "none", calls: 0, rows: 0 }, { tag: "three", calls: 3, rows: 3 },
                { tag: "twelve", calls: 12, rows: 8 }];
    }
    function test_recentCallsHeight(data) {
        Veldo.services.add(records.line("33100000001"));
        var list = [records.record({ "startTime": 1, "callerRaw": "33699999999", "callerPresentationRaw": "33699999999" })];
        for (var i = 0; i < data.calls; i++)
            list.push(records.record({ "startTime": 1000 + i, "callerRaw": "33144444444", "callerPresentationRaw": "" }));
        records.holdHistory(list);
        var contact = personal({});
        Veldo.contacts.add(contact);
        var page = openCard(contact);
        var recent = part(page, "recentCallDetailListView");
        compare(recent.count, data.calls);
        var spacing = Veldo.theme.genericMargin;
        compare(recent.height, data.rows * 48 + spacing * Math.max(0, data.rows - 1));
        verify(part(page, "recentCallDetailPane").visible);
    }

    // A deletion answered late still deletes, but closes the card only while
    // it is on top: never the page the user has gone to meanwhile.
    function test_deletionSettlingLate_data() {
        return [{ tag: "on top", covered: false }, { tag: "under another page", covered: true }];
    }
    function test_deletionSettlingLate(data) {
        pushPage("qrc:/pages/AboutPage.qml");
        var contact = personal({});
        Veldo.contacts.add(contact);
        var page = openCard(contact);
        realManager = Veldo.manager;
        heldWrites.reset(realManager);
        Veldo.manager = heldWrites;
        mouseClick(window.toolbar.rowItems.deleteButton);
        var deleteDialog = part(page, "deleteDialog");
        tryVerify(function () { return deleteDialog.opened; });
        deleteDialog.accept();
        tryCompare(heldWrites.calls, "length", 1);
        compare(heldWrites.calls[0], { "name": "delete", "args": ["p1"] });
        var cover = data.covered ? pushPage("qrc:/pages/SettingsPage.qml") : null;
        var depth = window.stackView.depth;
        heldWrites.settle({});
        tryVerify(function () { return Veldo.contacts.get("p1") === undefined; }, 3000, "deleted here too");
        if (data.covered) {
            wait(200);
            compare(window.currentItem, cover);
            compare(window.stackView.depth, depth);
        } else {
            tryVerify(function () { return window.currentItem.name === "About" && !window.stackView.busy; }, 3000, "left");
        }
    }
}
