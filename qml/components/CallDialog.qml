import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Controls.Material 2.15
import QtQuick.Layouts 1.15
import "../singletons"
import "../styled_components"
import "../models"
import "../js/dialog_lines.js" as DialogLines

// The confirmation of a click-to-call: who is called, from which line, and
// whether the call is recorded to the user's address.
StyledDialog {
    id: callDialog

    property string calleeNumber: ""
    property string email: ""
    property string contactUid: ""
    property alias servicesDelegateModel: servicesDelegateModel
    property alias callerCombobox: callerCombobox
    property alias recordCallCheckBox: recordCallCheckBox
    property alias calleeNameLabel: calleeNameLabel
    property alias calleeNumberLabel: calleeNumberLabel
    property alias calleeImage: calleeImage
    property alias recordCallLayout: recordCallLayout

    function prepare() {
        width = mainWindow.width * 0.85;
        callerCombobox.refreshModel();
        if (recordCallCheckBox.checked)
            recordCallCheckBox.toggle();
        var contact = contactUid !== "" ? Veldo.contacts.get(contactUid) : undefined;
        calleeImage.image.source = contact && contact.avatar ? contact.avatar : "qrc:/images/person.png";
        calleeNumberLabel.text = calleeNumber;
        calleeNameLabel.text = contact && contact.fullName ? contact.fullName : "";
        Veldo.getMe(function (err, me) {
            if (!err && me && typeof me.email === "string")
                callDialog.email = me.email;
        }, mainWindow);
    }

    // The call goes from the line shown: a choice still differing from the
    // stored default is stored first.
    function placeCall() {
        var caller = callerCombobox.selectedValue;
        if (caller !== "" && caller !== Veldo.getDefaultCaller())
            Veldo.changeDefaultCaller(caller);
        Veldo.callNumber2(calleeNumber, recordCallCheckBox.checked ? email : "");
    }

    objectName: "callDialog"
    padding: 0
    topPadding: 0
    bottomPadding: Veldo.theme.dialogItemMargin
    onAboutToShow: prepare()
    onAccepted: placeCall()

    ServiceDelegateModel {
        id: servicesDelegateModel
        objectName: "servicesDelegateModel"
        // The dialog's own order: the default line is guessed from its top.
        comparator: DialogLines.compareServices
    }

    ColumnLayout {
        id: callLayout
        objectName: "callLayout"
        spacing: 12
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top

        Pane {
            id: calleePane
            objectName: "calleePane"
            padding: 16
            Material.background: Veldo.theme.contactToolbarBackgroundColor
            Layout.fillWidth: true
            Layout.preferredHeight: calleeLayout.implicitHeight + 2 * padding

            RowLayout {
                id: calleeLayout
                objectName: "calleeLayout"
                spacing: 16
                anchors.fill: parent

                RoundedImage {
                    id: calleeImage
                    objectName: "calleeImage"
                    image.source: "qrc:/images/person.png"
                    Layout.preferredWidth: Veldo.theme.contactPageImageSize
                    Layout.preferredHeight: Veldo.theme.contactPageImageSize
                }
                ColumnLayout {
                    id: calleeTexts
                    objectName: "calleeTexts"
                    Layout.fillWidth: true

                    StyledLabel {
                        id: callTitleLabel
                        objectName: "callTitleLabel"
                        text: qsTr("Appeler") + languageManager.emptyString
                        color: "white"
                        font.pixelSize: 16
                        font.weight: Font.Medium
                        wrapMode: Text.WordWrap
                        Layout.fillWidth: true
                    }
                    StyledLabel {
                        id: calleeNameLabel
                        objectName: "calleeNameLabel"
                        color: "white"
                        font.pixelSize: 18
                        wrapMode: Text.WordWrap
                        textFormat: Text.PlainText
                        Layout.fillWidth: true
                    }
                    StyledLabel {
                        id: calleeNumberLabel
                        objectName: "calleeNumberLabel"
                        color: "white"
                        font.pixelSize: 18
                        wrapMode: Text.WordWrap
                        textFormat: Text.PlainText
                        Layout.fillWidth: true
                    }
                }
            }
        }
        RowLayout {
            id: callerLayout
            objectName: "callerLayout"
            spacing: 12
            Layout.leftMargin: 16
            Layout.rightMargin: 16

            ColoredImage {
                source: "qrc:/images/phonelink.png"
                color: Veldo.theme.darkIconColor
                fillMode: Image.Pad
                Layout.alignment: Qt.AlignTop
            }
            ColumnLayout {
                Layout.fillWidth: true

                StyledLabel {
                    text: qsTr("Appeler depuis") + languageManager.emptyString
                    Layout.fillWidth: true
                }
                LineComboBox {
                    id: callerCombobox
                    objectName: "callerCombobox"
                    listBuilder: function () {
                        return DialogLines.callerList(Veldo, isMobilePlatform() ? qsTr("Mon mobile") : qsTr("Mon ordinateur"));
                    }
                    onLineChosen: {
                        Veldo.mainWindow.trackUiEvent("caller-changed");
                        Veldo.changeDefaultCaller(value);
                    }
                }
            }
        }
        RowLayout {
            id: recordCallLayout
            objectName: "recordCallLayout"
            spacing: 12
            visible: callerCombobox.lineSelected
            Layout.leftMargin: 16
            Layout.rightMargin: 16

            ColoredImage {
                source: "qrc:/images/save.png"
                color: Veldo.theme.darkIconColor
                fillMode: Image.Pad
            }
            ColumnLayout {
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignTop

                StyledLabel {
                    text: qsTr("Enregistrer l'appel vers") + languageManager.emptyString
                    wrapMode: Text.WordWrap
                    Layout.fillWidth: true
                }
                StyledLabel {
                    id: emailLabel
                    objectName: "emailLabel"
                    text: callDialog.email
                    textFormat: Text.PlainText
                    font.pixelSize: 12
                    wrapMode: Text.WrapAnywhere
                    Layout.fillWidth: true
                }
            }
            StyledCheckBox {
                id: recordCallCheckBox
                objectName: "recordCallCheckBox"
            }
        }
    }

    footer: DialogButtonBox {
        id: callButtonBox

        readonly property real buttonWidth: (callDialog.width - spacing - callDialog.leftPadding - callDialog.rightPadding
                                             - leftPadding - rightPadding) / 2

        objectName: "callButtonBox"
        alignment: Qt.AlignHCenter
        spacing: 16
        font.family: getCustomFontName()
        leftPadding: Veldo.theme.dialogItemMargin
        rightPadding: Veldo.theme.dialogItemMargin
        topPadding: count > 0 ? Veldo.theme.dialogItemMargin - 6 : Veldo.theme.dialogItemMargin
        bottomPadding: count > 0 ? Veldo.theme.dialogItemMargin - 6 : Veldo.theme.dialogItemMargin

        StyledButton {
            id: cancelButton
            objectName: "cancelButton"
            text: qsTr("Annuler") + languageManager.emptyString
            flat: true
            implicitWidth: callButtonBox.buttonWidth
            Material.background: Veldo.theme.negativeButtonBackgroundColor
            Material.foreground: Veldo.theme.negativeButtonForegroundColor
            DialogButtonBox.buttonRole: DialogButtonBox.RejectRole
        }
        StyledButton {
            id: callButton
            objectName: "callButton"
            text: qsTr("Appeler") + languageManager.emptyString
            flat: true
            implicitWidth: callButtonBox.buttonWidth
            Material.background: Veldo.theme.positiveButtonBackgroundColor
            Material.foreground: Veldo.theme.positiveButtonForegroundColor
            DialogButtonBox.buttonRole: DialogButtonBox.AcceptRole
        }
    }
}
