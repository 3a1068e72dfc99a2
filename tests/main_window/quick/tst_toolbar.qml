import QtQuick 2.15
import QtQuick.Controls 2.15
import QtTest 1.15
import "qrc:/singletons"
import "qrc:/js/storage.js" as Storage
import "../shared"

// The tool bar's modes and action buttons, its search field and buttons, and
// the options-menu entries that act without the debug switch.
WindowCase {
    id: testCase
    name: "ToolBar"

    property Component bare: Component {
        RecordingPage {}
    }
    property var page: null
    readonly property var rowOrder: ["drawerButton", "backButton", "closeButton", "titleLabel", "searchTextField",
        "searchButton", "editButton", "favoriteButton", "unfavoriteButton", "addButton", "deleteButton", "sendButton",
        "refreshButton", "chooseDateButton", "menuButton"]

    function initTestCase() {
        createEmptyWindow();
    }
    function init() {
        window.stackView.clear();
        page = window.stackView.push(bare);
        page.received = [];
    }
    function cleanup() {
    }
    function cleanupTestCase() {
        window.destroy();
    }

    function menuEntry(name) {
        var menu = window.toolbar.optionsMenu;
        for (var i = 0; i < menu.count; i++) {
            if (menu.itemAt(i).objectName === name)
                return menu.itemAt(i);
        }
        fail("no menu entry " + name);
    }
    function shown() {
        var toolbar = window.toolbar;
        return rowOrder.filter(function (name) {
            return toolbar.rowItems[name].visible;
        });
    }

    function test_setMode_data() {
        var modes = Veldo.toolbarMode;
        return [
            { tag: "NORMAL, menu without debug switch", mode: modes.NORMAL, actions: ["MENU", "REFRESH"],
              shown: ["drawerButton", "titleLabel", "refreshButton"] },
            { tag: "unknown mode is NORMAL", mode: 7, actions: ["SEARCH"], shown: ["drawerButton", "titleLabel", "searchButton"] },
            { tag: "undefined mode is NORMAL", mode: undefined, actions: [], shown: ["drawerButton", "titleLabel"] },
            { tag: "BACK, unknown action ignored", mode: modes.BACK, actions: ["FAVORITE", "NOPE", "EDIT"],
              shown: ["backButton", "titleLabel", "editButton", "favoriteButton"] },
            { tag: "SEARCH", mode: modes.SEARCH, actions: [], shown: ["backButton", "searchTextField"] },
            { tag: "SEARCH keeps its actions", mode: modes.SEARCH, actions: ["ADD"],
              shown: ["backButton", "searchTextField", "addButton"] },
            { tag: "DIALER on the desktop", mode: modes.DIALER, actions: ["SEARCH"],
              shown: ["backButton", "titleLabel", "searchButton"] },
            { tag: "DELETE", mode: modes.DELETE, actions: ["SEND", "CHOOSE_DATE", "UNFAVORITE"],
              shown: ["backButton", "titleLabel", "unfavoriteButton", "deleteButton", "sendButton", "chooseDateButton"] },
            { tag: "LOGIN", mode: modes.LOGIN, actions: [], shown: ["closeButton", "titleLabel"] }
        ];
    }
    function test_setMode(data) {
        window.toolbar.setMode(Veldo.toolbarMode.DELETE, ["ADD", "SEARCH", "REFRESH"]);
        window.toolbar.setMode(data.mode, data.actions);
        verify(window.toolbar.visible);
        compare(shown(), data.shown);
    }

    function test_resetThenSetMode() {
        window.toolbar.setMode(Veldo.toolbarMode.DELETE, ["ADD"]);
        window.toolbar.reset();
        verify(!window.toolbar.visible);
        compare(window.titleLabel.text, qsTranslate("VeldoVariableContext", Veldo.theme.toolbarDefaultTitle));
        window.toolbar.setMode(Veldo.toolbarMode.BACK, []);
        verify(window.toolbar.visible);
        compare(shown(), ["backButton", "titleLabel"]);
    }

    // Text left in the field is emptied (and the page told) before the field shows with the focus.
    function test_searchModeEmptiesField() {
        var field = window.toolbar.rowItems.searchTextField;
        window.toolbar.setMode(Veldo.toolbarMode.SEARCH, []);
        field.text = "dup";
        page.received = [];
        window.toolbar.setMode(Veldo.toolbarMode.SEARCH, []);
        compare(page.actionNames(), ["searchUpdated"]);
        compare(page.received[0].params.searchText, "");
        compare(field.text, "");
        verify(field.activeFocus);
        keyClick(Qt.Key_A);
        compare(page.received[1].params.searchText, "a");
    }

    function test_buttonsSendLowerCaseActions() {
        var toolbar = window.toolbar;
        toolbar.setMode(Veldo.toolbarMode.NORMAL, ["SEARCH", "EDIT", "FAVORITE", "UNFAVORITE", "ADD", "DELETE", "SEND",
                                                   "REFRESH", "CHOOSE_DATE"]);
        waitForRendering(window.contentItem);
        ["editButton", "favoriteButton", "unfavoriteButton", "addButton", "deleteButton", "sendButton", "refreshButton",
         "chooseDateButton"].forEach(function (name) {
             mouseClick(toolbar.rowItems[name]);
         });
        compare(page.actionNames(), ["edit", "favorite", "unfavorite", "add", "delete", "send", "refresh", "choose_date"]);
        toolbar.setMode(Veldo.toolbarMode.LOGIN, []);
        waitForRendering(window.contentItem);
        mouseClick(toolbar.rowItems.closeButton);
        compare(page.actionNames()[8], "close");
    }

    // The search button empties the field first, so the page hears the change, then "search".
    function test_searchButton() {
        var toolbar = window.toolbar;
        toolbar.rowItems.searchTextField.text = "left";
        toolbar.setMode(Veldo.toolbarMode.NORMAL, ["SEARCH"]);
        waitForRendering(window.contentItem);
        page.received = [];
        mouseClick(toolbar.rowItems.searchButton);
        compare(page.actionNames(), ["searchUpdated", "search"]);
        compare(page.received[0].params.searchText, "");
    }

    function test_escapeAndBack() {
        var field = window.toolbar.rowItems.searchTextField;
        window.toolbar.setMode(Veldo.toolbarMode.SEARCH, []);
        keyClick(Qt.Key_Escape);
        compare(window.stackView.depth, 1);
        window.stackView.push(bare);
        window.toolbar.setMode(Veldo.toolbarMode.SEARCH, []);
        verify(field.activeFocus);
        keyClick(Qt.Key_Escape);
        compare(window.stackView.depth, 1);
        window.stackView.push(bare);
        waitForRendering(window.contentItem);
        mouseClick(window.toolbar.rowItems.backButton);
        compare(window.stackView.depth, 1);
    }

    function test_pasteTheme_data() {
        return [
            { tag: "not JSON", clipboard: "abc", message: "Invalid JSON", changed: false },
            { tag: "a theme", clipboard: "{\"toolbarHeight\": 61}", message: "", changed: true }
        ];
    }
    function test_pasteTheme(data) {
        var before = Veldo.theme.toolbarHeight;
        window.copyToClipboard(data.clipboard);
        window.minorErrorToolTip.close();
        tryVerify(function () { return window.minorErrorToolTip.text === ""; });
        menuEntry("themeEditMenuItem").triggered();
        compare(window.minorErrorToolTip.text, data.message);
        compare(Veldo.theme.toolbarHeight, data.changed ? 61 : before);
        tryCompare(window.toolbar, "height", data.changed ? 61 : before);
        themeManager.installThemeFromString(JSON.stringify({ toolbarHeight: before }));
    }

    // Twice: back to the production API with nothing stored.
    function test_debugUrlEntryTwice() {
        var entry = menuEntry("useDebugUrlItem");
        entry.triggered();
        verify(entry.checked);
        compare(Storage.getParam("use_debug_url"), "1");
        compare(Veldo.manager.rootUrl, endpoints.devApiRoot);
        entry.triggered();
        verify(!entry.checked);
        compare(Storage.getParam("use_debug_url"), null);
        compare(Veldo.manager.rootUrl, endpoints.apiRoot);
    }
}
