import QtQuick 2.15
import QtTest 1.15
import "qrc:/singletons"
import "qrc:/pages"
import "../shared"

// The line chooser by page type, and the advanced configuration's links by line.
UnitCase {
    id: testCase
    name: "ChooserAndLinks"

    Component {
        id: chooserComponent
        ServicesEditPage {
            width: 360
            height: 640
        }
    }
    Component {
        id: configurationsComponent
        ConfigurationsPage {
            width: 360
            height: 640
        }
    }

    function test_chooser_data() {
        return [
            { tag: "routing editor", pageType: "services_edit", name: "Services Settings", title: "Profils de renvoi",
              url: "qrc:/pages/ServiceEditPage.qml" },
            { tag: "configuration", pageType: "advanced_conf", name: "Advanced Conf", title: "Configuration",
              url: "qrc:/pages/ConfigurationsPage.qml" },
            { tag: "metrics", pageType: "metrics", name: "Metrics", title: "Indicateurs d'activité",
              url: "qrc:/pages/MetricsPage.qml" },
            { tag: "no type", pageType: undefined, name: "Services Settings", title: "Profils de renvoi",
              url: "qrc:/pages/ServiceEditPage.qml" },
            { tag: "unknown type", pageType: "other", name: "Services Settings", title: "Profils de renvoi",
              url: "qrc:/pages/ServiceEditPage.qml" }
        ];
    }
    // Only lines with profiles, of every category, whatever the page type.
    function test_chooser(data) {
        setLines([line("33611111111", { "category": "mobile", "subResources": ["profiles"] }),
                  line("33122222222", { "subResources": ["usage_stats", "blacklist"] }),
                  line("33133333333")]);
        var properties = data.pageType === undefined ? {} : { "pageType": data.pageType };
        var page = make(chooserComponent, properties);
        compare(page.name, data.name);
        compare(page.toolbarTitle, data.title);
        compare(page.toolbarMode, Veldo.toolbarMode.BACK);
        var list = findChild(page, "serviceListView");
        tryCompare(list, "count", 2);
        var numbers = rowItems(list).map(function (row) {
            return findChild(row, "serviceCsiLabel").text;
        });
        compare(numbers, ["01 33333333", "06 11111111"]);
        compare(window.pushes.length, 0, "nothing opens before a click");
        waitForRendering(page);
        mouseClick(list.itemAtIndex(1));
        compare(window.pushes, [{ "url": data.url, "properties": { "serviceUid": "33611111111" } }]);
    }

    function test_links_data() {
        var all = ["profileLink", "smsLink", "blacklistLink", "holdMusicLink", "voicemailLink"];
        return [
            { tag: "landline with everything", fields: { "musicOnHoldId": 2 }, shown: all },
            { tag: "music on hold null counts", fields: { "musicOnHoldId": null }, shown: all },
            { tag: "mobile: no SMS", fields: { "category": "mobile" },
              shown: ["profileLink", "blacklistLink", "voicemailLink"] },
            { tag: "landline without sub-resources", fields: { "subResources": [] }, shown: ["smsLink"] },
            { tag: "nothing offered", fields: { "category": "mobile", "subResources": ["usage_stats"] }, shown: [] },
            { tag: "unknown line", uid: "33199999999", shown: [] },
            { tag: "no line", uid: "", shown: [] }
        ];
    }
    function test_links(data) {
        var all = ["profileLink", "smsLink", "blacklistLink", "holdMusicLink", "voicemailLink"];
        setLines([line("33122222222", data.fields || {})]);
        var uid = data.uid !== undefined ? data.uid : "33122222222";
        var page = make(configurationsComponent, { "serviceUid": uid });
        page.onCustomAction("stackChanged", {});
        all.forEach(function (name) {
            compare(findChild(page, name).visible, data.shown.indexOf(name) !== -1, name);
        });
        compare(findChild(page, "serviceCsiLabel").text, data.uid === undefined ? "01 22222222" : "");
        // Shown links keep their order, and each opens its page for this line.
        waitForRendering(page);
        var y = -1;
        data.shown.forEach(function (name) {
            var link = findChild(page, name);
            verify(link.y > y, name + " below the previous link");
            y = link.y;
        });
        if (data.shown.indexOf("blacklistLink") !== -1) {
            waitForRendering(page);
            mouseClick(findChild(page, "blacklistLink"));
            compare(window.pushes, [{ "url": "qrc:/pages/BlacklistPage.qml", "properties": { "serviceUid": uid } }]);
        }
    }
}
