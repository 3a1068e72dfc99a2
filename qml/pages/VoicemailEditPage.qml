import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import "../components"
import "../styled_components"
import "../models"
import "../singletons"
import "../js/promise.js" as Promise
import "../js/ordered_selection.js" as OrderedSelection

// Ticks voicemail messages and deletes them all after one confirmation, one
// after the other in the order they were ticked; then back to the list.
Page {
    id: page

    property string name: "VoiceMessages Edit"
    property string toolbarTitle: qsTr("Edition")
    property color backgroundColor: Veldo.theme.genericCardBackgroundColor
    property var toolbarActions: ["DELETE"]
    // The uids of the ticked messages, in tick order.
    property var selectedUids: []

    function onCustomAction(actionName, params) {
        if (actionName === "stackChanged") {
            refreshPage();
        } else if (actionName === "delete" && selectedUids.length > 0) {
            deleteDialog.text = qsTr("Etes-vous sûr de vouloir supprimer le(s) %1 élément(s) sélectionné(s) ?").arg(
                        selectedUids.length);
            deleteDialog.open();
        }
    }
    function refreshPage() {
        if (parent && parent.floatingActionButton)
            parent.floatingActionButton.visible = false;
    }
    function select(uid, ticked) {
        selectedUids = OrderedSelection.withTick(selectedUids, uid, ticked);
        Veldo.mainWindow.titleLabel.text = qsTr("%1 élément(s) sélectionné(s)").arg(selectedUids.length);
    }
    function generateDeletionPromise(uid) {
        return Veldo.generateDeleteVoicemailMessagePromise(uid);
    }
    // Each deletion starts once the previous one has succeeded; the first
    // failure ends the chain. Either way the list, current again, reloads.
    function deleteSelectedVoicemailMessages() {
        var mainWindow = Veldo.mainWindow;
        var chain = Promise.Promise.resolve();
        mainWindow.showBusyDialog();
        selectedUids.forEach(function (uid) {
            chain = chain.then(function () {
                return generateDeletionPromise(uid).then(function () {
                    Veldo.deleteVoicemailMessage(uid);
                });
            });
        });
        chain.then(function () {
            mainWindow.hideBusyDialog();
            mainWindow.stackView.pop();
        }, function (err) {
            console.warn("Voicemail deletion failed: " + err);
            mainWindow.hideBusyDialog();
            mainWindow.trackException("VoiceMessage delete failed", false);
            mainWindow.showError({
                                     "text": qsTr("Erreur de suppression du message vocal")
                                 });
            mainWindow.stackView.pop();
        });
    }

    objectName: "page"
    padding: 0

    Component.onDestruction: Veldo.notifyContextDestruction(page)

    Flickable {
        id: flickable
        objectName: "flickable"
        anchors.fill: parent
        contentHeight: pane.height
        ScrollIndicator.vertical: ScrollIndicator {}

        SafePane {
            id: pane
            objectName: "pane"
            width: flickable.width
            contentHeight: listView.height
            padding: 16

            ListView {
                id: listView
                objectName: "listView"
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.rightMargin: 16
                height: contentHeight
                spacing: 12
                interactive: false
                model: VoicemailDelegateModel {}
                delegate: RowLayout {
                    id: rowLayout
                    objectName: "rowLayout"
                    anchors.left: parent ? parent.left : undefined
                    anchors.right: parent ? parent.right : undefined
                    height: listViewElement.implicitHeight

                    CheckBox {
                        id: selectionCheckBox
                        objectName: "selectionCheckBox"
                        checked: page.selectedUids.indexOf(uid) !== -1
                        onClicked: page.select(uid, checked)
                    }
                    ColumnLayout {
                        id: listViewElement
                        objectName: "listViewElement"
                        spacing: 0
                        Layout.fillWidth: true

                        VoicemailMessageInfo {
                            id: messageInfo
                            objectName: "messageInfo"
                            Layout.fillWidth: true
                        }
                        Rectangle {
                            id: separator
                            objectName: "separator"
                            color: Veldo.theme.separatorRectangleBackgroundColor
                            Layout.topMargin: 12
                            Layout.preferredHeight: 1
                            Layout.fillWidth: true
                        }
                    }
                }
            }
        }
    }
    StyledDialog {
        id: deleteDialog

        property alias text: caption.text

        objectName: "deleteDialog"
        title: qsTr("Suppression")
        standardButtons: Dialog.Ok | Dialog.Cancel

        onAccepted: page.deleteSelectedVoicemailMessages()
        onRejected: console.debug("NOK")

        StyledLabel {
            id: caption
            objectName: "caption"
            wrapMode: Text.Wrap
            anchors.fill: parent
        }
    }
}
