import QtQuick 2.15
import QtTest 1.15
import QtQuick.Controls 2.15
import "qrc:/singletons"
import "qrc:/js/directory_tree.js" as DirectoryTree
import "qrc:/js/personal_folders.js" as PersonalFolders
import "qrc:/js/promise.js" as Promise

// The folder tree's rules and the personal folder writes, over recorded
// stand-ins of the REST client and the window.
TestCase {
    id: testCase
    name: "DirectoryPanes"

    property var realManager: null
    property var realWindow: null
    property var calls: []
    property var answers: ({})

    ApplicationWindow {
        id: windowStub
        visible: false
        property int busy: 0
        property var errors: []
        property var exceptions: []
        function showBusyDialog() { busy++; }
        function hideBusyDialog() { busy--; }
        function showError(params) { errors.push(params.text); }
        function trackException(description, fatal) { exceptions.push(description + (fatal ? "!" : "")); }
    }

    function answer(name, value) {
        var fail = answers[name] === "fail";
        return fail ? Promise.Promise.reject("[500] Internal") : Promise.Promise.resolve(value);
    }
    property var managerStub: ({
        "createDirectoryBranchPromise": function (parent, params) {
            calls.push("create " + parent + " " + JSON.stringify(params));
            return answer("create", { "uid": "pbNew" });
        },
        "updateDirectoryBranchPromise": function (uid, params) {
            calls.push("update " + uid + " " + JSON.stringify(params));
            return answer("update", {});
        },
        "deleteDirectoryBranchPromise": function (uid) {
            calls.push("delete " + uid);
            return answer("delete", {});
        },
        "buildObjectFromResponse": function (response, keys) {
            return testCase.realManager.buildObjectFromResponse(response, keys);
        },
        "snakeCaseToCamelCase": function (text) {
            return testCase.realManager.snakeCaseToCamelCase(text);
        },
        "getDirectoryBranchPromise": function (uid) {
            calls.push("get " + uid);
            return answer("get", { "uid": uid, "parent_branch_uid": "personal", "name": "Projets", "is_personal": true });
        }
    })

    function init() {
        realManager = Veldo.manager;
        realWindow = Veldo.mainWindow;
        Veldo.manager = managerStub;
        Veldo.mainWindow = windowStub;
        calls = [];
        answers = {};
        windowStub.busy = 0;
        windowStub.errors = [];
        windowStub.exceptions = [];
        Veldo.branches.replace([
            { "uid": "root", "name": "Agence", "parentBranchUid": null, "isPersonal": false },
            { "uid": "personal", "name": "Mes contacts", "parentBranchUid": null, "isPersonal": true },
            { "uid": "famille", "name": "Famille", "parentBranchUid": "personal", "isPersonal": true },
            { "uid": "cousins", "name": "Cousins", "parentBranchUid": "famille", "isPersonal": true },
            { "uid": "orphan", "name": "Orphelin", "parentBranchUid": "gone", "isPersonal": false }
        ]);
    }
    function cleanup() {
        Veldo.manager = realManager;
        Veldo.mainWindow = realWindow;
        Veldo.branches.clear();
    }
    function settle() {
        wait(0);
        wait(0);
    }
    function pathUids(place) {
        return place.path.map(function (b) { return b === null ? null : b.uid; });
    }

    function test_start_branch() {
        compare(DirectoryTree.startBranchUid(Veldo.branches), null, "two roots: the top level");
        Veldo.branches.remove("personal");
        compare(DirectoryTree.startBranchUid(Veldo.branches), "root", "one root: inside it");
        Veldo.branches.clear();
        compare(DirectoryTree.startBranchUid(Veldo.branches), null, "nothing loaded yet");
    }

    function test_breadcrumb_data() {
        return [
            { tag: "top level", uid: null, path: [null], branch: null },
            { tag: "deep folder", uid: "cousins", path: [null, "personal", "famille", "cousins"], branch: "cousins" },
            { tag: "missing ancestor", uid: "orphan", path: [null, "orphan"], branch: "orphan" },
            { tag: "folder gone", uid: "deleted", path: [null], branch: null },
            { tag: "damaged list: folders that are each other's parent", uid: "loopA", path: [null, "loopB", "loopA"],
              branch: "loopA", rows: [
                  { "uid": "loopA", "name": "A", "parentBranchUid": "loopB", "isPersonal": true },
                  { "uid": "loopB", "name": "B", "parentBranchUid": "loopA", "isPersonal": true }
              ] }
        ];
    }
    function test_breadcrumb(data) {
        if (data.rows)
            Veldo.branches.replace(data.rows);
        var place = DirectoryTree.breadcrumb(Veldo.branches, data.uid);
        compare(pathUids(place), data.path);
        compare(place.branch === null ? null : place.branch.uid, data.branch);
    }

    function test_folder_menu_data() {
        return [
            { tag: "company root", uid: "root", menu: false },
            { tag: "personal root", uid: "personal", menu: false },
            { tag: "personal folder", uid: "famille", menu: true },
            { tag: "company folder", uid: "orphan", menu: false }
        ];
    }
    function test_folder_menu(data) {
        compare(DirectoryTree.hasFolderMenu(Veldo.branches.get(data.uid)), data.menu);
    }

    function test_geometry() {
        compare(DirectoryTree.columns(340, 320), 2);
        compare(DirectoryTree.columns(800, 320), 3);
        compare(DirectoryTree.columns(1000, 320), 3);
        compare(DirectoryTree.columns(600, 240), 3);
        compare(600 / DirectoryTree.columns(600, 240), 200);
        compare(DirectoryTree.columns(100, 240), 2);
        // A menu opened near the right and bottom edges moves back inside.
        compare(DirectoryTree.placeInside({ "x": 300, "y": 600 }, { "width": 200, "height": 100 },
                                          { "width": 360, "height": 640 }), { "x": 160, "y": 540 });
        compare(DirectoryTree.placeInside({ "x": -5, "y": 10 }, { "width": 200, "height": 100 },
                                          { "width": 360, "height": 640 }), { "x": 0, "y": 10 });
    }

    function test_writes_data() {
        return [
            { tag: "create", run: function (r) { return PersonalFolders.createFolder(Veldo, "personal", "Projets", r); },
              calls: ["create personal {\"name\":\"Projets\"}", "get pbNew"], errors: [], reloads: 0, stored: "pbNew" },
            { tag: "create, blank name", run: function (r) { return PersonalFolders.createFolder(Veldo, "personal", "", r); },
              calls: [], errors: [], reloads: 0, sent: false },
            { tag: "create refused", fail: "create",
              run: function (r) { return PersonalFolders.createFolder(Veldo, "personal", "Projets", r); },
              calls: ["create personal {\"name\":\"Projets\"}"], errors: ["Création du dossier impossible"],
              exceptions: ["Branch add failed"], reloads: 0 },
            { tag: "created, read-back failed", fail: "get",
              run: function (r) { return PersonalFolders.createFolder(Veldo, "personal", "Projets", r); },
              calls: ["create personal {\"name\":\"Projets\"}", "get pbNew"], errors: [], reloads: 1 },
            { tag: "rename", run: function (r) { return PersonalFolders.renameFolder(Veldo, "famille", "Proches", r); },
              calls: ["update famille {\"name\":\"Proches\"}", "get famille"], errors: [], reloads: 0 },
            { tag: "rename, blank name", run: function (r) { return PersonalFolders.renameFolder(Veldo, "famille", "", r); },
              calls: [], errors: [], reloads: 0, sent: false },
            { tag: "rename a folder gone", run: function (r) { return PersonalFolders.renameFolder(Veldo, "gone", "X", r); },
              calls: [], errors: [], reloads: 0, sent: false },
            { tag: "rename refused", fail: "update",
              run: function (r) { return PersonalFolders.renameFolder(Veldo, "famille", "Proches", r); },
              calls: ["update famille {\"name\":\"Proches\"}"], errors: ["Renommage du dossier impossible"],
              exceptions: ["Branch rename failed"], reloads: 0 },
            { tag: "delete", run: function (r) { return PersonalFolders.deleteFolder(Veldo, "famille", r); },
              calls: ["delete famille"], errors: [], reloads: 1 },
            { tag: "delete refused", fail: "delete",
              run: function (r) { return PersonalFolders.deleteFolder(Veldo, "famille", r); },
              calls: ["delete famille"], errors: ["Suppression du dossier impossible"],
              exceptions: ["Branch delete failed"], reloads: 0 }
        ];
    }
    function test_writes(data) {
        if (data.fail)
            answers[data.fail] = "fail";
        var reloads = { "count": 0 };
        var sent = data.run(function () { reloads.count++; });
        settle();
        compare(sent, data.sent === undefined ? true : data.sent);
        compare(calls, data.calls);
        compare(windowStub.busy, 0, "the busy popup is closed");
        compare(windowStub.errors, data.errors);
        compare(windowStub.exceptions, data.exceptions || []);
        compare(reloads.count, data.reloads);
        if (data.stored)
            compare(Veldo.branches.get(data.stored).name, "Projets", "read back and stored");
    }
}
