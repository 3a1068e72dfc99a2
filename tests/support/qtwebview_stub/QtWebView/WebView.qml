import QtQuick 2.15

// Offscreen stand-in for the platform web view: it draws nothing, and each
// address given to it starts a load that ends, on the next turn of the event
// loop, in success or failure as WebViewStub says, or never when it says the
// loads stall.
Item {
    id: webView

    enum LoadStatus {
        LoadStartedStatus,
        LoadStoppedStatus,
        LoadSucceededStatus,
        LoadFailedStatus
    }

    property url url
    property string title
    property string httpUserAgent
    // The platform's `loading` shares its change signal with loadingChanged,
    // which a QML document cannot declare twice: the stand-in leaves it out.
    readonly property int loadProgress: priv.pendingUrl !== "" ? 0 : 100
    readonly property bool canGoBack: false
    readonly property bool canGoForward: false

    signal loadingChanged(var loadRequest)

    function reload() {
        priv.start(url);
    }
    function stop() {
        priv.pendingUrl = "";
    }
    function goBack() {}
    function goForward() {}
    function loadHtml(html, baseUrl) {
        priv.start(baseUrl || "about:blank");
    }
    function runJavaScript(script, callback) {
        if (callback)
            callback(undefined);
    }

    onUrlChanged: priv.start(url)

    QtObject {
        id: priv

        property string pendingUrl: ""

        function start(address) {
            var text = address.toString();
            if (text === "")
                return;
            WebViewStub.requestedUrls = WebViewStub.requestedUrls.concat([text]);
            pendingUrl = text;
            webView.loadingChanged({
                                       "url": text,
                                       "status": WebView.LoadStartedStatus,
                                       "errorString": ""
                                   });
            if (!WebViewStub.stalled)
                Qt.callLater(finish);
        }
        function finish() {
            if (pendingUrl === "")
                return;
            var text = pendingUrl;
            pendingUrl = "";
            var ok = WebViewStub.reachable;
            if (ok)
                webView.title = text;
            webView.loadingChanged({
                                       "url": text,
                                       "status": ok ? WebView.LoadSucceededStatus : WebView.LoadFailedStatus,
                                       "errorString": ok ? "" : WebViewStub.errorString
                                   });
        }
    }
}
