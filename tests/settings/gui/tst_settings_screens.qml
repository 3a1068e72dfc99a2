import QtQuick 2.15
import QtQuick.Controls 2.15
import QtTest 1.15
import "qrc:/singletons"
import "qrc:/js/storage.js" as Storage
import "../shared"

// The real window on an X screen against the fake operator, with the real
// web view: the live language switch through the settings, which the whole
// window follows without a restart and which a restart keeps, then each page
// of the settings and information set, saved as a screenshot.
SettingsCase {
    id: testCase
    name: "SettingsScreens"

    // Every translated text the tool bar, tab bar, drawer and home page can
    // show (the tab bar shows icons only), as French and English display them.
    // A dynamic profile is shown with its active profile's name in brackets.
    readonly property var chromeTexts: [
        ["Tableau de bord", "Dashboard"],
        ["Rechercher un contact", "Search a contact"],
        ["Profil de renvoi", "Call forwarding profiles"],
        ["Numéro présenté", "Presented number"],
        ["Numéro(s) d'accueil", "ACD Availability"],
        ["Disponibilité mixte", "Mixed availability"],
        ["Dynamique", "Dynamic"],
        ["Masqué", "Masked"],
        ["Pas de service", "No services"],
        ["Planifier une conférence", "Plan a conference"],
        ["Paramètres de l'application", "Application settings"],
        ["Aide", "Help"],
        ["Formulaire de retour", "Feedback"]
    ]
    // The ones the demo account's home page and the drawer always show.
    readonly property var alwaysShown: ["Tableau de bord", "Rechercher un contact", "Profil de renvoi",
        "Numéro présenté", "Numéro(s) d'accueil", "Dynamique", "Planifier une conférence",
        "Paramètres de l'application", "Aide", "Formulaire de retour"]

    function initTestCase() {
        // The debug log collects from here on, as with the debug switch.
        messageCapture.start();
        resetAccount();
        createSignedInWindow();
        wait(1500);
    }
    function init() {
    }
    function cleanup() {
    }
    function cleanupTestCase() {
        messageCapture.stop();
        if (window)
            window.destroy();
    }

    function screenshot(name) {
        // A frame is asked for: waiting for one on a still window would
        // last the whole time-out.
        window.requestUpdate();
        waitForRendering(window.contentItem, 2000);
        var image = grabImage(window.contentItem.parent);
        verify(image.width >= window.width && image.height >= window.height, "window grabbed");
        if (screenshotDirectory !== "")
            image.save(screenshotDirectory + "/" + name + ".png");
    }
    // The texts of the visible items below `root`, the root's own visibility aside.
    function visibleTexts(root) {
        var texts = [];
        function walk(item, isRoot) {
            if (!item || (!isRoot && item.visible === false))
                return;
            if (typeof item.text === "string" && item.text !== "")
                texts.push(item.text);
            if (typeof item.placeholderText === "string" && item.placeholderText !== "")
                texts.push(item.placeholderText);
            var children = item.children || [];
            for (var i = 0; i < children.length; i++)
                walk(children[i], false);
        }
        walk(root, true);
        return texts;
    }
    function openDrawer() {
        window.drawer.open();
        tryVerify(function () { return window.drawer.opened; });
    }
    function closeDrawer() {
        window.drawer.close();
        tryVerify(function () { return !window.drawer.visible; });
    }
    // Reads the tool bar, tab bar, drawer and home page: every translated
    // text in the language of `column` (0 French, 1 English), none in the other.
    function verifyChromeLanguage(column, locale) {
        compare(window.currentItem.name, "Home");
        openDrawer();
        var texts = [window.toolbar, window.navBar, window.drawer.contentItem, window.currentItem]
            .reduce(function (all, root) { return all.concat(visibleTexts(root)); }, []);
        closeDrawer();
        function shows(text) {
            return texts.some(function (shown) {
                return shown === text || shown.indexOf(text + " (") === 0;
            });
        }
        chromeTexts.forEach(function (pair) {
            verify(!shows(pair[1 - column]),
                   "\"" + pair[1 - column] + "\" still shows in " + locale + ": " + JSON.stringify(texts));
        });
        alwaysShown.forEach(function (french) {
            var expected = chromeTexts.filter(function (pair) { return pair[0] === french; })[0][column];
            verify(shows(expected), "\"" + expected + "\" missing in " + locale + ": " + JSON.stringify(texts));
        });
        // The drawer's version line gives the build date as the language writes it.
        var stamp = buildDateTime.toLocaleString(Qt.locale(locale), Locale.NarrowFormat);
        verify(texts.some(function (text) { return text.indexOf("Orbiq 2.1.4 (" + stamp + ")") === 0; }),
               stamp + " in " + JSON.stringify(texts));
    }
    function openSettingsFromDrawer() {
        openDrawer();
        mouseClick(named(window.drawer, "settingsLink"));
        // The page stack takes no clicks until its transition has ended.
        tryVerify(function () {
            return window.currentItem.name === "App Settings" && !window.drawer.visible && !window.stackView.busy;
        });
        wait(300);
        return window.currentItem;
    }
    function chooseLanguage(locale) {
        var settings = openSettingsFromDrawer();
        mouseClick(named(settings, "langue"));
        tryVerify(function () { return window.currentItem.name === "Language Settings" && !window.stackView.busy; });
        wait(300);
        mouseClick(named(window.currentItem, "language_" + locale));
        tryVerify(function () { return window.currentItem.name === "Home" && window.stackView.depth === 1; });
        wait(500);
    }

    function test_1_liveLanguageSwitch() {
        compare(Veldo.getLanguage(), "fr_FR");
        verifyChromeLanguage(0, "fr_FR");
        screenshot("language-fr");

        chooseLanguage("en_US");
        verifyChromeLanguage(1, "en_US");
        screenshot("language-en");
        openDrawer();
        screenshot("language-en-drawer");
        closeDrawer();

        chooseLanguage("fr_FR");
        verifyChromeLanguage(0, "fr_FR");
        screenshot("language-fr-again");
    }

    // A restart: the host starts in French, the stored choice takes over.
    function test_2_choiceSurvivesARestart() {
        chooseLanguage("en_US");
        window.destroy();
        window = null;
        languageManager.changeLanguage("fr_FR");
        createWindow();
        waitForHomePage();
        wait(500);
        verifyChromeLanguage(1, "en_US");
        chooseLanguage("fr_FR");
    }

    function test_3_settings() {
        var page = openSettingsFromDrawer();
        screenshot("settings");
        mouseClick(named(page, "notificationsLink"));
        tryVerify(function () { return window.currentItem.name === "Notification Settings"; });
        wait(300);
        screenshot("notification-settings");
        window.goBack();
        tryVerify(function () { return window.currentItem === page && !window.stackView.busy; });
        mouseClick(named(page, "aboutLink"));
        tryVerify(function () { return window.currentItem.name === "About"; });
        wait(300);
        screenshot("about");
        window.goToHomePage();
    }

    function test_4_help() {
        openDrawer();
        mouseClick(named(window.drawer, "helpLink"));
        tryVerify(function () { return window.currentItem.name === "Help"; });
        var webView = named(window.currentItem, "webView");
        tryVerify(function () { return webView.opacity === 1; }, 20000, "help page loaded");
        // Closed at the load; its closing transition may still be running.
        tryVerify(function () { return !window.busyDialog.visible; }, 2000, "busy dialog closed");
        verify(!window.errorDialog.visible);
        var asked = requestsMatching(/^\/orbiqhelp\/$/);
        verify(asked.length >= 1);
        verify(asked[0].query.indexOf("platform=" + Qt.platform.os) === 0, asked[0].query);
        wait(1000);
        screenshot("help");
        window.goToHomePage();
    }

    function test_5_feedback() {
        openDrawer();
        mouseClick(named(window.drawer, "feedbackLink"));
        tryVerify(function () { return window.currentItem.name === "Feedback"; });
        tryVerify(function () { return requestsMatching(/^\/fr\/retours-beta-orbiq\/$/).length >= 1; }, 20000);
        wait(1500);
        screenshot("feedback");
        window.goToHomePage();
    }

    function test_6_versionUpdate() {
        var entry = { min_version: "2.0.0", last_version: "2.2.0", update_link: "https://www.veldo.example/telecharger/veldo-2.2.0" };
        control("POST", "/update_feed", { platforms: { linux: entry } });
        window.checkVersion(true);
        tryVerify(function () { return window.currentItem.name === "Version Update"; }, 5000);
        wait(300);
        screenshot("version-update");
        mouseClick(named(window.currentItem, "ignoreButton"));
        tryVerify(function () { return window.currentItem.name === "Home"; });

        entry.min_version = "2.2.0";
        control("POST", "/update_feed", { platforms: { linux: entry } });
        window.checkVersion(true);
        tryVerify(function () { return window.loader.item && window.loader.item.name === "Deprecated Version"; }, 5000);
        wait(300);
        verify(!window.toolbar.visible && !window.navBar.visible);
        screenshot("version-update-obsolete");
        window.loader.source = "";
        window.toolbar.visible = true;
        window.navBar.visible = true;
        control("POST", "/reset");
        window.goToHomePage();
    }

    // Reached as a developer reaches it: the options menu of a program
    // started with the debug switch.
    function test_7_debug() {
        console.log("The debug page shows every line of the log");
        verify(window.toolbar.rowItems.menuButton.visible);
        mouseClick(window.toolbar.rowItems.menuButton);
        tryVerify(function () { return window.toolbar.optionsMenu.opened; });
        mouseClick(named(window.toolbar.optionsMenu.contentItem, "debugMenuItem"));
        tryVerify(function () { return window.currentItem.name === "Debug"; });
        compare(window.stackView.depth, 1);
        var rows = named(window.currentItem, "debugLogModel");
        verify(rows.count > 10);
        var found = false;
        for (var i = 0; i < rows.count; i++)
            found = found || rows.get(i).line.indexOf("The debug page shows every line of the log") !== -1;
        verify(found, "the line written before the page opened");
        tryVerify(function () { return !window.stackView.busy && !window.toolbar.optionsMenu.visible; });
        wait(300);
        screenshot("debug");
        window.goToHomePage();
    }
}
