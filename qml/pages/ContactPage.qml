import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Controls.Material 2.15
import QtQuick.Layouts 1.15
import com.veldo.jsonmodel 1.0
import "../components"
import "../styled_components"
import "../models"
import "../singletons"
import "../js/contact_card.js" as ContactCard

// The contact card: picture, name, job and company, one actionable row per
// folder, number, e-mail, fax and address, and the recent calls. A bare
// number (no contact) shows the number, its calls and offers to make it a
// contact. The tool bar marks a favourite and edits or deletes a personal
// contact.
Page {
    id: page

    property string name: "Contact"
    property string toolbarTitle: qsTr("Fiche Contact") + languageManager.emptyString
    property string toolbarBackgroundColor: Veldo.theme.contactToolbarBackgroundColor
    property int toolbarMode: Veldo.toolbarMode.BACK
    // The record shown; false (or undefined) for a bare number.
    property var contact: false
    // The number the page was opened for; shown when there is no contact.
    property string number: ""
    // Handed over by some openers; the card reads `contact` and `number`.
    property string contactUid: ""
    property string branchUid: ""
    property string unknownNumber: ""
    property int maxCallDetails: 8
    // The record of the contact's uid has left the directory while shown.
    property bool contactGone: false

    function hasContact() {
        return ContactCard.hasContact(contact);
    }
    function onCustomAction(actionName, params) {
        switch (actionName) {
        case "stackChanged":
            refreshMenu();
            refreshContact();
            break;
        case "favorite":
            Veldo.addToFavoriteUids(contact.uid);
            Veldo.mainWindow.showMinorError(qsTr("Contact ajouté en favori"));
            refreshMenu();
            break;
        case "unfavorite":
            Veldo.removeFromFavoriteUids(contact.uid);
            Veldo.mainWindow.showMinorError(qsTr("Contact supprimé des favoris"));
            refreshMenu();
            break;
        case "edit":
            Veldo.mainWindow.stackView.push("qrc:/pages/ContactEditPage.qml", {
                                                "contactUid": contact.uid
                                            });
            break;
        case "delete":
            deleteDialog.open();
            break;
        case "add":
            Veldo.sendAction("ADD_CONTACT", {
                                 "action": "ADD_CONTACT",
                                 "number": number,
                                 "replaceStackView": true
                             });
            break;
        default:
            break;
        }
    }
    function refreshMenu() {
        var actions = ContactCard.toolbarActions(contact, hasContact() && Veldo.isInFavoriteUids(contact.uid),
                                                 contactGone);
        Veldo.mainWindow.toolbar.setMode(Veldo.toolbarMode.BACK, actions);
    }
    // Re-reads the record by uid, so that an edit shows at once; a record
    // that has left the directory keeps showing as it was last seen.
    function refreshContact() {
        Veldo.getCallDetails(function (err, records) {
            console.debug("ContactPage/contactDetails loading " + (err ? "nok" : "ok: " + records.length));
        }, page);
        if (!hasContact()) {
            contactRectangle.avatarItem.image.source = "qrc:/images/person.png";
            contactRectangle.nameText.text = number;
            contactRectangle.jobText.text = "";
            contactRectangle.companyText.text = "";
            recentCallDetailDelegateModel.filterByClis([number], maxCallDetails);
            contactFieldPane.visible = false;
            return;
        }
        var current = Veldo.contacts.get(contact.uid);
        if (current !== undefined && current !== null)
            contact = current;
        else if (!contactGone) {
            contactGone = true;
            refreshMenu();
        }
        contactRectangle.avatarItem.image.source = contact.avatar ? contact.avatar : "qrc:/images/person.png";
        contactRectangle.nameText.text = contact.fullName;
        contactRectangle.jobText.text = contact.job !== undefined ? contact.job : "";
        contactRectangle.companyText.text = contact.company !== undefined ? contact.company : "";
        recentCallDetailDelegateModel.filterByClis(contact.internationalNumbers || [], maxCallDetails);
        contactFieldPane.visible = true;
        contactFieldListView.refreshListView();
    }
    // Deleted on the server, then here; the page leaves only while it is on
    // top, so that a late answer never closes another page.
    function deleteContact() {
        var mainWindow = Veldo.mainWindow;
        var uid = contact.uid;
        var self = page;
        var failedText = qsTr("Erreur de suppression de contact");
        mainWindow.showBusyDialog();
        Veldo.manager.deleteDirectoryContactPromise(uid).then(function () {
            mainWindow.hideBusyDialog();
            Veldo.deleteContact(uid);
            if (self && mainWindow.stackView.currentItem === self)
                mainWindow.stackView.pop();
        }, function (err) {
            mainWindow.hideBusyDialog();
            mainWindow.trackException("Contact delete failed", false);
            mainWindow.showError({
                                     "text": failedText
                                 });
            console.warn("Failed to remove contact: " + (err && err.message !== undefined ? err.message : err));
        });
    }
    function copyText(text) {
        Veldo.mainWindow.copyToClipboard(text);
    }

    objectName: "page"

    Component.onCompleted: {
        var button = parent ? parent.floatingActionButton : undefined;
        if (button)
            button.visible = false;
        refreshContact();
    }

    Flickable {
        id: flickable
        objectName: "flickable"
        anchors.fill: parent
        contentHeight: pane.height
        clip: true

        ScrollIndicator.vertical: ScrollIndicator {}

        Pane {
            id: pane

            function formatPhoneNumber(number, speedNumber) {
                return ContactCard.formatPhoneNumber(number, speedNumber);
            }

            objectName: "pane"
            width: flickable.width
            padding: 0

            ColumnLayout {
                id: contactLayout
                objectName: "contactLayout"
                width: parent.width
                spacing: 0

                ContactHeader {
                    id: contactRectangle
                    Layout.fillWidth: true

                    onCopyRequested: page.copyText(text)
                }
                ColumnLayout {
                    id: cardsLayout
                    objectName: "cardsLayout"
                    spacing: Veldo.theme.genericMargin
                    Layout.fillWidth: true

                    Pane {
                        id: contactFieldPane
                        objectName: "contactFieldPane"
                        padding: 0
                        topPadding: Veldo.theme.genericMargin / 2
                        bottomPadding: Veldo.theme.genericMargin / 2
                        Material.elevation: 1
                        Material.background: Veldo.theme.genericCardBackgroundColor
                        Layout.fillWidth: true
                        Layout.preferredHeight: contactFieldListView.height + topPadding + bottomPadding

                        ListView {
                            id: contactFieldListView

                            function refreshListView() {
                                var rows = ContactCard.fieldRows(page.contact,
                                                                 page.hasContact() ? Veldo.branches.get(page.contact.branchUid) : null,
                                                                 {
                                                                     "folder": qsTr("Dossier"),
                                                                     "work": qsTr("Numéro travail"),
                                                                     "home": qsTr("Numéro domicile"),
                                                                     "mobile": qsTr("Numéro mobile"),
                                                                     "other": qsTr("Numéro divers"),
                                                                     "email": qsTr("Adresse email"),
                                                                     "fax": qsTr("Fax"),
                                                                     "address": qsTr("Adresse")
                                                                 });
                                rows.forEach(function (row, i) {
                                    row.rowKey = i;
                                });
                                contactFieldModel.clear();
                                contactFieldModel.replace(rows);
                            }

                            objectName: "contactFieldListView"
                            width: parent.width
                            height: contentHeight
                            spacing: 0
                            interactive: false
                            model: JsonListModel {
                                id: contactFieldModel
                                idAttribute: "rowKey"
                            }
                            delegate: ContactField {}

                            Component.onCompleted: refreshListView()
                        }
                    }
                    Pane {
                        id: recentCallDetailPane
                        objectName: "recentCallDetailPane"
                        padding: Veldo.theme.genericMediumMargin
                        Material.elevation: 1
                        Material.background: Veldo.theme.genericCardBackgroundColor
                        Layout.fillWidth: true

                        ColumnLayout {
                            id: recentCallsLayout
                            objectName: "recentCallsLayout"
                            anchors.left: parent.left
                            anchors.right: parent.right
                            anchors.leftMargin: Veldo.theme.genericMargin
                            anchors.rightMargin: Veldo.theme.genericMargin
                            spacing: Veldo.theme.genericMediumMargin

                            StyledLabel {
                                id: recentCallsTitle
                                objectName: "recentCallsTitle"
                                text: qsTr("Appels récents") + languageManager.emptyString
                                font.weight: Font.Medium
                                font.pixelSize: Veldo.theme.contactFieldFontPixelSize
                            }
                            ListView {
                                id: recentCallDetailListView
                                objectName: "recentCallDetailListView"
                                spacing: Veldo.theme.genericMargin
                                clip: true
                                interactive: false
                                Layout.fillWidth: true
                                Layout.preferredHeight: ContactCard.recentCallsHeight(count, page.maxCallDetails, spacing)
                                model: CallDetailDelegateModel {
                                    id: recentCallDetailDelegateModel
                                    objectName: "recentCallDetailDelegateModel"
                                    filter: recentCallDetailDelegateModel.filterByClisCallback
                                }
                                delegate: ContactCallLogDelegate {
                                    width: recentCallDetailListView.width
                                }
                            }
                        }
                    }
                }
            }
        }
    }
    StyledDialog {
        id: deleteDialog
        objectName: "deleteDialog"
        title: qsTr("Suppression") + languageManager.emptyString
        standardButtons: Dialog.Ok | Dialog.Cancel

        onAccepted: page.deleteContact()

        StyledLabel {
            id: deleteLabel
            objectName: "deleteLabel"
            width: parent.width
            text: qsTr("Êtes-vous sûr de vouloir supprimer ce contact ?") + languageManager.emptyString
            wrapMode: Text.Wrap
        }
    }
}
