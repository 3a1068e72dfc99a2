import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Controls.Material 2.15
import "../components"
import "../styled_components"
import "../singletons"

// The directory: favourites, the device address book and the company tree,
// one pane each under a tab bar. The page loads the directory once and hands
// every action it receives to the pane shown; the panes find it as `page`
// and size themselves to `swipeView`.
Page {
    id: page

    property string name: "Directory"
    property string toolbarTitle: qsTr("Répertoire") + languageManager.emptyString
    property color backgroundColor: Veldo.theme.genericCardBackgroundColor

    function refreshPage() {
        if (Veldo.contacts.count !== 0) {
            notifyContactsChanged();
            return;
        }
        Veldo.getContacts(function (err, res) {
            if (!err)
                notifyContactsChanged();
            else if (Veldo.contacts.count === 0)
                Veldo.mainWindow.showMinorError(qsTr("Chargement de l'annuaire impossible"));
        }, page, Veldo.refreshModeEnum.WEBSERVICE);
    }
    function notifyContactsChanged() {
        if (swipeView.currentItem)
            swipeView.currentItem.onCustomPaneChanged();
    }
    function onCustomAction(actionName, params) {
        if (actionName === "search") {
            Veldo.mainWindow.stackView.push("qrc:/pages/SearchPage.qml");
        } else if (actionName === "stackChanged") {
            swipeView.updateActions();
            if (swipeView.currentItem)
                swipeView.currentItem.onCustomPaneChanged();
        }
        if (swipeView.currentItem && swipeView.currentItem.onCustomAction !== undefined)
            swipeView.currentItem.onCustomAction(actionName, params);
    }

    objectName: "page"

    Component.onCompleted: {
        // Without an address book there is nothing to show in its tab.
        if (!nativeTools.isLocalContactsEnabled() && swipeView.count === 3) {
            swipeView.takeItem(1).destroy();
            tabBar.takeItem(1).destroy();
        }
        refreshPage();
    }
    Component.onDestruction: Veldo.notifyContextDestruction(page)

    header: TabBar {
        id: tabBar
        objectName: "tabBar"
        currentIndex: swipeView.currentIndex
        Material.background: Veldo.theme.toolbarBackgroundColor
        Material.foreground: Veldo.theme.toolbarForegroundColor
        Material.accent: Veldo.theme.toolbarAccentColor

        StyledTabButton {
            objectName: "favoritesTab"
            text: qsTr("Favoris") + languageManager.emptyString
        }
        StyledTabButton {
            objectName: "personalTab"
            text: qsTr("Personnel") + languageManager.emptyString
        }
        StyledTabButton {
            objectName: "companyTab"
            text: qsTr("Entreprise") + languageManager.emptyString
        }
    }
    SwipeView {
        id: swipeView

        function updateActions() {
            Veldo.mainWindow.toolbar.setMode(Veldo.toolbarMode.NORMAL, ["SEARCH", "MENU", "REFRESH"]);
        }

        objectName: "swipeView"
        anchors.fill: parent
        currentIndex: tabBar.currentIndex

        onCurrentIndexChanged: {
            updateActions();
            if (currentItem)
                currentItem.onCustomPaneChanged();
        }
        Component.onCompleted: currentItem.onCustomPaneChanged()

        FavoriteContactsPane {}
        PersonalContactsPane {}
        ProfessionalContactsPane {}
    }
}
