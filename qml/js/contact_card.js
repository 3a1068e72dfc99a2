.pragma library

// What the contact card shows of a Contact record: its field rows, its
// tool-bar buttons and the room of its recent calls. `texts` carries the
// translated labels, so that this stays free of the page.

var CALL_ROW_HEIGHT = 48;

function isEmpty(value) {
    return value === undefined || value === null || value === "" || value === false;
}

// A falsy record (false, undefined) is a bare number.
function hasContact(contact) {
    return contact !== undefined && contact !== null && contact !== false && contact !== "";
}

function formatPhoneNumber(number, speedNumber) {
    return isEmpty(speedNumber) ? String(number) : number + " (" + speedNumber + ")";
}

// The address then each of postcode, city and country present, each after
// one blank: an absent address leaves the blank before the first part.
function fullAddress(contact) {
    var text = isEmpty(contact.address) ? "" : String(contact.address);
    [contact.zipcode, contact.city, contact.country].forEach(function (part) {
        if (!isEmpty(part))
            text += " " + part;
    });
    return text;
}

// The default number, or each of its numbers when it holds a list.
function defaultNumbersOf(contact) {
    var value = contact.defaultNumber;
    var list = Array.isArray(value) ? value : [value];
    return list.filter(function (number) {
        return !isEmpty(number);
    }).map(String);
}

function numberLabel(category, texts) {
    switch (category) {
    case "default":
    case "work":
        return texts.work;
    case "home":
        return texts.home;
    case "mobile":
        return texts.mobile;
    default:
        return texts.other;
    }
}

// The numbers to show, in order, as {number, speedNumber, label}: a default
// number is shown once, by its "default" entry, with the speed number of
// the entry it repeats (or the short default number).
function phoneNumbersOf(contact, texts) {
    var defaults = defaultNumbersOf(contact);
    var entries = Array.isArray(contact.numbers) ? contact.numbers : [];
    var isDefault = function (number) {
        return defaults.indexOf(String(number)) !== -1;
    };
    // The speed number of each default number: the short default number, or
    // that of the entry the default repeats (a later entry wins).
    var defaultSpeedNumbers = {};
    entries.forEach(function (entry) {
        if (entry.category !== "default" && isDefault(entry.number))
            defaultSpeedNumbers[String(entry.number)] = isEmpty(contact.shortDefaultNumber) ? entry.speedNumber
                                                                                              : contact.shortDefaultNumber;
    });
    var numbers = [];
    entries.forEach(function (entry) {
        if (entry.category !== "default" && isDefault(entry.number))
            return;
        var speedNumber = entry.speedNumber;
        if (isDefault(entry.number)) {
            speedNumber = defaultSpeedNumbers[String(entry.number)];
            if (speedNumber === undefined)
                speedNumber = false;
        }
        numbers.push({
                         "number": entry.number,
                         "speedNumber": speedNumber,
                         "label": numberLabel(entry.category, texts)
                     });
    });
    return numbers;
}

// The rows of the card's field list, in order, each {fieldText, valueText,
// clipboardText, icon, value}. `branch` is the contact's folder or null.
function fieldRows(contact, branch, texts) {
    var rows = [];
    if (!hasContact(contact))
        return rows;
    if (branch) {
        rows.push({
                      "fieldText": texts.folder,
                      "valueText": branch.name,
                      "clipboardText": branch.name,
                      "icon": "folder_shared",
                      "value": {
                          "action": "GO_TO_BRANCH",
                          "type": "BRANCH_UID",
                          "branchUid": branch.uid
                      }
                  });
    }
    phoneNumbersOf(contact, texts).forEach(function (entry, i) {
        rows.push({
                      "fieldText": entry.label,
                      "valueText": formatPhoneNumber(entry.number, entry.speedNumber),
                      "clipboardText": String(entry.number),
                      "icon": i === 0 ? "phone" : "",
                      "value": {
                          "action": "CALL",
                          "type": "PHONE_NUMBER",
                          "number": entry.number,
                          "speedNumber": entry.speedNumber,
                          "contactUid": contact.uid,
                          "extraAction": "SEND_SMS",
                          "extraIcon": "textsms"
                      }
                  });
    });
    if (!isEmpty(contact.email)) {
        rows.push({
                      "fieldText": texts.email,
                      "valueText": contact.email,
                      "clipboardText": contact.email,
                      "icon": "email",
                      "value": {
                          "action": "SEND_EMAIL",
                          "type": "EMAIL",
                          "email": contact.email
                      }
                  });
    }
    if (!isEmpty(contact.faxNumber)) {
        rows.push({
                      "fieldText": texts.fax,
                      "valueText": contact.faxNumber,
                      "clipboardText": contact.faxNumber,
                      "icon": "print",
                      "value": {
                          "action": "NONE",
                          "type": "FAX"
                      }
                  });
    }
    if (!isEmpty(contact.address) || !isEmpty(contact.city) || !isEmpty(contact.country)) {
        var full = fullAddress(contact);
        rows.push({
                      "fieldText": texts.address,
                      "valueText": full,
                      "clipboardText": full,
                      "icon": "location_on",
                      "value": {
                          "action": "OPEN_MAP",
                          "type": "ADDRESS",
                          "address": contact.address,
                          "zipcode": contact.zipcode,
                          "city": contact.city,
                          "country": contact.country,
                          "full": full
                      }
                  });
    }
    return rows;
}

// The tool-bar buttons: favourite or not, and for a personal contact delete
// and edit; for a bare number, only the creation of a contact. A contact that
// has left the directory while shown keeps only the favourite button.
function toolbarActions(contact, isFavorite, gone) {
    if (!hasContact(contact))
        return ["ADD"];
    var actions = [isFavorite ? "UNFAVORITE" : "FAVORITE"];
    if (contact.isPersonal === true && !gone)
        actions.push("DELETE", "EDIT");
    return actions;
}

// The recent-calls list has room for at most `maxRows` rows of 48.
function recentCallsHeight(rowCount, maxRows, spacing) {
    var shown = Math.min(maxRows, rowCount);
    return shown * CALL_ROW_HEIGHT + spacing * Math.max(0, shown - 1);
}
