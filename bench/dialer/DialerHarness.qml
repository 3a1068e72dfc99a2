import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/components"
import "qrc:/singletons"

// A window as the dialer finds it in the program: a page stack with the
// floating action button, the directory loaded from the operator, and
// dialogs that only count their openings.
ApplicationWindow {
    id: mainWindow

    property var safeMargins: ({ "left": 0, "top": 0, "right": 0, "bottom": 0 })
    property bool ready: false
    property string error: ""
    property alias stackView: stackView
    property alias floatingActionButton: floatingActionButton
    property var callDialog: QtObject {
        property var contactUid
        property string calleeNumber: ""
        function open() {
        }
    }
    property var smsDialog: QtObject {
        property string title: ""
        property string calleeNumber: ""
        property string text: ""
        function open() {
        }
    }

    function signInAndLoad(login, password) {
        Veldo.mainWindow = mainWindow;
        Veldo.manager.clientId = nativeTools.getOAuth2ClientId();
        Veldo.manager.clientSecret = nativeTools.getOAuth2ClientSecret();
        Veldo.manager.login(login, password, function (err) {
            if (err) {
                error = String(err.message);
                return;
            }
            Veldo.getContacts(function (loadError) {
                if (loadError)
                    error = String(loadError.message || loadError);
                ready = true;
            }, mainWindow, Veldo.refreshModeEnum.WEBSERVICE);
        });
    }
    function openDialer() {
        stackView.push("qrc:/pages/DialerPage.qml", {}, StackView.Immediate);
        stackView.currentItem.onCustomAction("stackChanged");
    }
    function closeDialer() {
        stackView.clear();
    }
    function pressKey(key) {
        stackView.currentItem.dialerInputTextField.addKey(key);
    }
    function clearNumber() {
        stackView.currentItem.dialerInputTextField.clearKeys();
    }
    function listed() {
        return stackView.currentItem.contactsView.count;
    }
    function isDesktopPlatform() {
        return true;
    }
    function getCustomFontName() {
        return "";
    }
    function getFloationActionButtonFullHeight() {
        return floatingActionButton.height + 30;
    }
    function trackTiming() {
    }
    function trackUiEvent() {
    }
    function trackException() {
    }
    function showBusyDialog() {
    }
    function hideBusyDialog() {
    }
    function showMinorError() {
    }
    function showError() {
    }

    width: 360
    height: 640
    visible: true

    StackView {
        id: stackView

        property alias floatingActionButton: floatingActionButton

        anchors.fill: parent
    }
    FloatingActionButton {
        id: floatingActionButton
        imageSource: "qrc:/images/dialpad.png"
        buttonColor: Veldo.theme.floatingActionButtonColor
        safeMargins: mainWindow.safeMargins
    }
}
