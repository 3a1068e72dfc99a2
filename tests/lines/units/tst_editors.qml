import QtQuick 2.15
import QtTest 1.15
import "qrc:/singletons"
import "qrc:/pages"
import "qrc:/js/time_rule_form.js" as TimeRuleForm
import "../shared"

// Both editors over lines built by hand: a record and one action on the form
// give exactly one body, or none.
UnitCase {
    id: testCase
    name: "Editors"

    readonly property string csi: "33122222222"
    readonly property string other: "33133333333"

    Component {
        id: profilePageComponent
        ServiceProfileEditPage {
            width: 360
            height: 900
        }
    }
    Component {
        id: rulePageComponent
        ServiceTimeRuleEditPage {
            width: 360
            height: 900
        }
    }

    function setUpLines(profileFields, lineFields, ruleFields) {
        var edited = line(csi, {
                              "profiles": [profile("default", ""), profile("1", "Bureau", profileFields),
                                           profile("2", "Absent")],
                              "timeRules": [rule(5, "1", ruleFields)]
                          });
        for (var key in lineFields)
            edited[key] = lineFields[key];
        setLines([edited, line(other)]);
    }
    function openProfile(identifier) {
        var page = make(profilePageComponent, { "serviceUid": csi, "profileIdentifier": identifier || "1" });
        page.refreshModel();
        return page;
    }
    function saved(page) {
        page.save();
        settle();
        return manager.writes().map(function (call) {
            return call.params;
        });
    }

    function test_profile_data() {
        var centrex = { "features": ["centrex"] };
        var offered = { "availableFollowMeNumbers": [{ "raw": "33711223344", "formatted": "07 11 22 33 44" }],
                        "followMeNumber": null, "followMeNumberRaw": null, "followMeDelay": 0 };
        return [
            { tag: "untouched", act: function (p) {}, bodies: [] },
            { tag: "ringing duration 20 to 25", act: function (p) { p.forwardDelayComboBox.currentIndex = 24; },
              bodies: [{ "forward_delay": 25 }] },
            { tag: "ringing duration of 300 s kept", fields: { "forwardDelay": 300 }, act: function (p) {}, bodies: [] },
            { tag: "ringing duration of 300 s changed to 20", fields: { "forwardDelay": 300 },
              act: function (p) { p.forwardDelayComboBox.currentIndex = 19; }, bodies: [{ "forward_delay": 20 }] },
            { tag: "another forward mode kept", fields: { "forwardWhen": "never" }, act: function (p) {}, bodies: [] },
            { tag: "forward all calls", act: function (p) { p.forwardUnconditionallySwitch.toggle(); },
              bodies: [{ "forward_when": "always" }] },
            { tag: "renamed", act: function (p) { p.profileTextField.text = "Réunion"; }, bodies: [{ "name": "Réunion" }] },
            { tag: "backup cleared", fields: { "backupNumber": "01 44 55 66 77" },
              act: function (p) { p.backupNumberTextField.text = ""; }, bodies: [{ "backup_number": "" }] },
            { tag: "untouched voicemail target", act: function (p) {}, bodies: [] },
            { tag: "forward to another line", act: function (p) { p.forwardingNumberComboBox.currentIndex = 2; },
              bodies: [{ "forward_where": other }] },
            { tag: "typed target", act: function (p) {
                    p.forwardingNumberComboBox.currentIndex = 3;
                    p.forwardingNumberTextField.text = "0612345678";
                }, bodies: [{ "forward_where": "0612345678" }] },
            { tag: "untouched typed target", fields: { "forwardWhereRaw": "33612345678", "forwardWhere": "06 12 34 56 78" },
              act: function (p) {
                  verify(p.forwardingNumberTextField.visible);
                  compare(p.forwardingNumberTextField.text, "06 12 34 56 78");
              }, bodies: [] },
            { tag: "caller sees the line", act: function (p) { p.presentationComboBox.currentIndex = 1; },
              bodies: [{ "forward_use_account_callerid_presentation": 1 }] },
            { tag: "convergent ringing on", line: centrex, fields: offered, act: function (p) {
                    verify(p.followMeLayout.visible);
                    p.followMeNumberComboBox.currentIndex = 1;
                }, bodies: [{ "follow_me_number": "33711223344" }] },
            { tag: "follow-me number not offered kept", line: centrex,
              fields: { "availableFollowMeNumbers": offered.availableFollowMeNumbers, "followMeNumberRaw": "33799999999",
                        "followMeDelay": 7 }, act: function (p) {}, bodies: [] },
            { tag: "hidden convergent ringing never switched off", line: centrex,
              fields: { "followMeNumberRaw": "33711223344", "followMeDelay": 5 },
              act: function (p) { verify(!p.followMeLayout.visible); }, bodies: [] },
            { tag: "no follow-me list counts as none", line: centrex, fields: { "followMeNumberRaw": null },
              act: function (p) { verify(!p.followMeLayout.visible); }, bodies: [] },
            { tag: "two changes", act: function (p) {
                    p.forwardDelayComboBox.currentIndex = 9;
                    p.forwardUnconditionallySwitch.toggle();
                }, bodies: [{ "forward_delay": 10, "forward_when": "always" }] },
            { tag: "refused: the edits stay", fails: true, act: function (p) { p.forwardDelayComboBox.currentIndex = 29; },
              bodies: [{ "forward_delay": 30 }] }
        ];
    }
    function test_profile(data) {
        setUpLines(data.fields || {}, data.line || {});
        var page = openProfile();
        verify(findChild(page, "profilePane").visible);
        if (data.fails)
            manager.failing = ["updateServiceProfilePromise"];
        data.act(page);
        compare(saved(page), data.bodies);
        compare(window.pops, data.bodies.length > 0 && !data.fails ? 1 : 0);
        if (data.fails) {
            compare(window.errors, ["Erreur de mise à jour"]);
            compare(window.exceptions, [{ "description": "Profile update failed", "fatal": false }]);
            compare(page.forwardDelayComboBox.currentIndex, 29, "the user's choice is still shown");
        }
    }

    // The default profile shows its display name, disabled, and is never renamed.
    function test_defaultProfile() {
        setUpLines({});
        var page = openProfile("default");
        compare(page.profileTextField.text, "Profil par défaut");
        verify(!page.profileTextField.enabled);
        page.profileTextField.text = "Autre nom";
        compare(saved(page), []);
    }

    // Nothing to edit: no form, nothing sent.
    function test_profileNotFound_data() {
        return [{ tag: "unknown profile", uid: csi, id: "9" }, { tag: "unknown line", uid: "33199999999", id: "1" },
                { tag: "no line", uid: "", id: "1" }];
    }
    function test_profileNotFound(data) {
        setUpLines({});
        var page = make(profilePageComponent, { "serviceUid": data.uid, "profileIdentifier": data.id });
        page.onCustomAction("stackChanged", {});
        settle();
        verify(!findChild(page, "profilePane").visible);
        compare(saved(page), []);
        compare(manager.calls, []);
    }

    function openRule(ruleFields, profiles) {
        setUpLines({}, profiles ? { "profiles": profiles } : {}, ruleFields || {});
        var page = make(rulePageComponent, { "serviceUid": csi, "timeRuleIdentifier": 5 });
        page.refreshModel();
        verify(findChild(page, "timeRulePane").visible);
        return page;
    }

    function test_rule_data() {
        return [
            { tag: "untouched", act: function (p) {}, bodies: [] },
            { tag: "end month March", act: function (p) { p.monthComboBox.endIndex = 2; }, bodies: [{ "month_end": 3 }] },
            { tag: "first and last of each range", act: function (p) {
                    p.monthComboBox.startIndex = 11;
                    p.monthComboBox.endIndex = 0;
                    p.dayComboBox.endIndex = 30;
                    p.dayOfWeekComboBox.endIndex = 6;
                }, bodies: [{ "month_start": 12, "month_end": 1, "day_of_week_end": 7 }] },
            { tag: "whole day on", act: function (p) { p.allDaySwitch.toggle(); }, bodies: [{ "all_day": true }] },
            { tag: "whole day off", fields: { "allDay": true, "startTime": "00:00", "endTime": "23:59" },
              act: function (p) {
                  p.allDaySwitch.toggle();
                  compare(p.timeComboBox.displayText, "00:00 à 00:00");
              }, bodies: [{ "all_day": false, "end_time": "00:00" }] },
            { tag: "stored 1 with the switch on", fields: { "allDay": 1 }, act: function (p) { verify(p.allDaySwitch.checked); },
              bodies: [] },
            { tag: "start at 9 h", act: function (p) {
                    p.timeComboBox.startTime.hours = 9;
                    p.timeComboBox.startTime.minutes = 0;
                }, bodies: [{ "start_time": "09:00" }] },
            { tag: "stored 08:15 kept", fields: { "startTime": "08:15" }, act: function (p) {
                    var dialog = p.timeComboBox.popup;
                    dialog.open();
                    dialog.accept();
                }, bodies: [] },
            { tag: "another profile", act: function (p) { p.profileComboBox.currentIndex = 1; },
              bodies: [{ "profile_identifier": "2" }] },
            { tag: "the default profile's rule keeps it", rule: { "profileIdentifier": "default" }, act: function (p) {
                    compare(p.profileComboBox.currentText, "Profil par défaut");
                }, bodies: [] },
            { tag: "a gone profile's rule keeps it", rule: { "profileIdentifier": "8" }, act: function (p) {
                    compare(p.profileComboBox.currentText, "Profil inconnu");
                }, bodies: [] },
            { tag: "no custom profile", profiles: [profile("default", "")], rule: { "profileIdentifier": "default" },
              act: function (p) { p.monthComboBox.startIndex = 2; p.monthComboBox.endIndex = 2; },
              bodies: [{ "month_start": 3, "month_end": 3 }] },
            { tag: "refused: the edits stay", fails: true, act: function (p) { p.monthComboBox.endIndex = 2; },
              bodies: [{ "month_end": 3 }] }
        ];
    }
    function test_rule(data) {
        var page = openRule(data.fields || data.rule, data.profiles);
        if (data.fails)
            manager.failing = ["updateServiceTimeRulePromise"];
        data.act(page);
        compare(saved(page), data.bodies);
        compare(window.pops, data.bodies.length > 0 && !data.fails ? 1 : 0);
        if (data.fails) {
            compare(window.errors, ["Erreur de mise à jour"]);
            compare(page.monthComboBox.endIndex, 2, "the user's choice is still shown");
        }
    }

    // A rule that is not there (or a line that is not): no form, nothing sent.
    function test_ruleNotFound_data() {
        return [{ tag: "unknown rule", uid: csi, id: 9 }, { tag: "unknown line", uid: "33199999999", id: 5 },
                { tag: "no line", uid: "", id: 5 }];
    }
    function test_ruleNotFound(data) {
        setUpLines({});
        var page = make(rulePageComponent, { "serviceUid": data.uid, "timeRuleIdentifier": data.id });
        page.onCustomAction("stackChanged", {});
        settle();
        verify(!findChild(page, "timeRulePane").visible);
        compare(findChild(page, "serviceCsiLabel").text, data.uid === csi ? "01 22222222" : "");
        page.save();
        settle();
        compare(manager.calls, []);
        compare(window.pops, 0);
    }

    function test_rangeTexts_data() {
        var months = ["Janvier", "Février", "Mars", "Avril", "Mai", "Juin", "Juillet", "Août", "Septembre", "Octobre",
                      "Novembre", "Décembre"];
        var days = [];
        for (var d = 1; d <= 31; d++)
            days.push(String(d));
        return [
            { tag: "one month", labels: months, start: 2, end: 2, join: "%1 à %2", text: "Mars" },
            { tag: "wrapped months", labels: months, start: 10, end: 1, join: "%1 à %2", text: "Novembre à Février" },
            { tag: "days", labels: days, start: 4, end: 19, join: "%1 au %2", text: "5 au 20" }
        ];
    }
    function test_rangeTexts(data) {
        compare(TimeRuleForm.rangeText(data.labels, data.start, data.end, data.join), data.text);
    }

    // The boxes read as the rule does.
    function test_ruleBoxes() {
        var page = openRule({ "monthStart": 11, "monthEnd": 2, "dayStart": 5, "dayEnd": 20, "dayOfWeekStart": 1,
                              "dayOfWeekEnd": 5 });
        compare(page.monthComboBox.displayText, "Novembre à Février");
        compare(page.dayComboBox.displayText, "5 au 20");
        compare(page.dayOfWeekComboBox.displayText, "Lundi à Vendredi");
        compare(page.timeComboBox.displayText, "08:30 à 18:00");
    }

    function test_timeText() {
        compare(TimeRuleForm.timeText(9, 0), "09:00");
        compare(TimeRuleForm.timeText(2, 30), "02:30");
        compare(TimeRuleForm.timeText(23, 5), "23:05");
    }
}
