.pragma library
.import "qrc:/js/promise.js" as Promise

// Reporting a problem with calls of the history to the operator.

// Seconds as an integer; what does not read as one (a call without a
// duration) counts as 0.
function secondsOf(value) {
    var seconds = parseInt(value, 10);
    return isNaN(seconds) ? 0 : seconds;
}

// One report from a CallDetailRecord. The members go out in this order.
function buildCallReport(record, category) {
    var start = parseInt(record.startTime, 10);
    return {
        "call_direction": record.direction === "in" ? "incoming" : "outgoing",
        "call_id": record.callId ? record.callId : "",
        "callee": record.calleeRaw,
        "caller": record.callerPresentationRaw ? record.callerPresentationRaw : record.callerRaw,
        "end_time": start + secondsOf(record.quantity),
        "report_type": category,
        "start_time": start
    };
}

// Resolves with true once the reports are accepted, false otherwise
// (reported to the user here). Uids that are not in the history are skipped;
// when none is left, nothing is sent.
function sendCallReports(veldo, uids, category) {
    var reports = [];
    for (var uid in uids) {
        var record = veldo.callDetails.get(uid);
        if (record === undefined || record === null)
            continue;
        reports.push(buildCallReport(record, category));
    }
    if (reports.length === 0) {
        console.warn("No call to report among " + Object.keys(uids || {}).length + " selected");
        return Promise.Promise.resolve(false);
    }
    var mainWindow = veldo.mainWindow;
    mainWindow.trackUiEvent("call-reports");
    mainWindow.showBusyDialog(qsTranslate("Veldo", "Envoi du signalement"));
    return veldo.manager.sendCallReports({
                                             "reports": reports
                                         }).then(function () {
                                             return true;
                                         }, function (err) {
                                             mainWindow.trackException("Call report sending failed", false);
                                             mainWindow.showError({
                                                                      "text": qsTranslate(
                                                                                  "Veldo",
                                                                                  "Envoi du signalement impossible : ")
                                                                              + (err && err.message !== undefined
                                                                                 ? err.message : String(err))
                                                                  });
                                             return false;
                                         }).then(function (ok) {
                                             mainWindow.hideBusyDialog();
                                             return ok;
                                         });
}
