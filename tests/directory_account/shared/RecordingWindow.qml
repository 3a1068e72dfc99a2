import QtQuick 2.15
import QtQuick.Controls 2.15

// Stands in for the main window: records every call the application state
// makes on it, in order, as {name, args}.
ApplicationWindow {
    id: recordingWindow

    property var calls: []
    property QtObject drawer: QtObject {
        function reset() {
            recordingWindow.record("drawer.reset", []);
        }
    }

    function record(name, args) {
        calls = calls.concat([{
                                  "name": name,
                                  "args": args
                              }]);
    }
    function named(name) {
        return calls.filter(function (call) {
            return call.name === name;
        });
    }
    function names() {
        return calls.map(function (call) {
            return call.name;
        });
    }
    function clear() {
        calls = [];
    }

    function showBusyDialog(text) {
        record("showBusyDialog", [text]);
    }
    function hideBusyDialog() {
        record("hideBusyDialog", []);
    }
    function showError(params) {
        record("showError", [params]);
    }
    function trackTiming(category, variable, time, label) {
        record("trackTiming", [category, variable, time, label]);
    }
    function resetBadges() {
        record("resetBadges", []);
    }
    function updateCallNotification() {
        record("updateCallNotification", []);
    }
    function isDesktopPlatform() {
        return true;
    }
    function isMobilePlatform() {
        return false;
    }
    function onCustomAction(actionName, params) {
        record("onCustomAction", [actionName, params]);
    }

    objectName: "mainWindow"
    visible: false
}
