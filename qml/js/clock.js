.pragma library

// The one source of "now" for the application state, so that tests can pin it.

var pinned = null;

function now() {
    return pinned !== null ? new Date(pinned) : new Date();
}

function nowMs() {
    return now().getTime();
}

// Pins the clock to a date (a Date or milliseconds since the epoch); null
// lets it follow the system clock again.
function pin(date) {
    pinned = date === null || date === undefined ? null : new Date(date).getTime();
}
