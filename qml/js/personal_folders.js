.pragma library

// Writes to the user's personal folders: each shows the busy popup until it
// ends; a created or renamed folder is read back and stored, a deleted one
// goes with the directory reload that follows. A failed write closes the
// popup, is reported and told to the user; a failed read-back after a write
// that worked reloads the directory, which brings the change.
// `veldo` is the application state (its `manager`, `mainWindow`, `branches`
// and `updateBranch`); `reload()` starts the pane's directory reload.

function failed(veldo, logPrefix, exception, message, err) {
    console.warn(logPrefix + err);
    var window = veldo.mainWindow;
    window.hideBusyDialog();
    window.trackException(exception, false);
    window.showError({
                         "text": message
                     });
}

function readBack(veldo, uid, logPrefix, reload) {
    return veldo.manager.getDirectoryBranchPromise(uid).then(function (branch) {
        veldo.updateBranch(branch);
        veldo.mainWindow.hideBusyDialog();
    }, function (err) {
        console.warn(logPrefix + err);
        veldo.mainWindow.hideBusyDialog();
        reload();
    });
}

// Returns false when there is nothing to send.
function createFolder(veldo, parentUid, name, reload) {
    if (!name)
        return false;
    veldo.mainWindow.showBusyDialog();
    veldo.manager.createDirectoryBranchPromise(parentUid, {
                                                   "name": name
                                               }).then(function (res) {
        return readBack(veldo, res.uid, "Failed to get added branch: ", reload);
    }, function (err) {
        failed(veldo, "Failed to add branch: ", "Branch add failed",
               qsTranslate("ProfessionalContactsPane", "Création du dossier impossible"), err);
    });
    return true;
}

// A folder that has left the list (a sync removed it) is not renamed.
function renameFolder(veldo, branchUid, name, reload) {
    if (!name || !branchUid || veldo.branches.get(branchUid) === undefined)
        return false;
    veldo.mainWindow.showBusyDialog();
    veldo.manager.updateDirectoryBranchPromise(branchUid, {
                                                   "name": name
                                               }).then(function () {
        return readBack(veldo, branchUid, "Failed to get renamed branch: ", reload);
    }, function (err) {
        failed(veldo, "Failed to rename branch: ", "Branch rename failed",
               qsTranslate("ProfessionalContactsPane", "Renommage du dossier impossible"), err);
    });
    return true;
}

function deleteFolder(veldo, branchUid, reload) {
    if (!branchUid)
        return false;
    veldo.mainWindow.showBusyDialog();
    veldo.manager.deleteDirectoryBranchPromise(branchUid).then(function () {
        veldo.mainWindow.hideBusyDialog();
        reload();
    }, function (err) {
        failed(veldo, "Failed to delete branch: ", "Branch delete failed",
               qsTranslate("ProfessionalContactsPane", "Suppression du dossier impossible"), err);
    });
    return true;
}
