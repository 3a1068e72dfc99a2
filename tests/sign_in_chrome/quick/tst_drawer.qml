import QtQuick 2.15
import QtQuick.Controls 2.15
import QtTest 1.15
import "qrc:/singletons"
import "qrc:/js/storage.js" as Storage
import "../fixtures"

// The drawer: its profile header from the in-memory cache, its menu and the
// version line.
ChromeCase {
    id: testCase

    property var drawer: window.drawer

    name: "MainDrawer"

    ChromeWindow {
        id: window
    }

    function item(name) {
        return findNamed(drawer.contentItem, name);
    }
    function avatarSource() {
        return item("avatar").image.source.toString();
    }
    function openDrawer() {
        drawer.open();
        tryCompare(drawer, "position", 1.0);
    }

    function init() {
        Veldo.cache = {};
        window.width = 360;
        window.height = 640;
        window.clearRecords();
        drawer.updateConnectionStatus(true);
    }
    function cleanup() {
        drawer.close();
        tryCompare(drawer, "position", 0.0);
        window.stackView.clear();
    }

    function test_headerShowsTheCachedUser_data() {
        var picture = "data:image/png;base64,iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mP8z8BQDwAEhQGAhKmMIQAAAABJRU5ErkJggg==";
        return [
            { tag: "nobody signed in", me: undefined, source: "qrc:/images/person.png", name: "" },
            { tag: "without a picture", me: { fullName: "Ana Lima", avatar: "" },
              source: "qrc:/images/person.png", name: "Ana Lima" },
            { tag: "with a picture", me: { fullName: "Ana Lima", avatar: picture }, source: picture, name: "Ana Lima" }
        ];
    }
    function test_headerShowsTheCachedUser(data) {
        // Someone else first, so that each row shows a change.
        Veldo.cache = { "me": { "fullName": "Autre", "avatar": "qrc:/images/people.png" } };
        drawer.refreshDisplay();
        Veldo.cache = data.me === undefined ? {} : { "me": data.me };
        // Opening reads the cache again; no request is needed for it.
        openDrawer();
        compare(avatarSource(), data.source);
        compare(item("loginText").text, data.name);
        // The picture enlarges on a click.
        verify(item("avatar").clickToEnlargeEnabled);
    }

    function test_resetAfterSignOutShowsThePlaceholder() {
        Veldo.cache = { "me": { "fullName": "Ana Lima", "avatar": "qrc:/images/people.png" } };
        drawer.refreshDisplay();
        Veldo.cache = {};
        drawer.reset();
        compare(avatarSource(), "qrc:/images/person.png");
        compare(item("loginText").text, "");
    }

    function test_nameIsPlainText() {
        Veldo.cache = { "me": { "fullName": "Ana", "avatar": "" } };
        drawer.refreshDisplay();
        var plainWidth = item("loginText").implicitWidth;
        Veldo.cache = { "me": { "fullName": "<b>Ana</b>", "avatar": "" } };
        drawer.refreshDisplay();
        compare(item("loginText").text, "<b>Ana</b>");
        // Drawn as typed, tags included, so wider than the bare name.
        verify(item("loginText").implicitWidth > plainWidth * 2);
    }

    function test_refreshLoadsTheSignedInUser() {
        control("POST", "/reset");
        var account = control("GET", "/account");
        Storage.removeParams();
        Storage.clearCache();
        Veldo.manager.clientId = nativeTools.getOAuth2ClientId();
        Veldo.manager.clientSecret = nativeTools.getOAuth2ClientSecret();
        var box = { done: false };
        Veldo.manager.login(account.login, account.password, function (err, data) {
            box.done = true;
            box.err = err;
            if (!err)
                Storage.setParam("access_token", data.access_token);
        });
        tryVerify(function () { return box.done; }, 15000);
        compare(box.err, null);
        drawer.refresh();
        var expected = (account.me.first_name + " " + account.me.name).trim();
        tryCompare(item("loginText"), "text", expected, 15000);
        compare(avatarSource(), "qrc:/images/person.png");
    }

    function test_offlineHelpEntryIsGreyedAndInert() {
        drawer.updateConnectionStatus(false);
        openDrawer();
        var help = item("helpLink");
        verify(!help.enabled);
        verifyColour(findNamed(help, "menuImage").color, Veldo.theme.buttonDisabledBackgroundColor, "help icon");
        verifyColour(findNamed(item("settingsLink"), "menuImage").color, Veldo.theme.drawerIconColor, "settings icon");
        mouseClick(help);
        compare(window.stackView.depth, 0);
        compare(window.recorded("showBusyDialog"), []);
        verify(item("confMenuLink").enabled);
        verify(item("settingsLink").enabled);
        // Back online while closed: the entry works again.
        drawer.close();
        tryCompare(drawer, "position", 0.0);
        drawer.updateConnectionStatus(true);
        openDrawer();
        verify(item("helpLink").enabled);
    }

    function test_menuEntriesCloseThenPush_data() {
        return [
            { tag: "conference", link: "confMenuLink", page: "qrc:/pages/ConferencePage.qml", busy: false },
            { tag: "settings", link: "settingsLink", page: "qrc:/pages/SettingsPage.qml", busy: false },
            { tag: "help", link: "helpLink", page: "qrc:/pages/HelpPage.qml", busy: true }
        ];
    }
    function test_menuEntriesCloseThenPush(data) {
        window.stackView.push("qrc:/pages/ServicesPage.qml");
        openDrawer();
        mouseClick(item(data.link));
        // Stacked above what was showing.
        compare(window.stackView.depth, 2);
        compare(window.recorded("showBusyDialog").length, data.busy ? 1 : 0);
        tryCompare(drawer, "position", 0.0);
        verify(!drawer.opened);
    }

    function test_versionLine() {
        var text = item("versionLabel").text;
        // The application name as the French file gives it, then the build stamp.
        var expected = "Orbiq " + Qt.application.version + " ("
                + buildDateTime.toLocaleString(Qt.locale("fr_FR"), Locale.NarrowFormat) + ")";
        compare(text, expected);
        verify(text.indexOf("02/01/2025") > 0, text);
    }

    function test_versionLineKeepsToTheBottomWhenThereIsRoom_data() {
        return [
            { tag: "tall window", height: 900, atBottom: true },
            { tag: "short window", height: 260, atBottom: false }
        ];
    }
    function test_versionLineKeepsToTheBottomWhenThereIsRoom(data) {
        window.height = data.height;
        drawer.height = data.height;
        openDrawer();
        var label = item("versionLabel");
        var menu = item("menuPane");
        var flickable = item("flickable");
        var labelBottom = label.y + label.height;
        if (data.atBottom) {
            verify(Math.abs(labelBottom - drawer.height) <= label.font.pixelSize + Veldo.theme.drawerPadding,
                   "bottom " + labelBottom + " of " + drawer.height);
            verify(flickable.contentHeight <= flickable.height + 1);
        } else {
            compare(label.y, menu.y + menu.height);
            verify(flickable.contentHeight > flickable.height);
        }
        drawer.height = Qt.binding(function () { return window.height; });
    }
}
