.pragma library

// A selection kept in the order its members were added, as an array: an
// object used as a set would list keys made of digits ("201", "105") in
// numeric order, not in the order the user ticked them. Each change answers
// a new array, so that bindings on the selection see it.

function added(selection, key) {
    var result = removed(selection, key);
    result.push(key);
    return result;
}

function removed(selection, key) {
    return selection.filter(function (member) {
        return member !== key;
    });
}

function withTick(selection, key, ticked) {
    return ticked ? added(selection, key) : removed(selection, key);
}

// Adds `key` at the end unless it is there already (it keeps its place then).
function ensured(selection, key) {
    return selection.indexOf(key) === -1 ? selection.concat([key]) : selection.slice();
}

// Only the members still among `keys`.
function keptAmong(selection, keys) {
    return selection.filter(function (member) {
        return keys.indexOf(member) !== -1;
    });
}
