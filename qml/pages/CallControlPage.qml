import QtQuick 2.15
import QtQuick.Controls 2.15
import "../components"
import "../models"
import "../singletons"
import "../styled_components"

// Every call in progress as a card, newest first, with its actions. The page
// follows the live calls and keeps no state of its own; the window opens it
// from its call headband and closes it once no call is left in progress.
Page {
    id: page

    property string name: "CallControl"
    property string toolbarTitle: qsTr("Contrôle d'appel") + languageManager.emptyString
    property string backgroundColor: Veldo.theme.callControlBackgroundColor
    property var toolbarActions: ["SEARCH"]

    function onCustomAction(actionName, params) {
        if (actionName === "search")
            Veldo.mainWindow.stackView.push("qrc:/pages/SearchPage.qml");
    }

    objectName: "page"
    padding: 0

    SafeListView {
        id: callsView
        objectName: "callsView"
        anchors.fill: parent
        topMargin: Veldo.theme.callControlPageMargin
        bottomMargin: Veldo.theme.callControlPageMargin
        spacing: Veldo.theme.callControlPageMargin
        model: CallDelegateModel {
            id: inProgressCallDelegateModel
            objectName: "inProgressCallDelegateModel"
            filter: filterByInProgressCallCallback
        }
        delegate: CallDelegate {
            width: callsView.width
        }
    }
}
