import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Controls.Material 2.15
import QtQuick.Layouts 1.15
import "../styled_components"
import "../models"
import "../singletons"
import "../js/directory_tree.js" as DirectoryTree

// The directory tree: a breadcrumb from the top level to the folder shown,
// the grid of its sub-folders, a label with its name and number of contacts,
// then its contacts. In personal folders the floating action button opens the
// add menu, and personal sub-folders carry a menu to rename or delete them.
Pane {
    id: professionalPane

    // The name shown in the label, empty while the label is hidden.
    property string labelBranchName: ""

    function updateCurrentBranch(branchUid) {
        contactsDelegateModel.updateCurrentBranch(branchUid);
        branchesDelegateModel.updateCurrentBranch(branchUid);
        var grid = contactsView.getBranchesView();
        if (grid)
            grid.updateHeight();
        navLayoutListView.updateNavigation();
    }
    function resetView() {
        var button = floatingActionButton();
        if (button) {
            button.visible = false;
            button.imageSource = "qrc:/images/add.png";
        }
        updateCurrentBranch(DirectoryTree.startBranchUid(Veldo.branches));
    }
    function onCustomPaneChanged() {
        navLayoutListView.updateNavigation();
    }
    function onCustomAction(actionName, params) {
        if (actionName === "floatingActionButton")
            folderMenus.addDialog.open();
        else if (actionName === "refresh")
            contactsFlickable.refreshStarted();
        else if (actionName === "stackChanged")
            navLayoutListView.updateNavigation();
    }
    function floatingActionButton() {
        return page.parent ? page.parent.floatingActionButton : null;
    }

    objectName: "professionalPane"
    padding: 0
    width: swipeView.width
    height: swipeView.height

    Component.onCompleted: resetView()

    ContactDelegateModel {
        id: contactsDelegateModel
        objectName: "contactsDelegateModel"
        filter: filterNothingCallback
    }
    BranchDelegateModel {
        id: branchesDelegateModel
        objectName: "branchesDelegateModel"
    }
    PullToRefreshFlickable {
        id: contactsFlickable
        objectName: "contactsFlickable"
        anchors.margins: 0
        scrollVisible: false

        onRefreshStarted: Veldo.getContacts(function (err, res) {
            contactsFlickable.refreshStopped();
        }, page, Veldo.refreshModeEnum.WEBSERVICE)

        customDelegate: Pane {
            id: pane
            objectName: "pane"
            padding: 0
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.margins: 0
            height: contactsFlickable.height + 1

            StyledListView {
                id: navLayoutListView

                function updateNavigation() {
                    var place = DirectoryTree.breadcrumb(Veldo.branches, branchesDelegateModel.currentBranchUid);
                    var button = professionalPane.floatingActionButton();
                    if (button)
                        button.visible = place.branch !== null && place.branch.isPersonal === true;
                    professionalPane.labelBranchName = place.branch !== null ? Veldo.getBranchName(place.branch) : "";
                    model = place.path;
                    positionViewAtEnd();
                }

                objectName: "navLayoutListView"
                orientation: ListView.Horizontal
                height: 42
                clip: true
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.margins: 0
                delegate: Loader {
                    id: crumbLoader
                    objectName: "crumbLoader"
                    height: navLayoutListView.height
                    sourceComponent: modelData === null ? homeComponent : branchComponent
                    onLoaded: item.modelData = modelData
                }

                Component.onCompleted: updateNavigation()

                ScrollIndicator.horizontal: ScrollIndicator {}
            }
            Component {
                id: homeComponent

                StyledImageButton {
                    id: homeNavButton

                    property var modelData: null

                    objectName: "homeNavButton"
                    width: navLayoutListView.height
                    height: navLayoutListView.height
                    padding: (navLayoutListView.height - Veldo.theme.genericIconSize) / 2
                    source: "qrc:/images/home.png"
                    color: Veldo.theme.homeNavButtonBackgroundColor
                    onClicked: professionalPane.updateCurrentBranch(null)
                }
            }
            Component {
                id: branchComponent

                Row {
                    id: branchItem

                    property var modelData: null

                    objectName: "branchItem"
                    height: navLayoutListView.height

                    Item {
                        width: Veldo.theme.genericIconSize
                        height: parent.height

                        ColoredImage {
                            anchors.centerIn: parent
                            width: Veldo.theme.genericIconSize
                            height: Veldo.theme.genericIconSize
                            source: "qrc:/images/keyboard_arrow_right.png"
                            fillMode: Image.PreserveAspectFit
                            color: Veldo.theme.darkIconColor
                        }
                    }
                    StyledButton {
                        id: branchItemButton
                        objectName: "branchItemButton"
                        height: parent.height
                        flat: true
                        text: Veldo.getBranchName(branchItem.modelData)
                        font.capitalization: Font.Capitalize
                        font.pixelSize: Veldo.theme.layoutFontPixelSize
                        font.bold: branchItem.modelData !== null
                                   && branchItem.modelData.uid === branchesDelegateModel.currentBranchUid
                        background: Rectangle {
                            color: branchItemButton.pressed ? "#99cccccc" : "#00ffffff"
                        }
                        onClicked: professionalPane.updateCurrentBranch(branchItem.modelData.uid)
                    }
                }
            }
            Pane {
                id: contactPane
                objectName: "contactPane"
                anchors.top: navLayoutListView.bottom
                anchors.left: parent.left
                anchors.right: parent.right
                height: pane.height - navLayoutListView.height
                padding: 0
                leftPadding: 10
                rightPadding: 10
                Material.background: Veldo.theme.genericCardBackgroundColor

                StyledListView {
                    id: contactsView

                    function getBranchesView() {
                        return headerItem;
                    }
                    function getContactLabel() {
                        return headerItem ? headerItem.footerItem : null;
                    }

                    objectName: "contactsView"
                    anchors.fill: parent
                    spacing: 0
                    interactive: true
                    clip: true
                    boundsBehavior: Flickable.StopAtBounds
                    model: contactsDelegateModel
                    header: BranchGrid {
                        width: contactsView.width - contactsView.scrollBarWidth
                        model: branchesDelegateModel
                        labelText: professionalPane.labelBranchName === "" ? ""
                                   : qsTr("Contacts - %1 (%2)").arg(professionalPane.labelBranchName)
                                     .arg(contactsView.count) + languageManager.emptyString
                        onBranchClicked: professionalPane.updateCurrentBranch(uid)
                        onBranchMenuClicked: folderMenus.openFolderMenu(uid, button)
                        onCountChanged: contactsView.positionViewAtBeginning()
                    }
                    delegate: Item {
                        id: professionalDelegate
                        objectName: "professionalDelegate"
                        anchors.left: parent ? parent.left : undefined
                        anchors.right: parent ? parent.right : undefined
                        anchors.rightMargin: contactsView.scrollBarWidth
                        height: row.height + 16

                        ContactRow {
                            id: row
                            anchors.left: parent.left
                            anchors.right: parent.right
                            anchors.verticalCenter: parent.verticalCenter
                            avatar: model.avatar || ""
                            nameText.text: model.fullName
                            detailText.text: model.numbers && model.numbers.length > 0 ? model.numbers[0].number : ""
                            onClicked: stackView.push("qrc:/pages/ContactPage.qml", {
                                                          "contact": Veldo.contacts.get(model.uid) || false
                                                      })
                        }
                    }
                }
            }
        }
    }
    PersonalFolderMenus {
        id: folderMenus
        currentBranchUid: branchesDelegateModel.currentBranchUid
        onReload: contactsFlickable.refreshStarted()
    }
}
