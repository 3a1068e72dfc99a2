import QtQuick 2.15
import QtQuick.Controls 2.15
import "../styled_components"
import "../models"
import "../singletons"
import "../js/directory_tree.js" as DirectoryTree

// The favourite contacts as square picture tiles with the name over their
// lower third. The favourites are taken from the stored list each time the
// pane is shown.
Pane {
    id: favoritePane

    function onCustomPaneChanged() {
        favoritesDelegateModel.filterByFavorites(Veldo.getFavoriteUids());
        hideFloatingActionButton();
    }
    function onCustomAction(actionName, params) {
        if (actionName === "refresh")
            contactsFlickable.refreshStarted();
    }
    function hideFloatingActionButton() {
        if (page.parent && page.parent.floatingActionButton)
            page.parent.floatingActionButton.visible = false;
    }

    objectName: "favoritePane"
    padding: 0
    width: swipeView.width
    height: swipeView.height

    Component.onCompleted: hideFloatingActionButton()

    ContactDelegateModel {
        id: favoritesDelegateModel
        objectName: "favoritesDelegateModel"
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

            EmptyItemIndicator {
                id: emptyItemIndicator
                objectName: "emptyItemIndicator"
                text: qsTr("Aucun favori") + languageManager.emptyString
                visible: contactsView.count === 0
            }
            GridView {
                id: contactsView

                function guessNumCells() {
                    return DirectoryTree.columns(width, Veldo.theme.favoriteContactMaxCellSize);
                }
                function getOptimizedCellWidth() {
                    return width / guessNumCells();
                }

                objectName: "contactsView"
                anchors.fill: parent
                focus: true
                clip: true
                model: favoritesDelegateModel
                cellWidth: getOptimizedCellWidth()
                cellHeight: cellWidth
                delegate: Item {
                    id: favoritesDelegate
                    objectName: "favoritesDelegate"
                    width: contactsView.cellWidth
                    height: contactsView.cellHeight

                    MouseArea {
                        id: mouseArea
                        objectName: "mouseArea"
                        anchors.fill: parent

                        onClicked: {
                            contactsView.currentIndex = index;
                            stackView.push("qrc:/pages/ContactPage.qml", {
                                               "contact": Veldo.contacts.get(model.uid) || false
                                           });
                        }

                        Rectangle {
                            id: iconRectangle
                            objectName: "iconRectangle"
                            anchors.fill: parent
                            anchors.margins: 1
                            color: model.avatar ? "transparent" : "#9E9E9E"

                            ColoredImage {
                                id: icon
                                objectName: "icon"
                                anchors.fill: parent
                                anchors.horizontalCenter: parent.horizontalCenter
                                anchors.verticalCenter: parent.verticalCenter
                                fillMode: Image.PreserveAspectCrop
                                source: model.avatar ? model.avatar : "qrc:/images/person.png"
                                color: model.avatar ? "transparent" : "white"
                            }
                            Rectangle {
                                id: nameStrip
                                objectName: "nameStrip"
                                anchors.bottom: parent.bottom
                                anchors.left: parent.left
                                anchors.right: parent.right
                                height: iconRectangle.height / 3
                                color: "#99000000"

                                StyledLabel {
                                    id: nameText
                                    objectName: "nameText"
                                    anchors.fill: parent
                                    anchors.margins: 8
                                    text: model.fullName
                                    textFormat: Text.PlainText
                                    color: Veldo.theme.lightTextColor
                                    font.pixelSize: 14
                                    font.capitalization: Font.Capitalize
                                    horizontalAlignment: Text.AlignHCenter
                                    verticalAlignment: Text.AlignVCenter
                                    wrapMode: Text.WordWrap
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
