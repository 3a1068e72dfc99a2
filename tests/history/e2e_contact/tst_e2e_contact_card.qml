import QtQuick 2.15
import QtQuick.Controls 2.15
import QtTest 1.15
import "qrc:/singletons"
import "../shared"

// The contact card and the contact form of the real window against the fake
// operator, opened as the app opens them: a personal contact's rows, its
// favourite, an edit refused then saved, a deletion refused then done; a
// bare number made a contact; a company contact; a number row's actions.
SignedInCase {
    id: testCase
    name: "ContactCardEndToEnd"

    function findContact(accepts) {
        for (var i = 0; i < Veldo.contacts.count; i++) {
            if (accepts(Veldo.contacts.at(i)))
                return Veldo.contacts.at(i);
        }
        fail("no such contact in the demo directory");
    }
    // The card of a contact, as a directory row opens it.
    function openCard(contact, number) {
        Veldo.sendAction("SEE_CONTACT", { "action": "SEE_CONTACT", "contactUid": contact ? contact.uid : false,
                                          "number": number || "", "replaceStackView": false, "type": "CONTACT" });
        return waitForPage("Contact");
    }
    function rowTexts(page) {
        var model = part(page, "contactFieldListView").model;
        var rows = [];
        for (var i = 0; i < model.count; i++)
            rows.push(model.at(i).fieldText);
        return rows;
    }
    function shownButtons() {
        return ["favoriteButton", "unfavoriteButton", "deleteButton", "editButton", "addButton"].filter(function (name) {
            return window.toolbar.rowItems[name].visible;
        });
    }
    // Key events of a test go to the test's own window, not the program's:
    // the text is set as typing would leave it.
    function typeInto(field, text) {
        field.forceActiveFocus();
        field.text = text;
    }
    function closeError(expected) {
        tryVerify(function () { return window.errorDialog.opened; }, 15000, "error dialog");
        compare(window.errorDialog.text, expected);
        window.errorDialog.close();
        tryVerify(function () { return !window.errorDialog.visible; });
    }

    function test_personalContact() {
        tryVerify(function () { return Veldo.contacts.count > 0; }, 15000, "directory");
        var contact = findContact(function (c) { return c.isPersonal && c.email !== "" && c.faxNumber !== ""; });
        var page = openCard(contact);
        compare(rowTexts(page), ["Dossier", "Numéro travail", "Numéro domicile", "Numéro domicile", "Numéro mobile",
                                 "Adresse email", "Numéro fax", "Adresse"]);
        var model = part(page, "contactFieldListView").model;
        // The list read may leave the short default number out; the single read has it.
        compare(model.at(1).valueText, contact.workNumber + " ("
                + (contact.shortDefaultNumber !== "" ? contact.shortDefaultNumber : contact.workSpeedNumber) + ")");
        compare(shownButtons(), ["favoriteButton", "deleteButton", "editButton"]);
        tryVerify(function () { return part(page, "recentCallDetailListView").count > 0; }, 15000, "recent calls");
        screenshot("contact-page.png");

        mouseClick(window.toolbar.rowItems.favoriteButton);
        compare(window.minorErrorToolTip.text, "Contact ajouté aux favoris");
        mouseClick(window.toolbar.rowItems.unfavoriteButton);
        compare(window.minorErrorToolTip.text, "Contact retiré des favoris");

        // Edit: the city only; refused first (input kept), then saved.
        mouseClick(window.toolbar.rowItems.editButton);
        var form = waitForPage("Contact Edit");
        compare(window.titleLabel.text, "Éditer un contact");
        var city = part(part(form, "formField_city"), "textField");
        typeInto(city, "Lyon");
        compare(city.text, "Lyon");
        screenshot("contact-edit-page.png");
        script({ "method": "POST", "path": "/directory_contacts/" + contact.uid, "status": 500, "reason": "Panne" });
        mouseClick(part(form, "saveButton"));
        closeError("La sauvegarde de contact a échouée");
        compare(window.currentItem, form);
        compare(city.text, "Lyon");
        clearRequests();
        mouseClick(part(form, "saveButton"));
        page = waitForPage("Contact");
        var requests = apiRequests().filter(function (entry) { return entry.request.indexOf("/directory_contacts/") !== -1; });
        compare(requests.map(function (entry) { return entry.request; }),
                ["POST /directory_contacts/" + contact.uid, "GET /directory_contacts/" + contact.uid]);
        compare(requests[0].body, { "city": "Lyon" });
        var rows = rowTexts(page);
        model = part(page, "contactFieldListView").model;
        verify(model.at(rows.indexOf("Adresse")).valueText.indexOf("Lyon") !== -1, model.at(rows.indexOf("Adresse")).valueText);
        compare(model.at(1).valueText, contact.workNumber + " (301)");

        // Delete: refused (the page stays), then done.
        script({ "method": "DELETE", "path": "/directory_contacts/" + contact.uid, "status": 500, "reason": "Panne" });
        mouseClick(window.toolbar.rowItems.deleteButton);
        var deleteDialog = part(page, "deleteDialog");
        tryVerify(function () { return deleteDialog.opened; });
        compare(deleteDialog.title, "Supprimer le contact");
        deleteDialog.accept();
        closeError("Erreur de suppression du contact");
        compare(window.currentItem, page);
        verify(Veldo.contacts.get(contact.uid) !== undefined);
        clearRequests();
        mouseClick(window.toolbar.rowItems.deleteButton);
        tryVerify(function () { return deleteDialog.opened; });
        deleteDialog.accept();
        tryVerify(function () { return window.currentItem !== page && !window.stackView.busy; }, 15000, "popped");
        compare(requestLines().filter(function (line) { return line.indexOf("DELETE") === 0; }),
                ["DELETE /directory_contacts/" + contact.uid]);
        compare(Veldo.contacts.get(contact.uid), undefined);
    }

    function test_bareNumberAndCompanyContact() {
        tryVerify(function () { return Veldo.contacts.count > 0; }, 15000, "directory");
        var page = openCard(false, "0612345678");
        compare(shownButtons(), ["addButton"]);
        compare(part(page, "nameText").text, "0612345678");
        screenshot("contact-page-number.png");
        mouseClick(window.toolbar.rowItems.addButton);
        var form = waitForPage("Contact Edit");
        compare(window.stackView.depth, 2, "the card was replaced");
        compare(window.titleLabel.text, "Créer contact");
        var combo = part(form, "branchComboBox");
        var folder = combo.model[0].branchUid;
        compare(combo.currentIndex, 0);
        compare(Veldo.branches.get(folder).isPersonal, true);
        compare(part(part(form, "formField_workNumber"), "textField").text, "0612345678");
        typeInto(part(part(form, "formField_name"), "textField"), "Perrin");
        typeInto(part(part(form, "formField_firstName"), "textField"), "Lucie");
        verify(part(form, "saveButton").enabled, JSON.stringify(form.newData));
        clearRequests();
        mouseClick(part(form, "saveButton"));
        tryVerify(function () { return window.currentItem !== form && !window.stackView.busy; }, 15000, "saved");
        var requests = apiRequests().filter(function (entry) { return entry.request.indexOf("/directory_") !== -1; });
        compare(requests[0].request, "POST /directory_branches/" + folder + "/contacts");
        compare(requests[0].body, { "name": "Perrin", "first_name": "Lucie", "work_number": "0612345678" });
        verify(requests[1].request.indexOf("GET /directory_contacts/") === 0, requests[1].request);

        // A company contact: only the star. Its number row calls, its
        // button texts, a right click copies the bare number.
        var company = findContact(function (c) { return !c.isPersonal && c.workNumber !== "" && c.defaultNumber === c.workNumber; });
        page = openCard(company);
        compare(shownButtons(), ["favoriteButton"]);
        var list = part(page, "contactFieldListView");
        var row = list.itemAtIndex(rowTexts(page).indexOf("Numéro travail"));
        mouseClick(row, 60, row.height / 2);
        tryVerify(function () { return window.callDialog.opened; }, 3000, "call dialog");
        compare(window.callDialog.calleeNumber, company.workNumber);
        window.callDialog.close();
        tryVerify(function () { return !window.callDialog.visible; });
        mouseClick(part(row, "optionalButton"));
        tryVerify(function () { return window.smsDialog.opened; }, 3000, "SMS dialog");
        compare(window.smsDialog.title, "SMS à " + company.workNumber);
        window.smsDialog.close();
        tryVerify(function () { return !window.smsDialog.visible; });
        mouseClick(row, 60, row.height / 2, Qt.RightButton);
        tryCompare(window.minorErrorToolTip, "text", "Texte copié dans le presse-papier");
        compare(nativeTools.getClipboardData(), company.workNumber);
    }
}
