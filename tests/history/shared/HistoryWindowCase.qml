import QtQuick 2.15
import QtTest 1.15
import "qrc:/singletons"
import "qrc:/js/storage.js" as Storage

// The real main window, signed out and cleared, offline: a test holds its own
// call history, lines and contacts (HistoryRecords) and pushes the page under
// test, as the program does. Texts are compared as the French catalogue
// shows them.
TestCase {
    id: historyWindowCase

    property var window: null
    property HistoryRecords records: HistoryRecords {}
    property Component windowComponent: Qt.createComponent("qrc:/main.qml")

    // What a test file adds before and after each test.
    function setUp() {
    }
    function tearDown() {
    }

    function init() {
        Storage.removeParams();
        records.clearAll();
        verify(windowComponent.status === Component.Ready, windowComponent.errorString());
        window = windowComponent.createObject(null);
        verify(window !== null, "main window");
        window.loader.source = "";
        window.toolbar.visible = true;
        window.navBar.visible = true;
        waitForRendering(window.contentItem);
        setUp();
    }
    function cleanup() {
        tearDown();
        if (window) {
            window.close();
            window.destroy();
            window = null;
        }
        records.clearAll();
        wait(0);
    }

    // Pushes a page file as the program does and waits until it is on top.
    function pushPage(url, properties) {
        var page = window.stackView.push(url, properties || {});
        verify(page !== null, url);
        tryVerify(function () { return window.currentItem === page && !window.stackView.busy; }, 5000, url);
        waitForRendering(window.contentItem);
        return page;
    }
    function part(item, name) {
        var found = findChild(item, name);
        verify(found !== null, name);
        return found;
    }
    // The items a list has made for its rows, in row order.
    function rowItems(list) {
        var items = [];
        for (var i = 0; i < list.count; i++) {
            var item = list.itemAtIndex(i);
            if (item !== null)
                items.push(item);
        }
        return items;
    }
    // A moment of today, `seconds` before now but never before midnight.
    function secondsAgo(seconds) {
        var midnight = new Date();
        midnight.setHours(0, 0, 0, 0);
        return Math.max(Math.floor(midnight.getTime() / 1000), Math.floor(Date.now() / 1000) - seconds);
    }
    function daysAgo(days) {
        var date = new Date();
        date.setDate(date.getDate() - days);
        date.setHours(12, 0, 0, 0);
        return Math.floor(date.getTime() / 1000);
    }

    when: windowShown
}
