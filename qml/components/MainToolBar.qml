import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Controls.Material 2.15
import QtQuick.Layouts 1.15
import "../singletons"
import "../styled_components"
import "../js/toolbar_modes.js" as ToolbarModes

// The application's one tool bar. The page on top of the stack decides what
// it shows (setMode); clicks that concern the page go to it as custom actions
// through the window.
ToolBar {
    id: mainToolbar

    // The window whose drawer, page stack and page actions the buttons
    // reach; handed in by the window.
    property var window: null
    property string backgroundColor: Veldo.theme.toolbarBackgroundColor
    property alias titleLabel: titleLabel
    property alias searchPlaceholderText: searchTextField.placeholderText
    property alias drawerButton: drawerButton
    property alias searchText: searchTextField.text
    property alias optionsMenu: optionsMenu
    readonly property var rowItems: ({
                                         "editButton": editButton,
                                         "titleLabel": titleLabel,
                                         "drawerButton": drawerButton,
                                         "backButton": backButton,
                                         "menuButton": menuButton,
                                         "addButton": addButton,
                                         "sendButton": sendButton,
                                         "deleteButton": deleteButton,
                                         "chooseDateButton": chooseDateButton,
                                         "searchButton": searchButton,
                                         "favoriteButton": favoriteButton,
                                         "unfavoriteButton": unfavoriteButton,
                                         "searchTextField": searchTextField,
                                         "refreshButton": refreshButton,
                                         "closeButton": closeButton
                                     })

    function hideRowItems() {
        ToolbarModes.ROW_ITEMS.forEach(function (name) {
            rowItems[name].visible = false;
        });
    }

    function setMode(mode, toolbarActions) {
        hideRowItems();
        var layout = ToolbarModes.layoutOf(mode, Veldo.toolbarMode, window.isDesktopPlatform());
        mainToolbar.visible = layout.toolbarVisible;
        layout.shown.forEach(function (name) {
            rowItems[name].visible = true;
        });
        if (layout.search) {
            searchTextField.text = "";
            searchTextField.focus = true;
            searchTextField.forceActiveFocus();
        }
        var menuAllowed = nativeTools.isDebuggingEnabled() || debugLog.enabled;
        ToolbarModes.actionButtons(toolbarActions, menuAllowed, window.isDesktopPlatform()).forEach(function (name) {
            rowItems[name].visible = true;
        });
    }

    function reset() {
        titleLabel.text = qsTranslate("VeldoVariableContext", Veldo.theme.toolbarDefaultTitle);
        hideRowItems();
        titleLabel.visible = true;
        drawerButton.visible = true;
        mainToolbar.visible = false;
    }

    objectName: "mainToolbar"
    implicitHeight: Veldo.theme.toolbarHeight
    Material.theme: Material.Dark
    Material.background: backgroundColor
    // The style paints a tool bar in its primary colour.
    Material.primary: backgroundColor
    Material.foreground: Veldo.theme.toolbarForegroundColor
    Material.accent: Veldo.theme.toolbarAccentColor

    RowLayout {
        id: toolbarRow
        objectName: "toolbarRow"
        anchors.fill: parent
        spacing: 0

        ToolBarIconButton {
            id: drawerButton
            objectName: "drawerButton"
            iconSource: "qrc:/images/drawer.png"
            onClicked: mainToolbar.window.drawer.open()
        }
        ToolBarIconButton {
            id: backButton
            objectName: "backButton"
            iconSource: "qrc:/images/arrow_back.png"
            visible: false
            onClicked: mainToolbar.window.stackView.pop()
        }
        ToolBarIconButton {
            id: closeButton
            objectName: "closeButton"
            iconSource: "qrc:/images/close.png"
            visible: false
            onClicked: mainToolbar.window.onCustomAction("close")
        }
        StyledLabel {
            id: titleLabel
            objectName: "titleLabel"
            font.pixelSize: 20
            elide: Label.ElideRight
            horizontalAlignment: Qt.AlignLeft
            verticalAlignment: Qt.AlignVCenter
            color: Veldo.theme.lightTextColor
            Layout.fillWidth: true
        }
        StyledTextField {
            id: searchTextField
            objectName: "searchTextField"
            visible: false
            bottomPadding: topPadding
            inputMethodHints: Qt.ImhNoPredictiveText
            placeholderText: qsTr("Rechercher un contact") + languageManager.emptyString
            Layout.fillWidth: true
            Layout.leftMargin: Veldo.theme.genericMargin
            Layout.rightMargin: Veldo.theme.genericMargin
            Material.accent: Veldo.theme.lightTextColor
            Material.foreground: Veldo.theme.lightTextColor
            background: Item {}
            onTextChanged: mainToolbar.window.onCustomAction("searchUpdated", {
                                              "searchText": text
                                          })
            Keys.onEscapePressed: mainToolbar.window.goBack()
        }
        ToolBarIconButton {
            id: searchButton
            objectName: "searchButton"
            iconSource: "qrc:/images/search.png"
            onClicked: {
                searchTextField.text = "";
                mainToolbar.window.onCustomAction("search");
            }
        }
        ToolBarIconButton {
            id: editButton
            objectName: "editButton"
            iconSource: "qrc:/images/mode_edit.png"
            visible: false
            onClicked: mainToolbar.window.onCustomAction("edit")
        }
        ToolBarIconButton {
            id: favoriteButton
            objectName: "favoriteButton"
            iconSource: "qrc:/images/star_border.png"
            visible: false
            onClicked: mainToolbar.window.onCustomAction("favorite")
        }
        ToolBarIconButton {
            id: unfavoriteButton
            objectName: "unfavoriteButton"
            iconSource: "qrc:/images/star.png"
            visible: false
            onClicked: mainToolbar.window.onCustomAction("unfavorite")
        }
        ToolBarIconButton {
            id: addButton
            objectName: "addButton"
            iconSource: "qrc:/images/add.png"
            visible: false
            onClicked: mainToolbar.window.onCustomAction("add")
        }
        ToolBarIconButton {
            id: deleteButton
            objectName: "deleteButton"
            iconSource: "qrc:/images/delete.png"
            visible: false
            onClicked: mainToolbar.window.onCustomAction("delete")
        }
        ToolBarIconButton {
            id: sendButton
            objectName: "sendButton"
            iconSource: "qrc:/images/send.png"
            visible: false
            onClicked: mainToolbar.window.onCustomAction("send")
        }
        ToolBarIconButton {
            id: refreshButton
            objectName: "refreshButton"
            iconSource: "qrc:/images/refresh.png"
            visible: false
            onClicked: mainToolbar.window.onCustomAction("refresh")
        }
        ToolBarIconButton {
            id: chooseDateButton
            objectName: "chooseDateButton"
            iconSource: "qrc:/images/insert_invitation.png"
            visible: false
            onClicked: mainToolbar.window.onCustomAction("choose_date")
        }
        ToolBarIconButton {
            id: menuButton
            objectName: "menuButton"
            iconSource: "qrc:/images/menu.png"
            visible: false
            onClicked: optionsMenu.open()

            ToolBarOptionsMenu {
                id: optionsMenu
                objectName: "optionsMenu"
                x: menuButton.width - width
                transformOrigin: Menu.TopRight
            }
        }
    }
}
