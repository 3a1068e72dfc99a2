.pragma library
.import "qrc:/js/storage.js" as Storage

// Contact and branch records: built from the web service's snake_case objects
// (or from the device address book), kept in the singleton's list models and
// in the local cache. Records are replaced whole, never changed in place.
// `veldo` is the application-state singleton: its `manager`, `contacts`,
// `branches` and `cache` are used.

var CONTACT_KEYS = ["uid", "first_name", "name", "branch_uid", "default_number", "short_default_number",
                    "work_number", "work_speed_number", "mobile_number", "mobile_speed_number", "home_number",
                    "home_speed_number", "fax_number", "email", "company", "job", "address", "zipcode", "city",
                    "country", "international_numbers", "is_personal"];
var BRANCH_KEYS = ["uid", "parent_branch_uid", "name", "is_personal"];
var NUMBER_CATEGORIES = [["default", "default_number", "short_default_number"],
                         ["work", "work_number", "work_speed_number"],
                         ["home", "home_number", "home_speed_number"],
                         ["mobile", "mobile_number", "mobile_speed_number"]];
var LOCAL_BRANCH = "local";

function buildNumbers(contact) {
    var numbers = Array.isArray(contact.numbers) ? contact.numbers.slice() : [];
    NUMBER_CATEGORIES.forEach(function (pair) {
        var value = contact[pair[1]];
        if (!value)
            return;
        var speedNumber = contact[pair[2]];
        (Array.isArray(value) ? value : [value]).forEach(function (number) {
            var entry = {
                "category": pair[0],
                "number": number
            };
            if (speedNumber)
                entry.speedNumber = speedNumber;
            numbers.push(entry);
        });
    });
    return numbers;
}

// The camelCase name of each wire key, worked out once: a directory
// synchronisation builds thousands of records.
var camelNames = {};

function camelName(manager, key) {
    var name = camelNames[key];
    if (name === undefined) {
        name = manager.snakeCaseToCamelCase(key);
        camelNames[key] = name;
    }
    return name;
}

// Every wire key under its camelCase name, texts trimmed; an absent or null
// key becomes the empty text (an empty list for the international numbers).
function buildContact(manager, contact) {
    var record = {};
    for (var i = 0; i < CONTACT_KEYS.length; i++) {
        var key = CONTACT_KEYS[i];
        var value = contact[key];
        if (value === undefined || value === null)
            value = key === "international_numbers" ? [] : "";
        else if (typeof value === "string")
            value = value.trim();
        record[camelName(manager, key)] = value;
    }
    record.numbers = buildNumbers(contact);
    record.fullName = (record.firstName + " " + record.name).trim();
    record.avatar = contact.base64_picture ? "data:image/jpg;base64," + contact.base64_picture : "";
    return record;
}

function buildBranch(manager, branch) {
    return manager.buildObjectFromResponse(branch, BRANCH_KEYS);
}

function sameRecord(existing, record) {
    return existing !== undefined && JSON.stringify(existing) === JSON.stringify(record);
}

// Builds the records of `inputs` and writes those that changed: one update of
// the model and one cache transaction for the whole list. The signed-in
// user's own record refreshes `cache.me` even when it did not change.
function updateContacts(veldo, inputs) {
    var changed = [];
    var me = veldo.cache.me;
    for (var i = 0; i < inputs.length; i++) {
        var record = buildContact(veldo.manager, inputs[i]);
        if (me !== undefined && me !== null && me.uid === record.uid)
            veldo.cache.me = record;
        if (!sameRecord(veldo.contacts.get(record.uid), record))
            changed.push(record);
    }
    if (changed.length === 0)
        return;
    veldo.contacts.add(changed);
    Storage.updateCacheResources("contact", changed);
}

function updateContact(veldo, contact) {
    updateContacts(veldo, [contact]);
}

function deleteContact(veldo, uid) {
    Storage.deleteCacheResource("contact", uid);
    veldo.contacts.remove(uid);
}

function updateBranches(veldo, inputs) {
    var changed = [];
    for (var i = 0; i < inputs.length; i++) {
        var record = buildBranch(veldo.manager, inputs[i]);
        if (!sameRecord(veldo.branches.get(record.uid), record))
            changed.push(record);
    }
    if (changed.length === 0)
        return;
    Storage.updateCacheResources("branch", changed);
    veldo.branches.add(changed);
}

function updateBranch(veldo, branch) {
    updateBranches(veldo, [branch]);
}

function deleteBranch(veldo, uid) {
    Storage.deleteCacheResource("branch", uid);
    veldo.branches.remove(uid);
}

// Fills "%1" with a value taken literally (a "$" in a company name is text).
function fill(text, value) {
    return text.replace("%1", function () {
        return value;
    });
}

// The service sends the flag as a boolean, a number or a text.
function isPersonal(flag) {
    return flag === true || flag === 1 || flag === "1";
}

function getBranchName(veldo, branch) {
    if (!branch)
        return "";
    if (branch.parentBranchUid !== null && branch.parentBranchUid !== undefined)
        return branch.name;
    if (branch.uid === "fake")
        return fill(qsTranslate("Veldo", "Annuaire %1"), "Fake");
    if (isPersonal(branch.isPersonal)) {
        if (veldo.cache.me !== undefined)
            return fill(qsTranslate("Veldo", "Annuaire %1"), veldo.cache.me.fullName);
        return qsTranslate("Veldo", "Annuaire perso");
    }
    var customer = veldo.cache.customer;
    if (customer && customer.company)
        return fill(qsTranslate("Veldo", "Annuaire %1"), customer.company);
    return qsTranslate("Veldo", "Annuaire pro");
}

function localUidOf(contact) {
    if (contact.uid !== undefined)
        return contact.uid;
    return "local." + String(contact.first_name) + "." + String(contact.name);
}

// Merges the device address book (JSON text) into the contact list under the
// branch "local": its contacts are added or updated, and the device contacts
// that are no longer in it are deleted. An answer that is not a list (the
// book may not be read yet, or the text is broken) leaves the list as it is:
// it says nothing about which device contacts exist.
function getLocalContactsResult(veldo, contactsJson) {
    var oldLocalUids = [];
    for (var i = 0; i < veldo.contacts.count; i++) {
        var row = veldo.contacts.at(i);
        if (row.branchUid === LOCAL_BRANCH)
            oldLocalUids.push(row.uid);
    }
    console.debug("Local contacts, length: " + String(contactsJson).length);
    var contacts;
    try {
        contacts = JSON.parse(contactsJson);
    } catch (e) {
        console.warn("Unreadable address book: " + e);
        return;
    }
    if (!Array.isArray(contacts)) {
        console.debug("The address book could not be read: device contacts kept");
        return;
    }
    console.debug("Found: " + contacts.length + " local contacts");
    contacts.forEach(function (contact) {
        contact.branch_uid = LOCAL_BRANCH;
        contact.uid = localUidOf(contact);
        var at = oldLocalUids.indexOf(contact.uid);
        if (at !== -1)
            oldLocalUids.splice(at, 1);
    });
    updateContacts(veldo, contacts);
    console.debug("Old local contacts needed to be removed: " + oldLocalUids.length);
    oldLocalUids.forEach(function (uid) {
        deleteContact(veldo, uid);
    });
}
