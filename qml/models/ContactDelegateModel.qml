import QtQuick 2.15
import com.veldo.jsonmodel 1.0
import "../singletons"
import "../js/contact_view.js" as ContactView
import "../js/diacritics.js" as Diacritics

// The one view over all contacts, sorted by full name, that every contact list
// shows: one branch, several branches, favourites, a search, or nothing. Each
// filter callback has a native twin (`describeFilter`) that the list model
// runs over its cached, diacritics-free texts; a page that installs a
// function of its own gets it called for every row.
Collection {
    id: contactsDelegateModel

    property var currentBranchUid: null
    property var branchUids: []
    property var searchRegex: undefined
    property var emailNeeded: false
    property var phoneNeeded: false
    property var favoriteUids: []
    property var searchAllFields: false
    property var diacriticsMap: undefined

    function updateCurrentBranch(branchUid) {
        currentBranchUid = branchUid;
        applyFilter(filterByBranchCallback);
    }
    function filterByBranches(uids) {
        branchUids = uids;
        applyFilter(filterByBranchesCallback);
    }
    function filterByFavorites(uids) {
        favoriteUids = uids;
        applyFilter(filterByFavoritesCallback);
    }
    function searchByRegex(pattern) {
        emailNeeded = false;
        if (ContactView.isRegExp(pattern))
            searchRegex = pattern;
        else
            searchRegex = ContactView.literalPattern(pattern ? String(pattern) : "");
        applyFilter(filterBySearchCallback);
    }
    function searchByTextOrEmail(searchText) {
        var text = removeDiacritics(searchText ? String(searchText) : "");
        searchRegex = ContactView.literalPattern(text);
        emailNeeded = text;
        applyFilter(filterBySearchCallback);
    }
    function search(searchText) {
        searchByRegex(removeDiacritics(searchText ? String(searchText) : ""));
    }

    // A new callback filters at once; one already installed filters nothing
    // again by itself, hence the explicit pass.
    function applyFilter(callback) {
        if (filter !== callback)
            filter = callback;
        else
            reFilter();
    }

    function filterNothingCallback(item) {
        return false;
    }
    function filterByBranchCallback(item) {
        return item.branchUid === currentBranchUid;
    }
    function filterByBranchesCallback(item) {
        return branchUids.indexOf(item.branchUid) !== -1;
    }
    function filterByFavoritesCallback(item) {
        return favoriteUids.indexOf(item.uid) !== -1;
    }
    function filterBySearchCallback(item) {
        return ContactView.acceptsSearch(contactsDelegateModel, item, branchNameOf);
    }

    function removeDiacritics(str) {
        if (diacriticsMap === undefined)
            diacriticsMap = Diacritics.map();
        return Diacritics.removeDiacritics(str);
    }
    function escapeRegExp(text) {
        return ContactView.escapeRegExp(text);
    }
    function getMatchInfo(item, searchText, params) {
        return ContactView.getMatchInfo(contactsDelegateModel, item, searchText, params, branchNameOf);
    }

    function branchNameOf(branchUid) {
        return Veldo.getBranchName(Veldo.branches.get(branchUid));
    }
    function branchNames() {
        var names = {};
        for (var i = 0; i < Veldo.branches.count; i++) {
            var branch = Veldo.branches.at(i);
            names[branch.uid] = Veldo.getBranchName(branch);
        }
        return names;
    }
    function describeFilter(callback) {
        if (callback === filterNothingCallback)
            return {
                "kind": "none"
            };
        if (callback === filterByBranchCallback)
            return {
                "kind": "equals",
                "field": "branchUid",
                "values": [currentBranchUid]
            };
        if (callback === filterByBranchesCallback)
            return {
                "kind": "equals",
                "field": "branchUid",
                "values": Array.isArray(branchUids) ? branchUids : []
            };
        if (callback === filterByFavoritesCallback)
            return {
                "kind": "equals",
                "field": "uid",
                "values": Array.isArray(favoriteUids) ? favoriteUids : []
            };
        if (callback === filterBySearchCallback)
            return ContactView.searchDescription(contactsDelegateModel, branchNames);
        return null;
    }

    model: Veldo.contacts
    comparator: "fullName"
    nativeFilter: describeFilter
}
