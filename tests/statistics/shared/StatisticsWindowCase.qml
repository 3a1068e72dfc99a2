import QtQuick 2.15
import QtTest 1.15
import "qrc:/singletons"
import "qrc:/js/clock.js" as Clock
import "qrc:/js/storage.js" as Storage

// The real main window against the fake operator, signed in with a stored
// refresh token so that it opens on the dashboard, with the application's
// clock pinned to the fake operator's (15 June 2026, 10:00): a fresh account,
// database and models before each test; the statistics pages reached through
// the dashboard's buttons, the metrics reads of the request log, scripted
// failures and screenshots.
TestCase {
    id: statisticsCase

    readonly property var now: new Date(2026, 5, 15, 10, 0)
    property var window: null
    property var account: null
    readonly property string controlRoot: endpoints.webRoot + "/__control"
    property Component windowComponent: Qt.createComponent("qrc:/main.qml")

    function initTestCase() {
        Clock.pin(now);
        networkSwitch.setOnline(true);
    }
    function cleanupTestCase() {
        Clock.pin(null);
        networkSwitch.setOnline(true);
    }
    function init() {
        networkSwitch.setOnline(true);
        control("POST", "/reset");
        control("POST", "/script/clear");
        account = control("GET", "/account");
        Storage.clearCache();
        Storage.removeParams();
        [Veldo.contacts, Veldo.branches, Veldo.services, Veldo.callDetails, Veldo.voicemails,
         Veldo.calls].forEach(function (model) {
            model.clear();
        });
        Veldo.cache = {};
        signIn();
        verify(windowComponent.status === Component.Ready, windowComponent.errorString());
        window = windowComponent.createObject(null);
        verify(window !== null, "main window");
        tryVerify(function () {
            return page() !== null && page().name === "Home" && !window.busyDialog.visible
                    && !findChild(page(), "ptrFlickable").refreshing;
        }, 30000, "dashboard");
    }
    function cleanup() {
        networkSwitch.setOnline(true);
        if (window) {
            window.close();
            window.destroy();
            window = null;
        }
        wait(0);
    }

    // What the sign-in page stores after a password sign-in.
    function signIn() {
        var box = { "done": false };
        Veldo.manager.clientId = nativeTools.getOAuth2ClientId();
        Veldo.manager.clientSecret = nativeTools.getOAuth2ClientSecret();
        Veldo.manager.login(account.login, account.password, function (err, data) {
            box.done = true;
            box.err = err;
            box.data = data;
        });
        tryVerify(function () { return box.done; }, 15000, "sign-in");
        compare(box.err, null);
        Storage.setParam("refresh_token", box.data.refresh_token);
        Storage.setParam("access_token", box.data.access_token);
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
    // The dashboard card of a line.
    function cardOf(csi) {
        var list = pagePart("serviceListView");
        for (var i = 0; i < list.count; i++) {
            var card = list.itemAtIndex(i);
            if (card && card.modelData.csi === csi)
                return card;
        }
        fail("no card for " + csi);
    }
    // Clicks an item of the current page's pull-to-refresh list, scrolled into view first.
    function clickShown(target) {
        verify(target !== null);
        var flickable = findChild(pagePart("ptrFlickable"), "flickable");
        var y = target.mapToItem(flickable.contentItem, 0, 0).y;
        flickable.contentY = Math.max(0, Math.min(y - flickable.height / 2, flickable.contentHeight - flickable.height));
        wait(20);
        mouseClick(target);
    }
    // Opens a page of a line with its dashboard card's button and waits for its load.
    function openFromCard(csi, button, pageName) {
        clickShown(findChild(cardOf(csi), button));
        tryVerify(function () { return page().name === pageName; }, 5000, pageName);
        waitForLoad();
    }
    // Opens the graph of a metrics card with its chart button.
    function openGraph(cardName) {
        clickShown(findChild(pagePart(cardName), "chartButton"));
        tryVerify(function () { return page().name === "Service Metrics Graph"; }, 5000, "graph page");
        waitForLoad();
    }
    function waitForLoad() {
        tryVerify(function () {
            var flickable = findChild(page(), "ptrFlickable");
            return !window.stackView.busy && !window.busyDialog.visible && (flickable === null || !flickable.refreshing);
        }, 15000, "page loaded");
        // Bindings and layouts settle; no frame need come when nothing changed.
        wait(20);
    }
    function goBack() {
        window.stackView.pop();
        waitForLoad();
    }
    function pickPeriod(key) {
        var popup = pagePart("datePickerDialog");
        mouseClick(findChild(window.toolbar, "chooseDateButton"));
        tryVerify(function () { return popup.opened; }, 5000, "period popup");
        mouseClick(findChild(popup.contentItem, "choice_" + key));
        tryVerify(function () { return !popup.visible; }, 5000, "period popup closed");
    }
    // The custom period through both calendars; the end is today.
    function pickCustomPeriod(start) {
        pickPeriod("custom");
        var startDialog = pagePart("dateStartCalendarDialog");
        tryVerify(function () { return startDialog.opened; }, 5000, "start calendar");
        pagePart("dateStartCalendar").selectedDate = start;
        startDialog.accept();
        var endDialog = pagePart("dateEndCalendarDialog");
        tryVerify(function () { return endDialog.opened; }, 5000, "end calendar");
        endDialog.accept();
        // Its modal shade takes the clicks until it has faded out.
        tryVerify(function () { return !startDialog.visible && !endDialog.visible; }, 5000, "calendars closed");
    }
    function cardRows(name) {
        return (pagePart(name).model || []).map(function (row) {
            return [row.label, row.value];
        });
    }

    // The control API goes through the engine's own XMLHttpRequest, so that a
    // fault of the client under test cannot hide in the checks.
    function control(method, path, body) {
        var xhr = new XMLHttpRequest();
        var done = false;
        xhr.onreadystatechange = function () {
            if (xhr.readyState === XMLHttpRequest.DONE)
                done = true;
        };
        xhr.open(method, controlRoot + path);
        if (body !== undefined)
            xhr.setRequestHeader("Content-Type", "application/json");
        xhr.send(body !== undefined ? JSON.stringify(body) : "");
        tryVerify(function () { return done; }, 10000, "control " + path);
        verify(xhr.status === 200, "control " + path + ": " + xhr.status + " " + xhr.responseText);
        return xhr.responseText ? JSON.parse(xhr.responseText) : null;
    }
    function clearRequests() {
        control("POST", "/requests/clear");
    }
    function script(description) {
        control("POST", "/script", description);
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

    // The window, popups included, as the build tree's screenshots/<name>.png.
    function saveScreen(name) {
        wait(300);
        var image = grabImage(window.contentItem.parent);
        verify(image.width >= window.width && image.height >= window.height, "window grabbed");
        if (screenshotDirectory !== "")
            image.save(screenshotDirectory + "/" + name + ".png");
    }

    // Looked up by name by the styled components before the window is made.
    function getCustomFontName() {
        return "";
    }

    when: windowShown
}
