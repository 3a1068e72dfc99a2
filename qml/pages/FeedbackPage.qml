import QtQuick 2.15
import QtQuick.Controls 2.15
import QtWebView 1.1
import "../singletons"
import "../js/links.js" as Links

// The operator's feedback form, inside the window. Whatever the site answers
// stays in the view: the back button is the way out.
Page {
    id: page

    property string name: "Feedback"
    property string toolbarTitle: qsTr("Formulaire de retour") + languageManager.emptyString
    property int toolbarMode: Veldo.toolbarMode.BACK
    property string backgroundColor: Veldo.theme.genericCardBackgroundColor

    function onCustomAction(actionName, params) {
    }

    objectName: "page"

    WebView {
        id: webView
        objectName: "webView"
        anchors.fill: parent
        anchors.leftMargin: Veldo.mainWindow ? Veldo.mainWindow.safeMargins.left : 0
        anchors.rightMargin: Veldo.mainWindow ? Veldo.mainWindow.safeMargins.right : 0
        url: Links.getFeedbackUrl(endpoints)
    }
}
