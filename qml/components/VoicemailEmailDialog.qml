import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Controls.Material 2.15
import QtQuick.Layouts 1.15
import "../styled_components"
import "../singletons"

// Edits the address that receives a line's voicemail messages. The page
// hands in its texts; "Ok" hands back the field's text as typed.
Popup {
    id: emailDialog

    // The row being edited.
    property Item currentButton: null
    property string titleText: ""
    property string fieldLabelText: ""
    property string cancelText: ""
    property string okText: ""
    property alias field: emailField

    signal emailAccepted(string text)

    function openFor(row) {
        currentButton = row;
        emailField.text = row.isEmail === 1 ? row.altText : "";
        open();
        emailField.forceActiveFocus();
    }

    objectName: "emailDialog"
    modal: true
    padding: Veldo.theme.genericMargin
    width: parent ? parent.width * 0.7 : 0
    x: parent ? (parent.width - width) / 2 : 0
    y: parent ? (parent.height - height) / 2 : 0
    background: Rectangle {
        color: Veldo.theme.genericCardBackgroundColor
        radius: 5
    }

    ColumnLayout {
        id: dialogLayout
        objectName: "dialogLayout"
        anchors.left: parent.left
        anchors.right: parent.right
        spacing: 20

        StyledLabel {
            id: titleLabel
            objectName: "titleLabel"
            text: emailDialog.titleText
            font.bold: true
            font.pixelSize: Veldo.theme.layoutFontPixelSize
            wrapMode: Text.Wrap
            Layout.fillWidth: true
        }
        ColumnLayout {
            id: fieldLayout
            objectName: "fieldLayout"
            spacing: 6
            Layout.fillWidth: true

            StyledLabel {
                id: fieldLabel
                objectName: "fieldLabel"
                text: emailDialog.fieldLabelText
                color: Veldo.theme.dialerAlternativeColor
                wrapMode: Text.Wrap
                Layout.fillWidth: true
            }
            StyledTextField {
                id: emailField
                objectName: "emailField"
                focus: true
                inputMethodHints: Qt.ImhEmailCharactersOnly | Qt.ImhPreferLowercase
                Layout.fillWidth: true
            }
        }
        RowLayout {
            id: buttonsLayout
            objectName: "buttonsLayout"
            spacing: 8
            Layout.alignment: Qt.AlignRight

            StyledButton {
                id: cancelButton
                objectName: "cancelButton"
                text: emailDialog.cancelText
                Material.foreground: Veldo.theme.dialogButtonForegroundColor
                Material.background: Veldo.theme.dialogButtonBackgroundColor
                onClicked: emailDialog.close()
            }
            StyledButton {
                id: okButton
                objectName: "okButton"
                text: emailDialog.okText
                Material.foreground: Veldo.theme.okDialogButtonForegroundColor
                Material.background: Veldo.theme.okDialogButtonBackgroundColor
                onClicked: {
                    emailDialog.emailAccepted(emailField.text);
                    emailDialog.close();
                }
            }
        }
    }
}
