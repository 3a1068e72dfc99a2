import QtQuick 2.15
import com.veldo.jsonmodel 1.0
import "../singletons"
import "../js/call_log.js" as CallLog

// The call history as the pages list it: newest first ("startTime" holds
// numbers, which the role comparison orders as numbers), every call, only the
// missed ones, or only the calls of given raw numbers.
Collection {
    id: callDetailDelegateModel

    // Raw numbers kept by filterByClis().
    property var clis: []

    function filterByAllCallback(item, index) {
        return true;
    }
    function filterByMissedCallback(item, index) {
        return CallLog.isMissed(item);
    }
    function filterByClisCallback(item, index) {
        return CallLog.matchesClis(clis, item);
    }
    function filterByAll() {
        filter = filterByAllCallback;
        reFilter();
    }
    function filterByMissed() {
        filter = filterByMissedCallback;
        reFilter();
    }
    // `limit` is accepted for the callers that pass one; the pages that show
    // only the first rows cut the list themselves.
    function filterByClis(newClis, limit) {
        clis = newClis || [];
        filter = filterByClisCallback;
        reFilter();
    }

    model: Veldo.callDetails
    comparator: "startTime"
    descendingSort: true
    filter: filterByAllCallback
}
