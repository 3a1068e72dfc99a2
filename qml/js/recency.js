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

// The day last written to each model's `recentTime`, kept here: reading the
// property from inside a view's binding would make the binding depend on it,
// and writing it would then loop.
var written = [];

function recencyOf(model, record) {
    var today = startOfToday();
    var entry = null;
    for (var i = 0; i < written.length && entry === null; i++) {
        if (written[i].model === model)
            entry = written[i];
    }
    if (entry === null) {
        entry = {
            "model": model,
            "day": undefined
        };
        written.push(entry);
    }
    if (entry.day !== today) {
        entry.day = today;
        model.recentTime = today;
    }
    return Number(record.startTime) >= today ? "recent" : "old";
}
