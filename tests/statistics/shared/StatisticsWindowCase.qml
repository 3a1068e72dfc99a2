import QtQuick 2.15
import QtTest 1.15
import "qrc:/singletons"
import "qrc:/js/clock.js" as Clock
import "../../home/shared"

// The real window signed in against the fake operator, on the dashboard,
// with the application's clock pinned to the fake operator's (15 June 2026,
// 10:00): the lines of the demo account, the statistics pages reached
// through the dashboard's buttons, the metrics reads of the request log and
// screenshots.
DashboardCase {
    id: statisticsCase

    readonly property var now: new Date(2026, 5, 15, 10, 0)

    function initTestCase() {
        Clock.pin(now);
        networkSwitch.setOnline(true);
    }
    function cleanupTestCase() {
        Clock.pin(null);
        networkSwitch.setOnline(true);
    }

    // The csi of the account's line of that list ("MobileAccount", "VoIPAccount", ...).
    function lineOf(list) {
        var found = account.lines.filter(function (entry) {
            return entry.list === list;
        });
        verify(found.length > 0, list);
        return found[0].csi;
    }
    function page() {
        return window.currentItem;
    }
    function pagePart(name) {
        var item = findChild(page(), name);
        verify(item !== null, name);
        return item;
    }
    // Opens a page of a line with its dashboard card's button and waits for its load.
    function openFromCard(csi, button, pageName) {
        mouseClick(cardChild(cardOf(csi), button));
        tryVerify(function () { return page().name === pageName; }, 5000, pageName);
        waitForLoad();
    }
    function waitForLoad() {
        tryVerify(function () {
            var flickable = findChild(page(), "ptrFlickable");
            return !window.busyDialog.visible && (flickable === null || !flickable.refreshing);
        }, 15000, "page loaded");
        waitForRendering(window.contentItem);
    }
    function goBack() {
        window.stackView.pop();
        tryVerify(function () { return window.stackView.busy === false; });
        waitForLoad();
    }
    // The metrics reads since the log was last cleared, as their filters.
    function metricsReads() {
        return control("GET", "/requests").filter(function (entry) {
            return entry.path === "/manager/1.0/metrics";
        }).map(function (entry) {
            var filters = {};
            (entry.query || "").split("&").forEach(function (pair) {
                if (pair === "")
                    return;
                var at = pair.indexOf("=");
                filters[decodeURIComponent(pair.substring(0, at)).replace(/^filters\[(.*)\]$/, "$1")]
                        = decodeURIComponent(pair.substring(at + 1));
            });
            return filters;
        });
    }
    function cardRows(name) {
        return (pagePart(name).model || []).map(function (row) {
            return [row.label, row.value];
        });
    }
    // The window, popups included, as the build tree's screenshots/<name>.png.
    function saveScreen(name) {
        waitForRendering(window.contentItem);
        wait(100);
        var image = grabImage(window.contentItem.parent);
        verify(image.width >= window.width && image.height >= window.height, "window grabbed");
        if (screenshotDirectory !== "")
            verify(image.save(screenshotDirectory + "/" + name + ".png"), name);
    }
}
