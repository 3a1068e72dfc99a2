import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Controls.Material 2.15
import QtQuick.Controls.Material.impl 2.15
import QtQuick.Layouts 1.15
import QtQml.Models 2.15
import "../styled_components"
import "../singletons"
import "../js/routing_rows.js" as RoutingRows

// One time rule in a line's routing editor: the profile it switches on over
// the rule in words, both bold for the rule that routes the line now. Dragged
// by its handle to another place, it takes the priority of the rule loaded
// there; its menu edits, duplicates or deletes it. The routing editor gives
// it getDelegateIndex(), its place on screen, and makes the rows again after
// each reload.
Item {
    id: item

    // Given by the routing editor: the line and its reload. Its delegate
    // model `timeRuleDelegateModel`, the pane `timeRulesPane` that a dragged
    // row is drawn in and the deletion question `deleteTimeRuleDialog` are
    // found in the editor's scope.
    property string serviceUid: ""
    property var refreshPage: function () {}
    property var rule: modelData
    property int loadedIndex: index

    function profileNameOf(info) {
        return info.profileName !== undefined ? info.profileName : qsTr("Profil inconnu");
    }
    function fillRow() {
        var service = Veldo.services.get(serviceUid);
        var info = Veldo.getServiceTimeRuleInfo(serviceUid, rule.identifier);
        profileNameLabel.text = profileNameOf(info);
        timeRuleDescriptionLabel.text = info.description !== undefined ? info.description : "";
        var bold = service !== undefined && RoutingRows.isDecidingRule(service, rule, info);
        profileNameLabel.font.bold = bold;
        timeRuleDescriptionLabel.font.bold = bold;
    }
    function drop() {
        dragArea.held = false;
        var service = Veldo.services.get(serviceUid);
        var write = RoutingRows.priorityWrite(timeRuleDelegateModel.model, loadedIndex, item.getDelegateIndex());
        if (service === undefined || write === null)
            return;
        Veldo.mainWindow.showBusyDialog();
        Veldo.manager.updateServiceTimeRulePromise(service.csi, write.identifier, write.params).then(function () {
            refreshPage();
        }, function (err) {
            console.error("Failed to update: " + (err ? err.message : err));
            Veldo.mainWindow.trackException("TimeRule prio update failed", false);
            Veldo.mainWindow.showError({
                                           "text": qsTr("Erreur de mise à jour")
                                       });
            refreshPage();
        });
    }
    function duplicate() {
        var service = Veldo.services.get(serviceUid);
        if (service === undefined)
            return;
        var params = RoutingRows.timeRuleDuplicateBody(rule, function (key) {
            return Veldo.manager.snakeCaseToCamelCase(key);
        });
        console.debug(JSON.stringify(params));
        Veldo.mainWindow.showBusyDialog();
        Veldo.manager.createServiceTimeRulePromise(service.csi, params).then(function () {
            refreshPage();
        }, function (err) {
            console.error("Failed to duplicate: " + (err ? err.message : err));
            Veldo.mainWindow.trackException("TimeRule duplication failed", false);
            Veldo.mainWindow.showError({
                                           "text": qsTr("Erreur de duplication")
                                       });
            refreshPage();
        });
    }
    function edit() {
        Veldo.mainWindow.stackView.push("qrc:/pages/ServiceTimeRuleEditPage.qml", {
                                            "serviceUid": serviceUid,
                                            "timeRuleIdentifier": rule.identifier
                                        });
    }
    function askDeletion() {
        deleteTimeRuleDialog.profileName = profileNameOf(Veldo.getServiceTimeRuleInfo(serviceUid, rule.identifier));
        deleteTimeRuleDialog.timeRuleId = rule.identifier;
        deleteTimeRuleDialog.open();
    }

    objectName: "timeRuleRow"
    anchors.left: parent ? parent.left : undefined
    anchors.right: parent ? parent.right : undefined
    height: content.height

    // What shows in the row's place while its content is dragged away.
    Rectangle {
        id: slot
        objectName: "slot"
        width: item.width
        height: content.height
        color: Veldo.theme.dropAreaBackgroundColor
    }
    Rectangle {
        id: content

        objectName: "content"
        width: item.width
        height: itemLayout.childrenRect.height + itemLayout.anchors.topMargin + itemLayout.anchors.bottomMargin
        anchors.horizontalCenter: item.horizontalCenter
        anchors.verticalCenter: item.verticalCenter
        color: dragArea.held ? Veldo.theme.dragAreaBackgroundColor : "white"
        Drag.active: dragArea.held
        Drag.source: item
        Drag.hotSpot.x: width / 2
        Drag.hotSpot.y: height / 2
        // The shadow is a shader: only a GL scene graph draws it.
        layer.enabled: dragArea.held && GraphicsInfo.api === GraphicsInfo.OpenGL
        layer.effect: ElevationEffect {
            elevation: 24
        }

        states: State {
            when: dragArea.held

            ParentChange {
                target: content
                parent: timeRulesPane
            }
            AnchorChanges {
                target: content
                anchors.horizontalCenter: undefined
                anchors.verticalCenter: undefined
            }
        }

        RowLayout {
            id: itemLayout
            objectName: "itemLayout"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.topMargin: Veldo.theme.genericMargin / 2
            anchors.bottomMargin: Veldo.theme.genericMargin / 2
            spacing: 16 - Veldo.theme.dragIconPadding

            Component.onCompleted: item.fillRow()

            Item {
                id: handleCell
                objectName: "handleCell"
                Layout.preferredWidth: handleImage.width + 2 * handleImage.anchors.margins
                Layout.preferredHeight: handleImage.height + 2 * handleImage.anchors.margins

                ColoredImage {
                    id: handleImage
                    objectName: "handleImage"
                    source: "qrc:/images/drag_handle.png"
                    color: Veldo.theme.lightIconColor
                    width: Veldo.theme.genericIconSize
                    height: Veldo.theme.genericIconSize
                    fillMode: Image.PreserveAspectFit
                    anchors.margins: 8
                    anchors.centerIn: parent
                }
                MouseArea {
                    id: dragArea

                    property bool held: false

                    objectName: "dragArea"
                    anchors.fill: parent
                    drag.target: held ? content : undefined
                    drag.axis: Drag.YAxis

                    onPressed: held = true
                    onReleased: item.drop()
                    onCanceled: item.drop()
                }
            }
            Item {
                id: textCell
                objectName: "textCell"
                Layout.fillWidth: true
                Layout.preferredHeight: labelsLayout.height
                Layout.rightMargin: Veldo.theme.dragIconPadding

                ColumnLayout {
                    id: labelsLayout
                    objectName: "labelsLayout"
                    anchors.left: parent.left
                    anchors.right: parent.right

                    StyledLabel {
                        id: profileNameLabel
                        objectName: "profileNameLabel"
                        textFormat: Text.PlainText
                        font.pixelSize: 16
                        color: Veldo.theme.drawerIconColor
                        Layout.fillWidth: true
                    }
                    StyledLabel {
                        id: timeRuleDescriptionLabel
                        objectName: "timeRuleDescriptionLabel"
                        textFormat: Text.PlainText
                        font.pixelSize: 14
                        wrapMode: Text.Wrap
                        Layout.fillWidth: true
                    }
                }
                MouseArea {
                    id: textArea
                    objectName: "textArea"
                    anchors.fill: parent
                    onClicked: item.edit()
                }
            }
            StyledImageButton {
                id: button
                objectName: "button"
                source: "qrc:/images/menu.png"
                color: Veldo.theme.darkIconColor
                padding: 2
                Layout.preferredWidth: 24
                Layout.preferredHeight: 24
                Layout.rightMargin: Veldo.theme.genericMargin

                onClicked: menu.open()

                Menu {
                    id: menu
                    objectName: "menu"
                    y: button.height

                    MenuItem {
                        id: editItem
                        objectName: "editItem"
                        text: qsTr("Modifier")
                        onTriggered: item.edit()
                    }
                    MenuItem {
                        id: duplicateItem
                        objectName: "duplicateItem"
                        text: qsTr("Dupliquer")
                        onTriggered: item.duplicate()
                    }
                    MenuItem {
                        id: deleteItem
                        objectName: "deleteItem"
                        text: qsTr("Supprimer")
                        onTriggered: item.askDeletion()
                    }
                }
            }
        }
    }
    DropArea {
        id: dropArea
        objectName: "dropArea"
        width: item.width
        height: content.height
        anchors.centerIn: item

        onEntered: {
            var from = drag.source.getDelegateIndex();
            var to = item.getDelegateIndex();
            if (from !== to)
                timeRuleDelegateModel.items.move(from, to);
        }
    }
}
