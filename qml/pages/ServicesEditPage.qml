import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Controls.Material 2.15
import "../components"
import "../models"
import "../singletons"

// Picks a line before one of its pages: its routing editor, its advanced
// configuration or its activity metrics, by `pageType`. Only lines with
// forwarding profiles are offered, whatever the page.
Page {
    id: page

    // "services_edit", "advanced_conf" or "metrics"; anything else opens the routing editor.
    property string pageType: ""
    property string name: getName()
    property string toolbarTitle: getToolbarTitle()
    property int toolbarMode: Veldo.toolbarMode.BACK

    function getName() {
        if (pageType === "advanced_conf")
            return "Advanced Conf";
        if (pageType === "metrics")
            return "Metrics";
        return "Services Settings";
    }
    function getToolbarTitle() {
        if (pageType === "advanced_conf")
            return qsTr("Configuration avancée");
        if (pageType === "metrics")
            return qsTr("Indicateurs d'activité");
        return qsTr("Profils de renvoi");
    }
    function targetUrl() {
        if (pageType === "advanced_conf")
            return "qrc:/pages/ConfigurationsPage.qml";
        if (pageType === "metrics")
            return "qrc:/pages/MetricsPage.qml";
        return "qrc:/pages/ServiceEditPage.qml";
    }
    function openLine(uid) {
        Veldo.mainWindow.stackView.push(targetUrl(), {
                                            "serviceUid": uid
                                        });
    }
    function onCustomAction(actionName, params) {
        if (actionName === "stackChanged")
            refreshPage();
    }
    // The list follows Veldo.services by itself; the reload only brings it up to date.
    function refreshPage() {
        if (parent && parent.floatingActionButton)
            parent.floatingActionButton.visible = false;
        servicesDelegateModel.reSort();
        Veldo.getServices(function (err, res) {
            if (err)
                console.debug("ServicesEditPage/services loading NOK: " + err);
        }, page, Veldo.refreshModeEnum.WEBSERVICE);
    }

    objectName: "page"
    padding: 0
    Material.background: "#ffffff"

    Component.onDestruction: Veldo.notifyContextDestruction(page)

    Flickable {
        id: flickable
        objectName: "flickable"
        anchors.fill: parent
        contentHeight: serviceListView.height
        ScrollIndicator.vertical: ScrollIndicator {}

        ListView {
            id: serviceListView
            objectName: "serviceListView"
            width: parent.width
            height: contentItem.childrenRect.height
            spacing: 0
            interactive: false
            model: ServiceDelegateModel {
                id: servicesDelegateModel
                objectName: "servicesDelegateModel"
                subResource: "profiles"
            }
            delegate: ServicesChoiceDelegate {
                width: serviceListView.width
                modelData: model

                onClicked: page.openLine(modelData.uid)
            }
        }
    }
}
