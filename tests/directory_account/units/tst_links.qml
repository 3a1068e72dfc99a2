import QtQuick 2.15
import QtTest 1.15
import "qrc:/singletons"
import "qrc:/js/storage.js" as Storage

// The help, password-reminder and update addresses, and the saved language.
TestCase {
    id: testCase

    // Records the language manager's switches, then lets them through.
    property var switches: []
    property var languageSpy: Connections {
        target: languageManager
        function onLanguageChanged() {
            testCase.switches.push(Qt.locale().name);
        }
    }

    function init() {
        Storage.removeParams();
        Veldo.manager.useDebugUrl(false);
        Qt.application.version = "2.1.4";
        switches = [];
    }
    function cleanupTestCase() {
        languageManager.changeLanguage("fr_FR");
    }

    function test_helpAndLostPasswordAddresses() {
        var tail = Qt.platform.os + "&version=2.1.4&brand=veldo&theme=veldo&language=fr";
        compare(Veldo.getHelpUrl(), endpoints.webRoot + "/orbiqhelp/?platform=" + tail);
        compare(Veldo.getLostPasswordUrl(),
                "https://www.veldo.example/mot-de-passe-oublie?funnel=1&source=orbiq2&platform=" + tail);
    }

    function test_helpStaysInFrench() {
        Veldo.setLanguage("en_US");
        verify(Veldo.getHelpUrl().endsWith("&language=fr"));
        verify(Veldo.getLostPasswordUrl().endsWith("&language=fr"));
    }

    function test_updateAddressFollowsTheDevelopmentSwitch() {
        compare(Veldo.getUpdateInfoUrl(), endpoints.webRoot + "/orbiq2-update/");
        Veldo.manager.useDebugUrl(true);
        var development = Veldo.getUpdateInfoUrl();
        verify(development.startsWith("http://"), development);
        verify(development.endsWith("/orbiq2-update/"), development);
        if (endpoints.devApiRoot === "https://api.veldo.example/~devel/webservices/rest/manager/1.0")
            compare(development, "http://api.veldo.example/orbiq2-update/");
        Veldo.manager.useDebugUrl(false);
        compare(Veldo.getUpdateInfoUrl(), endpoints.webRoot + "/orbiq2-update/");
    }

    function test_languageWithNothingSaved() {
        compare(Veldo.getLanguage(), "fr_FR");
        Veldo.initLanguage();
        compare(switches, []);
    }

    function test_languageIsSavedAndApplied() {
        Veldo.setLanguage("en_US");
        compare(Storage.getParam("saved_language"), "en_US");
        compare(Veldo.getLanguage(), "en_US");
        compare(switches, ["en_US"]);
        compare(Veldo.formatBytes(1000), "1 KB");

        languageManager.changeLanguage("fr_FR");
        switches = [];
        Veldo.initLanguage();
        compare(switches, ["en_US"]);
    }
}
