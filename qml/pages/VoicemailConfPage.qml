import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Controls.Material 2.15
import QtQuick.Layouts 1.15
import "../components"
import "../styled_components"
import "../singletons"
import "../js/promise.js" as Promise
import "../js/ordered_selection.js" as OrderedSelection
import "../js/voicemail_settings.js" as VoicemailSettings

// A line's voicemail settings: the mode, its greeting (chosen on the greeting
// picker), the address that receives the messages and the instructions.
// "Valider" sends them to the lines ticked below, then to this one.
Page {
    id: page

    property string name: "VoiceMail Settings"
    property string toolbarTitle: qsTr("Messagerie vocale")
    property int toolbarMode: Veldo.toolbarMode.BACK
    property color backgroundColor: Veldo.theme.genericCardBackgroundColor
    property string serviceUid: ""
    property var service
    property string serviceNumber: ""
    property string musicListType: ""
    property string musicId: ""
    // Written by the greeting picker: -1 while no choice is made there.
    property string selectedMusicId: ""
    property string selectedMusicName: ""
    // The lines a save goes to, in the order they were ticked.
    property var selectedUids: []
    // A save must never send placeholders over a line's settings: it waits
    // for one successful read.
    property bool configurationRead: false
    property alias modeRow: modeRow
    property alias greetingRow: greetingRow
    property alias emailRow: emailRow
    property alias instructionsRow: instructionsRow
    property alias otherServicesList: otherLinesSection.list

    function onCustomAction(actionName, params) {
        if (actionName === "stackChanged")
            refreshPage();
    }
    function mainWindow() {
        return Veldo.mainWindow;
    }
    // A failure handler that holds what it needs: the page may be gone when
    // the answer comes.
    function failureHandler(description, text) {
        var window = Veldo.mainWindow;
        return function (err) {
            console.warn(description + ": " + err);
            window.hideBusyDialog();
            window.trackException(description, false);
            window.showError({
                                 "text": text
                             });
        };
    }
    // Back from the greeting picker, only its outcome applies: the rows keep
    // what the user changed and did not save yet.
    function refreshPage() {
        if (parent && parent.floatingActionButton)
            parent.floatingActionButton.visible = false;
        mainWindow().showBusyDialog();
        refreshModel();
        Veldo.getServices(function (err) {
            if (err)
                console.debug("VoicemailConf page loading NOK: " + err);
            else if (serviceUid !== "")
                refreshModel();
            if (!service) {
                mainWindow().hideBusyDialog();
                return;
            }
            if (selectedMusicId === "") {
                getVoicemailsConf(serviceNumber);
                getOtherServices(service.formattedCsi);
            } else {
                updateSelectionMusic();
                mainWindow().hideBusyDialog();
            }
        }, page, Veldo.refreshModeEnum.WEBSERVICE);
    }
    function refreshModel() {
        if (serviceUid === "")
            return;
        service = Veldo.services.get(serviceUid);
        servicePane.updatePane(serviceUid);
        if (service)
            serviceNumber = service.uid;
    }
    function getVoicemailsConf(number) {
        var token = priv.token;
        Veldo.manager.getServicesVoicemailsConfPromise(number).then(function (conf) {
            if (!token.alive)
                return;
            var recording = VoicemailSettings.isOn(conf.recording_enabled);
            modeRow.selection = recording ? 1 : 0;
            modeRow.altText = recording ? texts.recordingMode : texts.answeringMode;
            var email = conf.email ? String(conf.email) : "";
            emailRow.isEmail = email !== "" ? 1 : 0;
            emailRow.altText = email !== "" ? email : texts.noEmail;
            instructionsRow.checked = VoicemailSettings.isOn(conf.instructions_enabled);
            configurationRead = true;
            getVoicemailsModeConf(number);
        }, failureHandler("VoiceMail get failed", qsTr("Erreur de récupération de la conf voicemail")));
    }
    function getVoicemailsModeConf(number) {
        var token = priv.token;
        Veldo.manager.getServicesVoicemailsConfPromise(number).then(function (conf) {
            if (token.alive)
                getModeType(VoicemailSettings.modeOf(conf), conf, getAudioFile);
        }, failureHandler("VoiceMail update failed", qsTr("Une erreur est survenue lors de la récupération de la conf!")));
    }
    // The stored greeting of the mode just chosen on the page.
    function getLocalVoicemailsModeConf(number) {
        var token = priv.token;
        mainWindow().showBusyDialog();
        Veldo.manager.getServicesVoicemailsConfPromise(number).then(function (conf) {
            if (token.alive)
                getModeType(modeRow.selection === 1 ? VoicemailSettings.RECORDING : VoicemailSettings.ANSWERING, conf,
                            getAudioFile);
        }, failureHandler("VoiceMail update failed", qsTr("Une erreur est survenue lors de récupération de la conf!")));
    }
    function getModeType(type, result, callback) {
        musicId = "";
        musicListType = type;
        var id = VoicemailSettings.greetingIdOf(result, type);
        if (id !== "") {
            musicId = id;
            callback(musicId);
        } else {
            greetingRow.altText = qsTr("Pas de music sélectionnée");
            mainWindow().hideBusyDialog();
        }
    }
    function getAudioFile(id) {
        var token = priv.token;
        var window = Veldo.mainWindow;
        Veldo.manager.getAudioFileListPromise(id).then(function (file) {
            if (token.alive)
                greetingRow.altText = file.name;
            window.hideBusyDialog();
        }, failureHandler("VoiceMail prompt download failed", qsTr("Erreur de récupération de la music d'annonce")));
    }
    function updateSelectionMusic() {
        if (Number(selectedMusicId) === -1)
            return;
        greetingRow.altText = selectedMusicName;
        musicId = selectedMusicId;
    }
    // The ticks follow the selection; lines gone from the account leave it.
    function getOtherServices(formattedCsi) {
        var all = [];
        for (var i = 0; i < Veldo.services.count; i++)
            all.push(Veldo.services.at(i));
        otherServicesModel.clear();
        VoicemailSettings.otherLines(all, formattedCsi).forEach(function (line) {
            otherServicesModel.append(line);
        });
        selectedUids = OrderedSelection.keptAmong(selectedUids, all.map(function (line) {
            return line.uid;
        }));
    }
    function colUncolspanPane() {
        otherServicesList.visible = !otherServicesList.visible;
    }
    function tickLine(uid, ticked) {
        selectedUids = OrderedSelection.withTick(selectedUids, uid, ticked);
    }
    function openGreetingPicker() {
        Veldo.mainWindow.stackView.push("qrc:/pages/AnnouncementsPage.qml", {
                                            "serviceUid": serviceUid,
                                            "musicListType": musicListType,
                                            "musicId": musicId
                                        });
    }
    // One line after the other; the first failure stops the rest.
    function save() {
        if (!configurationRead)
            return;
        var body = VoicemailSettings.saveBody({
                                                  "email": emailRow.altText,
                                                  "isEmail": emailRow.isEmail,
                                                  "instructions": instructionsRow.checked,
                                                  "selection": modeRow.selection,
                                                  "musicListType": musicListType,
                                                  "musicId": musicId
                                              });
        mainWindow().showBusyDialog();
        selectedUids = OrderedSelection.ensured(selectedUids, serviceNumber);
        var chain = Promise.Promise.resolve();
        selectedUids.forEach(function (uid) {
            chain = chain.then(function () {
                return Veldo.manager.setServicesVoicemailsConfPromise(uid, body);
            });
        });
        var window = Veldo.mainWindow;
        chain.then(function () {
            window.hideBusyDialog();
        }, failureHandler("VoiceMail update failed", qsTr("Erreur de mise à jour")));
    }

    objectName: "page"
    padding: 0

    Component.onDestruction: {
        priv.token.alive = false;
        Veldo.notifyContextDestruction(page);
    }

    QtObject {
        id: priv
        // Answers arriving after the page went must not reach its items.
        property var token: ({
                                 "alive": true
                             })
    }
    QtObject {
        id: texts
        readonly property string recordingMode: qsTr("Répondeur enregistreur")
        readonly property string answeringMode: qsTr("Répondeur simple")
        readonly property string noEmail: qsTr("Pas d'adresse email de réception")
    }
    ListModel {
        id: otherServicesModel
        objectName: "otherServicesModel"
    }
    Flickable {
        id: flickable
        objectName: "flickable"
        anchors.fill: parent
        contentHeight: pageLayout.height
        ScrollIndicator.vertical: ScrollIndicator {}

        ColumnLayout {
            id: pageLayout
            objectName: "pageLayout"
            width: flickable.width
            spacing: 0

            ServicePane {
                id: servicePane
                objectName: "servicePane"
                Layout.fillWidth: true
            }
            VoicemailSettingRow {
                id: modeRow
                objectName: "modeRow"
                label: qsTr("Mode de messagerie")
                altText: texts.recordingMode
                Layout.fillWidth: true
                onClicked: {
                    modeDialog.currentRow = modeRow;
                    modeDialog.open();
                }
            }
            VoicemailSettingRow {
                id: greetingRow
                objectName: "greetingRow"
                label: qsTr("Annonces")
                altText: qsTr("Pas d'annonce sélectionnée")
                Layout.fillWidth: true
                onClicked: page.openGreetingPicker()
            }
            VoicemailSettingRow {
                id: emailRow
                objectName: "emailRow"
                label: qsTr("Messages vocaux")
                altText: texts.noEmail
                Layout.fillWidth: true
                onClicked: emailDialog.openFor(emailRow)
            }
            VoicemailSettingRow {
                id: instructionsRow
                objectName: "instructionsRow"
                label: qsTr("Messages d'instruction")
                altText: qsTr("Activer les instructions[...]")
                checkable: true
                Layout.fillWidth: true
                onClicked: instructionsRow.checkBox.toggle()
            }
            OtherLinesSection {
                id: otherLinesSection
                objectName: "otherLinesSection"
                model: otherServicesModel
                selectedUids: page.selectedUids
                headerText: qsTr("Appliquer à d'autres services")
                saveText: qsTr("Valider")
                saveEnabled: page.configurationRead
                Layout.fillWidth: true
                onToggleRequested: page.colUncolspanPane()
                onLineTicked: page.tickLine(uid, ticked)
                onSaveRequested: page.save()
            }
        }
    }
    VoicemailModeDialog {
        id: modeDialog
        objectName: "modeDialog"
        parent: page
        titleText: qsTr("Mode de messagerie")
        explanationText: qsTr("Vous pouvez programmer votre messagerie vocale pour prendre les messages, ou bien uniquement pour diffuser un message à vos coresspondants.")
        recordingText: texts.recordingMode
        answeringText: texts.answeringMode
        onModeChosen: {
            currentRow.selection = selection;
            currentRow.altText = text;
            page.getLocalVoicemailsModeConf(page.serviceNumber);
            close();
        }
    }
    VoicemailEmailDialog {
        id: emailDialog
        objectName: "emailDialog"
        parent: page
        titleText: qsTr("Messages vocaux")
        fieldLabelText: qsTr("Adresse email de réception")
        cancelText: qsTr("ANNULER")
        okText: qsTr("Ok")
        onEmailAccepted: {
            currentButton.isEmail = text === "" ? 0 : 1;
            currentButton.altText = text === "" ? texts.noEmail : text;
        }
    }
}
