import QtQml.Models 2.15
import "../js/sorted_list.js" as SortedList

// A list model that holds one row per `uid`, inserts each new element at its
// place in the order of `lessThanCallback`, and keeps each row's "index"
// role equal to its row number.
ListModel {
    id: veldoListModel

    // Called as lessThanCallback(element, row): negative when `element`
    // comes first. Null keeps arrival order.
    property var lessThanCallback: null

    function sortAdd(element, ascOrder) {
        SortedList.sortAdd(veldoListModel, element, ascOrder);
    }
    function findItem(uid) {
        return SortedList.findItem(veldoListModel, uid);
    }
    function findItemIndex(uid) {
        return SortedList.findItemIndex(veldoListModel, uid);
    }
    function removeItem(uid) {
        return SortedList.removeItem(veldoListModel, uid);
    }
    function updateIndices() {
        SortedList.updateIndices(veldoListModel);
    }
}
