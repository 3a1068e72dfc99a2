import QtQuick 2.15
import QtTest 1.15
import "qrc:/singletons"
import "qrc:/js/contact_form.js" as ContactForm
import "../shared"

// The contact form: the body a save sends (a table over the form's script),
// and in the real window Save, Enter, the folder chooser and typed text
// across scrolling.
HistoryWindowCase {
    id: testCase
    name: "ContactEdit"

    property var realManager: null
    property HeldWritesStub heldWrites: HeldWritesStub {}

    function wireKey(fieldName) {
        return Veldo.manager.camelCaseToSnakeCase(fieldName);
    }
    function entriesFor(record, unknownNumber, createMode) {
        var hints = {};
        ContactForm.FIELDS.forEach(function (field) { hints[field.fieldName] = field.fieldName; });
        return ContactForm.buildEntries(record, unknownNumber, createMode, hints);
    }
    function setUp() {
        Veldo.branches.add({ "uid": "root", "name": "Société", "parentBranchUid": null, "isPersonal": false });
        Veldo.branches.add({ "uid": "personal", "name": "Mes contacts", "parentBranchUid": null, "isPersonal": true });
        Veldo.branches.add({ "uid": "family", "name": "Famille", "parentBranchUid": "personal", "isPersonal": true });
    }
    function tearDown() {
        if (realManager !== null)
            Veldo.manager = realManager;
        realManager = null;
        Veldo.branches.clear();
    }

    function test_body_data() {
        var record = { "name": "Garnier", "firstName": "Camille", "workNumber": "0144444444", "city": "Paris",
                       "homeNumber": ["0255555555", "0366666666"], "email": "c@g.example" };
        return [
            { tag: "create with a number", create: true, unknownNumber: "0611111111",
              typed: { "name": "Garnier", "firstName": "Camille", "workNumber": "0611111111" },
              body: { "name": "Garnier", "first_name": "Camille", "work_number": "0611111111" } },
            { tag: "city only", record: record, typed: { "name": "Garnier", "firstName": "Camille", "city": "Lyon" },
              body: { "city": "Lyon" } },
            { tag: "a value restored", record: record, typed: { "name": "Garnier", "firstName": "Camille", "city": "Paris" },
              body: {} },
            { tag: "a field cleared", record: record, typed: { "name": "Garnier", "firstName": "Camille", "email": "" },
              body: { "email": "" } },
            { tag: "typed then cleared in create mode", create: true,
              typed: { "name": "Garnier", "firstName": "Camille", "job": "" },
              body: { "name": "Garnier", "first_name": "Camille" } },
            { tag: "nothing changed", record: record,
              typed: { "name": "Garnier", "firstName": "Camille", "homeNumber": "0255555555, 0366666666" },
              body: {} },
            { tag: "a list changed", record: record,
              typed: { "name": "Garnier", "firstName": "Camille", "homeNumber": "0255555555 , ,0377777777" },
              body: { "home_number": ["0255555555", "0377777777"] } }
        ];
    }
    function test_body(data) {
        var entries = entriesFor(data.record, data.unknownNumber || "", data.create === true);
        compare(ContactForm.bodyOf(entries, data.typed, data.create === true, wireKey), data.body);
    }

    function editPage(fields) {
        var contact = records.contact("p1", "Camille Garnier", ["33144444444"], fields || {});
        contact.firstName = "Camille";
        contact.name = "Garnier";
        Veldo.contacts.add(contact);
        return pushPage("qrc:/pages/ContactEditPage.qml", { "contactUid": "p1" });
    }
    function fieldOf(page, fieldName) {
        return part(part(page, "formField_" + fieldName), "textField");
    }

    // Opened on a contact: its title, no folder, Save at once; a new form
    // waits for both names.
    function test_saveNeedsBothNames() {
        var page = editPage({ "city": "Paris", "homeNumber": ["0255555555", "0366666666"] });
        compare(window.titleLabel.text, "Éditer un contact");
        verify(!part(page, "branchLayout").visible);
        verify(part(page, "saveButton").enabled);
        compare(fieldOf(page, "homeNumber").text, "0255555555, 0366666666");
        window.stackView.pop();

        page = pushPage("qrc:/pages/ContactEditPage.qml", { "unknownNumber": "0611111111" });
        compare(window.titleLabel.text, "Créer contact");
        compare(fieldOf(page, "workNumber").text, "0611111111");
        var save = part(page, "saveButton");
        verify(!save.enabled);
        fieldOf(page, "name").text = "Garnier";
        verify(!save.enabled);
        fieldOf(page, "firstName").text = "Camille";
        verify(save.enabled);
        fieldOf(page, "firstName").text = "";
        verify(!save.enabled);
        // A direct call says what is missing and sends nothing.
        page.saveContact();
        tryVerify(function () { return window.errorDialog.opened; });
        compare(window.errorDialog.text, "Les champs Nom et Prénom sont obligatoires");
        window.errorDialog.close();
    }

    // The 13 fields in order, with their hints, and Save, as the French
    // catalogue shows them: the form's "Fax" stays "Fax" though the card
    // names it otherwise, and its button is not another page's "Enregistrer".
    function test_formTexts() {
        var page = pushPage("qrc:/pages/ContactEditPage.qml");
        var hints = ContactForm.FIELDS.map(function (field) {
            // Rows out of sight are made a moment later.
            tryVerify(function () { return findChild(page, "formField_" + field.fieldName) !== null; }, 3000);
            return fieldOf(page, field.fieldName).placeholderText;
        });
        compare(hints, ["Nom", "Prénom", "Numéro travail", "Numéro mobile", "Numéro domicile", "Adresse email",
                        "Société", "Poste", "Fax", "Adresse", "Code postal", "Ville", "Pays"]);
        compare(part(page, "saveButton").text, "Sauvegarder");
    }

    // A value longer than its field shows its beginning.
    function test_longValueShowsItsStart() {
        var page = editPage({ "email": "camille.garnier.decoratrice@atelier-garnier-et-associes.example" });
        var email = fieldOf(page, "email");
        verify(email.contentWidth > email.width);
        compare(email.positionAt(email.leftPadding + 1, email.height / 2), 0);
    }

    // Enter moves to the next field, and does nothing on the last one.
    function test_enterMovesOn() {
        var page = pushPage("qrc:/pages/ContactEditPage.qml");
        var name = fieldOf(page, "name");
        name.forceActiveFocus();
        keyClick(Qt.Key_Return);
        verify(fieldOf(page, "firstName").activeFocus);
        keyClick(Qt.Key_Return);
        verify(fieldOf(page, "workNumber").activeFocus);
        compare(fieldOf(page, "workNumber").EnterKey.type, Qt.EnterKeyNext);
        var country = fieldOf(page, "country");
        compare(country.EnterKey.type, Qt.EnterKeyDone);
        country.forceActiveFocus();
        keyClick(Qt.Key_Return);
        verify(country.activeFocus);
        verify(!window.busyDialog.opened);
    }

    function test_folderChooser_data() {
        return [
            { tag: "none given", branchUid: "", index: 0, uid: "personal" },
            { tag: "a personal folder", branchUid: "family", index: 1, uid: "family" },
            { tag: "no personal folder", branchUid: "root", index: 0, uid: "personal" }
        ];
    }
    function test_folderChooser(data) {
        var page = pushPage("qrc:/pages/ContactEditPage.qml", { "branchUid": data.branchUid });
        var combo = part(page, "branchComboBox");
        verify(part(page, "branchLayout").visible);
        compare(combo.count, 2);
        compare(combo.currentIndex, data.index);
        compare(page.branchUid, data.uid);
    }

    // Create mode without any personal folder says so on Save.
    function test_noPersonalFolder() {
        Veldo.branches.clear();
        var page = pushPage("qrc:/pages/ContactEditPage.qml");
        fieldOf(page, "name").text = "Garnier";
        fieldOf(page, "firstName").text = "Camille";
        mouseClick(part(page, "saveButton"));
        tryVerify(function () { return window.errorDialog.opened; });
        compare(window.errorDialog.text, "Aucun dossier personnel pour enregistrer le contact");
        window.errorDialog.close();
        compare(window.currentItem, page);
    }

    // A uid the directory does not hold: said, and the form leaves.
    function test_unknownContact() {
        pushPage("qrc:/pages/AboutPage.qml");
        window.stackView.push("qrc:/pages/ContactEditPage.qml", { "contactUid": "nobody" });
        tryVerify(function () { return window.errorDialog.opened; }, 3000, "error dialog");
        compare(window.errorDialog.text, "Contact introuvable");
        tryVerify(function () { return window.currentItem.name === "About" && !window.stackView.busy; }, 3000, "left");
        window.errorDialog.close();
    }

    // Text typed in the first field survives scrolling to the last and back.
    function test_textKeptAcrossScrolling() {
        window.height = 300;
        var page = pushPage("qrc:/pages/ContactEditPage.qml");
        fieldOf(page, "name").text = "Garnier";
        var list = part(page, "contactListView");
        list.positionViewAtEnd();
        tryVerify(function () { return findChild(page, "formField_country") !== null; }, 3000, "last row");
        fieldOf(page, "country").text = "France";
        list.positionViewAtBeginning();
        waitForRendering(window.contentItem);
        compare(fieldOf(page, "name").text, "Garnier");
        compare(fieldOf(page, "country").text, "France");
        compare(page.newData.name, "Garnier");
    }

    // A save answered late still reaches the directory, but closes the form
    // only while it is on top: never the page the user has gone to meanwhile.
    function test_saveSettlingLate_data() {
        return [{ tag: "on top", covered: false }, { tag: "under another page", covered: true }];
    }
    function test_saveSettlingLate(data) {
        pushPage("qrc:/pages/AboutPage.qml");
        var page = editPage({ "city": "Paris" });
        realManager = Veldo.manager;
        heldWrites.reset(realManager);
        Veldo.manager = heldWrites;
        fieldOf(page, "city").text = "Lyon";
        mouseClick(part(page, "saveButton"));
        tryCompare(heldWrites.calls, "length", 1);
        compare(heldWrites.calls[0], { "name": "update", "args": ["p1", { "city": "Lyon" }] });
        var cover = data.covered ? pushPage("qrc:/pages/SettingsPage.qml") : null;
        var depth = window.stackView.depth;
        heldWrites.settle({});
        tryCompare(heldWrites.calls, "length", 2);
        compare(heldWrites.calls[1], { "name": "get", "args": ["p1"] });
        heldWrites.settle({ "uid": "p1", "first_name": "Camille", "name": "Garnier", "city": "Lyon" });
        tryVerify(function () { return Veldo.contacts.get("p1").city === "Lyon"; }, 3000, "saved here too");
        if (data.covered) {
            wait(200);
            compare(window.currentItem, cover);
            compare(window.stackView.depth, depth);
        } else {
            tryVerify(function () { return window.currentItem.name === "About" && !window.stackView.busy; }, 3000, "left");
        }
    }
}
