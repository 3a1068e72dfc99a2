import QtQuick 2.15
import QtTest 1.15
import "qrc:/singletons"
import "qrc:/js/storage.js" as Storage
import "../shared"

// The version check against the fake operator's update feed.
WindowCase {
    id: testCase
    name: "VersionCheck"

    readonly property string updatePage: "qrc:/pages/VersionUpdatePage.qml"

    function init() {
        control("POST", "/reset");
        Storage.removeParams();
        createEmptyWindow();
        clearRequests();
    }

    function setFeed(entry) {
        var platforms = {};
        if (entry)
            platforms[Qt.platform.os] = entry;
        control("POST", "/update_feed", { platforms: platforms });
    }
    function feedRequests() {
        return requests().filter(function (entry) {
            return entry.path.indexOf("/orbiq2-update") === 0;
        });
    }
    // Runs one check and waits until its reply (or failure) has been handled.
    function check(force, expectRequest) {
        var before = feedRequests().length;
        var sent = window.checkVersion(force);
        compare(sent, expectRequest);
        if (!sent)
            return;
        tryVerify(function () { return feedRequests().length === before + 1; }, 5000, "feed request");
        wait(200);
    }

    function test_feed_data() {
        return [
            { tag: "obsolete, even with a newer version", entry: { min_version: "2.2.0", last_version: "3.0.0",
                  store_link: "https://store.example/veldo" }, result: "obsolete", stamped: true },
            { tag: "newer with a link", entry: { min_version: "2.0.0", last_version: "2.1.5",
                  update_link: "https://dl.example/veldo-2.1.5" }, result: "pushed", stamped: true },
            { tag: "newer without a link", entry: { min_version: "2.0.0", last_version: "2.1.10" }, result: "none",
              stamped: true },
            { tag: "running the minimum and the latest", entry: { min_version: "2.1.4", last_version: "2.1.4",
                  store_link: "https://store.example/veldo" }, result: "none", stamped: true },
            { tag: "no entry for this platform", entry: null, result: "none", stamped: true }
        ];
    }
    function test_feed(data) {
        setFeed(data.entry);
        check(true, true);
        var query = feedRequests()[0].query;
        compare(query, "platform=" + Qt.platform.os + "&version=2.1.4&brand=" + Veldo.theme.name);
        compare(Storage.getParam("last_version_check_ts") !== null, data.stamped);
        compare(String(window.loader.source) === updatePage, data.result === "obsolete");
        if (data.result === "obsolete") {
            verify(window.loader.item.obsolete);
            compare(window.loader.item.platformInfo.min_version, "2.2.0");
            compare(window.stackView.depth, 0);
            // Nothing reaches the network again while the obsolete page shows.
            check(true, false);
        } else if (data.result === "pushed") {
            compare(window.currentItem.sourceName, "VersionUpdatePage");
            verify(!window.currentItem.obsolete);
            compare(window.currentItem.platformInfo.update_link, "https://dl.example/veldo-2.1.5");
            // The update page on top: no request, forced or not.
            check(true, false);
        } else {
            compare(window.stackView.depth, 0);
        }
    }

    // 48 hours between answered checks unless forced; a failed check writes no stamp.
    function test_spacing() {
        script({ method: "GET", path: "/orbiq2-update/", status: 500 });
        check(undefined, true);
        compare(Storage.getParam("last_version_check_ts"), null);
        check(undefined, true);
        verify(Storage.getParam("last_version_check_ts") !== null);
        check(undefined, false);
        check(1, false);
        check(true, true);
        Storage.setParam("last_version_check_ts", new Date().getTime() - 172800000 - 1000);
        check(undefined, true);
    }
}
