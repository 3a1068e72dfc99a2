import QtQuick 2.15
import QtQuick.Controls 2.15
import QtWebView 1.1
import "../singletons"

// The operator's help site, inside the window. Reached from the drawer (back
// to the page below) and from the sign-in page (alone on the stack, back to
// the sign-in page). It stays hidden behind the busy dialog that its opener
// showed until the site has loaded; a load that fails or never ends takes
// the user back with an error.
Page {
    id: page

    property string name: "Help"
    property string toolbarTitle: qsTr("Aide") + languageManager.emptyString
    property int toolbarMode: Veldo.mainWindow && Veldo.mainWindow.stackView.depth > 1 ? Veldo.toolbarMode.BACK
                                                                                       : Veldo.toolbarMode.LOGIN
    property string backgroundColor: Veldo.theme.genericCardBackgroundColor
    // A load still pending after this long counts as failed, so that the
    // modal busy dialog cannot stay for good.
    property int loadTimeout: 30000

    function onCustomAction(actionName, params) {
        if (actionName === "close")
            close();
    }
    function close() {
        // Clearing the stack destroys this page: keep what comes after.
        var window = Veldo.mainWindow;
        window.stackView.clear();
        window.loader.source = "qrc:/pages/LoginPage.qml";
    }
    function loadFailed(reason) {
        console.warn("Help page failed to load: " + reason);
        loadTimer.stop();
        var window = Veldo.mainWindow;
        window.hideBusyDialog();
        window.showError({
                             "text": qsTr("Connexion impossible\nVérifiez votre connexion internet")
                         });
        if (window.stackView.depth > 1)
            window.stackView.pop();
        else
            close();
    }
    function loadingChanged(loadRequest) {
        if (loadRequest.status === WebView.LoadFailedStatus) {
            loadFailed(loadRequest.errorString);
        } else if (loadRequest.status === WebView.LoadSucceededStatus) {
            loadTimer.stop();
            Veldo.mainWindow.hideBusyDialog();
            webView.shown = true;
        } else if (loadRequest.status === WebView.LoadStartedStatus) {
            loadTimer.restart();
        } else {
            loadTimer.stop();
        }
    }

    objectName: "page"

    WebView {
        id: webView

        // Shown once the first load has succeeded. Kept in the scene but
        // transparent until then: a hidden view may not load at all.
        property bool shown: false

        objectName: "webView"
        anchors.fill: parent
        anchors.leftMargin: Veldo.mainWindow ? Veldo.mainWindow.safeMargins.left : 0
        anchors.rightMargin: Veldo.mainWindow ? Veldo.mainWindow.safeMargins.right : 0
        opacity: shown ? 1 : 0
        url: Veldo.getHelpUrl()

        onLoadingChanged: page.loadingChanged(loadRequest)
    }
    Timer {
        id: loadTimer
        objectName: "loadTimer"
        interval: page.loadTimeout
        onTriggered: {
            webView.stop();
            page.loadFailed("no answer within " + interval + " ms");
        }
    }
}
