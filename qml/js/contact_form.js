.pragma library

// The contact form: its 13 fields, what it opens with, and the body a save
// sends. Only what the user typed or changed goes out, under the wire names.

var FIELDS = [{
                  "fieldName": "name",
                  "icon": "person"
              }, {
                  "fieldName": "firstName",
                  "icon": ""
              }, {
                  "fieldName": "workNumber",
                  "icon": "phone"
              }, {
                  "fieldName": "mobileNumber",
                  "icon": ""
              }, {
                  "fieldName": "homeNumber",
                  "icon": ""
              }, {
                  "fieldName": "email",
                  "icon": "email"
              }, {
                  "fieldName": "company",
                  "icon": "work"
              }, {
                  "fieldName": "job",
                  "icon": ""
              }, {
                  "fieldName": "faxNumber",
                  "icon": "print"
              }, {
                  "fieldName": "address",
                  "icon": "location_on"
              }, {
                  "fieldName": "zipcode",
                  "icon": ""
              }, {
                  "fieldName": "city",
                  "icon": ""
              }, {
                  "fieldName": "country",
                  "icon": ""
              }];

// A record's value as one line of text: a list of numbers reads "a, b".
function textOf(value) {
    if (value === undefined || value === null)
        return "";
    if (Array.isArray(value))
        return value.join(", ");
    return String(value);
}

// "a, b ,, c" -> ["a", "b", "c"].
function listOf(text) {
    return String(text).split(",").map(function (part) {
        return part.trim();
    }).filter(function (part) {
        return part !== "";
    });
}

// The entries the form opens with, each {fieldName, hint, icon, value,
// isList}. `hints` maps a field name to its translated placeholder.
function buildEntries(record, unknownNumber, createMode, hints) {
    return FIELDS.map(function (field) {
        var entry = {
            "fieldName": field.fieldName,
            "hint": hints[field.fieldName],
            "icon": field.icon,
            "value": "",
            "isList": false
        };
        if (createMode && field.fieldName === "workNumber" && unknownNumber)
            entry.value = String(unknownNumber);
        if (!createMode && record && record[field.fieldName] !== undefined) {
            entry.value = textOf(record[field.fieldName]);
            entry.isList = Array.isArray(record[field.fieldName]);
        }
        return entry;
    });
}

function isFilled(value) {
    return value !== undefined && value !== "";
}

function isSaveAvailable(newData) {
    return isFilled(newData.name) && isFilled(newData.firstName);
}

// The fields whose text differs from what the form opened with (a field the
// user emptied goes out as ""), or in create mode every non-empty field. A
// field that held a list goes out as a list.
function bodyOf(entries, newData, createMode, toWireKey) {
    var body = {};
    entries.forEach(function (entry) {
        var typed = newData[entry.fieldName];
        if (typed === undefined)
            return;
        if (typed === entry.value && !(createMode && typed !== ""))
            return;
        body[toWireKey(entry.fieldName)] = entry.isList ? listOf(typed) : typed;
    });
    return body;
}

// The personal folders offered for a new contact, {entries: [{branchName,
// branchUid}], index}: `index` is the given folder's place, else 0.
function personalFolders(branches, nameOf, branchUid) {
    var entries = [];
    var index = 0;
    for (var i = 0; i < branches.count; i++) {
        var folder = branches.at(i);
        if (folder.isPersonal !== true)
            continue;
        entries.push({
                         "branchName": nameOf(folder),
                         "branchUid": folder.uid
                     });
        if (folder.uid === branchUid)
            index = entries.length - 1;
    }
    return {
        "entries": entries,
        "index": index
    };
}
