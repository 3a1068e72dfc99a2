import QtQuick 2.15
import QtQuick.Controls 2.15
import "../styled_components"
import "../models"
import "../singletons"

// The contacts of the device address book, by name under first-letter headers.
Pane {
    id: personalPane

    function onCustomPaneChanged() {
        contactsDelegateModel.updateCurrentBranch("local");
        if (page.parent && page.parent.floatingActionButton)
            page.parent.floatingActionButton.visible = false;
    }
    function onCustomAction(actionName, params) {
        if (actionName === "refresh")
            contactsFlickable.refreshStarted();
    }

    objectName: "personalPane"
    width: swipeView.width
    height: swipeView.height

    ContactDelegateModel {
        id: contactsDelegateModel
        objectName: "contactsDelegateModel"
    }
    PullToRefreshFlickable {
        id: contactsFlickable
        objectName: "contactsFlickable"
        anchors.margins: 0
        scrollVisible: false

        onRefreshStarted: Veldo.getContacts(function (err, res) {
            contactsFlickable.refreshStopped();
        }, page, Veldo.refreshModeEnum.WEBSERVICE)

        customDelegate: Pane {
            id: pane
            objectName: "pane"
            padding: 0
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.margins: 0
            height: contactsFlickable.height + 1

            ListView {
                id: contactsView
                objectName: "contactsView"
                anchors.fill: parent
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                spacing: Veldo.theme.contactRowSpacing
                model: contactsDelegateModel
                section.property: "fullName"
                section.criteria: ViewSection.FirstCharacter
                section.delegate: ContactSectionHeader {
                    width: contactsView.width
                    letter: section
                }
                delegate: ContactRow {
                    id: personalDelegate
                    objectName: "personalDelegate"
                    width: contactsView.width
                    avatar: model.avatar || ""
                    nameText.text: model.fullName
                    detailText.text: model.numbers && model.numbers.length > 0 ? model.numbers[0].number : ""

                    onClicked: {
                        contactsView.currentIndex = index;
                        stackView.push("qrc:/pages/ContactPage.qml", {
                                           "contact": Veldo.contacts.get(model.uid) || false
                                       });
                    }
                }

                ScrollIndicator.vertical: ScrollIndicator {}
            }
        }
    }
}
