import QtQuick 2.15
import QtQuick.Controls 2.15
import QtTest 1.15
import "qrc:/singletons"
import "../shared"

// A line's configuration links, its routing editor and both editors in the
// real window against the fake operator, as the operator receives them.
LinesCase {
    id: testCase
    name: "Routing"

    // The first landline whose rules decide its routing.
    function routedLine() {
        var found = lineOf(function (line) {
            return line.category === "landline" && Array.isArray(line.timeRules) && line.timeRules.length === 3
                    && line.musicOnHoldId !== undefined;
        });
        verify(found !== undefined, "a landline with three rules");
        return found;
    }
    function openRoutingEditor(csi) {
        var page = openConfiguration(csi);
        clickVisible(child(page, "profileLink"));
        return waitForPage("Service Profils");
    }
    function rowsOf(page, listName) {
        return rowItems(child(page, listName));
    }
    function rowNamed(page, name) {
        var found = rowsOf(page, "profileListView").filter(function (row) {
            return child(row, "profileNameLabel").text === name;
        });
        compare(found.length, 1, "row " + name);
        return found[0];
    }
    function clickOk(dialog) {
        tryVerify(function () { return dialog.opened; }, 5000, "dialog opened");
        clickVisible(dialog.standardButton(Dialog.Ok));
    }
    function pickFromMenu(row, itemName) {
        clickVisible(child(row, "button"));
        var menu = child(row, "menu");
        tryVerify(function () { return menu.opened; }, 5000, "menu opened");
        clickVisible(child(row, itemName));
    }

    function test_configurationLinks() {
        var landline = routedLine();
        var page = openConfiguration(landline.csi);
        ["profileLink", "smsLink", "blacklistLink", "holdMusicLink", "voicemailLink"].forEach(function (name) {
            verify(child(page, name).visible, name);
        });
        compare(child(page, "serviceCsiLabel").text, landline.formattedCsi);
        shot("advanced-configuration");
        goBack();
        waitForPage("Home");
        var mobile = lineOf(function (line) {
            return line.category === "mobile" && line.subResources.indexOf("blacklist") !== -1;
        });
        page = openConfiguration(mobile.csi);
        verify(!child(page, "smsLink").visible);
        verify(child(page, "blacklistLink").visible);
    }

    // New profile, new rule, duplicate, and a refused deletion.
    function test_routingEditorWrites() {
        var csi = routedLine().csi;
        var page = openRoutingEditor(csi);
        var service = Veldo.services.get(csi);
        var bold = rowsOf(page, "profileListView").filter(function (row) {
            return child(row, "profileNameLabel").font.bold;
        });
        compare(bold.length, 1, "one bold profile");
        compare(bold[0].profile.identifier, service.activeProfileIdentifier);
        rowsOf(page, "profileListView").forEach(function (row) {
            var used = service.timeRules.some(function (rule) { return rule.profileIdentifier === row.profile.identifier; });
            compare(child(row, "timeRuleImage").visible, used, row.profile.identifier + " clock");
        });
        compare(rowsOf(page, "timeRuleListView").filter(function (row) {
            return child(row, "profileNameLabel").font.bold;
        }).length, 1, "one bold rule");
        shot("routing-editor");

        clearRequests();
        clickVisible(child(page, "addProfileButton"));
        child(page, "profileTextField").text = "Soirée";
        clickOk(child(page, "addDialog"));
        page = waitForPage("Service Profils");
        compare(lineWrites(), [{ "request": "POST /services/" + csi + "/profiles", "body": { "name": "Soirée" } }]);
        verify(linesReloaded());
        rowNamed(page, "Soirée");

        clearRequests();
        clickVisible(child(page, "addTimeRuleButton"));
        var combo = child(page, "timeRuleProfileComboBox");
        var firstProfile = combo.model[0].profileId;
        clickOk(child(page, "addTimeRuleDialog"));
        page = waitForPage("Service Profils");
        compare(lineWrites(), [{ "request": "POST /services/" + csi + "/timerules",
                                 "body": { "profile_identifier": firstProfile } }]);
        compare(child(page, "timeRuleListView").count, 4);

        // The copy takes the stored target, not its display form.
        var absent = rowNamed(page, "Absent").profile;
        verify(absent.forwardWhere !== absent.forwardWhereRaw);
        clearRequests();
        pickFromMenu(rowNamed(page, "Absent"), "duplicateItem");
        page = waitForPage("Service Profils");
        var writes = lineWrites();
        compare(writes.length, 2);
        compare(writes[0], { "request": "POST /services/" + csi + "/profiles", "body": undefined });
        var copy = writes[1];
        verify(copy.request.indexOf("POST /services/" + csi + "/profiles/") === 0, copy.request);
        compare(copy.body.forward_where, absent.forwardWhereRaw);
        compare(copy.body.name, "Absent");
        compare(rowsOf(page, "profileListView").filter(function (row) {
            return child(row, "profileNameLabel").text === "Absent";
        }).length, 2);

        script({ "method": "DELETE", "path": "/manager/1.0/services/" + csi + "/profiles/3",
                 "status": 500, "reason": "Internal Server Error" });
        clearRequests();
        pickFromMenu(rowNamed(page, "Congés"), "deleteItem");
        var question = child(page, "deleteDialog");
        compare(child(question, "caption").text, "Etes-vous sûr de vouloir supprimer le profil \"Congés\" ?");
        clickOk(question);
        tryVerify(function () { return window.errorDialog.visible; }, 15000, "error dialog");
        compare(window.errorDialog.text, "Erreur de suppression du profil");
        compare(apiRequests().map(function (entry) { return entry.request; }),
                ["DELETE /services/" + csi + "/profiles/3"]);
        closeError();
    }

    // Rule 1 dragged onto the third row takes rule 3's priority; a press
    // without a move sends nothing.
    function test_dragRule() {
        var csi = routedLine().csi;
        var page = openRoutingEditor(csi);
        var rows = rowsOf(page, "timeRuleListView");
        compare(rows.map(function (row) { return row.rule.identifier; }), [1, 2, 3]);
        clearRequests();
        var handle = child(rows[0], "dragArea");
        mousePress(handle);
        verify(handle.held);
        mouseRelease(handle);
        wait(200);
        compare(apiRequests(), []);

        var target = child(rows[2], "dragArea");
        var to = target.mapToItem(handle, target.width / 2, target.height / 2);
        mousePress(handle, handle.width / 2, handle.height / 2);
        var steps = 12;
        for (var i = 1; i <= steps; i++)
            mouseMove(handle, handle.width / 2, handle.height / 2 + (to.y - handle.height / 2) * i / steps, 20);
        mouseRelease(handle, handle.width / 2, to.y);
        page = waitForPage("Service Profils");
        compare(lineWrites(), [{ "request": "POST /services/" + csi + "/timerules/1", "body": { "priority": 3 } }]);
        verify(linesReloaded());
        tryVerify(function () {
            return rowsOf(page, "timeRuleListView").map(function (row) { return row.rule.identifier; }).join() === "2,3,1";
        }, 5000, "new order");
    }

    function test_profileEditor() {
        var csi = routedLine().csi;
        var page = openRoutingEditor(csi);
        clickVisible(child(rowNamed(page, "Bureau"), "profileNameLabel"));
        page = waitForPage("Service Profil");
        compare(page.profileTextField.text, "Bureau");
        compare(page.forwardDelayComboBox.currentIndex, 24);
        shot("profile-editor");

        clearRequests();
        clickVisible(child(page, "saveButton"));
        wait(300);
        compare(lineWrites(), []);
        compare(current(), page, "the editor stays");

        pickRow(page.forwardDelayComboBox, 19);
        clickVisible(child(page, "saveButton"));
        var editor = waitForPage("Service Profils");
        compare(lineWrites(), [{ "request": "POST /services/" + csi + "/profiles/1", "body": { "forward_delay": 20 } }]);
        verify(linesReloaded());

        clickVisible(child(rowNamed(editor, "Bureau"), "profileNameLabel"));
        page = waitForPage("Service Profil");
        compare(page.forwardDelayComboBox.currentIndex, 19);
        script({ "method": "POST", "path": "/manager/1.0/services/" + csi + "/profiles/1", "status": 500,
                 "reason": "Internal Server Error" });
        pickRow(page.forwardDelayComboBox, 29);
        clearRequests();
        clickVisible(child(page, "saveButton"));
        tryVerify(function () { return window.errorDialog.visible; }, 15000, "error dialog");
        compare(window.errorDialog.text, "Erreur de mise à jour");
        closeError();
        waitForPage("Service Profil");
        compare(page.forwardDelayComboBox.currentIndex, 29, "the edit is kept");
        compare(lineWrites(), [{ "request": "POST /services/" + csi + "/profiles/1", "body": { "forward_delay": 30 } }]);
    }

    function test_timeRuleEditor() {
        var csi = routedLine().csi;
        var page = openRoutingEditor(csi);
        clickVisible(child(rowsOf(page, "timeRuleListView")[0], "textArea"));
        page = waitForPage("Service TimeRule");
        compare(page.monthComboBox.displayText, "Janvier à Décembre");

        clearRequests();
        clickVisible(child(page, "saveButton"));
        wait(300);
        compare(lineWrites(), []);

        // January to March: the first tap starts the range, the second ends it.
        var months = page.monthComboBox;
        clickVisible(months);
        tryVerify(function () { return months.popup.opened; }, 5000, "month grid");
        clickVisible(findChild(months.popup.contentItem, "cell_0"));
        clickVisible(findChild(months.popup.contentItem, "cell_2"));
        compare(months.displayText, "Janvier à Mars");
        shot("time-rule-editor");
        clickVisible(months.popup.standardButton(Dialog.Ok));
        tryVerify(function () { return !months.popup.visible; });
        clickVisible(child(page, "saveButton"));
        var editor = waitForPage("Service Profils");
        compare(lineWrites(), [{ "request": "POST /services/" + csi + "/timerules/1", "body": { "month_end": 3 } }]);

        clearRequests();
        clickVisible(child(rowsOf(editor, "timeRuleListView")[0], "textArea"));
        page = waitForPage("Service TimeRule");
        clickVisible(page.allDaySwitch);
        verify(page.allDaySwitch.checked);
        clickVisible(child(page, "saveButton"));
        waitForPage("Service Profils");
        compare(lineWrites(), [{ "request": "POST /services/" + csi + "/timerules/1", "body": { "all_day": true } }]);
    }
}
