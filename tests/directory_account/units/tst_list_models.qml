import QtQuick 2.15
import QtTest 1.15
import "qrc:/models"
import "qrc:/js/clock.js" as Clock

// The list models of the application state and their own look-ups.
TestCase {
    id: testCase

    property ContactListModel contacts: ContactListModel {}
    property BranchListModel branches: BranchListModel {}
    property ServiceListModel services: ServiceListModel {}
    property CallDetailListModel callDetails: CallDetailListModel {}

    function contact(uid, numbers) {
        return { uid: uid, internationalNumbers: numbers };
    }

    function init() {
        contacts.clear();
        contacts.clearCache();
        contacts.add([contact("a", ["33100", "33111"]), contact("b", ["33111", "33222"]), contact("c", [])]);
    }
    function cleanup() {
        Clock.pin(null);
    }

    function test_findContactByCli_data() {
        return [
            { tag: "plain", cli: "33222", expected: "b" },
            { tag: "leading plus", cli: "+33222", expected: "b" },
            { tag: "only one plus removed", cli: "++33222", expected: false },
            { tag: "earliest contact wins", cli: "33111", expected: "a" },
            { tag: "unknown", cli: "33999", expected: false },
            { tag: "part of a number", cli: "3310", expected: false }
        ];
    }
    function test_findContactByCli(data) {
        compare(contacts.findContactByCli(data.cli), data.expected);
        compare(contacts.cliCache[data.cli.replace(/^\+/, "")], data.expected);
    }

    function test_emptyNumberIsNotCached() {
        compare(contacts.findContactByCli(""), false);
        compare(contacts.findContactByCli(undefined), false);
        compare(Object.keys(contacts.cliCache), []);
    }

    function test_answersComeFromTheCache() {
        compare(contacts.findContactByCli("+33999"), false);
        compare(Object.keys(contacts.cliCache), ["33999"]);
        // Both forms share the remembered answer.
        contacts.cliCache["33999"] = "remembered";
        compare(contacts.findContactByCli("33999"), "remembered");
        compare(contacts.findContactByCli("+33999"), "remembered");
    }

    function test_cacheIsEmptiedWhenContactsChange_data() {
        return [
            { tag: "add", change: function () { contacts.add(contact("d", ["33999"])); }, expected: "d" },
            { tag: "update", change: function () { contacts.add(contact("c", ["33999"])); }, expected: "c" },
            { tag: "replace", change: function () { contacts.replace([contact("e", ["33999"])]); }, expected: "e" },
            { tag: "remove", change: function () { contacts.remove("c"); }, expected: false },
            { tag: "clear", change: function () { contacts.clear(); }, expected: false }
        ];
    }
    function test_cacheIsEmptiedWhenContactsChange(data) {
        compare(contacts.findContactByCli("33999"), false);
        compare(contacts.findContactByCli("33222"), "b");
        data.change();
        compare(Object.keys(contacts.cliCache), []);
        compare(contacts.findContactByCli("33999"), data.expected);
    }

    function test_findBranch() {
        branches.replace([{ uid: "root", name: "R" }, { uid: "b1", name: "B" }]);
        compare(branches.findBranch("b1").name, "B");
        compare(branches.findBranch("nope"), null);
    }

    function test_indexRoleFollowsRows() {
        services.replace([{ uid: "s1" }, { uid: "s2" }, { uid: "s3" }]);
        services.remove("s1");
        var view = indexView.createObject(testCase, { model: services });
        compare(view.count, 2);
        compare(view.itemAtIndex(0).rowIndex, 0);
        compare(view.itemAtIndex(1).rowIndex, 1);
        view.destroy();
    }

    property Component indexView: Component {
        ListView {
            width: 100
            height: 100
            delegate: Item {
                property int rowIndex: model.index
                width: 10
                height: 10
            }
        }
    }

    property Component recencyView: Component {
        ListView {
            width: 100
            height: 400
            delegate: Item {
                property string recency: model.recency
                width: 10
                height: 10
            }
        }
    }

    function recencies() {
        var view = recencyView.createObject(testCase, { model: callDetails });
        var result = [];
        for (var i = 0; i < view.count; i++)
            result.push(view.itemAtIndex(i).recency);
        view.destroy();
        return result;
    }

    function test_recency() {
        Clock.pin(new Date(2024, 2, 5, 14, 0, 0));
        var midnight = new Date(2024, 2, 5, 0, 0, 0).getTime() / 1000;
        callDetails.replace([{ uid: "1", startTime: midnight }, { uid: "2", startTime: midnight - 1 },
                             { uid: "3", startTime: String(midnight + 60) }, { uid: "4", startTime: "99" }]);
        compare(recencies(), ["recent", "old", "recent", "old"]);
        compare(callDetails.recentTime, midnight);

        // The next day, yesterday's calls are no longer recent.
        Clock.pin(new Date(2024, 2, 6, 0, 0, 1));
        compare(recencies(), ["old", "old", "old", "old"]);
        compare(callDetails.recentTime, midnight + 86400);
    }
}
