.pragma library
.import "qrc:/js/clock.js" as Clock

// "recent" for a call of today, "old" for an earlier one. The start of today
// is kept in the model's `recentTime` and follows the day: after midnight
// yesterday's calls become "old" without a restart.

function startOfToday() {
    var today = Clock.now();
    today.setHours(0, 0, 0, 0);
    return today.getTime() / 1000;
}

function recencyOf(model, record) {
    var today = startOfToday();
    if (model.recentTime !== today)
        model.recentTime = today;
    return Number(record.startTime) >= today ? "recent" : "old";
}
