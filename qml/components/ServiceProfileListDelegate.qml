import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import "../styled_components"
import "../singletons"
import "../js/routing_rows.js" as RoutingRows

// One forwarding profile in a line's routing editor: its name (bold while it
// is the active one), a clock when a time rule uses it, and a menu to edit,
// duplicate or delete it. It shows the record as it was when the row was
// made: the routing editor makes the rows again after each reload.
RowLayout {
    id: profileRow

    // Given by the routing editor: the line and its reload. Its deletion
    // question, `deleteDialog`, is found in the editor's scope.
    property string serviceUid: ""
    property var refreshPage: function () {}
    property var profile: modelData

    function fillRow() {
        var service = Veldo.services.get(serviceUid);
        profileNameLabel.text = Veldo.getProfileInfo(profile).name;
        timeRuleImage.visible = RoutingRows.usedByTimeRule(service, profile.identifier);
        profileNameLabel.font.bold = RoutingRows.isActiveProfile(service, profile.identifier);
    }
    function edit() {
        Veldo.mainWindow.stackView.push("qrc:/pages/ServiceProfileEditPage.qml", {
                                            "profileIdentifier": profile.identifier,
                                            "serviceUid": serviceUid
                                        });
    }
    // A create without body, then an update with the copied settings. A copy
    // whose settings could not be written is deleted again: a profile named
    // like its source but routing elsewhere would mislead.
    function duplicate() {
        var service = Veldo.services.get(serviceUid);
        if (service === undefined)
            return;
        var manager = Veldo.manager;
        var params = RoutingRows.profileDuplicateBody(profile);
        console.debug(profile.name + " " + profile.identifier);
        console.debug(JSON.stringify(params));
        Veldo.mainWindow.showBusyDialog();
        var created = null;
        manager.createServiceProfilePromise(service.csi).then(function (reply) {
            created = reply ? reply.identifier : undefined;
            return manager.updateServiceProfilePromise(service.csi, created, params);
        }).then(function () {
            refreshPage();
        }).catch(function (err) {
            console.error("Failed to duplicate: " + (err ? err.message : err));
            Veldo.mainWindow.trackException("Profile duplication failed", false);
            Veldo.mainWindow.showError({
                                           "text": qsTr("Erreur de duplication")
                                       });
            if (created === null || created === undefined) {
                refreshPage();
                return;
            }
            manager.deleteServiceProfilePromise(service.csi, created).then(function () {
                refreshPage();
            }, function (deleteErr) {
                console.error("Failed to delete the unfinished copy: " + (deleteErr ? deleteErr.message : deleteErr));
                refreshPage();
            });
        });
    }
    function askDeletion() {
        console.debug(profile.name + " " + profile.identifier);
        deleteDialog.profileName = Veldo.getProfileInfo(profile).name;
        deleteDialog.profileId = profile.identifier;
        deleteDialog.open();
    }

    objectName: "profileRow"
    spacing: 16

    Component.onCompleted: fillRow()

    ColoredImage {
        id: profileIcon
        objectName: "profileIcon"
        source: "qrc:/images/local_offer.png"
        color: Veldo.theme.lightIconColor
        fillMode: Image.PreserveAspectFit
        Layout.preferredWidth: Veldo.theme.genericIconSize
        Layout.preferredHeight: Veldo.theme.genericIconSize
    }
    StyledLabel {
        id: profileNameLabel
        objectName: "profileNameLabel"
        textFormat: Text.PlainText
        elide: Text.ElideRight
        font.pixelSize: 14
        Layout.fillWidth: true

        MouseArea {
            id: nameArea
            objectName: "nameArea"
            anchors.fill: parent
            onClicked: profileRow.edit()
        }
    }
    ColoredImage {
        id: timeRuleImage
        objectName: "timeRuleImage"
        source: "qrc:/images/access_time.png"
        color: Veldo.theme.lightIconColor
        fillMode: Image.PreserveAspectFit
        visible: false
        Layout.preferredWidth: 24
        Layout.preferredHeight: 24
    }
    StyledImageButton {
        id: button
        objectName: "button"
        source: "qrc:/images/menu.png"
        color: Veldo.theme.darkIconColor
        padding: 2
        Layout.preferredWidth: 24
        Layout.preferredHeight: 24

        onClicked: menu.open()

        Menu {
            id: menu
            objectName: "menu"
            y: button.height

            MenuItem {
                id: editItem
                objectName: "editItem"
                text: qsTr("Modifier")
                onTriggered: profileRow.edit()
            }
            MenuItem {
                id: duplicateItem
                objectName: "duplicateItem"
                text: qsTr("Dupliquer")
                onTriggered: profileRow.duplicate()
            }
            MenuItem {
                id: deleteItem
                objectName: "deleteItem"
                text: qsTr("Supprimer")
                visible: profileRow.profile.identifier !== "default"
                height: visible ? implicitHeight : 0
                onTriggered: profileRow.askDeletion()
            }
        }
    }
}
