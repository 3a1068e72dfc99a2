import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Controls.Material 2.15
import QtQuick.Layouts 1.15
import "../components"
import "../styled_components"
import "../singletons"

// The custom sender of the SMS sent from one line, saved as typed.
Page {
    id: page

    property string name: "SMS Settings"
    property string toolbarTitle: qsTr("SMS")
    property int toolbarMode: Veldo.toolbarMode.BACK
    property string backgroundColor: Veldo.theme.genericCardBackgroundColor
    property string serviceUid: ""
    property var service
    property bool lineFound: false

    function onCustomAction(actionName, params) {
        if (actionName === "stackChanged")
            refreshPage();
    }
    function refreshModel() {
        lineFound = serviceUid !== "" && servicePane.updatePane(serviceUid);
        service = lineFound ? Veldo.services.get(serviceUid) : undefined;
        if (!lineFound)
            return;
        var sender = service.smsFrom;
        txtField.text = typeof sender === "string" && sender !== "" ? sender : "";
    }
    // The stored sender shows at once; the web service's follows.
    function refreshPage() {
        if (parent && parent.floatingActionButton)
            parent.floatingActionButton.visible = false;
        refreshModel();
        if (!lineFound)
            return;
        Veldo.mainWindow.showBusyDialog();
        Veldo.getServices(function (err, res) {
            if (err)
                console.debug("SMS loading NOK: " + err);
            else
                refreshModel();
            Veldo.mainWindow.hideBusyDialog();
        }, page, Veldo.refreshModeEnum.WEBSERVICE);
    }
    function saveSender() {
        if (!lineFound)
            return;
        Veldo.mainWindow.showBusyDialog();
        Veldo.manager.updateServicePromise(service.uid, {
                                               "sms_from": txtField.text
                                           }).then(function () {
                                               Veldo.mainWindow.hideBusyDialog();
                                           }, function (err) {
                                               console.debug("set send sender sms nok :" + (err ? err.message : err));
                                               Veldo.mainWindow.trackException("SMS sender update failed", false);
                                               Veldo.mainWindow.showError({
                                                                              "text": qsTr("Erreur de personnalisation de l'éxpéditeur")
                                                                          });
                                               Veldo.mainWindow.hideBusyDialog();
                                           });
    }

    objectName: "page"
    padding: 0

    Component.onDestruction: Veldo.notifyContextDestruction(page)

    Flickable {
        id: flickable
        objectName: "flickable"
        anchors.fill: parent
        contentHeight: colLayout.height
        ScrollIndicator.vertical: ScrollIndicator {}

        ColumnLayout {
            id: colLayout
            objectName: "colLayout"
            spacing: Veldo.theme.genericMargin
            anchors.left: parent.left
            anchors.right: parent.right

            ServicePane {
                id: servicePane
                objectName: "servicePane"
                Layout.fillWidth: true
            }
            SafePane {
                id: senderPane
                objectName: "senderPane"
                contentHeight: senderLayout.height
                Layout.fillWidth: true

                ColumnLayout {
                    id: senderLayout
                    objectName: "senderLayout"
                    spacing: Veldo.theme.genericMargin
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.top: parent.top
                    anchors.leftMargin: Veldo.theme.genericMargin
                    anchors.rightMargin: Veldo.theme.genericMargin

                    StyledLabel {
                        text: qsTr("Expéditeur personnalisé")
                        font.pixelSize: Veldo.theme.layoutFontPixelSize
                        Layout.fillWidth: true
                    }
                    StyledTextField {
                        id: txtField
                        objectName: "txtField"
                        focus: true
                        Layout.fillWidth: true
                    }
                    StyledButton {
                        id: save
                        objectName: "save"
                        text: qsTr("SAUVEGARDER")
                        enabled: page.lineFound
                        Material.foreground: "white"
                        Material.background: Veldo.theme.contactToolbarBackgroundColor
                        Layout.alignment: Qt.AlignRight
                        onClicked: page.saveSender()
                    }
                }
            }
        }
    }
}
