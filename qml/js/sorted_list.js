.pragma library

// A list model kept in order by a comparator as elements arrive, one row per
// uid, each row's "index" role equal to its row number.

function findItemIndex(model, uid) {
    for (var i = 0; i < model.count; i++) {
        if (model.get(i).uid === uid)
            return i;
    }
    return null;
}

function findItem(model, uid) {
    var at = findItemIndex(model, uid);
    return at === null ? null : model.get(at);
}

function updateIndices(model) {
    for (var i = 0; i < model.count; i++)
        model.setProperty(i, "index", i);
}

// With `ascOrder` true the element goes before the first row it sorts
// before (after rows it equals); with false, before the first row it does
// not sort before (before rows it equals). Without comparator, arrival
// order: appended, or put first when `ascOrder` is false.
function sortAdd(model, element, ascOrder) {
    var ascending = ascOrder === undefined ? true : ascOrder;
    if (findItemIndex(model, element.uid) !== null)
        return;
    var lessThan = model.lessThanCallback;
    if (lessThan === null || lessThan === undefined) {
        if (ascending) {
            element.index = model.count;
            model.append(element);
        } else {
            model.insert(0, element);
            updateIndices(model);
        }
        return;
    }
    for (var i = 0; i < model.count; i++) {
        if ((lessThan(element, model.get(i)) < 0) === ascending) {
            model.insert(i, element);
            updateIndices(model);
            return;
        }
    }
    element.index = model.count;
    model.append(element);
}

function removeItem(model, uid) {
    var at = findItemIndex(model, uid);
    if (at === null)
        return false;
    model.remove(at);
    if (at !== model.count)
        updateIndices(model);
    return true;
}
