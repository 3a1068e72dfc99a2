import QtQuick 2.15
import QtTest 1.15
import "qrc:/singletons"

TestCase {
    id: testCase

    name: "Singleton"

    function test_enumerations() {
        compare(Veldo.toolbarMode, { "NORMAL": 0, "BACK": 1, "SEARCH": 2, "DIALER": 3, "DELETE": 4, "LOGIN": 5 });
        compare(Veldo.refreshModeEnum, { "CACHE": 0, "WEBSERVICE": 1, "MIXED": 2 });
    }

    function test_themeFollowsThemeManager() {
        compare(Veldo.theme, themeManager.theme);
        verify(Veldo.theme.applicationName !== undefined);
    }

    function test_modelsKeys() {
        compare(Veldo.contacts.idAttribute, "uid");
        compare(Veldo.calls.idAttribute, "callref");
    }
}
