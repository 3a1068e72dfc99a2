import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Controls.Material 2.15
import QtQuick.Layouts 1.15
import "../components"
import "../styled_components"
import "../singletons"
import "../js/contact_form.js" as ContactForm

// Creating a contact in a personal folder, or editing one: 13 text fields
// and Save. Only what was typed or changed is sent; the saved contact is
// read back into the directory and the page closes.
Page {
    id: page

    property string name: "Contact Edit"
    property string toolbarTitle: (contactUid === "" ? qsTr("Créer contact") : qsTr("Éditer un contact"))
                                  + languageManager.emptyString
    property string toolbarBackgroundColor: Veldo.theme.contactToolbarBackgroundColor
    property int toolbarMode: Veldo.toolbarMode.BACK
    property string contactUid: ""
    property string branchUid: ""
    property string unknownNumber: ""
    // Handed over by some openers; the form reads the three above.
    property var contact: false
    property string number: ""
    // The texts typed so far, by field name.
    property var newData: ({})
    // The entries the form opened with: the reference for "changed".
    property var fieldEntries: []

    function onCustomAction(actionName, params) {
    }
    function isSaveAvailable() {
        return ContactForm.isSaveAvailable(newData);
    }
    function textTyped(fieldName, text) {
        newData[fieldName] = text;
        saveButton.enabled = isSaveAvailable();
    }
    // Leaves only while on top: a late answer never closes another page.
    function leave() {
        var stackView = Veldo.mainWindow.stackView;
        if (stackView.currentItem === page)
            stackView.pop();
    }
    function buildForm() {
        var button = parent ? parent.floatingActionButton : undefined;
        if (button)
            button.visible = false;
        var createMode = contactUid === "";
        var record = createMode ? undefined : Veldo.contacts.get(contactUid);
        fieldEntries = ContactForm.buildEntries(record, unknownNumber, createMode, {
                                                    "name": qsTr("Nom"),
                                                    "firstName": qsTr("Prénom"),
                                                    "workNumber": qsTr("Numéro travail"),
                                                    "mobileNumber": qsTr("Numéro mobile"),
                                                    "homeNumber": qsTr("Numéro domicile"),
                                                    "email": qsTr("Adresse email"),
                                                    "company": qsTr("Société"),
                                                    "job": qsTr("Poste"),
                                                    "faxNumber": qsTr("Fax"),
                                                    "address": qsTr("Adresse"),
                                                    "zipcode": qsTr("Code postal"),
                                                    "city": qsTr("Ville"),
                                                    "country": qsTr("Pays")
                                                });
        if (createMode) {
            branchLayout.visible = true;
            var folders = ContactForm.personalFolders(Veldo.branches, Veldo.getBranchName, branchUid);
            var known = folders.entries.some(function (entry) {
                return entry.branchUid === branchUid;
            });
            // A folder that is no personal one gives way to the one shown.
            if (!known)
                branchUid = folders.entries.length > 0 ? folders.entries[folders.index].branchUid : "";
            branchComboBox.model = folders.entries;
            branchComboBox.currentIndex = folders.index;
        }
        contactListView.model = fieldEntries;
        if (!createMode && (record === undefined || record === null)) {
            Veldo.mainWindow.showError({
                                           "text": qsTr("Contact introuvable")
                                       });
            Qt.callLater(leave);
        }
    }
    function saveContact() {
        var mainWindow = Veldo.mainWindow;
        if (!isSaveAvailable()) {
            mainWindow.showError({
                                     "text": qsTr("Les champs Nom et Prénom sont obligatoires")
                                 });
            return;
        }
        var createMode = contactUid === "";
        if (createMode && branchUid === "") {
            mainWindow.showError({
                                     "text": qsTr("Aucun dossier personnel pour enregistrer le contact")
                                 });
            return;
        }
        var manager = Veldo.manager;
        var body = ContactForm.bodyOf(fieldEntries, newData, createMode, function (fieldName) {
            return manager.camelCaseToSnakeCase(fieldName);
        });
        var failedText = qsTr("La sauvegarde de contact a échouée");
        var texts = createMode ? {
                                     "fetch": "Failed to get added contact ",
                                     "write": "Failed to add contact ",
                                     "exception": "Contact add failed"
                                 } : {
                                     "fetch": "Failed to get updated contact ",
                                     "write": "Failed to update contact ",
                                     "exception": "Contact update failed"
                                 };
        var write;
        if (createMode) {
            console.log("Adding contact to branch " + branchUid + " " + JSON.stringify(body));
            mainWindow.showBusyDialog();
            write = manager.createDirectoryContactPromise(branchUid, body).then(function (res) {
                return res.uid;
            });
        } else {
            var uid = contactUid;
            console.log("Saving contact " + uid + " " + JSON.stringify(body));
            mainWindow.showBusyDialog();
            write = manager.updateDirectoryContactPromise(uid, body).then(function () {
                return uid;
            });
        }
        write.then(function (savedUid) {
            return manager.getDirectoryContactPromise(savedUid).then(function (res) {
                Veldo.updateContact(res);
            }, function (err) {
                console.error(texts.fetch + err);
            }).then(function () {
                mainWindow.hideBusyDialog();
                leave();
            });
        }, function (err) {
            console.error(texts.write + err);
            mainWindow.hideBusyDialog();
            mainWindow.trackException(texts.exception, false);
            mainWindow.showError({
                                     "text": failedText
                                 });
        });
    }

    objectName: "page"
    padding: Veldo.theme.genericMargin
    rightPadding: 0
    Material.background: "white"

    Component.onCompleted: buildForm()

    ColumnLayout {
        id: formLayout
        objectName: "formLayout"
        anchors.fill: parent

        RowLayout {
            id: branchLayout
            objectName: "branchLayout"
            visible: false
            spacing: Veldo.theme.genericMargin
            Layout.fillWidth: true
            Layout.rightMargin: Veldo.theme.genericMargin

            ColoredImage {
                id: branchIcon
                objectName: "branchIcon"
                source: "qrc:/images/folder_shared.png"
                fillMode: Image.Pad
                color: Veldo.theme.drawerIconColor
                Layout.preferredWidth: Veldo.theme.genericIconSize
                Layout.preferredHeight: Veldo.theme.genericIconSize
            }
            StyledComboBox {
                id: branchComboBox
                objectName: "branchComboBox"
                textRole: "branchName"
                Layout.fillWidth: true

                onActivated: page.branchUid = model[currentIndex].branchUid
            }
        }
        StyledListView {
            id: contactListView

            function goToTextField(index) {
                currentIndex = index;
                var row = itemAtIndex(index);
                if (row)
                    row.textField.forceActiveFocus();
            }

            objectName: "contactListView"
            clip: true
            // Every row stays made, so typed text never depends on scrolling.
            cacheBuffer: 100000
            Layout.fillWidth: true
            Layout.fillHeight: true

            delegate: ContactFormField {
                width: contactListView.width
                rightMargin: contactListView.scrollBarWidth + Veldo.theme.genericMargin
                entry: modelData
                typedText: page.newData[modelData.fieldName]
                last: index === contactListView.count - 1

                onTextTyped: page.textTyped(modelData.fieldName, text)
                onNextRequested: contactListView.goToTextField(index + 1)
            }
        }
        StyledButton {
            id: saveButton
            objectName: "saveButton"
            text: qsTr("Sauvegarder") + languageManager.emptyString
            enabled: page.isSaveAvailable()
            Material.background: Veldo.theme.buttonBackgroundColor
            Material.foreground: Veldo.theme.buttonForegroundColor
            Layout.alignment: Qt.AlignRight
            Layout.rightMargin: Veldo.theme.genericMargin

            onClicked: page.saveContact()
        }
    }
}
