import QtQuick 2.15
import QtTest 1.15
import "qrc:/singletons"
import "qrc:/models"

TestCase {
    id: testCase
    name: "ContactView"

    Component {
        id: viewComponent
        ContactDelegateModel {}
    }

    function contact(uid, fullName, branchUid, numbers, fields) {
        var record = {
            "uid": uid,
            "fullName": fullName,
            "branchUid": branchUid,
            "numbers": numbers.map(function (n) {
                return { "category": "work", "number": n };
            }),
            "email": "", "job": "", "company": "", "address": "", "city": ""
        };
        for (var key in fields || {})
            record[key] = fields[key];
        return record;
    }
    function fixture() {
        return [
            contact("c1", "Émile Zola", "b1", ["0102030405", "+33612345678"],
                    { "email": "emile@zola.fr", "job": "Écrivain", "company": "Rougon",
                      "address": "1 rue X\nParis", "city": "Médan" }),
            contact("c2", "Æsa Berg", "b2", [], { "company": "Mars Corp" }),
            contact("c3", "Hans Strauß", "b1", ["0600000000"], { "email": "hans@mail.de" }),
            contact("c4", "anna", "local", ["a.b"]),
            contact("c5", "Axb Co", "b2", ["0700"]),
            contact("c6", "", "b2", [])
        ];
    }

    function init() {
        Veldo.contacts.replace(fixture());
        Veldo.branches.replace([
            { "uid": "b1", "name": "Ventes Nord", "parentBranchUid": "root1", "isPersonal": false },
            { "uid": "b2", "name": "Ventes Sud", "parentBranchUid": "root1", "isPersonal": false }
        ]);
    }
    function cleanup() {
        Veldo.contacts.clear();
        Veldo.branches.clear();
    }

    function uidsOf(view) {
        var uids = [];
        for (var i = 0; i < view.count; i++)
            uids.push(view.at(i).uid);
        return uids;
    }
    function makeView(properties) {
        var view = createTemporaryObject(viewComponent, testCase, properties || {});
        verify(view !== null);
        return view;
    }
    // The rows the script callback keeps, in view order: what the native
    // filter must have kept.
    function scriptUids(view) {
        var kept = {};
        for (var i = 0; i < Veldo.contacts.count; i++) {
            var item = Veldo.contacts.at(i);
            if (view.filter(item, i))
                kept[item.uid] = true;
        }
        var all = makeView();
        return uidsOf(all).filter(function (uid) { return kept[uid] === true; });
    }

    function test_counts_and_order() {
        var view = makeView();
        compare(view.count, 6);
        // Code-unit order: the empty name, capitals, lower case, then accented initials.
        compare(uidsOf(view), ["c6", "c5", "c3", "c4", "c2", "c1"]);
        compare(view.currentBranchUid, null);
        compare(view.searchRegex, undefined);
        compare(view.diacriticsMap, undefined);
        view.removeDiacritics("é");
        verify(view.diacriticsMap !== undefined);
        compare(view.diacriticsMap["é"], "e");
    }

    function test_filters_data() {
        return [
            { tag: "one branch", run: function (v) { v.updateCurrentBranch("b1"); }, uids: ["c3", "c1"] },
            { tag: "no such branch", run: function (v) { v.updateCurrentBranch("zz"); }, uids: [] },
            { tag: "several branches", run: function (v) { v.filterByBranches(["b1", "local"]); },
              uids: ["c3", "c4", "c1"] },
            { tag: "favourites", run: function (v) { v.filterByFavorites(["c2", "c5", "gone"]); }, uids: ["c5", "c2"] },
            { tag: "empty search", run: function (v) { v.search(""); }, uids: ["c5", "c3", "c4", "c2", "c1"] },
            { tag: "accents ignored", run: function (v) { v.search("emile"); }, uids: ["c1"] },
            { tag: "case ignored", run: function (v) { v.search("EMILE"); }, uids: ["c1"] },
            { tag: "accented text", run: function (v) { v.search("Émile"); }, uids: ["c1"] },
            { tag: "ß is s", run: function (v) { v.search("straus"); }, uids: ["c3"] },
            { tag: "ß is not ss", run: function (v) { v.search("strauss"); }, uids: [] },
            { tag: "Æ is AE", run: function (v) { v.search("aes"); }, uids: ["c2"] },
            { tag: "+33 literally", run: function (v) { v.search("+33"); }, uids: ["c1"] },
            { tag: "a.b literally", run: function (v) { v.search("a.b"); }, uids: ["c4"] },
            { tag: "second number", run: function (v) { v.search("3456"); }, uids: ["c1"] },
            { tag: "company not searched", run: function (v) { v.search("mar"); }, uids: [] },
            { tag: "company with all fields", props: { "searchAllFields": true },
              run: function (v) { v.search("mar"); }, uids: ["c2"] },
            { tag: "address line break", props: { "searchAllFields": true },
              run: function (v) { v.search("x\nparis"); }, uids: ["c1"] },
            { tag: "branch name", props: { "searchAllFields": true },
              run: function (v) { v.search("ventes sud"); }, uids: ["c6", "c5", "c2"] },
            { tag: "phone needed", props: { "phoneNeeded": true },
              run: function (v) { v.search(""); }, uids: ["c5", "c3", "c4", "c1"] },
            { tag: "phone needed, name matches", props: { "phoneNeeded": true },
              run: function (v) { v.search("berg"); }, uids: [] },
            { tag: "text or e-mail, empty", run: function (v) { v.searchByTextOrEmail(""); },
              uids: ["c5", "c3", "c4", "c2", "c1"] },
            { tag: "text or e-mail needs an e-mail", run: function (v) { v.searchByTextOrEmail("ma"); },
              uids: ["c3"] },
            { tag: "a pattern of the caller", run: function (v) { v.searchByRegex(/^h.n/i); }, uids: ["c3"] },
            { tag: "nothing", run: function (v) { v.filter = v.filterNothingCallback; }, uids: [] },
            { tag: "search before any pattern", run: function (v) { v.filter = v.filterBySearchCallback; }, uids: [] }
        ];
    }
    function test_filters(data) {
        var view = makeView(data.props);
        data.run(view);
        compare(uidsOf(view), data.uids);
        compare(scriptUids(view), data.uids, "the script callback agrees");
    }

    // A page's own function runs as a script filter.
    function test_page_filter() {
        var view = makeView();
        view.filter = function (item) { return item.uid === "c4" || item.uid === "c1"; };
        compare(uidsOf(view), ["c4", "c1"]);
    }

    function test_search_pattern() {
        var view = makeView();
        view.search("a.b");
        verify(view.searchRegex.ignoreCase);
        verify(!view.searchRegex.test("axb"));
        verify(view.searchRegex.test("A.B"));
        compare(view.escapeRegExp("+33 (1)"), "\\+33\\ \\(1\\)");
        compare(view.escapeRegExp("-[]{}()*+?.,\\^$|#"), "\\-\\[\\]\\{\\}\\(\\)\\*\\+\\?\\.\\,\\\\\\^\\$\\|\\#");
        view.searchByTextOrEmail("Émi");
        compare(view.emailNeeded, "Emi");
        view.search("Émi");
        compare(view.emailNeeded, false);
    }

    // Records replaced in the list model are filtered again, and so is a
    // contact whose branch got a new name.
    function test_changes_followed() {
        var view = makeView();
        view.search("emile");
        compare(uidsOf(view), ["c1"]);
        Veldo.contacts.add(contact("c1", "Jean Dupont", "b1", []));
        compare(uidsOf(view), []);
        Veldo.contacts.add(contact("c3", "Émile Bernard", "b1", ["0600000000"]));
        compare(uidsOf(view), ["c3"]);
        Veldo.contacts.add(contact("c7", "Emile Durand", "b2", []));
        compare(uidsOf(view), ["c7", "c3"]);
        Veldo.contacts.remove("c3");
        compare(uidsOf(view), ["c7"]);

        var all = makeView({ "searchAllFields": true });
        all.search("sud");
        compare(uidsOf(all), ["c6", "c5", "c7", "c2"]);
        Veldo.branches.add({ "uid": "b2", "name": "Achats", "parentBranchUid": "root1", "isPersonal": false });
        all.search("sud");
        compare(uidsOf(all), []);
        all.search("achats");
        compare(uidsOf(all), ["c6", "c5", "c7", "c2"]);
    }

    function test_match_info_data() {
        var c1 = fixture()[0];
        var c2 = fixture()[1];
        var c3 = fixture()[2];
        var on = "<font color='#000000'><b>";
        var off = "</b></font>";
        return [
            { tag: "no text", item: c1, text: "",
              info: { "matchText": "0102030405", "nameText": "Émile Zola", "number": "0102030405" } },
            { tag: "second number", item: c1, text: "4567",
              info: { "matchText": "+336123" + on + "4567" + off + "8", "nameText": "Émile Zola",
                      "number": "+33612345678" } },
            { tag: "name only", item: c1, text: "zol",
              info: { "matchText": "0102030405", "nameText": "Émile " + on + "Zol" + off + "a",
                      "number": "0102030405" } },
            { tag: "accents in the name", item: c1, text: "EMILE",
              info: { "matchText": "0102030405", "nameText": on + "Émile" + off + " Zola", "number": "0102030405" } },
            { tag: "company only", all: true, item: c2, text: "mar",
              info: { "matchText": on + "Mar" + off + "s Corp", "nameText": "Æsa Berg", "number": "" } },
            { tag: "company not looked at", item: c2, text: "mar",
              info: { "matchText": "", "nameText": "Æsa Berg", "number": "" } },
            { tag: "e-mail when asked", item: c3, text: "mail", params: { "includeEmail": false },
              info: { "matchText": "hans@" + on + "mail" + off + ".de", "nameText": "Hans Strauß",
                      "number": "0600000000" } },
            { tag: "last occurrence", item: contact("x", "Anna", "b1", []), text: "n",
              info: { "matchText": "", "nameText": "An" + on + "n" + off + "a", "number": "" } },
            { tag: "Æ before the match", item: contact("x", "Æsa Næss", "b1", []), text: "ss",
              info: { "matchText": "", "nameText": "Æsa Næ" + on + "ss" + off, "number": "" } },
            { tag: "inside Æ", item: contact("x", "Æsa", "b1", []), text: "e",
              info: { "matchText": "", "nameText": on + "Æ" + off + "sa", "number": "" } },
            { tag: "markup shown literally", item: contact("x", "<b>Bob</b> & 'Co'", "b1", ["<i>1</i>"]), text: "",
              info: { "matchText": "&lt;i&gt;1&lt;/i&gt;", "nameText": "&lt;b&gt;Bob&lt;/b&gt; &amp; &#39;Co&#39;",
                      "number": "<i>1</i>" } },
            { tag: "markup around a match", item: contact("x", "<b>Bob</b> \"Co\"", "b1", []), text: "bob",
              info: { "matchText": "", "nameText": "&lt;b&gt;" + on + "Bob" + off + "&lt;/b&gt; &quot;Co&quot;",
                      "number": "" } },
            { tag: "line break", all: true, item: c1, text: "paris",
              info: { "matchText": "1 rue X<br>" + on + "Paris" + off, "nameText": "Émile Zola",
                      "number": "0102030405" } },
            { tag: "colour", item: c1, text: "zola", params: { "color": "#ff0000" },
              info: { "matchText": "0102030405",
                      "nameText": "Émile <font color='#ff0000'><b>Zola" + off, "number": "0102030405" } }
        ];
    }
    function test_match_info(data) {
        var view = makeView({ "searchAllFields": data.all === true });
        compare(view.getMatchInfo(data.item, data.text, data.params || {}), data.info);
    }
}
