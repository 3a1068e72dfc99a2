import QtQuick 2.15
import com.veldo.jsonmodel 1.0
import "../singletons"

// A view of the user's live calls, the most recently set up first, with three
// filters the window and the call-control page pick from: every call, the
// calls in progress, and the ringing incoming calls nobody answered or
// dismissed. The dates are compared strictly with the number 0: a call whose
// record lacks one of them is in neither filtered view.
Collection {
    id: callDelegateModel

    function filterByAllCallback(item, index) {
        return true;
    }
    function filterByInProgressCallCallback(item, index) {
        return item.connectDate > 0 && item.releaseDate === 0;
    }
    function filterByIncomingUnansweredCallCallback(item, index) {
        return item.releaseDate === 0 && item.connectDate === 0 && item.ignored === false && item.direction === "in";
    }
    // Each sets its callback and filters again, so that a callback already in
    // place still sees the calls as they are now.
    function filterByAll() {
        filter = filterByAllCallback;
        reFilter();
    }
    function filterByInProgressCall() {
        filter = filterByInProgressCallCallback;
        reFilter();
    }
    function filterByIncomingUnansweredCall() {
        filter = filterByIncomingUnansweredCallCallback;
        reFilter();
    }

    objectName: "callDelegateModel"
    model: Veldo.calls
    // Set-up times are numbers: the view orders them as numbers, not as texts.
    comparator: "setupDate"
    descendingSort: true
    filter: filterByAllCallback
}
