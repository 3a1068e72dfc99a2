.pragma library

// The account's availability for queue (ACD) calls, read from and written to
// the lines that belong to a queue.

// A line takes part in a queue when it lists at least one queue number.
function isQueueLine(service) {
    return !!service.acdCsis && service.acdCsis.length > 0;
}

// The web service reports the flag as 1, but gives back the JSON boolean it
// was sent by some clients: both mean the line takes queue calls.
function isAvailable(service) {
    return service.incomingAcdCallsAllowed === 1 || service.incomingAcdCallsAllowed === true;
}

// services: the lines in model order. Returns {found, available, mixed}:
// whether any queue line exists, whether at least one of them is available,
// and whether they do not all share one availability.
function summary(services) {
    var state = {
        "found": false,
        "available": false,
        "mixed": false
    };
    var first = null;
    services.forEach(function (service) {
        if (!isQueueLine(service))
            return;
        var available = isAvailable(service);
        if (first === null)
            first = available;
        else if (available !== first)
            state.mixed = true;
        state.available = state.available || available;
        state.found = true;
    });
    return state;
}

// The numbers of the queue lines whose availability differs from the one
// asked for, in model order. Lines outside every queue are never written.
function linesToWrite(services, available) {
    return services.filter(function (service) {
        return isQueueLine(service) && isAvailable(service) !== available;
    }).map(function (service) {
        return service.csi;
    });
}
