import QtQuick 2.15
import QtQuick.Controls 2.15
import QtWebView 1.1
import "../singletons"

// The operator's password-reminder page, inside the window. Every way out,
// the close button or a page that cannot load, goes back to the sign-in page.
Page {
    id: page

    property string name: "Lost Password"
    property string toolbarTitle: qsTr("Mot de passe oublié ?") + languageManager.emptyString
    property int toolbarMode: Veldo.toolbarMode.LOGIN

    function close() {
        // Clearing the stack destroys this page: keep what comes after.
        var window = Veldo.mainWindow;
        stackView.clear();
        window.loader.source = "qrc:/pages/LoginPage.qml";
    }
    function onCustomAction(actionName, params) {
        if (actionName === "close")
            close();
    }

    objectName: "page"

    WebView {
        id: webView
        objectName: "webView"
        anchors.fill: parent
        anchors.leftMargin: mainWindow.safeMargins.left
        anchors.rightMargin: mainWindow.safeMargins.right
        anchors.bottomMargin: mainWindow.safeMargins.bottom
        url: Veldo.getLostPasswordUrl()
        visible: false

        onLoadingChanged: {
            if (loadRequest.status === WebView.LoadFailedStatus) {
                console.warn("Lost password page failed to load: " + loadRequest.errorString);
                Veldo.mainWindow.hideBusyDialog();
                Veldo.mainWindow.showError({
                                               "text": qsTr("Connexion impossible\nVérifiez votre connexion internet")
                                           });
                navBar.visible = false;
                toolbar.visible = false;
                page.close();
            } else if (loadRequest.status === WebView.LoadSucceededStatus) {
                Veldo.mainWindow.hideBusyDialog();
                visible = true;
            }
        }
    }
}
