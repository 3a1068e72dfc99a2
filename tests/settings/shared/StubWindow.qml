import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/singletons"

// A main window for the pages' platform cases: it says it is a mobile one
// when asked to, and its feedback functions record what they were asked. Its
// `nativeTools` is a double of the platform bridge, which the pages on its
// stack see in place of the real one: it hands out the push token and the
// debugging state a test sets.
ApplicationWindow {
    id: stubWindow

    property bool mobile: false
    property var safeMargins: ({ "left": 0, "top": 0, "right": 0, "bottom": 0 })
    property alias stackView: stackView
    property alias floatingActionButton: floatingActionButton
    // What the feedback functions were asked, in order: [name, argument].
    property var feedback: []
    property bool busy: false
    property QtObject nativeTools: QtObject {
        property string firebaseToken: ""
        property bool debuggingEnabled: false

        function getFirebaseToken() {
            return firebaseToken;
        }
        function isDebuggingEnabled() {
            return debuggingEnabled;
        }
        function isOAuthLoginEnabled() {
            return true;
        }
    }

    function record(name, argument) {
        feedback = feedback.concat([[name, argument]]);
    }
    function recorded(name) {
        return feedback.filter(function (entry) {
            return entry[0] === name;
        }).map(function (entry) {
            return entry[1];
        });
    }
    function reset() {
        feedback = [];
        busy = false;
        mobile = false;
        nativeTools.firebaseToken = "";
        nativeTools.debuggingEnabled = false;
        stackView.clear();
    }
    function showBusyDialog(text) {
        busy = true;
        record("showBusyDialog", text);
    }
    function hideBusyDialog() {
        busy = false;
        record("hideBusyDialog");
    }
    function showError(params) {
        record("showError", params.text);
    }
    function showMinorError(text, errorStackingEnabled) {
        record("showMinorError", text);
    }
    function trackException(description, fatal) {
        record("trackException", description);
    }
    function isDesktopPlatform() {
        return !mobile;
    }
    function isMobilePlatform() {
        return mobile;
    }
    function getCustomFontName() {
        return "";
    }

    objectName: "stubWindow"
    width: 360
    height: 640
    visible: true

    StackView {
        id: stackView

        property alias floatingActionButton: floatingActionButton

        objectName: "stackView"
        anchors.fill: parent
    }
    // Stands for the window's floating action button: pages hide it.
    Item {
        id: floatingActionButton
        objectName: "floatingActionButton"
    }
}
