import QtQuick 2.15
import com.veldo.jsonmodel 1.0
import "../singletons"

// The sub-folders of one directory folder (the top-level folders while
// `currentBranchUid` is null): shared folders before personal ones, then by
// name in code-unit order.
Collection {
    id: branchesDelegateModel

    property var currentBranchUid: null

    function updateCurrentBranch(branchUid) {
        currentBranchUid = branchUid;
        reFilter();
        reSort();
    }
    function filterByBranch(item) {
        return item.parentBranchUid === currentBranchUid;
    }
    function lessThan(a, b) {
        if (a.isPersonal !== b.isPersonal)
            return a.isPersonal < b.isPersonal;
        return a.name < b.name;
    }

    model: Veldo.branches
    filter: filterByBranch
    comparator: lessThan
}
