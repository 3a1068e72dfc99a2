.pragma library

// Which lines a list of lines shows, and in what order. The criteria are plain
// strings, "*" accepting everything; matches are exact and case-sensitive.

var ANY = "*";

// By category, then by number, both compared as text: "10" comes before "9".
function lessThan(a, b) {
    if (a.category !== b.category)
        return a.category < b.category;
    return a.csi < b.csi;
}

// criteria: {category, feature, subResource}.
function accepts(criteria, item) {
    if (criteria.category !== ANY && item.category !== criteria.category)
        return false;
    if (criteria.feature !== ANY && item.features.indexOf(criteria.feature) === -1)
        return false;
    if (criteria.subResource === ANY)
        return true;
    return item.subResources.indexOf(criteria.subResource) !== -1;
}
