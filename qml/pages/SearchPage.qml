import QtQuick 2.15
import QtQuick.Controls 2.15
import "../components"
import "../styled_components"
import "../models"
import "../singletons"

// Finds contacts by any of their fields as the user types in the tool bar's
// search field; each row shows the name and the matching field with the
// typed text highlighted, and opens the contact page in place of this one.
Page {
    id: page

    property string name: "Search"
    property string toolbarTitle: qsTr("Recherche") + languageManager.emptyString
    property color toolbarBackgroundColor: Veldo.theme.contactToolbarBackgroundColor
    property int toolbarMode: Veldo.toolbarMode.SEARCH
    property var searchText

    function onCustomAction(actionName, params) {
        if (actionName === "searchUpdated")
            search(params.searchText);
    }
    function search(text) {
        searchText = text;
        contactsDelegateModel.search(text);
    }
    function openContact(uid) {
        Veldo.mainWindow.stackView.replace("qrc:/pages/ContactPage.qml", {
                                               "contact": Veldo.contacts.get(uid) || false
                                           });
    }
    // A first load that fails leaves nothing to search: the user is told.
    function loadContacts() {
        Veldo.getContacts(function (err, res) {
            if (!err)
                search(searchText === undefined ? "" : searchText);
            else if (Veldo.contacts.count === 0)
                Veldo.mainWindow.showMinorError(qsTr("Chargement de l'annuaire impossible"));
        }, page, Veldo.refreshModeEnum.WEBSERVICE);
    }

    objectName: "searchPage"
    leftPadding: Veldo.theme.genericMargin
    rightPadding: 0
    topPadding: 0
    bottomPadding: 0

    Component.onCompleted: {
        if (Veldo.contacts.count === 0)
            loadContacts();
        else
            search("");
        if (parent && parent.floatingActionButton)
            parent.floatingActionButton.visible = false;
    }
    Component.onDestruction: Veldo.notifyContextDestruction(page)

    ContactDelegateModel {
        id: contactsDelegateModel
        objectName: "contactsDelegateModel"
        searchAllFields: true
    }
    SafeListView {
        id: contactsView
        objectName: "contactsView"
        anchors.fill: parent
        model: contactsDelegateModel
        spacing: Veldo.theme.contactRowSpacing
        rightMargin: 0
        clip: true
        section.property: "fullName"
        section.criteria: ViewSection.FirstCharacter
        section.delegate: ContactSectionHeader {
            width: contactsView.width - contactsView.scrollBarWidth - Veldo.theme.genericMargin
            letter: section
        }
        delegate: ContactRow {
            id: professionalDelegate

            // The record of this row's contact, followed by the search text
            // through the binding: nothing to disconnect when the row goes.
            readonly property var matchInfo: contactsDelegateModel.getMatchInfo(Veldo.contacts.get(model.uid) || model,
                                                                               page.searchText, {
                                                                                   "color": Veldo.theme.contactToolbarBackgroundColor,
                                                                                   "includeEmail": true
                                                                               })

            objectName: "professionalDelegate"
            width: contactsView.width - contactsView.scrollBarWidth - contactsView.leftMargin
                   - contactsView.rightMargin - Veldo.theme.genericMargin
            avatar: model.avatar || ""
            richText: true
            nameText.text: matchInfo.nameText
            detailText.text: matchInfo.matchText

            onClicked: {
                contactsView.currentIndex = index;
                page.openContact(model.uid);
            }
        }
    }
}
