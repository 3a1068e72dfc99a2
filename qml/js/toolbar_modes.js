.pragma library

// Which controls of the tool bar each mode shows, and the buttons of the
// action names a page lists.

var ROW_ITEMS = ["editButton", "titleLabel", "drawerButton", "backButton", "menuButton", "addButton",
                 "sendButton", "deleteButton", "chooseDateButton", "searchButton", "favoriteButton",
                 "unfavoriteButton", "searchTextField", "refreshButton", "closeButton"];

var ACTION_BUTTONS = {
    "MENU": "menuButton",
    "SEARCH": "searchButton",
    "EDIT": "editButton",
    "ADD": "addButton",
    "DELETE": "deleteButton",
    "SEND": "sendButton",
    "CHOOSE_DATE": "chooseDateButton",
    "FAVORITE": "favoriteButton",
    "UNFAVORITE": "unfavoriteButton",
    "REFRESH": "refreshButton"
};

// {toolbarVisible, shown: [item names], search: bool}. An unknown mode is
// laid out as NORMAL. Off the desktop the dialer has no tool bar.
function layoutOf(mode, modes, isDesktop) {
    switch (mode) {
    case modes.BACK:
        return { "toolbarVisible": true, "shown": ["titleLabel", "backButton"], "search": false };
    case modes.SEARCH:
        return { "toolbarVisible": true, "shown": ["backButton", "searchTextField"], "search": true };
    case modes.DIALER:
        return { "toolbarVisible": isDesktop, "shown": isDesktop ? ["titleLabel", "backButton"] : [], "search": false };
    case modes.DELETE:
        return { "toolbarVisible": true, "shown": ["titleLabel", "backButton", "deleteButton"], "search": false };
    case modes.LOGIN:
        return { "toolbarVisible": true, "shown": ["titleLabel", "closeButton"], "search": false };
    default:
        return { "toolbarVisible": true, "shown": ["titleLabel", "drawerButton"], "search": false };
    }
}

// The buttons shown by a list of action names; unknown names are ignored.
// menuAllowed and refreshAllowed are the conditions of MENU and REFRESH.
function actionButtons(actions, menuAllowed, refreshAllowed) {
    var shown = [];
    for (var i = 0; i < actions.length; i++) {
        var name = ACTION_BUTTONS[actions[i]];
        if (!ACTION_BUTTONS.hasOwnProperty(actions[i]))
            continue;
        if ((name === "menuButton" && !menuAllowed) || (name === "refreshButton" && !refreshAllowed))
            continue;
        shown.push(name);
    }
    return shown;
}
