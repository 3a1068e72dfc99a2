import QtQuick 2.15
import QtTest 1.15
import "qrc:/singletons"
import "qrc:/js/storage.js" as Storage

// Contact and branch records, their storage in the list models and the local
// cache, the directory names, the device address-book merge and the sample
// contact generator.
TestCase {
    id: testCase

    function init() {
        Storage.clearCache();
        Storage.removeParams();
        Veldo.contacts.clear();
        Veldo.branches.clear();
        Veldo.cache = {};
    }
    function cleanupTestCase() {
        languageManager.changeLanguage("fr_FR");
    }

    function test_buildContact_data() {
        return [
            { tag: "names are trimmed and joined",
              input: { uid: "c1", first_name: " Ann ", name: "Lee " },
              check: { firstName: "Ann", name: "Lee", fullName: "Ann Lee" } },
            { tag: "no first name",
              input: { uid: "c1", name: "Lee" },
              check: { firstName: "", fullName: "Lee" } },
            { tag: "no names at all",
              input: { uid: "c1", first_name: null },
              check: { firstName: "", fullName: "" } },
            { tag: "missing fields are empty texts, numbers an empty list",
              input: { uid: "c1" },
              check: { email: "", internationalNumbers: [], isPersonal: "", numbers: [], avatar: "" } },
            { tag: "picture becomes an avatar and is not copied",
              input: { uid: "c1", base64_picture: "AAAA" },
              check: { avatar: "data:image/jpg;base64,AAAA", base64Picture: undefined } },
            { tag: "numbers in category order with their short forms",
              input: { uid: "c1", mobile_number: "0611", home_number: "0122", work_number: "0133",
                       work_speed_number: "33", default_number: "0144", short_default_number: "" },
              check: { numbers: [{ category: "default", number: "0144" },
                                 { category: "work", number: "0133", speedNumber: "33" },
                                 { category: "home", number: "0122" },
                                 { category: "mobile", number: "0611" }] } },
            { tag: "a list of default numbers shares the short form",
              input: { uid: "c1", default_number: ["0144", "0155"], short_default_number: "12" },
              check: { numbers: [{ category: "default", number: "0144", speedNumber: "12" },
                                 { category: "default", number: "0155", speedNumber: "12" }] } },
            { tag: "device numbers come first",
              input: { uid: "c1", numbers: [{ category: "iphone", number: "+1 555" }], mobile_number: "0611" },
              check: { numbers: [{ category: "iphone", number: "+1 555" },
                                 { category: "mobile", number: "0611" }] } },
            { tag: "fax has no entry, booleans copied",
              input: { uid: "c1", fax_number: "0199", is_personal: true, international_numbers: ["33611"] },
              check: { faxNumber: "0199", numbers: [], isPersonal: true, internationalNumbers: ["33611"] } }
        ];
    }
    function test_buildContact(data) {
        var record = Veldo.buildContact(data.input);
        for (var key in data.check)
            compare(record[key], data.check[key], key);
        // Every wire field is there, whatever the input lacked.
        ["uid", "firstName", "name", "branchUid", "defaultNumber", "shortDefaultNumber", "workNumber",
         "workSpeedNumber", "mobileNumber", "mobileSpeedNumber", "homeNumber", "homeSpeedNumber", "faxNumber",
         "email", "company", "job", "address", "zipcode", "city", "country", "internationalNumbers",
         "isPersonal"].forEach(function (field) {
            verify(record[field] !== undefined, field);
        });
    }

    function test_buildContactLeavesItsInputAlone() {
        var numbers = [{ category: "iphone", number: "1" }];
        var input = { uid: "c1", numbers: numbers, mobile_number: "0611" };
        Veldo.buildContact(input);
        compare(input, { uid: "c1", numbers: [{ category: "iphone", number: "1" }], mobile_number: "0611" });
    }

    function test_buildBranchCopiesOnlyWhatItGets() {
        compare(Veldo.buildBranch({ uid: "b1", parent_branch_uid: "root", name: " Sales ", depth: 2 }),
                { uid: "b1", parentBranchUid: "root", name: "Sales" });
        compare(Veldo.buildBranch({ uid: "root", parent_branch_uid: null, is_personal: false }),
                { uid: "root", parentBranchUid: null, isPersonal: false });
    }

    function test_updateContactWritesModelAndCache() {
        Veldo.updateContact({ uid: "c1", name: "Lee" });
        compare(Veldo.contacts.get("c1").fullName, "Lee");
        compare(Storage.getCacheResource("contact", "c1").fullName, "Lee");

        Veldo.updateContact({ uid: "c1", name: "Lee", first_name: "Ann" });
        compare(Veldo.contacts.count, 1);
        compare(Veldo.contacts.get("c1").fullName, "Ann Lee");
        compare(Storage.getCacheResource("contact", "c1").fullName, "Ann Lee");

        Veldo.deleteContact("c1");
        compare(Veldo.contacts.count, 0);
        compare(Storage.getCacheResource("contact", "c1"), null);
    }

    function test_unchangedContactIsNotWrittenAgain() {
        Veldo.updateContact({ uid: "c1", name: "Lee" });
        var before = Veldo.contacts.get("c1");
        Storage.deleteCacheResource("contact", "c1");
        Veldo.updateContact({ uid: "c1", name: " Lee" });
        verify(Veldo.contacts.get("c1") === before, "the listed record was replaced");
        compare(Storage.getCacheResource("contact", "c1"), null);
    }

    function test_ownContactRefreshesMe() {
        Veldo.updateContact({ uid: "me", name: "Lee" });
        Veldo.cache.me = Veldo.buildContact({ uid: "me", name: "Old" });
        Veldo.updateContact({ uid: "me", name: "Lee" });
        compare(Veldo.cache.me.name, "Lee");
        Veldo.updateContact({ uid: "other", name: "Else" });
        compare(Veldo.cache.me.name, "Lee");
    }

    function test_branchesWriteModelAndCache() {
        Veldo.updateBranch({ uid: "b1", parent_branch_uid: "root", name: "Sales" });
        compare(Veldo.branches.get("b1").name, "Sales");
        compare(Storage.getCacheResource("branch", "b1").name, "Sales");
        Storage.deleteCacheResource("branch", "b1");
        Veldo.updateBranch({ uid: "b1", parent_branch_uid: "root", name: "Sales" });
        compare(Storage.getCacheResource("branch", "b1"), null, "an unchanged branch was written");
        Veldo.deleteBranch("b1");
        compare(Veldo.branches.count, 0);
    }

    function test_getBranchName_data() {
        return [
            { tag: "nothing", language: "fr_FR", branch: null, expected: "" },
            { tag: "sub-branch", language: "fr_FR",
              branch: { uid: "b1", parentBranchUid: "root", name: "Ventes", isPersonal: true }, expected: "Ventes" },
            { tag: "debug directory", language: "fr_FR",
              branch: { uid: "fake", parentBranchUid: null, name: "x" }, expected: "Annuaire Fake" },
            { tag: "personal before the user is known", language: "fr_FR",
              branch: { uid: "personal", parentBranchUid: null, isPersonal: true }, expected: "Annuaire personnel" },
            { tag: "personal, English", language: "en_US",
              branch: { uid: "personal", parentBranchUid: null, isPersonal: true }, expected: "Personal directory" },
            { tag: "personal with the user", language: "fr_FR", me: { fullName: "Ann Lee" },
              branch: { uid: "personal", parentBranchUid: null, isPersonal: true }, expected: "Annuaire Ann Lee" },
            { tag: "company without customer", language: "fr_FR",
              branch: { uid: "root", parentBranchUid: null, isPersonal: false }, expected: "Annuaire partagé" },
            { tag: "company, English", language: "en_US",
              branch: { uid: "root", parentBranchUid: null, isPersonal: false }, expected: "Shared directory" },
            { tag: "company with its name taken literally", language: "en_US", customer: { company: "A$&B" },
              branch: { uid: "root", parentBranchUid: null, isPersonal: false }, expected: "A$&B directory" }
        ];
    }
    function test_getBranchName(data) {
        languageManager.changeLanguage(data.language);
        if (data.me)
            Veldo.cache.me = data.me;
        if (data.customer)
            Veldo.cache.customer = data.customer;
        compare(Veldo.getBranchName(data.branch), data.expected);
    }

    function localUids() {
        var uids = [];
        for (var i = 0; i < Veldo.contacts.count; i++) {
            if (Veldo.contacts.at(i).branchUid === "local")
                uids.push(Veldo.contacts.at(i).uid);
        }
        return uids;
    }

    function test_addressBookMerge() {
        Veldo.updateContact({ uid: "dir1", name: "Directory", branch_uid: "root" });
        Veldo.getLocalContactsResult(JSON.stringify([
            { first_name: "Ann", name: "Lee", mobile_number: "0611" },
            { name: "Solo" },
            { uid: "dev-7", first_name: "Bob", name: "Kay" },
            { uid: "dev-7", first_name: "Bob", name: "Kay", email: "bob@example.org" }
        ]));
        compare(localUids(), ["local.Ann.Lee", "local.undefined.Solo", "dev-7"]);
        compare(Veldo.contacts.get("dev-7").email, "bob@example.org");
        compare(Storage.getCacheResource("contact", "local.Ann.Lee").branchUid, "local");

        Veldo.getLocalContactsResult(JSON.stringify([{ first_name: "Ann", name: "Lee", mobile_number: "0622" }]));
        compare(localUids(), ["local.Ann.Lee"]);
        compare(Veldo.contacts.get("local.Ann.Lee").mobileNumber, "0622");
        compare(Storage.getCacheResource("contact", "dev-7"), null);
        verify(Veldo.contacts.get("dir1") !== undefined);

        Veldo.getLocalContactsResult("[]");
        compare(localUids(), []);
        compare(Veldo.contacts.count, 1);
    }

    function test_unreadableAddressBookKeepsDeviceContacts() {
        Veldo.getLocalContactsResult(JSON.stringify([{ first_name: "Ann", name: "Lee" }]));
        Veldo.getLocalContactsResult("{}");
        compare(localUids(), ["local.Ann.Lee"]);
        ignoreWarning(/^Unreadable address book/);
        Veldo.getLocalContactsResult("[{\"broken");
        compare(localUids(), ["local.Ann.Lee"]);
    }

    function test_fakeContacts() {
        Veldo.addFakeContacts(0);
        compare(Veldo.branches.get("fake").name, "Annuaire Fake");
        compare(Veldo.contacts.count, 0);

        Veldo.addFakeContacts(30);
        compare(Veldo.contacts.count, 30);
        var uids = {};
        for (var i = 0; i < Veldo.contacts.count; i++) {
            var contact = Veldo.contacts.at(i);
            uids[contact.uid] = true;
            compare(contact.branchUid, "fake");
            verify(/^fake\d+-\d+$/.test(contact.uid), contact.uid);
            verify(/^0\d{9}$/.test(contact.defaultNumber), contact.defaultNumber);
            compare(contact.internationalNumbers, ["33" + contact.defaultNumber.substring(1)]);
            verify(/^\d{1,3} \S/.test(contact.address), contact.address);
            verify(contact.firstName.length > 0 && contact.name.length > 0 && contact.city.length > 0);
            compare(contact.email, "");
        }
        compare(Object.keys(uids).length, 30);
        verify(Storage.getCacheResource("contact", Veldo.contacts.at(0).uid) !== null);

        // The branch is made once; a second run adds contacts under new uids.
        Veldo.branches.clear();
        wait(2);
        Veldo.addFakeContacts(5);
        compare(Veldo.branches.count, 0);
        compare(Veldo.contacts.count, 35);
    }
}
