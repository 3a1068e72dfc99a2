import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Controls.Material 2.15
import "../components"
import "../styled_components"
import "../models"
import "../singletons"

// The call history: every call and the missed ones in two tabs, newest
// first, reloaded each time the page comes on top, on a pull and on the tool
// bar's refresh (never on a change of tab); a call opens its menu.
Page {
    id: page

    property string name: "Call Logs"
    property string toolbarTitle: qsTr("Journal d'appel") + languageManager.emptyString
    property string backgroundColor: Veldo.theme.genericCardBackgroundColor

    function onCustomAction(actionName, params) {
        if (actionName === "stackChanged")
            refreshPage();
        else if (actionName === "search")
            Veldo.mainWindow.stackView.push("qrc:/pages/SearchPage.qml");
        if (swipeView.currentItem)
            swipeView.currentItem.onCustomAction(actionName, params);
    }
    function refreshPage() {
        var button = parent ? parent.floatingActionButton : undefined;
        if (button)
            button.visible = false;
        allCallDetailPane.ptrFlickable.refreshStarted();
    }

    objectName: "page"

    Component.onDestruction: Veldo.notifyContextDestruction(page)

    header: TabBar {
        id: tabBar
        objectName: "tabBar"
        currentIndex: swipeView.currentIndex
        Material.background: Veldo.theme.toolbarBackgroundColor
        Material.foreground: Veldo.theme.toolbarForegroundColor
        Material.accent: Veldo.theme.toolbarAccentColor

        StyledTabButton {
            id: allTabButton
            objectName: "allTabButton"
            text: qsTr("Tous") + languageManager.emptyString
        }
        StyledTabButton {
            id: missedTabButton
            objectName: "missedTabButton"
            text: qsTr("Manqués") + languageManager.emptyString
        }
    }
    SwipeView {
        id: swipeView
        objectName: "swipeView"
        anchors.fill: parent
        currentIndex: tabBar.currentIndex

        CallDetailPane {
            id: allCallDetailPane
            objectName: "allCallDetailPane"
            width: swipeView.width
            height: swipeView.height
            context: page
            rowSpacing: 16
            callDetailModel: CallDetailDelegateModel {
                id: allCallDetailDelegateModel
                objectName: "allCallDetailDelegateModel"
            }

            onRecordClicked: callLogDialog.showDialog(uid)
        }
        CallDetailPane {
            id: missedCallDetailPane
            objectName: "missedCallDetailPane"
            width: swipeView.width
            height: swipeView.height
            context: page
            rowSpacing: 0
            callDetailModel: CallDetailDelegateModel {
                id: missedCallDetailDelegateModel
                objectName: "missedCallDetailDelegateModel"
                filter: missedCallDetailDelegateModel.filterByMissedCallback
            }

            onRecordClicked: callLogDialog.showDialog(uid)
        }
    }
    CallLogDialog {
        id: callLogDialog
    }
}
