pragma Singleton
import QtQml 2.15

// Test control of the stand-in web view: whether the next loads succeed,
// never end (stalled), and the addresses asked for, in order.
QtObject {
    property bool reachable: true
    property bool stalled: false
    property string errorString: "Host unreachable"
    property var requestedUrls: []

    function reset() {
        reachable = true;
        stalled = false;
        errorString = "Host unreachable";
        requestedUrls = [];
    }
}
