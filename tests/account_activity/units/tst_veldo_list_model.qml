import QtQuick 2.15
import QtTest 1.15
import "qrc:/models"

// The sorted list model: one row per uid, insertion at the comparator's
// place in either order, and "index" kept equal to the row number.
TestCase {
    id: testCase

    name: "VeldoListModel"

    property Component modelComponent: Component {
        VeldoListModel {}
    }

    function make(values, lessThan) {
        var model = modelComponent.createObject(testCase);
        model.lessThanCallback = lessThan === undefined ? null : lessThan;
        values.forEach(function (value) {
            model.append({ uid: "u" + value, value: value, index: model.count });
        });
        return model;
    }

    function byValue(element, other) {
        return element.value - other.value;
    }

    function rows(model) {
        var list = [];
        for (var i = 0; i < model.count; i++)
            list.push([model.get(i).value, model.get(i).index]);
        return list;
    }

    function test_sortAdd_data() {
        return [
            { tag: "ascending, between", rows: [1, 3], add: 2, asc: true, expected: [[1, 0], [2, 1], [3, 2]] },
            { tag: "ascending, after every row", rows: [1, 3], add: 4, asc: true, expected: [[1, 0], [3, 1], [4, 2]] },
            { tag: "ascending by default", rows: [1, 3], add: 0, expected: [[0, 0], [1, 1], [3, 2]] },
            { tag: "ascending, equal goes after", rows: [1, 2, 3], add: 2, asc: true, equalUid: "e",
              expected: [[1, 0], [2, 1], [2, 2], [3, 3]], equalAt: 2 },
            { tag: "descending", rows: [5, 3, 1], add: 4, asc: false, expected: [[5, 0], [4, 1], [3, 2], [1, 3]] },
            { tag: "descending, equal goes before", rows: [5, 3, 1], add: 3, asc: false, equalUid: "e",
              expected: [[5, 0], [3, 1], [3, 2], [1, 3]], equalAt: 1 },
            { tag: "descending, last", rows: [5, 3], add: 1, asc: false, expected: [[5, 0], [3, 1], [1, 2]] },
            { tag: "no comparator appends", rows: [7, 9], add: 1, asc: true, plain: true,
              expected: [[7, 0], [9, 1], [1, 2]] },
            { tag: "no comparator, first", rows: [7, 9], add: 1, asc: false, plain: true,
              expected: [[1, 0], [7, 1], [9, 2]] }
        ];
    }

    function test_sortAdd(data) {
        var model = make(data.rows, data.plain ? null : byValue);
        var uid = data.equalUid || "u" + data.add;
        if (data.asc === undefined)
            model.sortAdd({ uid: uid, value: data.add });
        else
            model.sortAdd({ uid: uid, value: data.add }, data.asc);
        compare(rows(model), data.expected);
        if (data.equalAt !== undefined)
            compare(model.findItemIndex(uid), data.equalAt);
        model.destroy();
    }

    function test_secondElementWithTheSameUidChangesNothing() {
        var model = make([1, 3], byValue);
        model.sortAdd({ uid: "u3", value: 0 });
        compare(rows(model), [[1, 0], [3, 1]]);
        compare(model.findItem("u3").value, 3);
        model.destroy();
    }

    function test_findAndRemove() {
        var model = make([1, 2, 3, 4]);
        compare(model.findItemIndex("u3"), 2);
        compare(model.findItem("u3").value, 3);
        compare(model.findItemIndex("u9"), null);
        compare(model.findItem("u9"), null);

        compare(model.removeItem("u9"), false);
        compare(model.removeItem("u4"), true);
        compare(rows(model), [[1, 0], [2, 1], [3, 2]]);
        compare(model.removeItem("u2"), true);
        compare(rows(model), [[1, 0], [3, 1]]);
        compare(model.removeItem("u1"), true);
        compare(rows(model), [[3, 0]]);
        model.destroy();
    }
}
