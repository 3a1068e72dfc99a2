import QtQuick 2.15
import QtTest 1.15
import "qrc:/singletons"
import "../shared"

// The debug page: the live log, and the web test that only debugging builds
// offer, asking the operator's public web root.
DoublesCase {
    id: testCase
    name: "DebugPage"
    window: stubWindow

    StubWindow {
        id: stubWindow
    }

    function tabsOf(page) {
        var tabBar = named(page, "tabBar");
        var texts = [];
        for (var i = 0; i < tabBar.count; i++)
            texts.push(tabBar.itemAt(i).text);
        return texts;
    }

    function test_tabs_data() {
        return [
            { tag: "debugging disabled", debugging: false, tabs: ["Logs"] },
            { tag: "debugging enabled", debugging: true, tabs: ["Logs", "Misc"] }
        ];
    }
    function test_tabs(data) {
        window.nativeTools.debuggingEnabled = data.debugging;
        var page = pushPage("qrc:/pages/DebugPage.qml");
        compare(page.name, "Debug");
        compare(tabsOf(page), data.tabs);
        compare(named(page, "swipeView").count, data.tabs.length);
        verify(!window.floatingActionButton.visible);
        // A tap on a tab and a swipe both move the pane and the tab.
        var tabBar = named(page, "tabBar");
        var swipeView = named(page, "swipeView");
        mouseClick(tabBar.itemAt(tabBar.count - 1));
        compare(swipeView.currentIndex, tabBar.count - 1);
        swipeView.decrementCurrentIndex();
        compare(tabBar.currentIndex, 0);
    }

    function rowsOf(page) {
        var model = named(page, "debugLogModel");
        var rows = [];
        for (var i = 0; i < model.count; i++)
            rows.push(model.get(i).line);
        return rows;
    }

    // The page shows the log so far, then each new line at its end, as
    // written (never read as markup).
    function test_liveLog() {
        messageCapture.start();
        console.log("Before the debug page opens");
        verify(debugLog.enabled);
        var page = pushPage("qrc:/pages/DebugPage.qml");
        compare(rowsOf(page).join("\n") + "\n", debugLog.debugLog);
        var before = rowsOf(page).length;
        console.log("A <b>line</b> written while the page is open");
        messageCapture.stop();
        tryVerify(function () { return rowsOf(page).length === before + 1; });
        var rows = rowsOf(page);
        verify(rows[rows.length - 1].indexOf("A <b>line</b> written while the page is open") !== -1, rows[rows.length - 1]);
        compare(rows.join("\n") + "\n", debugLog.debugLog);
        var view = named(page, "debugLogView");
        compare(view.count, rows.length);
        view.positionViewAtEnd();
        waitForRendering(view);
        var lastRow = view.itemAtIndex(rows.length - 1);
        verify(lastRow !== null);
        compare(lastRow.textFormat, TextEdit.PlainText);
        verify(lastRow.text.indexOf("<b>line</b>") !== -1);
    }

    function test_webTest_data() {
        return [
            { tag: "answered", status: 0, shown: "OK" },
            { tag: "refused", status: 500, shown: "NOK: [500] Internal Server Error" }
        ];
    }
    function test_webTest(data) {
        window.nativeTools.debuggingEnabled = true;
        if (data.status)
            script({ method: "GET", path: "/", status: data.status, reason: "Internal Server Error" });
        var page = pushPage("qrc:/pages/DebugPage.qml");
        mouseClick(named(page, "tabBar").itemAt(1));
        tryVerify(function () {
            var swipeView = named(page, "swipeView");
            return swipeView.currentIndex === 1 && !swipeView.contentItem.moving;
        });
        wait(300);
        mouseClick(named(page, "testWebButton"));
        tryVerify(function () { return window.recorded("showMinorError").length === 1; }, 5000);
        compare(window.recorded("showMinorError"), [data.shown]);
        var asked = requestsMatching(/^\/$/);
        compare(asked.length, 1);
        compare(asked[0].method, "GET");
    }
}
