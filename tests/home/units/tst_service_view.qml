import QtQuick 2.15
import QtTest 1.15
import "qrc:/singletons"
import "qrc:/models"
import "../shared"

HomeCase {
    id: testCase
    name: "ServiceView"

    Component {
        id: viewComponent
        ServiceDelegateModel {}
    }

    function uidsOf(view) {
        var uids = [];
        for (var i = 0; i < view.count; i++)
            uids.push(view.at(i).uid);
        return uids;
    }
    function makeView(criteria) {
        var view = createTemporaryObject(viewComponent, testCase, criteria || {});
        verify(view !== null);
        return view;
    }
    function fillAccount() {
        Veldo.services.replace([
            line("0612", { "category": "mobile", "features": ["centrex"], "subResources": ["usage_stats"] }),
            line("9", { "category": "landline", "features": ["Centrex"], "subResources": ["profiles"] }),
            line("10", { "category": "landline", "features": ["centrex", "sms"], "subResources": ["timerules"] }),
            line("0133", { "category": "landline", "features": [], "subResources": ["profiles", "blacklist"] }),
            line("0144", { "category": "centrex", "features": ["centrex"], "subResources": ["profiles"] })
        ]);
    }

    // By category, then number, both as text: "10" before "9", "0133" before both.
    function test_order() {
        fillAccount();
        var view = makeView();
        compare(uidsOf(view), ["0144", "0133", "10", "9", "0612"]);
        // A line added later takes its place.
        Veldo.services.add(line("0140", { "category": "landline" }));
        compare(uidsOf(view), ["0144", "0133", "0140", "10", "9", "0612"]);
        Veldo.services.remove("10");
        compare(uidsOf(view), ["0144", "0133", "0140", "9", "0612"]);
    }

    function test_filter_data() {
        return [
            { tag: "every line", criteria: {}, uids: ["0144", "0133", "10", "9", "0612"] },
            { tag: "one category", criteria: { "category": "landline" }, uids: ["0133", "10", "9"] },
            { tag: "feature, exact case", criteria: { "feature": "centrex" }, uids: ["0144", "10", "0612"] },
            { tag: "sub-resource", criteria: { "category": "*", "subResource": "profiles" }, uids: ["0144", "0133", "9"] },
            { tag: "category before feature", criteria: { "category": "mobile", "feature": "sms" }, uids: [] },
            { tag: "all three", criteria: { "category": "landline", "feature": "centrex", "subResource": "timerules" },
              uids: ["10"] },
            { tag: "unknown category", criteria: { "category": "Landline" }, uids: [] }
        ];
    }
    function test_filter(data) {
        fillAccount();
        compare(uidsOf(makeView(data.criteria)), data.uids);
    }

    function test_updatesFilterAgain() {
        fillAccount();
        var view = makeView({ "feature": "centrex" });
        compare(view.count, 3);
        view.updateFeature("*");
        compare(view.count, 5);
        view.updateCategory("landline");
        compare(uidsOf(view), ["0133", "10", "9"]);
        view.updateSubResource("profiles");
        compare(uidsOf(view), ["0133", "9"]);
    }

    function test_emptyAccount() {
        compare(makeView().count, 0);
    }
}
