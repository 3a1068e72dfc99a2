import QtQuick 2.15
import QtQuick.Controls 2.15

// Stands in for the main window as Veldo.mainWindow: records the feedback, the
// analytics exceptions and the page stack's pushes and pops, and keeps the
// busy popup's state.
ApplicationWindow {
    property var safeMargins: ({ "left": 0, "top": 0, "right": 0, "bottom": 0 })
    property var exceptions: []
    property var errors: []
    property var pushes: []
    property int pops: 0
    property bool busy: false
    property var stackView: QtObject {
        function push(url, properties) {
            pushes.push({ "url": url, "properties": properties });
        }
        function pop() {
            pops++;
        }
    }

    function reset() {
        exceptions = [];
        errors = [];
        pushes = [];
        pops = 0;
        busy = false;
    }
    function trackUiEvent(action) {
    }
    function trackException(description, fatal) {
        exceptions.push({ "description": description, "fatal": fatal });
    }
    function showError(params) {
        errors.push(params.text);
    }
    function showBusyDialog(text) {
        busy = true;
    }
    function hideBusyDialog() {
        busy = false;
    }
    function getFloationActionButtonFullHeight() {
        return 0;
    }

    visible: false
}
