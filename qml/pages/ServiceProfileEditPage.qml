import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Controls.Material 2.15
import QtQuick.Layouts 1.15
import "../components"
import "../styled_components"
import "../singletons"
import "../js/profile_form.js" as ProfileForm

// Edits one forwarding profile of a line and saves only what the user
// changed. It never decides which profile is active.
Page {
    id: page

    property string name: "Service Profil"
    property string toolbarTitle: qsTr("Modification du profil")
    property int toolbarMode: Veldo.toolbarMode.BACK
    property string serviceUid: ""
    property string profileIdentifier: ""
    // What the last fill put in the controls: a save compares with it.
    property var filled: null
    readonly property alias profileTextField: profileForm.profileTextField
    readonly property alias forwardUnconditionallySwitch: profileForm.forwardUnconditionallySwitch
    readonly property alias followMeLayout: profileForm.followMeLayout
    readonly property alias followMeNumberComboBox: profileForm.followMeNumberComboBox
    readonly property alias followMeDelayComboBox: profileForm.followMeDelayComboBox
    readonly property alias forwardDelayComboBox: profileForm.forwardDelayComboBox
    readonly property alias forwardingNumberComboBox: profileForm.forwardingNumberComboBox
    readonly property alias forwardingNumberTextField: profileForm.forwardingNumberTextField
    readonly property alias presentationComboBox: profileForm.presentationComboBox
    readonly property alias backupNumberTextField: profileForm.backupNumberTextField

    function onCustomAction(actionName, params) {
        if (actionName === "stackChanged")
            refreshPage();
    }
    function getModel() {
        if (serviceUid === "" || profileIdentifier === "")
            return {};
        var service = Veldo.services.get(serviceUid);
        if (service === undefined)
            return {};
        var profiles = Array.isArray(service.profiles) ? service.profiles : [];
        var profile = profiles.filter(function (candidate) {
            return candidate.identifier === profileIdentifier;
        })[0];
        return {
            "profile": profile,
            "service": service,
            "serviceInfo": Veldo.getServiceInfo(service)
        };
    }
    function formTexts() {
        return {
            "seconds": function (n) {
                return qsTr("%1 seconde(s)").arg(n);
            },
            "disabled": qsTr("Désactivée"),
            "immediate": qsTr("Immédiate"),
            "offset": function (n) {
                return qsTr("Décalée de %1 s").arg(n);
            },
            "voicemail": qsTr("Messagerie vocale"),
            "other": qsTr("Autre"),
            "callerNumber": qsTr("Numéro de l'appelant"),
            "profileName": function (profile) {
                return Veldo.getProfileInfo(profile).name;
            }
        };
    }
    function accountLines() {
        var lines = [];
        for (var i = 0; i < Veldo.services.count; i++)
            lines.push(Veldo.services.at(i));
        return lines;
    }
    function refreshModel() {
        var data = getModel();
        profilePane.visible = data.service !== undefined && data.profile !== undefined;
        if (!profilePane.visible) {
            console.debug("Service or profile not found");
            servicePane.updatePane(serviceUid);
            return;
        }
        servicePane.updatePane(data.service.uid);
        var state = ProfileForm.fill(data.service, data.profile, accountLines(), formTexts());
        profileTextField.text = state.name;
        profileTextField.enabled = !state.isDefault;
        backupNumberTextField.text = state.backupNumber;
        forwardDelayComboBox.model = state.delayEntries;
        forwardDelayComboBox.currentIndex = state.delayIndex;
        if (forwardUnconditionallySwitch.checked !== state.forwardAlways)
            forwardUnconditionallySwitch.toggle();
        followMeLayout.visible = state.followMeVisible;
        if (state.centrex) {
            followMeNumberComboBox.model = state.followMeNumberEntries;
            followMeNumberComboBox.currentIndex = state.followMeNumberIndex;
            followMeDelayComboBox.model = state.followMeDelayEntries;
            followMeDelayComboBox.currentIndex = state.followMeDelayIndex;
        }
        forwardingNumberComboBox.model = state.targetEntries;
        forwardingNumberComboBox.currentIndex = state.targetIndex;
        forwardingNumberTextField.text = state.otherText;
        forwardingNumberTextField.visible = state.otherVisible;
        presentationComboBox.model = state.presentationEntries;
        presentationComboBox.currentIndex = state.presentationIndex;
        filled = state;
    }
    function currentForm() {
        return {
            "name": profileTextField.text,
            "backupNumber": backupNumberTextField.text,
            "delayIndex": forwardDelayComboBox.currentIndex,
            "forwardAlways": forwardUnconditionallySwitch.checked,
            "followMeNumberIndex": followMeNumberComboBox.currentIndex,
            "followMeDelayIndex": followMeDelayComboBox.currentIndex,
            "targetIndex": forwardingNumberComboBox.currentIndex,
            "otherText": forwardingNumberTextField.text,
            "presentationIndex": presentationComboBox.currentIndex
        };
    }
    // `refill` false keeps the user's edits: only the lines are brought up to date.
    function refreshPageFromWebservice(refill) {
        Veldo.mainWindow.showBusyDialog();
        Veldo.getServices(function (err, res) {
            if (err)
                console.debug("ServicesProfileEditPage/services loading NOK: " + err);
            else if (refill !== false)
                refreshModel();
            Veldo.mainWindow.hideBusyDialog();
        }, page, Veldo.refreshModeEnum.WEBSERVICE);
    }
    function refreshPage() {
        if (parent && parent.floatingActionButton)
            parent.floatingActionButton.visible = false;
        refreshModel();
        if (profilePane.visible)
            refreshPageFromWebservice(true);
    }
    function save() {
        var data = getModel();
        if (data.service === undefined || data.profile === undefined || filled === null) {
            console.debug("Service or profile not found");
            return;
        }
        var params = ProfileForm.saveParams(data.service, data.profile, filled, currentForm());
        if (Object.keys(params).length === 0) {
            console.debug("Nothing to save");
            return;
        }
        console.debug("Saving params " + JSON.stringify(params));
        Veldo.mainWindow.showBusyDialog();
        Veldo.manager.updateServiceProfilePromise(data.service.csi, data.profile.identifier, params).then(function () {
            Veldo.mainWindow.hideBusyDialog();
            Veldo.mainWindow.stackView.pop();
        }, function (err) {
            console.error("Failed to update: " + (err ? err.message : err));
            Veldo.mainWindow.hideBusyDialog();
            Veldo.mainWindow.trackException("Profile update failed", false);
            Veldo.mainWindow.showError({
                                           "text": qsTr("Erreur de mise à jour")
                                       });
            refreshPageFromWebservice(false);
        });
    }

    objectName: "page"
    padding: 0

    Component.onDestruction: Veldo.notifyContextDestruction(page)

    Flickable {
        id: flickable
        objectName: "flickable"
        anchors.fill: parent
        contentHeight: mainPane.height
        ScrollIndicator.vertical: ScrollIndicator {}

        Pane {
            id: mainPane
            objectName: "mainPane"
            padding: 0
            anchors.left: parent.left
            anchors.right: parent.right
            contentHeight: mainLayout.height

            ColumnLayout {
                id: mainLayout
                objectName: "mainLayout"
                spacing: 0
                anchors.left: parent.left
                anchors.right: parent.right

                ServicePane {
                    id: servicePane
                    objectName: "servicePane"
                    Layout.fillWidth: true
                }
                SafePane {
                    id: profilePane
                    objectName: "profilePane"
                    padding: 0
                    visible: false
                    Material.elevation: 4
                    Material.background: "#ffffff"
                    contentHeight: profileForm.height + 2 * Veldo.theme.genericMargin
                    Layout.fillWidth: true

                    ProfileEditForm {
                        id: profileForm
                        objectName: "profileForm"
                        anchors.left: parent.left
                        anchors.right: parent.right
                        anchors.top: parent.top
                        anchors.margins: Veldo.theme.genericMargin
                        onSaveClicked: page.save()
                    }
                }
            }
        }
    }
}
