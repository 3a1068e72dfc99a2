import QtQuick 2.15
import QtTest 1.15
import "qrc:/models"
import "qrc:/singletons"
import "../fixtures"

// The three views of the live calls over one table of calls: every call,
// the calls in progress, the ringing incoming calls nobody answered or
// dismissed; the most recently set up first, set-up times compared as numbers.
LiveCallsCase {
    id: testCase
    name: "CallViews"

    property Component viewComponent: Component {
        CallDelegateModel {}
    }

    function callrefs(view) {
        var refs = [];
        for (var i = 0; i < view.count; i++)
            refs.push(view.at(i).callref);
        return refs;
    }

    function feedTable() {
        addLine("0187000001", "landline", ["centrex"]);
        feedCall({ "callref": "ringing-in", "setup_date": 9, "connect_date": 0, "state": "SETUP" });
        feedCall({ "callref": "ringing-out", "caller": "0187000001", "callee": "0611223344", "setup_date": 10,
                   "connect_date": 0, "state": "SETUP" });
        feedCall({ "callref": "connected-in", "setup_date": 100 });
        feedCall({ "callref": "connected-out", "caller": "0187000001", "callee": "0611223344", "setup_date": 20 });
        feedCall({ "callref": "parked", "callee": "callpark", "callpark_slot": "0187000001", "setup_date": 30 });
        feedCall({ "callref": "ignored", "setup_date": 40, "connect_date": 0, "state": "SETUP" });
        Veldo.ignoreCall("ignored");
        // Ended but not yet removed, and a record that lacks its dates: both
        // come from elsewhere than a CTI event, which would build them whole.
        Veldo.calls.add({ "callref": "released", "setupDate": 50, "connectDate": 45, "releaseDate": 60,
                          "direction": "in", "ignored": false });
        Veldo.calls.add({ "callref": "undated", "setupDate": 5, "direction": "in", "ignored": false });
    }

    readonly property var everyCall: ["connected-in", "released", "ignored", "parked", "connected-out", "ringing-out",
                                      "ringing-in", "undated"]

    function test_filters_data() {
        return [
            { tag: "all", apply: "filterByAll", refs: everyCall },
            { tag: "in progress", apply: "filterByInProgressCall", refs: ["connected-in", "parked", "connected-out"] },
            { tag: "incoming unanswered", apply: "filterByIncomingUnansweredCall", refs: ["ringing-in"] }
        ];
    }
    function test_filters(data) {
        feedTable();
        // A new view shows every call until a filter is chosen.
        var view = createTemporaryObject(viewComponent, testCase);
        compare(callrefs(view), everyCall);
        view.filterByIncomingUnansweredCall();
        view[data.apply]();
        compare(callrefs(view), data.refs);
    }

    // A view made with its callback in place follows the calls as they change.
    function test_callMovesBetweenViews() {
        addLine("0187000001", "landline", []);
        var ringing = createTemporaryObject(viewComponent, testCase);
        ringing.filterByIncomingUnansweredCall();
        var inProgress = createTemporaryObject(viewComponent, testCase);
        inProgress.filterByInProgressCall();
        feedCall({ "callref": "c-1", "connect_date": 0, "state": "SETUP" });
        compare(callrefs(ringing), ["c-1"]);
        compare(callrefs(inProgress), []);
        feedCall({ "callref": "c-1", "connect_date": 1010 });
        compare(callrefs(ringing), []);
        compare(callrefs(inProgress), ["c-1"]);
        feedCall({ "callref": "c-1", "release_date": 1020 });
        compare(inProgress.count, 0);
        compare(Veldo.calls.count, 0);
    }

    // Each filter function runs the filter again even when its callback is
    // already the one in place.
    function test_filterFunctionRefilters() {
        addLine("0187000001", "landline", []);
        var view = createTemporaryObject(viewComponent, testCase);
        view.filterByIncomingUnansweredCall();
        feedCall({ "callref": "c-1", "connect_date": 0, "state": "SETUP" });
        compare(view.count, 1);
        // Marked ignored behind the view's back, without a change notice.
        Veldo.calls.get("c-1").ignored = true;
        compare(view.count, 1);
        view.filterByIncomingUnansweredCall();
        compare(view.count, 0);
    }

    // The headband reads the first call each time the count changes: the
    // first row is there at every announcement, and a count is announced once.
    property Component watchedView: Component {
        CallDelegateModel {
            property var seen: []
            filter: filterByInProgressCallCallback
            onCountChanged: seen = seen.concat([count + ":" + (count > 0 && at(0) ? at(0).callref : "-")])
        }
    }
    function test_firstCallAtEachCount() {
        addLine("0187000001", "landline", []);
        var view = createTemporaryObject(watchedView, testCase);
        feedCall({ "callref": "leg", "setup_date": 10 });
        feedCall({ "callref": "kept", "setup_date": 20 });
        feedCall({ "callref": "ringing", "setup_date": 5, "connect_date": 0, "state": "SETUP" });
        feedCall({ "callref": "ringing", "release_date": 30 });
        feedCall({ "callref": "leg", "release_date": 31 });
        feedCall({ "callref": "kept", "release_date": 32 });
        compare(view.seen, ["1:leg", "2:kept", "1:kept", "0:-"]);
    }
}
