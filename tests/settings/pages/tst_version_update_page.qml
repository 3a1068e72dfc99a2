import QtQuick 2.15
import QtQuick.Controls 2.15
import QtTest 1.15
import "qrc:/singletons"
import "../shared"

// The version-update page as the version check shows it: pushed for a newer
// version (which the user may ignore), or over the whole window for an
// obsolete one (no way back). The download opens the update link, else the
// store link, else the page asks to contact the administrator.
SettingsCase {
    id: testCase
    name: "VersionUpdatePage"

    readonly property string update: "https://dl.example/veldo-2.2.0"
    readonly property string store: "https://store.example/veldo"

    function initTestCase() {
        resetAccount();
        createSignedInWindow();
    }
    function init() {
        window.loader.source = "";
        window.toolbar.visible = true;
        window.navBar.visible = true;
        window.goToHomePage();
        platformActions.clear();
    }
    function cleanup() {
    }
    function cleanupTestCase() {
        if (window)
            window.destroy();
    }

    function entry(links) {
        var result = { min_version: "2.0.0", last_version: "2.2.0" };
        for (var key in links)
            result[key] = links[key];
        return result;
    }
    function show(obsolete, platformInfo) {
        if (obsolete) {
            window.loader.setSource("qrc:/pages/VersionUpdatePage.qml", { obsolete: true, platformInfo: platformInfo });
            tryVerify(function () { return window.loader.status === Loader.Ready; });
            return window.loader.item;
        }
        return pushPage("qrc:/pages/VersionUpdatePage.qml", { platformInfo: platformInfo });
    }

    function test_page_data() {
        return [
            { tag: "both links", obsolete: false, links: { update_link: update, store_link: store }, opens: update },
            { tag: "both links, obsolete", obsolete: true, links: { update_link: update, store_link: store },
              opens: update },
            { tag: "store only", obsolete: false, links: { store_link: store }, opens: store },
            { tag: "store only, obsolete", obsolete: true, links: { store_link: store }, opens: store },
            { tag: "update only", obsolete: false, links: { update_link: update }, opens: update },
            { tag: "no link", obsolete: false, links: {}, opens: "" },
            { tag: "no link, obsolete", obsolete: true, links: {}, opens: "" },
            { tag: "empty update link", obsolete: false, links: { update_link: "", store_link: store }, opens: store },
            { tag: "empty links", obsolete: false, links: { update_link: "", store_link: "" }, opens: "" },
            { tag: "null links", obsolete: true, links: { update_link: null, store_link: null }, opens: "" },
            { tag: "links that are not texts", obsolete: false, links: { update_link: 1, store_link: {} }, opens: "" }
        ];
    }
    function test_page(data) {
        var page = show(data.obsolete, entry(data.links));
        compare(page.sourceName, "VersionUpdatePage");
        compare(page.name, data.obsolete ? "Deprecated Version" : "Version Update");
        var mainText = named(page, "mainLabel").text;
        if (data.obsolete) {
            compare(mainText, "Votre version du Orbiq (2.1.4) est obsolète, veuillez le mettre à jour à la dernière version (2.2.0).");
            verify(!window.toolbar.visible, "no tool bar");
            verify(!window.navBar.visible, "no tab bar");
        } else {
            compare(mainText, "Une nouvelle version du Orbiq (2.2.0) est disponible.");
            compare(window.titleLabel.text, "Mise à jour");
            verify(window.toolbar.visible && window.navBar.visible);
        }
        compare(named(page, "ignoreButton").visible, !data.obsolete);
        var download = named(page, "downloadButton");
        compare(download.visible, data.opens !== "");
        compare(named(page, "downloadLabel").visible, data.opens === "");
        if (data.opens !== "") {
            mouseClick(download);
            tryVerify(function () { return platformActions.openedUrls.length === 1; });
            compare(platformActions.openedUrls[0], data.opens);
        }
        // Actions sent to the page change nothing.
        ["stackChanged", "refresh", "close"].forEach(function (action) {
            page.onCustomAction(action);
        });
        compare(named(page, "mainLabel").text, mainText);
        compare(window.toolbar.visible, !data.obsolete);
    }

    function test_ignoreGoesBack() {
        var page = show(false, entry({ store_link: store }));
        compare(window.stackView.depth, 2);
        mouseClick(named(page, "ignoreButton"));
        tryVerify(function () { return window.currentItem.name === "Home"; });
        compare(window.stackView.depth, 1);
        compare(platformActions.openedUrls, []);
    }

    // The version check shows it from the operator's feed, and it stays alone.
    function test_fromTheFeed() {
        control("POST", "/update_feed", { platforms: { linux: entry({ update_link: update }) } });
        window.checkVersion(true);
        tryVerify(function () { return window.currentItem.name === "Version Update"; }, 5000);
        compare(named(window.currentItem, "mainLabel").text, "Une nouvelle version du Orbiq (2.2.0) est disponible.");
        control("POST", "/reset");
    }
}
