import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Controls.Material 2.15
import QtQuick.Layouts 1.15
import "../components"
import "../styled_components"
import "../models"
import "../singletons"

// The home page: a search bar, the queue availability card and one card per
// line. It is also the hub of its cards, which find it as `page`: it tells
// them when the lines were reloaded (serviceModelChanged) and reloads the
// lines from the web service when a card has written (refreshPageFromWebservice).
Page {
    id: page

    property string name: "Home"
    property string toolbarTitle: qsTr("Accueil")
    property var toolbarActions: ["MENU", "REFRESH"]

    signal serviceModelChanged()

    function onCustomAction(actionName, params) {
        if (actionName === "search")
            Veldo.mainWindow.stackView.push("qrc:/pages/SearchPage.qml");
        else if (actionName === "refresh")
            refreshPageFromWebservice();
        else if (actionName === "floatingActionButton")
            Veldo.mainWindow.stackView.push("qrc:/pages/DialerPage.qml");
        else if (actionName === "stackChanged")
            refreshPage();
    }
    // What is stored shows at once; the web service's answer follows.
    function refreshPage() {
        var button = parent ? parent.floatingActionButton : undefined;
        if (button) {
            button.visible = true;
            button.imageSource = "qrc:/images/dialpad.png";
            button.setAnchorAlignment(Qt.AlignRight);
        }
        servicesDelegateModel.reSort();
        Veldo.getServices(function (err, res) {
            if (err)
                console.debug("ServicesPage/services cache loading nok: " + err);
            else
                serviceModelChanged();
            refreshServices();
        }, page, Veldo.refreshModeEnum.CACHE);
    }
    function refreshServices() {
        Veldo.getServices(function (err, res) {
            if (err)
                console.debug("ServicesPage/services reloading nok: " + err);
            else
                serviceModelChanged();
            ptrFlickable.refreshStopped();
        }, page, Veldo.refreshModeEnum.WEBSERVICE);
    }
    // As if the user had pulled the list: the header spins until the load ends.
    function refreshPageFromWebservice() {
        ptrFlickable.refreshStarted();
    }

    objectName: "page"

    Component.onDestruction: Veldo.notifyContextDestruction(page)

    EmptyItemIndicator {
        id: emptyItemIndicator
        objectName: "emptyItemIndicator"
        imageSource: "qrc:/images/sentiment_dissatisfied.svg"
        text: qsTr("Pas de service")
        visible: Veldo.services.count === 0
    }
    PullToRefreshFlickable {
        id: ptrFlickable
        objectName: "ptrFlickable"
        // Its resting header sits above its top edge, over the tool bar.
        clip: true

        onRefreshStarted: page.refreshServices()

        customDelegate: Pane {
            id: pane
            objectName: "pane"
            width: ptrFlickable.width
            contentHeight: servicesLayout.height

            ColumnLayout {
                id: servicesLayout
                objectName: "servicesLayout"
                spacing: 10
                width: Math.min(Veldo.theme.servicePageMaxWidth, pane.availableWidth)
                anchors.horizontalCenter: parent.horizontalCenter

                Pane {
                    id: searchPane
                    objectName: "searchPane"
                    padding: 8
                    Material.background: "white"
                    Material.elevation: 4
                    Layout.fillWidth: true
                    Layout.preferredHeight: searchLayout.height + topPadding + bottomPadding

                    RowLayout {
                        id: searchLayout
                        objectName: "searchLayout"
                        spacing: 8
                        anchors.left: parent.left
                        anchors.right: parent.right
                        anchors.top: parent.top

                        ColoredImage {
                            id: searchIcon
                            objectName: "searchIcon"
                            source: "qrc:/images/search.png"
                            color: Veldo.theme.darkImageButtonColor
                            fillMode: Image.PreserveAspectFit
                            Layout.preferredWidth: Veldo.theme.genericIconSize
                            Layout.preferredHeight: Veldo.theme.genericIconSize

                            MouseArea {
                                id: searchIconArea
                                objectName: "searchIconArea"
                                anchors.fill: parent
                                onClicked: page.onCustomAction("search")
                            }
                        }
                        StyledLabel {
                            id: searchLabel
                            objectName: "searchLabel"
                            text: qsTr("Rechercher un contact")
                            color: "grey"
                            Layout.fillWidth: true

                            MouseArea {
                                id: searchLabelArea
                                objectName: "searchLabelArea"
                                anchors.fill: parent
                                cursorShape: Qt.IBeamCursor
                                onClicked: page.onCustomAction("search")
                            }
                        }
                    }
                }
                ACDCard {
                    id: acdCard
                    objectName: "acdCard"
                    visible: false
                    Layout.fillWidth: true
                }
                ListView {
                    id: serviceListView

                    signal serviceModelChanged()

                    objectName: "serviceListView"
                    interactive: false
                    spacing: 10
                    Layout.fillWidth: true
                    Layout.preferredHeight: contentItem.childrenRect.height
                                            + (Veldo.mainWindow ? Veldo.mainWindow.getFloationActionButtonFullHeight() : 0)
                    model: ServiceDelegateModel {
                        id: servicesDelegateModel
                        objectName: "servicesDelegateModel"
                    }
                    delegate: ServiceCard {
                        width: serviceListView.width
                        modelData: model
                    }

                    onServiceModelChanged: forceLayout()
                    Component.onCompleted: page.serviceModelChanged.connect(serviceModelChanged)
                }
            }
        }
    }
}
