import QtQuick 2.15
import QtQuick.Controls 2.15
import "../styled_components"
import "../singletons"
import "../js/directory_tree.js" as DirectoryTree
import "../js/personal_folders.js" as PersonalFolders

// The add menu, the folder menu and the three folder dialogs of the company
// directory pane, over the user's personal folders. `currentBranchUid` is the
// folder the pane shows; `reload()` is the pane's directory reload.
Item {
    id: personalFolderMenus

    property var currentBranchUid: null
    property alias addDialog: addDialog
    property alias personalBranchDialog: personalBranchDialog
    property alias deleteDialog: deleteDialog
    property alias renameFolderDialog: renameFolderDialog
    property alias createFolderDialog: createFolderDialog

    signal reload()

    // Opens the menu of folder `uid` at `button`, kept inside the current page.
    function openFolderMenu(uid, button) {
        personalBranchDialog.branchUid = uid;
        var current = Veldo.mainWindow.currentItem;
        var point = button.mapToItem(current, 0, 0);
        var place = DirectoryTree.placeInside(point, {
                                                  "width": personalBranchDialog.width,
                                                  "height": personalBranchDialog.height
                                              }, {
                                                  "width": current.width,
                                                  "height": current.height
                                              });
        var local = current.mapToItem(personalFolderMenus, place.x, place.y);
        personalBranchDialog.x = local.x;
        personalBranchDialog.y = local.y;
        personalBranchDialog.open();
    }

    objectName: "personalFolderMenus"
    anchors.fill: parent

    StyledDialog {
        id: addDialog
        objectName: "addDialog"
        title: qsTr("Ajouter") + languageManager.emptyString
        padding: 0
        bottomPadding: 8
        standardButtons: Dialog.NoButton

        Column {
            anchors.left: parent.left
            anchors.right: parent.right

            MixedMenuItem {
                id: addFolderItem
                objectName: "addFolderItem"
                width: parent.width
                text: qsTr("Ajouter un dossier") + languageManager.emptyString
                source: "qrc:/images/create_new_folder.png"
                onTriggered: {
                    addDialog.close();
                    createFolderDialog.open();
                }
            }
            MixedMenuItem {
                id: addContactItem
                objectName: "addContactItem"
                width: parent.width
                text: qsTr("Ajouter un contact") + languageManager.emptyString
                source: "qrc:/images/person_add.png"
                onTriggered: {
                    addDialog.close();
                    stackView.push("qrc:/pages/ContactEditPage.qml", {
                                       "branchUid": personalFolderMenus.currentBranchUid,
                                       "contactUid": ""
                                   });
                }
            }
        }
    }
    Popup {
        id: personalBranchDialog

        property string branchUid: ""

        objectName: "personalBranchDialog"
        padding: 0
        x: (personalFolderMenus.width - width) / 2
        y: (personalFolderMenus.height - height) / 2

        Column {
            MixedMenuItem {
                id: renameFolderItem
                objectName: "renameFolderItem"
                leftMargin: Veldo.theme.genericMargin
                text: qsTr("Renommer le dossier") + languageManager.emptyString
                source: "qrc:/images/mode_edit.png"
                onTriggered: {
                    personalBranchDialog.close();
                    var branch = Veldo.branches.get(personalBranchDialog.branchUid);
                    renameFolderDialog.branchUid = personalBranchDialog.branchUid;
                    renameFolderDialog.branchName = branch ? branch.name : "";
                    renameFolderDialog.open();
                }
            }
            MixedMenuItem {
                id: deleteFolderItem
                objectName: "deleteFolderItem"
                leftMargin: Veldo.theme.genericMargin
                text: qsTr("Supprimer le dossier") + languageManager.emptyString
                source: "qrc:/images/delete.png"
                onTriggered: {
                    personalBranchDialog.close();
                    deleteDialog.open();
                }
            }
        }
    }
    StyledDialog {
        id: deleteDialog

        property alias text: caption.text

        objectName: "deleteDialog"
        title: qsTr("Suppression de dossier") + languageManager.emptyString
        standardButtons: Dialog.Ok | Dialog.Cancel

        onAccepted: PersonalFolders.deleteFolder(Veldo, personalBranchDialog.branchUid, personalFolderMenus.reload)

        StyledLabel {
            id: caption
            objectName: "caption"
            text: qsTr("Êtes-vous sûr de vouloir supprimer ce dossier ?") + languageManager.emptyString
            wrapMode: Text.Wrap
        }
    }
    StyledDialog {
        id: renameFolderDialog

        property string branchUid: ""
        property alias branchName: renameFolderTextField.text

        objectName: "renameFolderDialog"
        title: qsTr("Renommer le dossier") + languageManager.emptyString
        standardButtons: Dialog.Save | Dialog.Cancel

        onAccepted: PersonalFolders.renameFolder(Veldo, branchUid, renameFolderTextField.text, personalFolderMenus.reload)

        StyledTextField {
            id: renameFolderTextField
            objectName: "renameFolderTextField"
            anchors.left: parent.left
            anchors.right: parent.right
            selectByMouse: true
        }
    }
    StyledDialog {
        id: createFolderDialog
        objectName: "createFolderDialog"
        title: qsTr("Ajouter un dossier") + languageManager.emptyString
        standardButtons: Dialog.Save | Dialog.Cancel

        onAccepted: PersonalFolders.createFolder(Veldo, personalFolderMenus.currentBranchUid, textField.text,
                                                 personalFolderMenus.reload)

        StyledTextField {
            id: textField
            objectName: "textField"
            anchors.left: parent.left
            anchors.right: parent.right
            selectByMouse: true
        }
    }
}
