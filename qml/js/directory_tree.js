.pragma library

// Where the company directory pane stands in the folder tree. `branches` is
// the folder list model (`Veldo.branches`).

// The folder the pane opens in: the only root when there is exactly one,
// else the top level (null), whose grid shows the roots.
function startBranchUid(branches) {
    var roots = 0;
    var lastRoot = null;
    for (var i = 0; i < branches.count; i++) {
        var branch = branches.at(i);
        if (branch.parentBranchUid === null) {
            roots++;
            lastRoot = branch.uid;
        }
    }
    return roots === 1 ? lastRoot : null;
}

// The breadcrumb of `currentUid`: null (the top level), then the folders from
// the highest one still known down to the current one. `branch` is the
// current folder, null when it is not (or no longer) in the list.
function breadcrumb(branches, currentUid) {
    var branch = branches.findBranch(currentUid);
    var path = [];
    if (branch !== null) {
        path.unshift(branch);
        // A damaged list may hold a folder that is its own ancestor: the walk
        // stops at the first folder it meets twice.
        var seen = {};
        seen[branch.uid] = true;
        var parentUid = branch.parentBranchUid;
        while (parentUid && !seen[parentUid]) {
            var parent = branches.findBranch(parentUid);
            if (parent === null)
                break;
            seen[parentUid] = true;
            path.unshift(parent);
            parentUid = parent.parentBranchUid;
        }
    }
    path.unshift(null);
    return {
        "branch": branch,
        "path": path
    };
}

// Personal folders below the personal root carry a menu.
function hasFolderMenu(branch) {
    return branch.isPersonal === true && !!branch.parentBranchUid;
}

// Columns of a grid of cells at most about `maxCellWidth` wide, never fewer than two.
function columns(width, maxCellWidth) {
    return Math.max(2, Math.round(width / maxCellWidth));
}

// Where a menu opened at `point` (in page coordinates) goes so that it stays
// inside the page.
function placeInside(point, size, pageSize) {
    return {
        "x": Math.max(0, Math.min(pageSize.width - size.width, point.x)),
        "y": Math.max(0, Math.min(pageSize.height - size.height, point.y))
    };
}
