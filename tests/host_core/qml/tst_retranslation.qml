import QtQuick 2.15
import QtTest 1.15

TestCase {
    id: testCase

    readonly property string legalNotice: qsTranslate("VeldoVariableContext", themeManager.theme.copyrightText) + languageManager.emptyString
    readonly property string appName: qsTranslate("VeldoVariableContext", themeManager.theme.applicationName) + languageManager.emptyString

    function cleanup() {
        languageManager.changeLanguage("fr_FR")
    }

    function test_bindingFollowsLanguage_data() {
        return [
            { tag: "English", locale: "en_US", noticeStart: "Orbiq is published by Veldo." },
            { tag: "French", locale: "fr_FR", noticeStart: "Orbiq est édité par Veldo." }
        ]
    }

    function test_bindingFollowsLanguage(data) {
        languageManager.changeLanguage(data.locale === "en_US" ? "fr_FR" : "en_US")
        var before = legalNotice
        languageManager.changeLanguage(data.locale)
        verify(legalNotice.indexOf(data.noticeStart) === 0, legalNotice)
        verify(legalNotice !== before)
        compare(appName, "Orbiq")
        compare(languageManager.emptyString, "")
    }

    function test_startupObjects() {
        compare(themeManager.theme.name, "veldo")
        compare(themeManager.theme.appWidth, 360)
        compare(themeManager.theme.phoneIconColors.length, 4)
        verify(legalNotice.indexOf("Orbiq est édité") === 0, legalNotice)
        compare(debugLog.enabled, false)
        compare(debugLog.debugLog, "")
        verify(fsHelper.saveBase64ToFile("aGVsbG8=", "").toString() === "")
    }
}
