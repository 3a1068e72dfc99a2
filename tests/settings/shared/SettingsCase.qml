import QtQuick 2.15
import QtTest 1.15
import "qrc:/singletons"
import "../../main_window/shared"

// A test of the settings and information pages in the real window against
// the fake operator: pushing a page as its opener does, finding its items
// by name, and reading the CTI messages and requests the app sent.
WindowCase {
    // Pushes a page as the drawer or the settings page does, and returns it
    // once the window has dressed itself from it.
    function pushPage(url, properties) {
        window.stackView.push(url, properties || {});
        tryVerify(function () { return window.currentItem !== null && !window.stackView.busy; });
        return window.currentItem;
    }
    function named(item, name) {
        var found = findChild(item, name);
        verify(found !== null, name + " not found");
        return found;
    }
    // The messages the app sent on the lines' CTI sessions.
    function ctiMessages() {
        return requests().filter(function (entry) {
            return entry.method === "WS";
        }).map(function (entry) {
            return entry.body;
        });
    }
    function requestsMatching(pattern) {
        return requests().filter(function (entry) {
            return pattern.test(entry.path);
        });
    }
    function errorShown(text) {
        return window.errorDialog.opened && window.errorDialog.text === text;
    }
}
