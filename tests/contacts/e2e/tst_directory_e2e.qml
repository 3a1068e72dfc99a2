import QtQuick 2.15
import QtTest 1.15
import "qrc:/singletons"
import "../../home/shared"

// The directory and search pages in the real window against the fake
// operator, with an address book file: the three tabs, the folder tree,
// personal folder writes as the operator receives them, and a search.
DashboardCase {
    id: testCase
    name: "DirectoryEndToEnd"

    function openDirectory() {
        mouseClick(findChild(window, "directoryButton"));
        tryVerify(function () {
            return window.currentItem !== null && window.currentItem.name === "Directory";
        }, 10000, "directory page");
        waitForRendering(window.contentItem);
        return window.currentItem;
    }
    function child(item, name) {
        var found = findChild(item, name);
        verify(found !== null, name);
        return found;
    }
    // The requests under the API root, as "METHOD path" and parsed body.
    function restRequests() {
        return control("GET", "/requests").filter(function (entry) {
            return entry.path.indexOf("/manager/1.0/") !== -1;
        }).map(function (entry) {
            return {
                "request": entry.method + " " + entry.path.substring(entry.path.indexOf("/manager/1.0") + 12),
                "query": entry.query || "",
                "body": entry.body ? JSON.parse(entry.body) : undefined
            };
        });
    }
    function saveShot(name) {
        tryVerify(function () { return !window.stackView.busy; }, 5000, "page transition over");
        waitForRendering(window.contentItem);
        var image = grabImage(window.contentItem.parent);
        if (screenshotDirectory !== "")
            image.save(screenshotDirectory + "/" + name + ".png");
    }
    function branchUids(pane) {
        var model = child(pane, "branchesDelegateModel");
        var uids = [];
        for (var i = 0; i < model.count; i++)
            uids.push(model.at(i).uid);
        return uids;
    }
    function waitIdle() {
        tryVerify(function () { return !window.busyDialog.visible; }, 10000, "busy popup closed");
    }

    function test_directoryTabsAndFolders() {
        clearRequests();
        var page = openDirectory();
        compare(window.titleLabel.text, "Contacts");
        var tabBar = child(page, "tabBar");
        compare(tabBar.count, 3);
        compare(tabBar.itemAt(1).text, "Local");
        var favorites = child(page, "favoritePane");
        verify(child(favorites, "emptyItemIndicator").visible);
        compare(child(favorites, "emptyItemIndicator").text, "Aucun favori");
        compare(restRequests().filter(function (e) { return e.request.indexOf("/directory_") !== -1; }), [],
                "the directory loaded at start is used as it is");
        saveShot("directory-favorites");

        // The address book: its contacts under letter headers.
        tabBar.currentIndex = 1;
        var personal = child(page, "personalPane");
        var localView = child(personal, "contactsView");
        tryVerify(function () { return localView.count > 0; }, 10000, "address book rows");
        compare(localView.section.property, "fullName");

        // The company tab opens at the top level: company root first.
        tabBar.currentIndex = 2;
        var company = child(page, "professionalPane");
        var roots = branchUids(company);
        compare(roots, ["root", "personal"]);
        verify(!window.floatingActionButton.visible);
        waitForRendering(window.contentItem);
        compare(child(company, "contactLabel").visible, false);
        saveShot("directory-company");

        // Into the company root: breadcrumb, bold name and label.
        company.updateCurrentBranch("root");
        var companyName = "Annuaire " + Veldo.cache.customer.company;
        var crumbs = child(company, "navLayoutListView");
        compare(crumbs.count, 2);
        var contacts = child(company, "contactsView");
        compare(child(company, "contactLabel").text, "Contacts - " + companyName + " (" + contacts.count + ")");
        verify(!window.floatingActionButton.visible);

        // A personal folder, created, renamed and deleted.
        company.updateCurrentBranch("personal");
        verify(window.floatingActionButton.visible);
        var menus = child(company, "personalFolderMenus");
        clearRequests();
        child(menus, "textField").text = "Projets";
        menus.createFolderDialog.accept();
        waitIdle();
        var writes = restRequests();
        compare(writes[0].request, "POST /directory_branches/personal/sub_branches");
        compare(writes[0].body, { "name": "Projets" });
        var created = writes[1].request.substring("GET /directory_branches/".length);
        compare(writes[1].request, "GET /directory_branches/" + created);
        tryVerify(function () { return branchUids(company).indexOf(created) !== -1; }, 5000, "new folder shown");

        clearRequests();
        menus.personalBranchDialog.branchUid = created;
        child(menus, "renameFolderItem").triggered();
        compare(menus.renameFolderDialog.branchName, "Projets");
        menus.renameFolderDialog.branchName = "Projets 2027";
        menus.renameFolderDialog.accept();
        waitIdle();
        writes = restRequests();
        compare(writes[0].request, "POST /directory_branches/" + created);
        compare(writes[0].body, { "name": "Projets 2027" });
        compare(writes[1].request, "GET /directory_branches/" + created);
        tryVerify(function () { return Veldo.branches.get(created).name === "Projets 2027"; });

        clearRequests();
        menus.deleteDialog.accept();
        tryVerify(function () { return branchUids(company).indexOf(created) === -1; }, 10000, "folder gone");
        writes = restRequests();
        compare(writes[0].request, "DELETE /directory_branches/" + created);
        var reads = writes.slice(1).map(function (e) { return e.request.split("?")[0]; });
        compare(reads.length, 6, "the six synchronisation reads");
        compare(writes.slice(1).filter(function (e) {
            return JSON.stringify(e.query).indexOf("cookie") !== -1 && JSON.stringify(e.query).indexOf("cookie=0") === -1;
        }).length, 4, "the four difference reads send their stored cookies");

        // A creation the operator refuses is told to the user.
        script({ "method": "POST", "path": "/manager/1.0/directory_branches/personal/sub_branches", "status": 500 });
        menus.createFolderDialog.accept();
        tryVerify(function () { return window.errorDialog.visible; }, 10000, "error shown");
        compare(window.errorDialog.text, "Création du dossier impossible");
        waitIdle();
        window.errorDialog.close();
    }

    function test_search() {
        window.onCustomAction("search", {});
        tryVerify(function () { return window.currentItem.name === "Search"; }, 10000, "search page");
        var page = window.currentItem;
        var depth = window.stackView.depth;
        window.toolbar.searchText = "emile";
        var list = child(page, "contactsView");
        tryVerify(function () {
            var row = list.itemAtIndex(0);
            return list.count > 0 && row !== null && row.nameText.text.indexOf("<b>Émile</b>") !== -1;
        }, 10000, "Émile highlighted");
        saveShot("search-page");
        var uid = child(page, "contactsDelegateModel").at(0).uid;
        // The rows settle as the result list re-lays itself out.
        wait(300);
        waitForRendering(window.contentItem);
        var row = list.itemAtIndex(0);
        mouseClick(child(row, "mouseArea"));
        tryVerify(function () { return window.currentItem.name === "Contact"; }, 10000,
                  "contact page, not " + window.currentItem.name);
        compare(window.stackView.depth, depth, "the search page was replaced");
        compare(window.currentItem.contact.uid, uid);
    }
}
