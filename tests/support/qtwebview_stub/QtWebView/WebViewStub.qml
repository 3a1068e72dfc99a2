pragma Singleton
import QtQml 2.15

// Test control of the stand-in web view: whether the next loads succeed,
// and the addresses asked for, in order.
QtObject {
    property bool reachable: true
    property string errorString: "Host unreachable"
    property var requestedUrls: []

    function reset() {
        reachable = true;
        errorString = "Host unreachable";
        requestedUrls = [];
    }
}
