import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/singletons"

// A stack page that declares nothing of the page contract but the action
// entry point, and records every action it receives as {name, params}.
Page {
    id: recordingPage

    property var received: []
    // What the window's floating action button showed when "stackChanged" arrived.
    property var buttonAtStackChanged: null
    property bool busyAtStackChanged: false

    function onCustomAction(actionName, params) {
        if (actionName === "stackChanged") {
            var button = Veldo.mainWindow.floatingActionButton;
            buttonAtStackChanged = {
                "visible": button.visible,
                "color": String(button.buttonColor)
            };
            // Closing, its exit transition may still run: it is no longer opened.
            busyAtStackChanged = Veldo.mainWindow.busyDialog.opened;
        }
        received = received.concat([{
                                         "name": actionName,
                                         "params": params
                                     }]);
    }
    function actionNames() {
        return received.map(function (action) {
            return action.name;
        });
    }
}
