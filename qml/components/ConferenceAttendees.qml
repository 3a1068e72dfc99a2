import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Controls.Material 2.15
import QtQuick.Layouts 1.15
import "../styled_components"
import "../models"
import "../singletons"
import "../js/conference.js" as Conference

// The attendees of a conference: one chip each, a field taking addresses or
// a name to search the directory with, the matches in a popup above the
// field, and whether the operator mails the invitation.
ColumnLayout {
    id: attendeeBlock

    // The page hosts the popup; its flickable is scrolled to show new chips.
    property Item page: null
    property Flickable flickable: null
    readonly property alias attendeeListModel: attendeeListModel
    readonly property alias emailTextField: emailTextField
    readonly property alias sendMailToAttendeeesRadioButton: sendMailToAttendeeesRadioButton
    readonly property alias searchDialog: searchDialog


    function scrollToEnd() {
        if (flickable)
            flickable.scrollToEnd();
    }

    spacing: 8

    ListModel {
        id: attendeeListModel
        objectName: "attendeeListModel"
    }

    ListView {
        id: attendeeListView
        objectName: "attendeeListView"
        Layout.fillWidth: true
        Layout.preferredHeight: count * 32
        spacing: 8
        interactive: false
        model: attendeeListModel
        delegate: AttendeeItem {
            label: model.attendeeName
            avatar: model.attendeeAvatar || ""
            email: model.attendeeEmail
            onDeleted: attendeeListModel.remove(index)
        }
    }
    StyledTextField {
        id: emailTextField
        objectName: "emailTextField"

        function detectSeparator() {
            return Conference.detectSeparator(text);
        }
        // Returns whether the field was emptied: what is not an address stays
        // there, with a message, for the user to correct.
        function addEmails() {
            var typed = Conference.splitAddresses(text);
            typed.emails.forEach(function (email) {
                attendeeListModel.append({ "attendeeAvatar": "", "attendeeEmail": email, "attendeeName": email });
            });
            if (typed.emails.length > 0)
                attendeeBlock.scrollToEnd();
            text = typed.rest;
            if (typed.rest !== "")
                Veldo.mainWindow.showMinorError(qsTr("Adresse email invalide : %1").arg(typed.rest));
            return typed.rest === "";
        }
        function addContact(contact) {
            attendeeListModel.append({
                                         "attendeeAvatar": contact.avatar || "",
                                         "attendeeEmail": contact.email,
                                         "attendeeName": contact.fullName
                                     });
            attendeeBlock.scrollToEnd();
            text = "";
        }
        function triggerSearchDialog() {
            if (text !== "" && contactsView.count > 0)
                searchDialog.open();
        }

        placeholderText: qsTr("Nom / email")
        inputMethodHints: Qt.ImhNoPredictiveText
        Layout.fillWidth: true

        onTextChanged: {
            triggerSearchDialog();
            if (detectSeparator())
                addEmails();
            else
                contactsView.search(text);
        }
        onAccepted: addEmails()
        onPressed: triggerSearchDialog()
        onActiveFocusChanged: {
            if (activeFocus)
                triggerSearchDialog();
        }
    }
    RowLayout {
        id: sendMailLayout
        objectName: "sendMailLayout"
        Layout.fillWidth: true

        StyledCheckBox {
            id: sendMailToAttendeeesRadioButton
            objectName: "sendMailToAttendeeesRadioButton"
            checked: true
            leftPadding: 0
        }
        StyledLabel {
            id: sendMailLabel
            objectName: "sendMailLabel"
            text: qsTr("Envoyer l'invitation par email aux participants")
            wrapMode: Text.Wrap
            Layout.fillWidth: true

            MouseArea {
                anchors.fill: parent
                onClicked: sendMailToAttendeeesRadioButton.toggle()
            }
        }
    }

    Popup {
        id: searchDialog
        objectName: "searchDialog"

        function updateY() {
            if (attendeeBlock.page)
                y = emailTextField.mapToItem(attendeeBlock.page, 0, 0).y - height;
        }

        parent: attendeeBlock.page
        modal: false
        width: attendeeBlock.page ? attendeeBlock.page.width * 0.75 : 0
        x: attendeeBlock.page ? (attendeeBlock.page.width - width) / 2 : 0
        height: Conference.popupHeight(contactsView.count, Veldo.theme.conferenceSearchContactImageSize,
                                       Veldo.theme.conferenceSearchRowSpacing, topPadding + bottomPadding)

        Component.onCompleted: updateY()
        onOpened: updateY()
        onHeightChanged: updateY()

        ListView {
            id: contactsView
            objectName: "contactsView"

            function search(text) {
                if (text === "")
                    contactsDelegateModel.applyFilter(contactsDelegateModel.filterNothingCallback);
                else
                    contactsDelegateModel.searchByTextOrEmail(text);
            }

            anchors.fill: parent
            clip: true
            spacing: Veldo.theme.conferenceSearchRowSpacing
            model: contactsDelegateModel
            ScrollIndicator.vertical: ScrollIndicator {
                id: searchScrollIndicator
                visible: contactsView.count !== 0
                active: contactsView.count !== 0
            }

            onCountChanged: {
                if (count === 0 && searchDialog.opened)
                    searchDialog.close();
                else if (count !== 0 && !searchDialog.opened)
                    searchDialog.open();
            }

            delegate: Item {
                id: searchDelegate
                objectName: "searchDelegate"
                width: contactsView.width
                height: searchRowLayout.height

                RowLayout {
                    id: searchRowLayout
                    width: parent.width
                    spacing: 12

                    RoundedImage {
                        Layout.preferredWidth: Veldo.theme.conferenceSearchContactImageSize
                        Layout.preferredHeight: Veldo.theme.conferenceSearchContactImageSize
                        image.source: model.avatar ? model.avatar : "qrc:/images/person.png"
                    }
                    ColumnLayout {
                        spacing: 0
                        Layout.fillWidth: true

                        StyledLabel {
                            text: model.fullName || ""
                            font.pixelSize: 14
                            font.capitalization: Font.Capitalize
                            color: Veldo.theme.darkTextColor
                            wrapMode: Text.Wrap
                            Layout.fillWidth: true
                        }
                        StyledLabel {
                            text: model.email || ""
                            font.pixelSize: 12
                            color: Veldo.theme.darkTextColor
                            wrapMode: Text.Wrap
                            Layout.fillWidth: true
                        }
                    }
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: emailTextField.addContact(Veldo.contacts.get(model.uid))
                }
            }
        }
    }
    ContactDelegateModel {
        id: contactsDelegateModel
        objectName: "contactsDelegateModel"
        filter: filterNothingCallback
    }
}
