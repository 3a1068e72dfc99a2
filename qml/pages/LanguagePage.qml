import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Controls.Material 2.15
import "../styled_components"
import "../singletons"

// The interface language, English or French. A choice is stored, applied at
// once and ends on the home page, which is built again in that language.
Page {
    id: page

    property string name: "Language Settings"
    property string toolbarTitle: qsTr("Choix de la langue") + languageManager.emptyString
    property int toolbarMode: Veldo.toolbarMode.BACK

    function onCustomAction(actionName, params) {
        if (actionName === "stackChanged")
            refreshPage();
    }
    function refreshPage() {
        if (parent && parent.floatingActionButton)
            parent.floatingActionButton.visible = false;
    }
    function chooseLanguage(locale) {
        // Going home destroys this page: keep the window first.
        var window = Veldo.mainWindow;
        Veldo.setLanguage(locale);
        window.goToHomePage();
    }

    objectName: "page"
    padding: 0
    Material.background: "#ffffff"

    ButtonGroup {
        id: buttonGroup
        objectName: "buttonGroup"
    }
    Flickable {
        id: flickable
        objectName: "flickable"
        anchors.fill: parent
        contentWidth: width
        contentHeight: pane.height
        boundsBehavior: Flickable.StopAtBounds

        ScrollIndicator.vertical: ScrollIndicator {}

        SafePane {
            id: pane
            objectName: "pane"
            width: flickable.width
            height: languageListView.height + topPadding + bottomPadding

            ListView {
                id: languageListView
                objectName: "languageListView"
                width: parent.width
                height: contentItem.childrenRect.height
                spacing: 10
                interactive: false
                // Built once: a choice ends the page at once, and rebuilding
                // the rows in the new language would destroy the row whose
                // click is being handled.
                model: [{
                        "languageText": qsTr("Anglais"),
                        "locale": "en_US"
                    }, {
                        "languageText": qsTr("Français"),
                        "locale": "fr_FR"
                    }]

                delegate: RadioDelegate {
                    objectName: "language_" + modelData.locale
                    width: languageListView.width
                    font.pixelSize: 14
                    font.family: getCustomFontName()
                    text: modelData.languageText
                    checked: modelData.locale === Veldo.getLanguage()
                    ButtonGroup.group: buttonGroup
                    onClicked: page.chooseLanguage(modelData.locale)
                }
            }
        }
    }
}
