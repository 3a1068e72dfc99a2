import QtQuick 2.15
import QtTest 1.15
import "qrc:/singletons"
import "../../home/shared"

// The real window signed in against the fake operator, on its dashboard, with
// helpers to reach a line's settings the way a user does, to wait for the
// pages' loads and to save screenshots under their own names.
DashboardCase {
    id: linesCase

    // A frame, when one is due: waiting for one when nothing changed would
    // stand still until the time-out.
    function settleFrame() {
        waitForRendering(window.contentItem, 250);
    }
    function current() {
        return window.currentItem;
    }
    function child(item, name) {
        var found = findChild(item, name);
        verify(found !== null, name);
        return found;
    }
    // The page on top is `pageName` and its loads are over.
    function waitForPage(pageName) {
        tryVerify(function () {
            return current() !== null && current().name === pageName && !window.busyDialog.visible;
        }, 15000, pageName + " (on top: " + (current() ? current().name : "none") + ", busy: "
           + window.busyDialog.visible + ")");
        // Clicks land once the page has slid into place.
        tryVerify(function () { return !window.stackView.busy && !window.busyDialog.visible; }, 15000,
                  pageName + " loaded");
        settleFrame();
        return current();
    }
    // The rows of a list as tall as its rows, which it makes as it grows.
    function rowItems(list) {
        tryVerify(function () { return list.count === 0 || list.itemAtIndex(list.count - 1) !== null; }, 5000,
                  "rows of " + list.objectName);
        var rows = [];
        for (var i = 0; i < list.count; i++)
            rows.push(list.itemAtIndex(i));
        return rows;
    }
    function lineOf(predicate) {
        for (var i = 0; i < Veldo.services.count; i++) {
            if (predicate(Veldo.services.at(i)))
                return Veldo.services.at(i);
        }
        return undefined;
    }
    // The dashboard card's configuration button, clicked.
    function openConfiguration(csi) {
        tryVerify(function () { return !window.stackView.busy; }, 5000, "dashboard in place");
        var card = cardOf(csi);
        // Scrolled to the card first, as the user does.
        var flickable = findChild(part("ptrFlickable"), "flickable");
        verify(flickable !== null, "the dashboard's flickable");
        var top = card.mapToItem(flickable.contentItem, 0, 0).y;
        flickable.contentY = Math.max(0, Math.min(top - 8, flickable.contentHeight - flickable.height));
        settleFrame();
        var button = cardChild(card, "settingsButton");
        verify(button.visible, "configuration button of " + csi);
        mouseClick(button);
        return waitForPage("Advanced Configuration");
    }
    // Opens a long chooser, scrolls its list to the row and clicks it.
    function pickRow(combo, row) {
        clickVisible(combo);
        tryVerify(function () { return combo.popup.opened; }, 5000, "chooser opened");
        var list = combo.popup.contentItem;
        list.positionViewAtIndex(row, ListView.Center);
        tryVerify(function () { return list.itemAtIndex(row) !== null; }, 5000, "row " + row);
        settleFrame();
        mouseClick(list.itemAtIndex(row));
        tryVerify(function () { return !combo.popup.visible; }, 5000, "chooser closed");
    }
    function clickVisible(item) {
        settleFrame();
        mouseClick(item);
    }
    function closeError() {
        window.errorDialog.close();
        tryVerify(function () { return !window.errorDialog.visible; }, 5000, "error dialog closed");
    }
    function goBack() {
        mouseClick(findChild(window.toolbar, "backButton"));
    }
    // The requests of the REST API of one line, without the lines' reloads.
    function lineRequests(csi) {
        return apiRequests().filter(function (entry) {
            return entry.request.indexOf("/services/" + csi) !== -1;
        });
    }
    // The whole window, popups included, as build/screenshots/<name>.png.
    function shot(name) {
        settleFrame();
        var image = grabImage(window.contentItem.parent);
        if (screenshotDirectory !== "")
            image.save(screenshotDirectory + "/" + name + ".png");
    }
}
