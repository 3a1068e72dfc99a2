import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import "../components"
import "../styled_components"
import "../singletons"
import "../js/usage_stats.js" as UsageStats

// What remains of a line's allowances (roaming cut-offs, fair-use volumes,
// minutes): one card per usage counter of the line's record, in a fixed
// order. A pull or the tool bar's button reloads the lines from the web
// service.
Page {
    id: page

    property string name: "Service Stats"
    property string toolbarTitle: qsTr("Consommations restantes")
    property int toolbarMode: Veldo.toolbarMode.BACK
    property var toolbarActions: ["REFRESH"]
    property string serviceUid: ""

    signal serviceModelChanged()

    function onCustomAction(actionName, params) {
        if (actionName === "stackChanged")
            refreshPage();
        else if (actionName === "refresh")
            ptrFlickable.refreshStarted();
    }
    // A line gone from the account leaves the page as it is; one without
    // counters shows its header alone.
    function refreshPage() {
        if (parent && parent.floatingActionButton)
            parent.floatingActionButton.visible = false;
        if (serviceUid === "")
            return;
        var service = Veldo.services.get(serviceUid);
        if (service === undefined || service === null)
            return;
        servicePane.updatePane(serviceUid);
        repeater.model = UsageStats.sortedUsageStats(service);
    }
    function sortUsageStats(a, b) {
        return UsageStats.sortUsageStats(a, b);
    }
    function reload() {
        var request = ++priv.latestRequest;
        Veldo.getServices(function (err) {
            // An answer overtaken by a later reload is not shown.
            if (request !== priv.latestRequest)
                return;
            if (err) {
                console.debug("UsageStatsPage/services reloading nok: " + err);
                Veldo.mainWindow.showMinorError(qsTr("Actualisation impossible"));
            } else {
                serviceModelChanged();
                refreshPage();
            }
            ptrFlickable.refreshStopped();
        }, page, Veldo.refreshModeEnum.WEBSERVICE);
    }

    objectName: "page"
    padding: 0

    Component.onDestruction: Veldo.notifyContextDestruction(page)

    QtObject {
        id: priv

        property int latestRequest: 0
    }

    PullToRefreshFlickable {
        id: ptrFlickable
        objectName: "ptrFlickable"
        anchors.leftMargin: 0
        anchors.rightMargin: 0
        clip: true

        onRefreshStarted: page.reload()

        customDelegate: Pane {
            id: mainPane
            objectName: "mainPane"
            padding: 0
            width: ptrFlickable.width
            contentHeight: usageStatsLayout.height

            ColumnLayout {
                id: usageStatsLayout
                objectName: "usageStatsLayout"
                spacing: 0
                anchors.left: parent.left
                anchors.right: parent.right

                ServicePane {
                    id: servicePane
                    Layout.fillWidth: true
                }
                ColumnLayout {
                    id: cardsLayout
                    objectName: "cardsLayout"
                    Layout.fillWidth: true
                    Layout.margins: 8

                    Repeater {
                        id: repeater
                        objectName: "repeater"
                        model: []

                        UsageStatsCard {
                            modelData: model.modelData
                        }
                    }
                }
            }
        }
    }
}
