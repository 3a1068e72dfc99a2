import QtQuick 2.15
import QtQuick.Controls 2.15

// Stands in for the main window as Veldo.mainWindow: records the feedback, the
// analytics and the pages pushed, and keeps the busy popup's state.
ApplicationWindow {
    property var safeMargins: ({ "left": 0, "top": 0, "right": 0, "bottom": 0 })
    property var events: []
    property var exceptions: []
    property var errors: []
    property var pushes: []
    property bool busy: false
    property int busyOpenings: 0
    property int busyClosings: 0
    property var stackView: QtObject {
        function push(url, properties) {
            pushes.push({ "url": url, "properties": properties });
        }
    }

    function reset() {
        events = [];
        exceptions = [];
        errors = [];
        pushes = [];
        busy = false;
        busyOpenings = 0;
        busyClosings = 0;
    }
    function trackUiEvent(action) {
        events.push(action);
    }
    function trackException(description, fatal) {
        exceptions.push({ "description": description, "fatal": fatal });
    }
    function showError(params) {
        errors.push(params.text);
    }
    function showBusyDialog(text) {
        busy = true;
        busyOpenings++;
    }
    function hideBusyDialog() {
        busy = false;
        busyClosings++;
    }
    function getFloationActionButtonFullHeight() {
        return 0;
    }

    visible: false
}
