import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Controls.Material 2.15
import QtQuick.Layouts 1.15
import "../styled_components"
import "../singletons"

// The controls of the profile editor, top to bottom; the page fills them and
// reads them back.
ColumnLayout {
    id: profileLayout

    property alias profileTextField: profileTextField
    property alias forwardUnconditionallySwitch: forwardUnconditionallySwitch
    property alias followMeLayout: followMeLayout
    property alias followMeNumberComboBox: followMeNumberComboBox
    property alias followMeDelayComboBox: followMeDelayComboBox
    property alias forwardDelayComboBox: forwardDelayComboBox
    property alias forwardingNumberComboBox: forwardingNumberComboBox
    property alias forwardingNumberTextField: forwardingNumberTextField
    property alias presentationComboBox: presentationComboBox
    property alias backupNumberTextField: backupNumberTextField
    property alias saveButton: saveButton

    signal saveClicked()

    objectName: "profileLayout"
    spacing: Veldo.theme.genericSpacing

    ColumnLayout {
        spacing: profileLayout.spacing / 2
        Layout.fillWidth: true

        StyledLabel {
            text: qsTranslate("ServiceProfileEditPage", "Nom du profil")
            Layout.fillWidth: true
        }
        StyledTextField {
            id: profileTextField
            objectName: "profileTextField"
            Layout.fillWidth: true
        }
    }
    RowLayout {
        Layout.fillWidth: true

        StyledLabel {
            text: qsTranslate("ServiceProfileEditPage", "Renvoi inconditionnel")
            wrapMode: Text.Wrap
            Layout.fillWidth: true
        }
        StyledSwitch {
            id: forwardUnconditionallySwitch
            objectName: "forwardUnconditionallySwitch"
        }
    }
    RowLayout {
        id: followMeLayout
        objectName: "followMeLayout"
        visible: false
        Layout.fillWidth: true

        StyledLabel {
            text: qsTranslate("ServiceProfileEditPage", "Sonnerie convergente")
            wrapMode: Text.Wrap
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignTop
            Layout.topMargin: 16
        }
        ColumnLayout {
            StyledComboBox {
                id: followMeNumberComboBox
                objectName: "followMeNumberComboBox"
                flat: true
                textRole: "label"
                Layout.preferredWidth: 175
            }
            StyledComboBox {
                id: followMeDelayComboBox

                readonly property var numberEntry: followMeNumberComboBox.currentIndex === -1 || !followMeNumberComboBox.model
                                                   ? undefined : followMeNumberComboBox.model[followMeNumberComboBox.currentIndex]

                objectName: "followMeDelayComboBox"
                flat: true
                textRole: "label"
                enabled: numberEntry === undefined || numberEntry.value !== null
                Layout.preferredWidth: 175
            }
        }
    }
    RowLayout {
        Layout.fillWidth: true

        StyledLabel {
            text: qsTranslate("ServiceProfileEditPage", "Durée sonnerie")
            Layout.fillWidth: true
        }
        StyledComboBox {
            id: forwardDelayComboBox
            objectName: "forwardDelayComboBox"
            flat: true
            textRole: "label"
            Layout.preferredWidth: 175
        }
    }
    ColumnLayout {
        Layout.fillWidth: true

        RowLayout {
            Layout.fillWidth: true

            StyledLabel {
                text: qsTranslate("ServiceProfileEditPage", "Renvoi vers")
                Layout.fillWidth: true
            }
            StyledComboBox {
                id: forwardingNumberComboBox
                objectName: "forwardingNumberComboBox"
                flat: true
                textRole: "label"
                Layout.preferredWidth: 175

                onCurrentIndexChanged: {
                    var entry = model && currentIndex !== -1 ? model[currentIndex] : undefined;
                    forwardingNumberTextField.visible = entry !== undefined && entry.value === "other";
                }
            }
        }
        StyledTextField {
            id: forwardingNumberTextField
            objectName: "forwardingNumberTextField"
            visible: false
            inputMethodHints: Qt.ImhDialableCharactersOnly
            placeholderText: qsTranslate("ServiceProfileEditPage", "ex : 06 12 34 56 78")
            Layout.fillWidth: true
        }
    }
    RowLayout {
        Layout.fillWidth: true

        StyledLabel {
            text: qsTranslate("ServiceProfileEditPage", "En affichant")
            Layout.fillWidth: true
        }
        StyledComboBox {
            id: presentationComboBox
            objectName: "presentationComboBox"
            flat: true
            textRole: "label"
            Layout.preferredWidth: 175
        }
    }
    ColumnLayout {
        spacing: profileLayout.spacing / 2
        Layout.fillWidth: true

        StyledLabel {
            text: qsTranslate("ServiceProfileEditPage", "Numéro de secours")
            Layout.fillWidth: true
        }
        StyledTextField {
            id: backupNumberTextField
            objectName: "backupNumberTextField"
            inputMethodHints: Qt.ImhDialableCharactersOnly
            placeholderText: qsTranslate("ServiceProfileEditPage", "ex : 06 12 34 56 78")
            Layout.fillWidth: true
        }
    }
    StyledButton {
        id: saveButton
        objectName: "saveButton"
        text: qsTranslate("ServiceProfileEditPage", "Sauvegarder")
        Material.background: Veldo.theme.saveButtonBackgroundColor
        Material.foreground: Veldo.theme.saveButtonForegroundColor
        Layout.alignment: Qt.AlignRight
        onClicked: profileLayout.saveClicked()
    }
}
