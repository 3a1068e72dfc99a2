import QtQuick 2.15
import "../../directory_account/shared"

// The recording main window, with what the user actions, the voicemail badge
// and the call reports reach: tracking, the minor error, the badge, the
// click-to-call and SMS dialogs and the page stack. Every call is recorded
// as {name, args}, in order.
RecordingWindow {
    id: actionWindow

    property QtObject callDialog: QtObject {
        property var contactUid
        property var calleeNumber

        function open() {
            actionWindow.record("callDialog.open", [contactUid, calleeNumber]);
        }
    }
    property QtObject smsDialog: QtObject {
        property string title
        property var calleeNumber
        property string text: "unchanged"

        function open() {
            actionWindow.record("smsDialog.open", [title, calleeNumber, text]);
        }
    }
    property QtObject stackView: QtObject {
        function replace(url, properties) {
            actionWindow.record("stackView.replace", [url, properties]);
        }
        function push(url, properties) {
            actionWindow.record("stackView.push", [url, properties]);
        }
    }

    function trackUiEvent(action, label, value, custom) {
        record("trackUiEvent", [action, label]);
    }
    function trackException(description, fatal, custom) {
        record("trackException", [description, fatal]);
    }
    function showMinorError(text, errorStackingEnabled) {
        record("showMinorError", [text]);
    }
    function updateVoicemailBadge(numMessages) {
        record("updateVoicemailBadge", [numMessages]);
    }
}
