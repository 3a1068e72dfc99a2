import QtQuick 2.15
import QtTest 1.15
import "qrc:/singletons"
import "qrc:/models"

TestCase {
    id: testCase
    name: "BranchView"

    Component {
        id: viewComponent
        BranchDelegateModel {}
    }

    function branch(uid, name, parent, personal) {
        return { "uid": uid, "name": name, "parentBranchUid": parent, "isPersonal": personal };
    }
    function names(view) {
        var result = [];
        for (var i = 0; i < view.count; i++)
            result.push(view.at(i).uid);
        return result;
    }
    function init() {
        Veldo.branches.replace([
            branch("personal", "Mes contacts", null, true),
            branch("root", "Agence", null, false),
            branch("p1", "A", "personal", true),
            branch("zeta", "Zeta", "root", false),
            branch("alpha", "alpha", "root", false),
            branch("z", "Z", "root", false),
            branch("pa", "A", "root", true),
            branch("leaf", "Feuille", "zeta", false)
        ]);
    }
    function cleanup() {
        Veldo.branches.clear();
    }

    function test_order_data() {
        return [
            { tag: "top level, company first", uid: null, uids: ["root", "personal"] },
            // Capitals before lower case; personal folders after company ones.
            { tag: "siblings", uid: "root", uids: ["z", "zeta", "alpha", "pa"] },
            { tag: "no sub-folders", uid: "leaf", uids: [] },
            { tag: "personal root", uid: "personal", uids: ["p1"] }
        ];
    }
    function test_order(data) {
        var view = createTemporaryObject(viewComponent, testCase);
        view.updateCurrentBranch(data.uid);
        compare(view.currentBranchUid, data.uid);
        compare(names(view), data.uids);
    }

    // Renames and new folders take their place at once.
    function test_follows_changes() {
        var view = createTemporaryObject(viewComponent, testCase);
        view.updateCurrentBranch("root");
        Veldo.branches.add(branch("alpha", "Beta", "root", false));
        Veldo.branches.add(branch("new", "Achats", "root", false));
        compare(names(view), ["new", "alpha", "z", "zeta", "pa"]);
        Veldo.branches.remove("z");
        compare(names(view), ["new", "alpha", "zeta", "pa"]);
    }
}
