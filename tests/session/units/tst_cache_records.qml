import QtQuick 2.15
import QtTest 1.15
import "qrc:/singletons"
import "qrc:/js/storage.js" as Storage
import "qrc:/js/cache_reader.js" as CacheReader

// Records read back from the local cache, and the directory names.
TestCase {
    id: testCase
    name: "CacheRecords"

    function init() {
        Storage.clearCache();
        Storage.removeParams();
        Veldo.contacts.clear();
        Veldo.branches.clear();
        Veldo.cache = {};
    }

    // After a start from the cache, an identical record is seen as identical:
    // neither the model's row nor the cache row is rewritten.
    function test_identicalUpdateAfterStartFromCacheWritesNothing_data() {
        return [
            { tag: "contact", model: "contacts", type: "contact", update: "updateContact",
              input: { uid: "c1", name: "Lee", first_name: "Ann", email: "ann@example.org", branch_uid: "root",
                       numbers: [{ category: "mobile", number: "0612345678" }] } },
            { tag: "branch", model: "branches", type: "branch", update: "updateBranch",
              input: { uid: "b1", name: "Sales", parent_branch_uid: "root", is_personal: 0 } }
        ];
    }
    function test_identicalUpdateAfterStartFromCacheWritesNothing(data) {
        var model = Veldo[data.model];
        Veldo[data.update](data.input);
        compare(model.count, 1);
        // The next start: the rows come from the cache.
        model.clear();
        CacheReader.replaceFromCache(model, data.type);
        var loaded = model.get(data.input.uid);
        verify(loaded !== undefined);
        // Marks the stored row, to see whether it is written again.
        Storage.execute("UPDATE Cache SET json = json || ' ' WHERE uid = ?", [data.input.uid]);

        Veldo[data.update](data.input);
        verify(model.get(data.input.uid) === loaded, "the row was replaced");
        var rs = Storage.execute("SELECT json FROM Cache WHERE uid = ?", [data.input.uid]);
        verify(/ $/.test(rs.rows.item(0).json), "the cache row was written again");
    }

    // The flag comes as a boolean, a number or a text.
    function test_branchName_data() {
        return [
            { tag: "true", flag: true, personal: true },
            { tag: "1", flag: 1, personal: true },
            { tag: "\"1\"", flag: "1", personal: true },
            { tag: "false", flag: false, personal: false },
            { tag: "0", flag: 0, personal: false },
            { tag: "\"0\"", flag: "0", personal: false },
            { tag: "absent", flag: undefined, personal: false }
        ];
    }
    function test_branchName(data) {
        Veldo.cache = { me: { fullName: "Ann Lee" }, customer: { company: "Acme" } };
        var branch = { uid: "b1", name: "x", parentBranchUid: null };
        if (data.flag !== undefined)
            branch.isPersonal = data.flag;
        compare(Veldo.getBranchName(branch), data.personal ? "Annuaire Ann Lee" : "Annuaire Acme");
    }
}
