import QtQuick 2.15
import com.veldo.jsonmodel 1.0
import "../js/list_lookup.js" as ListLookup

// The folders of the directory.
JsonListModel {
    id: branchListModel

    function findBranch(branchUid) {
        return ListLookup.findBranch(branchListModel, branchUid);
    }

    idAttribute: "uid"
}
