import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Controls.Material 2.15
import QtQuick.Layouts 1.15
import "../components"
import "../styled_components"
import "../models"
import "../singletons"
import "../js/conference.js" as Conference

// Schedules an audio conference on one of the account's centrex lines: when,
// how long, subject, access code and attendees; "Créer" has the operator
// create it and mail the invitation.
Page {
    id: page

    property string name: "Conference"
    property string toolbarTitle: qsTr("Planifier une conférence")
    property string backgroundColor: Veldo.theme.genericCardBackgroundColor
    property var confDate: undefined
    property var meContact: undefined

    function onCustomAction(actionName, params) {
    }

    function updateConfDate() {
        var first = confDate === undefined;
        confDate = Conference.startDate(calendar.selectedDate, time.hours, time.minutes);
        var formatted = Veldo.tsToHumanReadableDatetime(confDate.getTime() / 1000, true);
        dateTimeComboBox.model = [Conference.dateBoxText(formatted, first, qsTr("Maintenant (%1)"))];
        dateTimeComboBox.currentIndex = 0;
    }

    // The organiser may be unknown when the page opened offline: ask again
    // before giving up, so that a press never sends an invitation without one.
    function createWhenOrganiserKnown() {
        if (meContact !== undefined) {
            createConference();
            return;
        }
        Veldo.getMe(function (err, contact) {
            if (err || !contact) {
                Veldo.mainWindow.showError({ "text": qsTr("Impossible de récupérer votre profil") });
                return;
            }
            meContact = contact;
            createConference();
        }, page);
    }
    function createConference() {
        var lines = associatedServiceComboBox.model;
        if (!lines || lines.length === 0 || meContact === undefined)
            return;
        var line = lines[associatedServiceComboBox.currentIndex];
        var attendees = [];
        for (var i = 0; i < attendeeBlock.attendeeListModel.count; i++) {
            var chip = attendeeBlock.attendeeListModel.get(i);
            attendees.push({ "name": chip.attendeeName, "email": chip.attendeeEmail });
        }
        var event = Conference.calendarEvent({
                                                 "title": subjectTextField.text,
                                                 "description": descriptionTextArea.text,
                                                 "passcode": passwordTextField.text,
                                                 "start": confDate,
                                                 "duration": durationComboBox.model[durationComboBox.currentIndex].duration,
                                                 "me": meContact,
                                                 "csi": line.csi,
                                                 "attendees": attendees
                                             });
        var body = Conference.requestBody(event, nativeTools.generateICS(event), attendeeBlock.sendMailToAttendeeesRadioButton.checked);
        Veldo.mainWindow.showBusyDialog();
        Veldo.manager.createServiceConference(line.csi, body).then(function () {
            Veldo.mainWindow.hideBusyDialog();
            Veldo.mainWindow.stackView.pop();
        }, function (err) {
            Veldo.mainWindow.hideBusyDialog();
            Veldo.mainWindow.trackException("conference email failed", false);
            Veldo.mainWindow.showError({ "text": qsTr("Erreur d'envoi d'email") });
            console.log("Failed to send email: " + err);
        });
    }

    objectName: "page"
    padding: 0

    Component.onCompleted: {
        Veldo.getMe(function (err, contact) {
            if (!err)
                meContact = contact;
        }, page);
        updateConfDate();
    }
    Component.onDestruction: Veldo.notifyContextDestruction(page)

    ServiceDelegateModel {
        id: servicesDelegateModel
        objectName: "servicesDelegateModel"
        feature: "centrex"

        Component.onCompleted: {
            reSort();
            associatedServiceComboBox.refreshModel();
        }
        onModelChanged: associatedServiceComboBox.refreshModel()
    }

    Flickable {
        id: flickable
        objectName: "flickable"

        function scrollToEnd() {
            contentY = Conference.scrollEndY(contentHeight, height);
        }

        anchors.fill: parent
        clip: true
        contentHeight: pane.height
        ScrollIndicator.vertical: ScrollIndicator {}

        Pane {
            id: pane
            objectName: "pane"
            width: flickable.width
            padding: Veldo.theme.genericMargin
            leftPadding: mainWindow.safeMargins.left + Veldo.theme.genericMargin
            rightPadding: mainWindow.safeMargins.right + Veldo.theme.genericMargin
            contentHeight: confLayout.height
            Material.background: page.backgroundColor

            ColumnLayout {
                id: confLayout
                objectName: "confLayout"
                width: parent.width
                spacing: 12

                ConferenceRow {
                    id: associatedServiceLayout
                    objectName: "associatedServiceLayout"
                    icon: "qrc:/images/phone.png"
                    caption: qsTr("Service associé")
                    visible: associatedServiceComboBox.count !== 1

                    StyledComboBox {
                        id: associatedServiceComboBox
                        objectName: "associatedServiceComboBox"

                        // A copy taken at opening: a reload while the form is
                        // filled must not change the line under the user.
                        function refreshModel() {
                            var lines = [];
                            for (var i = 0; i < servicesDelegateModel.count; i++)
                                lines.push(servicesDelegateModel.at(i));
                            model = lines;
                            currentIndex = lines.length > 0 ? 0 : -1;
                        }

                        flat: true
                        visible: count > 0
                        textRole: "formattedCsi"
                        Layout.fillWidth: true
                    }
                    StyledLabel {
                        id: noLineLabel
                        objectName: "noLineLabel"
                        visible: associatedServiceComboBox.count === 0
                        text: qsTr("Aucune ligne ne permet de planifier une conférence")
                        color: "#ff0000"
                        wrapMode: Text.Wrap
                        Layout.fillWidth: true
                    }
                }
                ConferenceRow {
                    id: dateRow
                    objectName: "dateRow"
                    icon: "qrc:/images/insert_invitation.png"
                    caption: qsTr("Date et heure")

                    Item {
                        Layout.fillWidth: true
                        Layout.preferredHeight: dateLayout.height + 8

                        ColumnLayout {
                            id: dateLayout
                            objectName: "dateLayout"
                            width: parent.width
                            spacing: 8

                            StyledComboBox {
                                id: dateTimeComboBox
                                objectName: "dateTimeComboBox"
                                flat: true
                                Layout.fillWidth: true
                                onPressedChanged: calendarDialog.open()

                                // The box only shows the date; the dialogs choose it.
                                Connections {
                                    target: dateTimeComboBox.popup
                                    function onOpened() {
                                        dateTimeComboBox.popup.close();
                                    }
                                }
                            }
                            StyledLabel {
                                text: qsTr("Durée")
                                font.pixelSize: 12
                                Layout.fillWidth: true
                            }
                            StyledComboBox {
                                id: durationComboBox
                                objectName: "durationComboBox"
                                flat: true
                                topPadding: 0
                                textRole: "durationName"
                                model: Conference.durations({
                                                                "minutes": qsTr("%1 min"),
                                                                "hours": qsTr("%1h"),
                                                                "hoursMinutes": qsTr("%1h%2")
                                                            })
                                currentIndex: Conference.DEFAULT_DURATION_INDEX
                                Layout.fillWidth: true
                            }
                        }
                    }
                }
                ConferenceRow {
                    icon: "qrc:/images/label_outline.png"
                    caption: qsTr("Objet (obligatoire)")

                    StyledTextField {
                        id: subjectTextField
                        objectName: "subjectTextField"
                        placeholderText: qsTr("Objet")
                        Material.accent: Conference.subjectAccent(text)
                        Layout.fillWidth: true
                    }
                }
                ConferenceRow {
                    icon: "qrc:/images/subject.png"

                    Flickable {
                        id: descriptionFlickable
                        objectName: "descriptionFlickable"
                        Layout.fillWidth: true
                        Layout.preferredHeight: 60
                        clip: true
                        ScrollIndicator.vertical: ScrollIndicator {}

                        TextArea.flickable: StyledTextArea {
                            id: descriptionTextArea
                            objectName: "descriptionTextArea"
                            placeholderText: "Description"
                            wrapMode: TextEdit.Wrap
                        }
                    }
                }
                ConferenceRow {
                    icon: "qrc:/images/vpn_key.png"
                    caption: qsTr("Mot de passe (obligatoire)")

                    StyledTextField {
                        id: passwordTextField
                        objectName: "passwordTextField"
                        placeholderText: qsTr("Numéro à 4 chiffres (ex. 1234)")
                        inputMethodHints: Qt.ImhDigitsOnly
                        maximumLength: 4
                        validator: RegularExpressionValidator {
                            regularExpression: /[0-9]{4}/
                        }
                        Material.foreground: Conference.codeForeground(acceptableInput)
                        Material.primary: Conference.codePrimary(acceptableInput)
                        Layout.fillWidth: true
                    }
                }
                ConferenceRow {
                    icon: "qrc:/images/people.png"
                    caption: qsTr("Participants")

                    ConferenceAttendees {
                        id: attendeeBlock
                        objectName: "attendeeBlock"
                        page: page
                        flickable: flickable
                        Layout.fillWidth: true
                    }
                }
                StyledButton {
                    id: saveButton
                    objectName: "saveButton"
                    text: qsTr("Créer")
                    enabled: Conference.canCreate(subjectTextField.text, passwordTextField.acceptableInput,
                                                  associatedServiceComboBox.count)
                    Layout.alignment: Qt.AlignRight
                    Material.background: Veldo.theme.buttonBackgroundColor
                    Material.foreground: Veldo.theme.buttonForegroundColor
                    onClicked: {
                        // Creating with a typo left in the field would drop an attendee unseen.
                        if (!attendeeBlock.emailTextField.addEmails())
                            return;
                        page.createWhenOrganiserKnown();
                    }
                }
            }
        }
    }

    StyledDialog {
        id: calendarDialog
        objectName: "calendarDialog"
        height: page.height * 0.75
        standardButtons: Dialog.Ok | Dialog.Cancel
        onAccepted: timeDialog.open()

        VCalendar {
            id: calendar
            objectName: "calendar"
            anchors.fill: parent
        }
    }
    StyledDialog {
        id: timeDialog
        objectName: "timeDialog"
        height: page.height * 0.75
        standardButtons: Dialog.Ok | Dialog.Cancel
        onAccepted: page.updateConfDate()

        VTime {
            id: time
            objectName: "time"
            anchors.fill: parent
        }
    }
}
