import QtQuick 2.15
import QtTest 1.15
import "qrc:/singletons"
import "qrc:/js/storage.js" as Storage
import "../shared"

// The language choice: the stored language is checked, a click stores the
// new one, switches the translations and ends on the home page.
SettingsCase {
    id: testCase
    name: "LanguagePage"

    function initTestCase() {
        resetAccount();
        createSignedInWindow();
    }
    function init() {
        window.goToHomePage();
    }
    function cleanup() {
    }
    function cleanupTestCase() {
        Veldo.setLanguage("fr_FR");
        if (window)
            window.destroy();
    }

    function openLanguagePage() {
        var page = pushPage("qrc:/pages/LanguagePage.qml");
        compare(page.name, "Language Settings");
        verify(!window.floatingActionButton.visible);
        return page;
    }
    function rowOf(page, locale) {
        return named(page, "language_" + locale);
    }

    function test_1_frenchWithoutSavedLanguage() {
        compare(Storage.getParam("saved_language"), null);
        var page = openLanguagePage();
        compare(window.titleLabel.text, "Choix de la langue");
        compare(rowOf(page, "en_US").text, "Anglais");
        compare(rowOf(page, "fr_FR").text, "Français");
        verify(rowOf(page, "fr_FR").checked);
        verify(!rowOf(page, "en_US").checked);
    }

    // The sticky offline strip is written once: it follows the language too.
    function test_3_offlineStripFollowsTheLanguage() {
        window.updateConnectionStatus(false);
        compare(window.mainError.text, "Connexion à Internet impossible");
        Veldo.setLanguage("en_US");
        compare(window.mainError.text, "Impossible to connect to the Internet");
        verify(window.mainError.visible);
        Veldo.setLanguage("fr_FR");
        compare(window.mainError.text, "Connexion à Internet impossible");
        window.updateConnectionStatus(true);
        verify(!window.mainError.visible);
        // Back online, a change of language brings no strip back.
        Veldo.setLanguage("fr_FR");
        verify(!window.mainError.visible);
    }

    function test_2_choices_data() {
        return [
            { tag: "English", locale: "en_US", home: "Dashboard", row: "English" },
            { tag: "English again", locale: "en_US", home: "Dashboard", row: "English" },
            { tag: "French", locale: "fr_FR", home: "Tableau de bord", row: "Français" }
        ];
    }
    function test_2_choices(data) {
        var page = openLanguagePage();
        mouseClick(rowOf(page, data.locale));
        tryVerify(function () { return window.currentItem && window.currentItem.name === "Home"; });
        compare(window.stackView.depth, 1);
        verify(window.navBar.serviceButton.checked);
        compare(Storage.getParam("saved_language"), data.locale);
        compare(Veldo.getLanguage(), data.locale);
        compare(window.titleLabel.text, data.home);
        page = openLanguagePage();
        verify(rowOf(page, data.locale).checked);
        compare(rowOf(page, data.locale).text, data.row);
    }
}
