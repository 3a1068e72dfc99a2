import QtQuick 2.15
import QtTest 1.15
import com.veldo.jsonmodel 1.0

Item {
    id: root

    function callRecords(count, firstTime) {
        var records = [];
        for (var i = 0; i < count; ++i)
            records.push({ uid: "call" + (firstTime + i), startTime: firstTime + i, caller: "caller" + i });
        return records;
    }

    function rowTexts(view) {
        view.forceLayout();
        var texts = [];
        for (var i = 0; i < view.count; ++i) {
            var item = view.itemAtIndex(i);
            texts.push(item ? item.text : "<none>");
        }
        return texts;
    }

    function delegatesIn(view) {
        var found = 0;
        for (var i = 0; i < view.contentItem.children.length; ++i) {
            if (view.contentItem.children[i].objectName === "callRow")
                ++found;
        }
        return found;
    }

    width: 240
    height: 600

    JsonListModel {
        id: calls

        objectName: "calls"
        idAttribute: "uid"
        attachedProperties: ({ label: function(item, row) { return item.caller + "@" + row; } })
    }

    Collection {
        id: history

        objectName: "history"
        model: calls
        comparator: "startTime"
        descendingSort: true
    }

    Collection {
        id: latestTwo

        objectName: "latestTwo"
        model: calls
        comparator: "startTime"
        descendingSort: true
        maxCount: 2
    }

    JsonListModel {
        id: growing

        objectName: "growing"
    }

    Component {
        id: callRow

        Text {
            objectName: "callRow"
            height: 20
            text: model.uid + " " + model.label
        }
    }

    ListView {
        id: historyView

        objectName: "historyView"
        width: parent.width
        height: 400
        model: history
        delegate: callRow
    }

    ListView {
        id: latestView

        objectName: "latestView"
        y: 400
        width: parent.width
        height: 200
        model: latestTwo
        delegate: callRow
    }

    ListView {
        id: growingView

        objectName: "growingView"
        x: parent.width
        width: parent.width
        height: 200
        model: growing
        delegate: Text {
            height: 20
            text: model.id + ":" + (model.extra === undefined ? "-" : model.extra)
        }
    }

    TestCase {
        id: testCase

        name: "CollectionView"
        when: windowShown

        function init() {
            calls.clear();
            history.descendingSort = true;
            history.filter = undefined;
        }

        function test_newestCallFirst() {
            calls.add(callRecords(3, 100));
            compare(rowTexts(historyView), ["call102 caller2@2", "call101 caller1@1", "call100 caller0@0"]);
            calls.add({ uid: "call500", startTime: 500, caller: "late" });
            compare(rowTexts(historyView)[0], "call500 late@3");
            // An older call updated in place keeps its place among the others.
            calls.add({ uid: "call101", startTime: 101, caller: "again" });
            compare(rowTexts(historyView), ["call500 late@3", "call102 caller2@2", "call101 again@1",
                                            "call100 caller0@0"]);
            history.descendingSort = false;
            compare(rowTexts(historyView)[0], "call100 caller0@0");
        }

        function test_cappedViewShowsAtMostMaxCount() {
            calls.add(callRecords(5, 10));
            compare(latestView.count, 2);
            compare(rowTexts(latestView), ["call14 caller4@4", "call13 caller3@3"]);
            compare(delegatesIn(latestView), 2);
            calls.add(callRecords(3, 50));
            compare(latestTwo.count, 2);
            compare(rowTexts(latestView), ["call52 caller2@7", "call51 caller1@6"]);
            compare(delegatesIn(latestView), 2);
            calls.remove("call52");
            compare(rowTexts(latestView), ["call51 caller1@6", "call50 caller0@5"]);
            latestTwo.maxCount = 0;
            compare(latestView.count, 7);
            latestTwo.maxCount = 2;
            compare(rowTexts(latestView).length, 2);
        }

        function test_filterAndCountBinding() {
            calls.add(callRecords(6, 1));
            var minimum = 4;
            history.filter = function(item, row) { return item.startTime >= minimum; };
            compare(history.count, 3);
            minimum = 6;
            compare(history.count, 3);
            history.reFilter();
            compare(history.count, 1);
            compare(history.at(0).uid, "call6");
            compare(rowTexts(historyView), ["call6 caller5@5"]);
        }

        // The view was given the model while it had no role at all.
        function test_rolesOfFirstItemsReachDelegates() {
            growing.add([{ id: 1, extra: "x" }, { id: 2 }]);
            compare(rowTexts(growingView), ["1:x", "2:-"]);
        }

        function test_listModelScriptInterface() {
            calls.add(callRecords(3, 1));
            compare(calls.count, 3);
            compare(calls.get("call2").caller, "caller1");
            compare(calls.at(0).uid, "call1");
            compare(calls.at(3), undefined);
            compare(calls.asArray().length, 3);
            calls.replace([{ uid: "call3", startTime: 3, caller: "kept" }]);
            compare(calls.count, 1);
            compare(calls.get("call3").caller, "kept");
            ignoreWarning("replace method works only with array of objects");
            calls.replace("call3");
            compare(calls.count, 1);
            calls.remove({ uid: "call3" });
            compare(calls.count, 0);
        }
    }
}
