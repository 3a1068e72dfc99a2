import QtQuick 2.15
import "../../directory_account/shared"

// The recording stand-in of the main window, on a desktop or, with `mobile`
// set, on a mobile device.
RecordingWindow {
    id: platformWindow

    property bool mobile: false

    function isDesktopPlatform() {
        return !mobile;
    }
    function isMobilePlatform() {
        return mobile;
    }

    objectName: "platformWindow"
}
