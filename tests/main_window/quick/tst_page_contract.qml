import QtQuick 2.15
import QtQuick.Controls 2.15
import QtTest 1.15
import "qrc:/singletons"
import "../shared"

// How the window dresses itself from the page that becomes current, and the
// moves on its stack.
WindowCase {
    id: testCase
    name: "PageContract"

    property Component bare: Component {
        RecordingPage {}
    }
    property Component declared: Component {
        RecordingPage {
            property string name: "Declared"
            property string toolbarTitle: "Declared title"
            property string searchPlaceholder: "Find a line"
            property string toolbarBackgroundColor: "#123456"
            property string backgroundColor: "#654321"
            property int toolbarMode: Veldo.toolbarMode.DELETE
            property var toolbarActions: ["ADD", "EDIT"]
        }
    }
    property Component emptyTitle: Component {
        RecordingPage {
            property string toolbarTitle: ""
        }
    }
    property Component normalWithoutActions: Component {
        RecordingPage {
            property int toolbarMode: Veldo.toolbarMode.NORMAL
        }
    }
    property Component backWithActions: Component {
        RecordingPage {
            property int toolbarMode: Veldo.toolbarMode.BACK
            property var toolbarActions: ["SEND"]
        }
    }

    function defaultTitle() {
        return qsTranslate("VeldoVariableContext", Veldo.theme.toolbarDefaultTitle);
    }
    function visibleActionButtons() {
        return ["searchButton", "menuButton", "refreshButton", "editButton", "addButton", "deleteButton",
                "sendButton"].filter(function (name) {
                    return window.toolbar.rowItems[name].visible;
                });
    }
    function push(component, below) {
        for (var i = 0; i < (below || 0); i++)
            window.stackView.push(bare);
        return window.stackView.push(component);
    }


    // Member by member: undeclared members fall back to their defaults, the
    // declared ones are used as they are (an empty title included).
    function test_contract_data() {
        return [
            { tag: "bare page at the bottom", page: "bare", below: 0, title: "default", placeholder: "Rechercher un contact",
              color: "theme", mode: "NORMAL", buttons: ["searchButton", "refreshButton"], drawer: true },
            { tag: "bare page above another", page: "bare", below: 1, title: "default", placeholder: "Rechercher un contact",
              color: "theme", mode: "BACK", buttons: [], drawer: false },
            { tag: "every member declared", page: "declared", below: 0, title: "Declared title", placeholder: "Find a line",
              color: "#123456", mode: "DELETE", buttons: ["editButton", "addButton", "deleteButton"], drawer: false },
            { tag: "empty title kept", page: "emptyTitle", below: 0, title: "", placeholder: "Rechercher un contact",
              color: "theme", mode: "NORMAL", buttons: ["searchButton", "refreshButton"], drawer: true },
            { tag: "NORMAL above another gets the default actions", page: "normalWithoutActions", below: 1, title: "default",
              placeholder: "Rechercher un contact", color: "theme", mode: "NORMAL", buttons: ["searchButton", "refreshButton"],
              drawer: true },
            { tag: "declared actions in BACK", page: "backWithActions", below: 0, title: "default",
              placeholder: "Rechercher un contact", color: "theme", mode: "BACK", buttons: ["sendButton"], drawer: false }
        ];
    }
    function test_contract(data) {
        createEmptyWindow();
        var page = push(testCase[data.page], data.below);
        compare(window.titleLabel.text, data.title === "default" ? defaultTitle() : data.title);
        compare(window.toolbar.searchPlaceholderText, data.placeholder);
        compare(String(window.toolbarBackgroundColor),
                data.color === "theme" ? Veldo.theme.toolbarBackgroundColor : data.color);
        compare(window.toolbar.drawerButton.visible, data.drawer);
        compare(window.toolbar.rowItems.backButton.visible, data.mode !== "NORMAL");
        // The menu needs the debug switch, which this run does not have.
        compare(visibleActionButtons(), data.buttons);
        compare(page.actionNames(), ["stackChanged"]);
        verify(window.toolbar.visible);
    }

    function test_pageColour() {
        createEmptyWindow();
        push(declared, 1);
        compare(String(window.pageBackgroundColor), "#654321");
        window.stackView.pop();
        compare(String(window.pageBackgroundColor), Veldo.theme.appBackgroundColor);
    }

    // The busy dialog is closed before the page hears of its arrival, and the
    // floating action button is reset before it too.
    function test_stackChangedHidesBusyDialogFirst() {
        createEmptyWindow();
        window.floatingActionButton.visible = true;
        window.floatingActionButton.buttonColor = "#ff0000";
        window.showBusyDialog("Loading");
        tryVerify(function () { return window.busyDialog.opened; });
        var page = push(bare);
        compare(page.busyAtStackChanged, false);
        compare(page.buttonAtStackChanged.visible, false);
        compare(page.buttonAtStackChanged.color, String(Veldo.theme.floatingActionButtonColor));
    }

    function test_popReappliesTheUncoveredPage() {
        createEmptyWindow();
        var first = push(declared);
        push(bare);
        compare(window.titleLabel.text, defaultTitle());
        window.goBack();
        compare(window.stackView.depth, 1);
        compare(window.titleLabel.text, "Declared title");
        compare(first.actionNames(), ["stackChanged", "stackChanged"]);
    }

    function test_titleSetLaterIsNotFollowed() {
        createEmptyWindow();
        var page = push(declared);
        page.toolbarTitle = "Changed";
        compare(window.titleLabel.text, "Declared title");
    }

    function test_goBackAndPreviousItem() {
        createEmptyWindow();
        var first = push(bare);
        window.goBack();
        compare(window.stackView.depth, 1);
        compare(window.getPreviousStackViewItem(), null);
        var second = push(bare);
        compare(window.getPreviousStackViewItem(), first);
        window.goBack();
        compare(window.currentItem, first);
    }

    // Emptying the stack hides the tool bar and records nothing; the next page dresses it again.
    function test_clearResetsToolbar() {
        createEmptyWindow();
        var page = push(declared);
        window.stackView.clear();
        verify(!window.toolbar.visible);
        compare(window.titleLabel.text, defaultTitle());
        push(bare);
        verify(window.toolbar.visible);
        verify(window.toolbar.drawerButton.visible);
        verify(!window.toolbar.rowItems.deleteButton.visible);
    }

    // The router reaches the current page only, with the parameters as given.
    function test_actionsReachCurrentPage() {
        createEmptyWindow();
        var lower = push(bare);
        var upper = push(bare);
        window.onCustomAction("refresh");
        window.onCustomAction("searchUpdated", { searchText: "abc" });
        keySequence(StandardKey.Find);
        compare(upper.actionNames(), ["stackChanged", "refresh", "searchUpdated", "search"]);
        compare(upper.received[2].params.searchText, "abc");
        compare(lower.actionNames(), ["stackChanged"]);
        window.floatingActionButton.clicked();
        compare(upper.actionNames()[4], "floatingActionButton");
    }

    function test_emptyStackRouterOnlyClosesBusyDialog() {
        createEmptyWindow();
        window.showBusyDialog();
        tryVerify(function () { return window.busyDialog.visible; });
        window.onCustomAction("stackChanged");
        tryVerify(function () { return !window.busyDialog.visible; });
        window.onCustomAction("refresh");
    }

    function test_homePage() {
        createEmptyWindow();
        push(bare);
        push(bare);
        window.goToHomePage();
        compare(window.stackView.depth, 1);
        compare(window.currentItem.name, "Home");
        verify(window.navBar.serviceButton.checked);
        window.goToHomePage();
        verify(window.navBar.serviceButton.checked);
        compare(window.stackView.depth, 1);
    }
}
