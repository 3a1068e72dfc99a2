.pragma library

// What the window reads from the page that becomes current on its stack. A
// member counts as declared unless reading it gives undefined: an empty title
// is shown empty, not replaced by the default.

var DEFAULT_ACTIONS = ["SEARCH", "MENU", "REFRESH"];

// defaults: {title, searchPlaceholder, toolbarBackgroundColor, backgroundColor};
// modes: the tool-bar modes (NORMAL, BACK, ...).
function contractOf(page, depth, defaults, modes) {
    function member(name, fallback) {
        return page[name] !== undefined ? page[name] : fallback;
    }
    var title = member("toolbarTitle", defaults.title);
    var mode = member("toolbarMode", depth > 1 ? modes.BACK : modes.NORMAL);
    return {
        "title": title,
        "searchPlaceholder": member("searchPlaceholder", defaults.searchPlaceholder),
        "screenName": member("name", title),
        "toolbarBackgroundColor": member("toolbarBackgroundColor", defaults.toolbarBackgroundColor),
        "backgroundColor": member("backgroundColor", defaults.backgroundColor),
        "mode": mode,
        "actions": member("toolbarActions", mode === modes.NORMAL ? DEFAULT_ACTIONS.slice() : [])
    };
}

// Dresses the window from its current page, then tells the page. The values
// are copied, not bound: a page that changes its title later writes it itself.
function processStackChange(window, defaults, modes, floatingActionButtonColor, alignRight) {
    var page = window.stackView.currentItem;
    if (!page) {
        window.toolbar.reset();
        return;
    }
    var contract = contractOf(page, window.stackView.depth, defaults, modes);
    window.titleLabel.text = contract.title;
    window.toolbar.searchPlaceholderText = contract.searchPlaceholder;
    window.trackScreen(contract.screenName);
    window.toolbarBackgroundColor = contract.toolbarBackgroundColor;
    window.pageBackgroundColor = contract.backgroundColor;
    window.toolbar.setMode(contract.mode, contract.actions);
    // Before the page hears "stackChanged", so that what the page sets up
    // there is what stays.
    var button = window.floatingActionButton;
    button.visible = false;
    button.buttonColor = floatingActionButtonColor;
    button.setAnchorAlignment(alignRight);
    window.onCustomAction("stackChanged");
    window.updateCallNotification();
}

// The page just below the current one, or null.
function previousItem(stackView) {
    return stackView.depth > 1 ? stackView.get(stackView.depth - 2) : null;
}

// Depth-first list of the visible descendants of an item (the item itself left out).
function visibleDescendants(element) {
    var result = [];
    var children = element.children;
    for (var i = 0; i < children.length; i++) {
        var child = children[i];
        if (!child.visible)
            continue;
        result.push(child);
        result = result.concat(visibleDescendants(child));
    }
    return result;
}

// Items that draw something: a text, or an image of any kind.
function drawsContent(item) {
    if (item.text !== undefined && item.text !== "" && item.text !== null)
        return true;
    return String(item).indexOf("Image") !== -1;
}

// Puts an instance of the debug component (an outline) on every visible item
// below the given roots that draws something.
function outlineDrawnItems(roots, debugComponent) {
    roots.forEach(function (root) {
        visibleDescendants(root).forEach(function (item) {
            if (drawsContent(item))
                debugComponent.createObject(item);
        });
    });
}
