import QtQuick 2.15
import QtTest 1.15
import "qrc:/singletons"
import "qrc:/pages"
import "qrc:/js/routing_rows.js" as RoutingRows
import "../shared"

// The routing editor over lines built by hand: its panes, its four writes,
// and its profile and time-rule rows (bold, clock, duplicates, priorities).
UnitCase {
    id: testCase
    name: "RoutingEditor"

    readonly property string csi: "33122222222"

    Component {
        id: pageComponent
        ServiceEditPage {
            width: 360
            height: 900
        }
    }

    function openPage(uid) {
        var page = make(pageComponent, { "serviceUid": uid === undefined ? csi : uid });
        page.onCustomAction("stackChanged", {});
        settle();
        return page;
    }
    function rows(page, listName) {
        return rowItems(findChild(page, listName));
    }
    function standardLine(fields) {
        var record = line(csi, {
                              "activeProfileIdentifier": "1",
                              "profiles": [profile("default", ""), profile("1", "Bureau"), profile("2", "Absent"),
                                           profile("3", "Congés")],
                              "timeRules": [rule(1, "1", { "active": true }), rule(2, "2"), rule(3, "2")]
                          });
        for (var key in fields)
            record[key] = fields[key];
        return record;
    }

    function test_panes_data() {
        return [
            { tag: "only the default profile", fields: { "profiles": [profile("default", "")] },
              rulesPane: true, addRule: false, empty: true, profileRows: 1, ruleRows: 3 },
            { tag: "custom profiles without rules", fields: { "timeRules": [] },
              rulesPane: true, addRule: true, empty: false, profileRows: 4, ruleRows: 0 },
            { tag: "no time rules offered", fields: { "subResources": ["profiles"], "timeRules": false },
              rulesPane: false, addRule: true, empty: false, profileRows: 4, ruleRows: 0 },
            { tag: "unknown line", uid: "33199999999", rulesPane: false, addRule: false, empty: false,
              profileRows: 0, ruleRows: 0, addProfile: false }
        ];
    }
    function test_panes(data) {
        setLines([standardLine(data.fields || {})]);
        var page = openPage(data.uid);
        compare(findChild(page, "timeRulesPane").visible, data.rulesPane);
        compare(findChild(page, "addTimeRuleButton").enabled, data.addRule);
        compare(findChild(page, "emptyItemIndicator").visible, data.empty);
        compare(findChild(page, "profileListView").count, data.profileRows);
        compare(findChild(page, "timeRuleListView").count, data.ruleRows);
        compare(findChild(page, "addProfileButton").enabled, data.addProfile !== false);
        compare(findChild(page, "timeRuleProfileComboBox").model.map(function (entry) {
            return entry.profileId;
        }).indexOf("default"), -1, "the default profile is never offered to a new rule");
        compare(manager.writes(), []);
        verify(!window.busy);
    }

    // A reload that no longer lists the time rules hides their pane again.
    function test_reloadWithoutTimeRules() {
        setLines([standardLine()]);
        var page = openPage();
        verify(findChild(page, "timeRulesPane").visible);
        setLines([standardLine({ "subResources": ["profiles"], "timeRules": false })]);
        page.refreshModel();
        verify(!findChild(page, "timeRulesPane").visible);
        compare(findChild(page, "timeRuleListView").count, 0);
    }

    function test_writes_data() {
        return [
            { tag: "new profile", action: "addProfile", text: "Soirée",
              call: { "op": "createServiceProfilePromise", "csi": csi, "params": { "name": "Soirée" } } },
            { tag: "new profile without a name", action: "addProfile", text: "",
              call: { "op": "createServiceProfilePromise", "csi": csi, "params": { "name": "" } } },
            { tag: "new rule", action: "addTimeRule", pick: 1,
              call: { "op": "createServiceTimeRulePromise", "csi": csi, "params": { "profile_identifier": "2" } } },
            { tag: "profile deletion", action: "deleteProfile", id: "3",
              call: { "op": "deleteServiceProfilePromise", "csi": csi, "id": "3" } },
            { tag: "rule deletion", action: "deleteTimeRule", id: 2,
              call: { "op": "deleteServiceTimeRulePromise", "csi": csi, "id": 2 } },
            { tag: "deletion without an identifier", action: "deleteProfile", id: "", call: null },
            { tag: "refused new profile", action: "addProfile", text: "Soirée", fails: "createServiceProfilePromise",
              call: { "op": "createServiceProfilePromise", "csi": csi, "params": { "name": "Soirée" } },
              error: "Erreur d'ajout du profil", exception: "Profile add failed" },
            { tag: "refused new rule", action: "addTimeRule", pick: 0, fails: "createServiceTimeRulePromise",
              call: { "op": "createServiceTimeRulePromise", "csi": csi, "params": { "profile_identifier": "1" } },
              error: "Erreur d'ajout de la règle horaire", exception: "TimeRule add failed" },
            { tag: "refused profile deletion", action: "deleteProfile", id: "3", fails: "deleteServiceProfilePromise",
              call: { "op": "deleteServiceProfilePromise", "csi": csi, "id": "3" },
              error: "Erreur de suppression du profil", exception: "Profile delete failed" },
            { tag: "refused rule deletion", action: "deleteTimeRule", id: 2, fails: "deleteServiceTimeRulePromise",
              call: { "op": "deleteServiceTimeRulePromise", "csi": csi, "id": 2 },
              error: "Erreur de suppression de la règle horaire", exception: "TimeRule delete failed" }
        ];
    }
    function test_writes(data) {
        setLines([standardLine()]);
        var page = openPage();
        if (data.fails)
            manager.failing = [data.fails];
        var reloadsBefore = manager.calls.length;
        if (data.action === "addProfile") {
            findChild(page, "profileTextField").text = data.text;
            findChild(page, "addDialog").accept();
        } else if (data.action === "addTimeRule") {
            findChild(page, "timeRuleProfileComboBox").currentIndex = data.pick;
            findChild(page, "addTimeRuleDialog").accept();
        } else if (data.action === "deleteProfile") {
            findChild(page, "deleteDialog").profileId = data.id;
            findChild(page, "deleteDialog").accept();
        } else {
            findChild(page, "deleteTimeRuleDialog").timeRuleId = data.id;
            findChild(page, "deleteTimeRuleDialog").accept();
        }
        settle();
        compare(manager.writes(), data.call === null ? [] : [data.call]);
        compare(window.errors, data.error ? [data.error] : []);
        compare(window.exceptions, data.exception ? [{ "description": data.exception, "fatal": false }] : []);
    }

    function test_profileRows_data() {
        return [
            { tag: "active custom profile", active: "1", bold: ["1"], clocks: ["1", "2"] },
            { tag: "active default profile", active: "default", bold: ["default"], clocks: ["1", "2"] },
            { tag: "no active profile", active: undefined, bold: [], clocks: ["1", "2"] },
            { tag: "no rules", active: "2", rules: false, bold: ["2"], clocks: [] }
        ];
    }
    function test_profileRows(data) {
        var fields = { "activeProfileIdentifier": data.active };
        if (data.rules === false)
            fields.timeRules = false;
        setLines([standardLine(fields)]);
        var page = openPage();
        var shown = rows(page, "profileListView");
        compare(shown.map(function (row) { return findChild(row, "profileNameLabel").text; }),
                ["Profil par défaut", "Bureau", "Absent", "Congés"]);
        shown.forEach(function (row) {
            var id = row.profile.identifier;
            compare(findChild(row, "profileNameLabel").font.bold, data.bold.indexOf(id) !== -1, id + " bold");
            compare(findChild(row, "timeRuleImage").visible, data.clocks.indexOf(id) !== -1, id + " clock");
            var menu = findChild(row, "menu");
            menu.open();
            tryVerify(function () { return menu.opened; });
            compare(findChild(row, "deleteItem").visible, id !== "default", id + " deletable");
            menu.close();
            tryVerify(function () { return !menu.visible; });
        });
    }

    function test_profileDuplicates_data() {
        var target = { "forwardWhere": "06 12 34 56 78", "forwardWhereRaw": "33612345678", "backupNumber": "01 44 55 66 77",
                       "forwardDelay": 25, "forwardWhen": "always", "forwardUseAccountCalleridPresentation": 1 };
        var base = { "name": "Absent", "backup_number": "01 44 55 66 77", "forward_delay": 25, "forward_when": "always",
                     "forward_where": "33612345678", "forward_use_account_callerid_presentation": 1 };
        var followMe = JSON.parse(JSON.stringify(target));
        followMe.followMeNumber = "07 11 22 33 44";
        followMe.followMeNumberRaw = "33711223344";
        followMe.followMeDelay = 5;
        var withFollowMe = JSON.parse(JSON.stringify(base));
        withFollowMe.follow_me_number = "33711223344";
        withFollowMe.follow_me_delay = 5;
        return [
            { tag: "plain profile", fields: target, body: base },
            { tag: "with convergent ringing", fields: followMe, body: withFollowMe },
            { tag: "refused update: the copy goes", fields: target, body: base, fails: "updateServiceProfilePromise" },
            { tag: "refused creation", fields: target, fails: "createServiceProfilePromise" }
        ];
    }
    function test_profileDuplicates(data) {
        setLines([standardLine({ "profiles": [profile("default", ""), profile("2", "Absent", data.fields)] })]);
        var page = openPage();
        manager.replies = { "createServiceProfilePromise": { "identifier": "7" } };
        if (data.fails)
            manager.failing = [data.fails];
        var row = rows(page, "profileListView")[1];
        findChild(row, "duplicateItem").triggered();
        settle();
        var expected = [{ "op": "createServiceProfilePromise", "csi": csi }];
        if (data.fails !== "createServiceProfilePromise")
            expected.push({ "op": "updateServiceProfilePromise", "csi": csi, "id": "7", "params": data.body });
        if (data.fails === "updateServiceProfilePromise")
            expected.push({ "op": "deleteServiceProfilePromise", "csi": csi, "id": "7" });
        compare(manager.writes(), expected);
        compare(window.errors, data.fails ? ["Erreur de duplication"] : []);
    }

    function test_ruleRows_data() {
        return [
            { tag: "the active rule on the active profile", rules: [[1, "1", true], [2, "2", false]], active: "1", bold: [1] },
            { tag: "no rule in force", rules: [[1, "1", false], [2, "2", false]], active: "1", bold: [] },
            { tag: "two in force: only the first", rules: [[1, "1", true], [2, "1", true]], active: "1", bold: [1] },
            { tag: "the active profile is forced", rules: [[1, "1", true]], active: "1", forced: "1", bold: [] },
            { tag: "another profile is active", rules: [[1, "1", true]], active: "2", bold: [] },
            { tag: "its profile is gone", rules: [[1, "9", true]], active: "9", bold: [], unknown: [1] }
        ];
    }
    function test_ruleRows(data) {
        var profiles = [profile("default", ""), profile("1", "Bureau", { "forced": data.forced === "1" }),
                        profile("2", "Absent")];
        setLines([standardLine({
                                   "profiles": profiles,
                                   "activeProfileIdentifier": data.active,
                                   "timeRules": data.rules.map(function (r) {
                                       return rule(r[0], r[1], { "active": r[2] });
                                   })
                               })]);
        var page = openPage();
        rows(page, "timeRuleListView").forEach(function (row) {
            var id = row.rule.identifier;
            var name = findChild(row, "profileNameLabel");
            compare(name.font.bold, data.bold.indexOf(id) !== -1, id + " bold");
            compare(findChild(row, "timeRuleDescriptionLabel").font.bold, name.font.bold);
            if ((data.unknown || []).indexOf(id) !== -1) {
                compare(name.text, "Profil inconnu");
                findChild(row, "deleteItem").triggered();
                compare(findChild(page, "deleteTimeRuleDialog").profileName, "Profil inconnu");
                findChild(page, "deleteTimeRuleDialog").close();
            }
        });
    }

    // The eleven keys in order, as the record holds them; a missing field gives no key.
    function test_ruleDuplicate() {
        setLines([standardLine({ "timeRules": [rule(4, "2", { "active": true, "allDay": 1, "dayEnd": undefined })] })]);
        var page = openPage();
        findChild(rows(page, "timeRuleListView")[0], "duplicateItem").triggered();
        settle();
        var calls = manager.writes();
        compare(calls.length, 1);
        compare(calls[0].op, "createServiceTimeRulePromise");
        compare(Object.keys(calls[0].params), ["profile_identifier", "day_of_week_start", "day_of_week_end", "day_start",
                                               "month_start", "month_end", "all_day", "active", "start_time", "end_time"]);
        compare(calls[0].params.all_day, 1);
        compare(calls[0].params.profile_identifier, "2");
    }

    function test_priorityWrite_data() {
        var rules = [{ "identifier": 11 }, { "identifier": 12 }, { "identifier": 13 }];
        return [
            { tag: "first onto third", rules: rules, own: 0, place: 2, write: { "identifier": 11, "params": { "priority": 13 } } },
            { tag: "last onto first", rules: rules, own: 2, place: 0, write: { "identifier": 13, "params": { "priority": 11 } } },
            { tag: "back at its place", rules: rules, own: 1, place: 1, write: null }
        ];
    }
    function test_priorityWrite(data) {
        compare(RoutingRows.priorityWrite(data.rules, data.own, data.place), data.write);
    }

    // The press takes the row up above the others; a release in place sends nothing.
    function test_pressAndRelease() {
        setLines([standardLine()]);
        var page = openPage();
        waitForRendering(page);
        var row = rows(page, "timeRuleListView")[0];
        var dragArea = findChild(row, "dragArea");
        var content = findChild(row, "content");
        mousePress(dragArea);
        verify(dragArea.held);
        compare(content.parent, findChild(page, "timeRulesPane"));
        compare(String(content.color), String(Veldo.theme.dragAreaBackgroundColor).toLowerCase());
        mouseRelease(dragArea);
        verify(!dragArea.held);
        compare(content.parent, row);
        settle();
        compare(manager.writes(), []);
    }

    // A row moved on screen and dropped writes one priority.
    function test_dropAtAnotherPlace() {
        setLines([standardLine()]);
        var page = openPage();
        var model = findChild(page, "timeRuleListView").model;
        model.items.move(0, 2);
        var moved = rows(page, "timeRuleListView").filter(function (row) {
            return row.rule.identifier === 1;
        })[0];
        moved.drop();
        settle();
        compare(manager.writes(), [{ "op": "updateServiceTimeRulePromise", "csi": csi, "id": 1, "params": { "priority": 3 } }]);
    }
}
