import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import "../styled_components"
import "../singletons"
import "../js/routing_rows.js" as RoutingRows

// The routing editor's four dialogs: the two deletion questions, which the
// rows fill and open, and the two additions. The editor writes when one is
// accepted.
Item {
    id: routingDialogs

    property string serviceUid: ""
    property alias deleteDialog: deleteDialog
    property alias deleteTimeRuleDialog: deleteTimeRuleDialog
    property alias addDialog: addDialog
    property alias addTimeRuleDialog: addTimeRuleDialog
    property alias profileTextField: profileTextField
    property alias timeRuleProfileComboBox: timeRuleProfileComboBox

    signal profileAdditionAccepted()
    signal timeRuleAdditionAccepted()
    signal profileDeletionAccepted()
    signal timeRuleDeletionAccepted()
    // The profiles offered to a new rule were listed again.
    signal ruleProfileChoicesChanged()

    StyledDialog {
        id: deleteDialog

        property string profileName: ""
        property string profileId: ""

        objectName: "deleteDialog"
        title: qsTranslate("ServiceEditPage", "Suppression de profil")
        standardButtons: Dialog.Ok | Dialog.Cancel
        onAccepted: routingDialogs.profileDeletionAccepted()

        StyledLabel {
            id: caption
            objectName: "caption"
            anchors.fill: parent
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
            text: qsTranslate("ServiceEditPage", "Etes-vous sûr de vouloir supprimer le profil \"%1\" ?").arg(deleteDialog.profileName)
        }
    }
    StyledDialog {
        id: deleteTimeRuleDialog

        property string profileName: ""
        property var timeRuleId: ""

        objectName: "deleteTimeRuleDialog"
        title: qsTranslate("ServiceEditPage", "Suppression de règle horaire")
        standardButtons: Dialog.Ok | Dialog.Cancel
        onAccepted: routingDialogs.timeRuleDeletionAccepted()

        StyledLabel {
            id: timeRuleCaption
            objectName: "timeRuleCaption"
            anchors.fill: parent
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
            text: qsTranslate("ServiceEditPage", "Etes-vous sûr de vouloir supprimer la règle horaire associée au profil \"%1\" ?")
                  .arg(deleteTimeRuleDialog.profileName)
        }
    }
    StyledDialog {
        id: addDialog
        objectName: "addDialog"
        title: qsTranslate("ServiceEditPage", "Nouveau profil")
        standardButtons: Dialog.Ok | Dialog.Cancel
        onAccepted: routingDialogs.profileAdditionAccepted()

        RowLayout {
            anchors.fill: parent
            spacing: 12

            StyledLabel {
                text: qsTranslate("ServiceEditPage", "Nom du profil")
            }
            StyledTextField {
                id: profileTextField
                objectName: "profileTextField"
                Layout.fillWidth: true
            }
        }
    }
    StyledDialog {
        id: addTimeRuleDialog

        function refreshModel() {
            var service = Veldo.services.get(routingDialogs.serviceUid);
            timeRuleProfileComboBox.model = RoutingRows.ruleProfileChoices(service, function (profile) {
                return Veldo.getProfileInfo(profile).name;
            });
            routingDialogs.ruleProfileChoicesChanged();
        }

        objectName: "addTimeRuleDialog"
        title: qsTranslate("ServiceEditPage", "Nouvelle règle horaire")
        standardButtons: Dialog.Ok | Dialog.Cancel
        onAccepted: routingDialogs.timeRuleAdditionAccepted()
        Component.onCompleted: refreshModel()

        ColumnLayout {
            anchors.fill: parent
            spacing: 12

            StyledLabel {
                text: qsTranslate("ServiceEditPage", "Profil associé")
            }
            StyledComboBox {
                id: timeRuleProfileComboBox
                objectName: "timeRuleProfileComboBox"
                flat: true
                textRole: "profileName"
                model: []
                Layout.fillWidth: true
            }
        }
    }
}
