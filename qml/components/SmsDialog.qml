import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Controls.Material 2.15
import QtQuick.Layouts 1.15
import "../singletons"
import "../styled_components"
import "../js/dialog_lines.js" as DialogLines

// An SMS to send: from which line (or the device's own messaging) and its
// text. With the device, its messaging application takes the text.
StyledDialog {
    id: smsDialog

    // The view of the account's lines kept by the call dialog.
    property var servicesView: null
    property string calleeNumber: ""
    property alias text: smsTextArea.text
    property alias senderCombobox: senderCombobox
    property alias smsTextArea: smsTextArea
    property alias textRow: textRow

    function sendText() {
        var sender = senderCombobox.selectedValue;
        if (sender !== "" && sender !== Veldo.getDefaultSender())
            Veldo.changeDefaultSender(sender);
        Veldo.sendSms2(calleeNumber, text);
    }

    objectName: "smsDialog"
    title: qsTr("Contenu Sms") + languageManager.emptyString
    standardButtons: Dialog.NoButton
    onAboutToShow: senderCombobox.refreshModel()
    onAccepted: sendText()

    ColumnLayout {
        id: sendLayout
        objectName: "sendLayout"
        spacing: 16
        anchors.fill: parent

        RowLayout {
            id: senderRow
            objectName: "senderRow"
            spacing: 16

            ColoredImage {
                source: "qrc:/images/phonelink.png"
                color: Veldo.theme.darkIconColor
                fillMode: Image.Pad
                Layout.alignment: Qt.AlignTop
            }
            ColumnLayout {
                Layout.fillWidth: true

                StyledLabel {
                    text: qsTr("Envoyer le SMS depuis") + languageManager.emptyString
                    Layout.fillWidth: true
                }
                LineComboBox {
                    id: senderCombobox
                    objectName: "senderCombobox"
                    listBuilder: function () {
                        return DialogLines.senderList(Veldo, smsDialog.servicesView,
                                                      isMobilePlatform() ? qsTr("Mon mobile") : qsTr("Mon ordinateur"));
                    }
                    onLineChosen: {
                        Veldo.mainWindow.trackUiEvent("sender-changed");
                        Veldo.changeDefaultSender(value);
                    }
                }
            }
        }
        RowLayout {
            id: textRow
            objectName: "textRow"
            spacing: 16
            visible: senderCombobox.lineSelected

            ColoredImage {
                source: "qrc:/images/subject.png"
                color: Veldo.theme.darkIconColor
                fillMode: Image.Pad
                Layout.alignment: Qt.AlignTop
            }
            Flickable {
                id: textFlickable
                objectName: "textFlickable"
                clip: true
                contentHeight: smsTextArea.implicitHeight
                Layout.fillWidth: true
                Layout.preferredHeight: 96

                TextArea.flickable: StyledTextArea {
                    id: smsTextArea
                    objectName: "smsTextArea"
                    selectByMouse: true
                    textFormat: TextEdit.PlainText
                }
                ScrollIndicator.vertical: ScrollIndicator {}
            }
        }
    }

    footer: DialogButtonBox {
        id: smsButtonBox
        objectName: "smsButtonBox"
        font.family: getCustomFontName()

        StyledButton {
            id: cancelButton
            objectName: "cancelButton"
            text: qsTr("Annuler") + languageManager.emptyString
            flat: true
            Material.background: Veldo.theme.dialogButtonBackgroundColor
            Material.foreground: Veldo.theme.dialogButtonForegroundColor
            DialogButtonBox.buttonRole: DialogButtonBox.RejectRole
        }
        StyledButton {
            id: sendButton
            objectName: "sendButton"
            text: qsTr("Envoyer") + languageManager.emptyString
            flat: true
            Material.background: Veldo.theme.okDialogButtonBackgroundColor
            Material.foreground: Veldo.theme.okDialogButtonForegroundColor
            DialogButtonBox.buttonRole: DialogButtonBox.AcceptRole
        }
    }
}
