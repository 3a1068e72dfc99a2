import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Controls.Material 2.15
import QtQuick.Layouts 1.15
import QtQml.Models 2.15
import "../components"
import "../styled_components"
import "../singletons"

// A line's call routing: its forwarding profiles and, where the line has
// them, its time rules. Profiles are created by name and rules by profile
// here; the rows edit, duplicate, reorder and ask for deletion. Which profile
// is active is the web service's answer: every write is followed by a reload.
Page {
    id: page

    property string name: "Service Profils"
    property string toolbarTitle: qsTr("Profils de renvoi")
    property int toolbarMode: Veldo.toolbarMode.BACK
    property string serviceUid: ""
    // Whether the line was found at the last refresh: without it nothing is offered.
    property bool lineFound: false
    // The deletion questions, found by these names by the rows.
    readonly property alias deleteDialog: routingDialogs.deleteDialog
    readonly property alias deleteTimeRuleDialog: routingDialogs.deleteTimeRuleDialog
    readonly property alias profileTextField: routingDialogs.profileTextField
    readonly property alias timeRuleProfileComboBox: routingDialogs.timeRuleProfileComboBox

    signal profileModelChanged()
    signal timeRuleModelChanged()
    signal timeRuleProfileModelChanged()

    function onCustomAction(actionName, params) {
        if (actionName === "stackChanged")
            refreshPage();
    }
    function refreshModel() {
        lineFound = serviceUid !== "" && servicePane.updatePane(serviceUid);
        var service = lineFound ? Veldo.services.get(serviceUid) : undefined;
        // The rows fill themselves once: a new model makes them all again.
        profileListView.model = undefined;
        profileListView.forceLayout();
        profileListView.model = service && Array.isArray(service.profiles) ? service.profiles : [];
        profileListView.forceLayout();
        profileModelChanged();
        console.debug("Refreshing listview");
        var withRules = !!service && Array.isArray(service.subResources) && service.subResources.indexOf("timerules") !== -1;
        timeRulesPane.visible = withRules;
        timeRuleDelegateModel.model = undefined;
        timeRuleListView.forceLayout();
        timeRuleDelegateModel.model = withRules && Array.isArray(service.timeRules) ? service.timeRules : [];
        timeRuleListView.forceLayout();
        timeRuleModelChanged();
    }
    // What memory holds shows at once; the web service's answer follows.
    // A line that is not there is not asked for.
    function refreshPage() {
        if (parent && parent.floatingActionButton)
            parent.floatingActionButton.visible = false;
        if (profileListView.model === undefined || !lineFound)
            refreshModel();
        if (!lineFound)
            return;
        Veldo.mainWindow.showBusyDialog();
        Veldo.getServices(function (err, res) {
            if (err)
                console.debug("ServiceEditPage/services loading NOK: " + err);
            else
                refreshModel();
            Veldo.mainWindow.hideBusyDialog();
        }, page, Veldo.refreshModeEnum.WEBSERVICE);
    }
    // One write, then the reload on success; on failure its report, and the page stays as it was.
    function write(promise, doneLog, exception, errorText) {
        promise.then(function () {
            console.debug(doneLog);
            refreshPage();
        }, function (err) {
            console.debug(exception + ": " + (err ? err.message : err));
            Veldo.mainWindow.trackException(exception, false);
            Veldo.mainWindow.showError({
                                           "text": errorText
                                       });
            Veldo.mainWindow.hideBusyDialog();
        });
    }
    function lineCsi() {
        var service = Veldo.services.get(serviceUid);
        return service !== undefined ? service.csi : "";
    }
    function addProfile() {
        var csi = lineCsi();
        if (csi === "")
            return;
        Veldo.mainWindow.showBusyDialog();
        write(Veldo.manager.createServiceProfilePromise(csi, {
                                                            "name": profileTextField.text
                                                        }), "profile added", "Profile add failed",
              qsTr("Erreur d'ajout"));
    }
    function addTimeRule() {
        var entry = timeRuleProfileComboBox.model[timeRuleProfileComboBox.currentIndex];
        var csi = lineCsi();
        if (entry === undefined || csi === "")
            return;
        Veldo.mainWindow.showBusyDialog();
        write(Veldo.manager.createServiceTimeRulePromise(csi, {
                                                             "profile_identifier": entry.profileId
                                                         }), "time rule added", "TimeRule add failed",
              qsTr("Erreur d'ajout de la règle horaire"));
    }
    function deleteProfile() {
        var id = deleteDialog.profileId;
        var csi = lineCsi();
        if (id === "" || csi === "")
            return;
        Veldo.mainWindow.showBusyDialog();
        write(Veldo.manager.deleteServiceProfilePromise(csi, id), "profile " + id + ": remove succeeded",
              "Profile delete failed", qsTr("Erreur de suppression"));
    }
    function deleteTimeRule() {
        var id = deleteTimeRuleDialog.timeRuleId;
        var csi = lineCsi();
        if (id === "" || id === undefined || csi === "")
            return;
        Veldo.mainWindow.showBusyDialog();
        write(Veldo.manager.deleteServiceTimeRulePromise(csi, id), "TimeRule " + id + ": remove succeeded",
              "TimeRule delete failed", qsTr("Erreur de suppression de la règle horaire"));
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
            width: flickable.width
            contentHeight: serviceLayout.height

            ColumnLayout {
                id: serviceLayout
                objectName: "serviceLayout"
                spacing: 0
                width: parent.width

                ServicePane {
                    id: servicePane
                    objectName: "servicePane"
                    Layout.fillWidth: true
                }
                SafePane {
                    id: profilesPane
                    objectName: "profilesPane"
                    padding: 0
                    Material.elevation: 4
                    Material.background: "#ffffff"
                    contentHeight: profilesLayout.height + 2 * Veldo.theme.genericMargin
                    Layout.fillWidth: true

                    ColumnLayout {
                        id: profilesLayout
                        objectName: "profilesLayout"
                        anchors.left: parent.left
                        anchors.right: parent.right
                        anchors.top: parent.top
                        anchors.margins: Veldo.theme.genericMargin
                        spacing: Veldo.theme.genericMargin

                        RowLayout {
                            Layout.fillWidth: true

                            StyledLabel {
                                id: profilesTitle
                                objectName: "profilesTitle"
                                text: qsTr("Liste des profils")
                                color: Veldo.theme.drawerIconColor
                                font.pixelSize: 14
                                font.bold: true
                                Layout.fillWidth: true
                            }
                            StyledImageButton {
                                id: addProfileButton
                                objectName: "addProfileButton"
                                source: "qrc:/images/add.png"
                                color: Veldo.theme.lightIconColor
                                enabled: page.lineFound
                                Layout.preferredWidth: Veldo.theme.genericImageButtonSize
                                Layout.preferredHeight: Veldo.theme.genericImageButtonSize
                                onClicked: routingDialogs.addDialog.open()
                            }
                        }
                        ListView {
                            id: profileListView
                            objectName: "profileListView"
                            interactive: false
                            spacing: Veldo.theme.genericMargin
                            Layout.fillWidth: true
                            Layout.preferredHeight: contentItem.childrenRect.height
                            model: undefined
                            delegate: ServiceProfileListDelegate {
                                width: profileListView.width
                                serviceUid: page.serviceUid
                                refreshPage: page.refreshPage
                            }
                        }
                    }
                }
                SafePane {
                    id: timeRulesPane
                    objectName: "timeRulesPane"
                    visible: false
                    padding: 0
                    Material.elevation: 4
                    Material.background: "#ffffff"
                    contentHeight: timeRulesLayout.height + 2 * Veldo.theme.genericMargin
                    Layout.fillWidth: true
                    Layout.topMargin: 16

                    ColumnLayout {
                        id: timeRulesLayout
                        objectName: "timeRulesLayout"
                        anchors.left: parent.left
                        anchors.right: parent.right
                        anchors.top: parent.top
                        anchors.topMargin: Veldo.theme.genericMargin
                        spacing: Veldo.theme.genericMargin

                        RowLayout {
                            Layout.fillWidth: true
                            Layout.leftMargin: Veldo.theme.genericMargin

                            StyledLabel {
                                id: timeRulesTitle
                                objectName: "timeRulesTitle"
                                text: qsTr("Règles horaires")
                                color: Veldo.theme.drawerIconColor
                                font.pixelSize: 14
                                font.bold: true
                                Layout.fillWidth: true
                            }
                            StyledImageButton {
                                id: addTimeRuleButton

                                function refresh() {
                                    enabled = timeRuleProfileComboBox.count !== 0;
                                }

                                objectName: "addTimeRuleButton"
                                source: "qrc:/images/add.png"
                                color: Veldo.theme.lightIconColor
                                enabled: timeRuleProfileComboBox.count !== 0
                                Layout.preferredWidth: Veldo.theme.genericImageButtonSize
                                Layout.preferredHeight: Veldo.theme.genericImageButtonSize
                                Layout.rightMargin: Veldo.theme.genericMargin
                                onClicked: routingDialogs.addTimeRuleDialog.open()
                                Component.onCompleted: page.timeRuleProfileModelChanged.connect(refresh)
                            }
                        }
                        DelegateModel {
                            id: timeRuleDelegateModel
                            model: undefined
                            delegate: ServiceTimeRuleListDelegate {
                                id: item

                                function getDelegateIndex() {
                                    return DelegateModel.itemsIndex;
                                }

                                serviceUid: page.serviceUid
                                refreshPage: page.refreshPage
                            }
                        }
                        ColumnLayout {
                            spacing: 0
                            Layout.fillWidth: true

                            ListView {
                                id: timeRuleListView
                                objectName: "timeRuleListView"
                                interactive: false
                                spacing: 0
                                model: timeRuleDelegateModel
                                Layout.fillWidth: true
                                Layout.preferredHeight: contentItem.childrenRect.height
                            }
                            Item {
                                visible: timeRuleProfileComboBox.count === 0
                                Layout.fillWidth: true
                                // Room for the icon and two lines of text: following the
                                // indicator's wrapped height would lay the column out again.
                                Layout.preferredHeight: 42 + 22 + 2 * 24 + Veldo.theme.genericMargin

                                EmptyItemIndicator {
                                    id: emptyItemIndicator

                                    function refresh() {
                                        visible = timeRuleProfileComboBox.count === 0;
                                    }

                                    objectName: "emptyItemIndicator"
                                    text: qsTr("Pas de profil personnalisé")
                                    visible: timeRuleProfileComboBox.count === 0
                                    Component.onCompleted: page.timeRuleProfileModelChanged.connect(refresh)
                                }
                            }
                        }
                    }
                }
            }
        }
    }
    RoutingDialogs {
        id: routingDialogs
        objectName: "routingDialogs"
        serviceUid: page.serviceUid

        onProfileAdditionAccepted: page.addProfile()
        onTimeRuleAdditionAccepted: page.addTimeRule()
        onProfileDeletionAccepted: page.deleteProfile()
        onTimeRuleDeletionAccepted: page.deleteTimeRule()
        onRuleProfileChoicesChanged: page.timeRuleProfileModelChanged()
        Component.onCompleted: page.timeRuleModelChanged.connect(addTimeRuleDialog.refreshModel)
    }
}
