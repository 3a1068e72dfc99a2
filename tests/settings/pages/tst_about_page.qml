import QtQuick 2.15
import QtTest 1.15
import "qrc:/singletons"
import "../shared"

// The about page: the brand, the version with the build date, the legal
// notice and the credits, in the language shown.
SettingsCase {
    id: testCase
    name: "AboutPage"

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

    function test_texts_data() {
        return [
            { tag: "French", locale: "fr_FR", title: "A propos", heading: "Crédits des parties tierces\n",
              notice: "Orbiq est édité par Veldo.", built: "02/01/2025 07:08" },
            { tag: "English", locale: "en_US", title: "About", heading: "Third-party credits\n",
              notice: "Orbiq is published by Veldo.", built: "1/2/25 7:08 AM" }
        ];
    }
    function test_texts(data) {
        Veldo.setLanguage(data.locale);
        var page = pushPage("qrc:/pages/AboutPage.qml");
        compare(page.name, "About");
        compare(window.titleLabel.text, data.title);
        compare(named(page, "appName").text, "Orbiq");
        var version = named(page, "appVersion").text.split("\n");
        compare(version.length, 2);
        compare(version[0], "Version 2.1.4");
        // The tests' fixed build stamp, 2 January 2025 at 07:08:09.
        compare(version[1], data.built);
        verify(named(page, "about").text.indexOf(data.notice) === 0, named(page, "about").text);
        var credits = named(page, "about2").text;
        verify(credits.indexOf(data.heading) === 0, credits);
        // What this build ships from others, in this order; no platform slot here.
        var at = ["Qt 5.15", "LibJPEG", "LibPNG", "Roboto", "Material"].map(function (name) {
            return credits.indexOf(name);
        });
        verify(at.every(function (position, i) { return position > 0 && (i === 0 || position > at[i - 1]); }),
               JSON.stringify(at));
        verify(credits.indexOf("OpenSSL") === -1 && credits.indexOf("Cocoa") === -1);
        verify(credits.indexOf("%") === -1, "every argument was filled");
    }

    // The hanging logo's centre lies on the band's bottom edge.
    function test_header() {
        var page = pushPage("qrc:/pages/AboutPage.qml");
        var pane = named(page, "pane");
        var logo = named(page, "logo");
        compare(pane.height, 98);
        compare(logo.mapToItem(pane, 0, logo.height / 2).y, pane.height);
        verify(named(page, "brandLogo").visible);
        verify(named(page, "appName").mapToItem(page, 0, 0).y > logo.mapToItem(page, 0, logo.height).y - 1);
    }
}
