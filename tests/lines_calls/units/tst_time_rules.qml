import QtQuick 2.15
import QtTest 1.15
import "qrc:/singletons"
import "qrc:/js/clock.js" as Clock

// Time rules in words, in French and in English.
TestCase {
    id: testCase

    // Every field of a rule over the whole year, every day, all day long;
    // each case changes only what it is about.
    function rule(changes) {
        var r = { identifier: 7, profileIdentifier: "1", monthStart: 1, monthEnd: 12, dayStart: 1, dayEnd: 31,
                  dayOfWeekStart: 1, dayOfWeekEnd: 7, allDay: true, active: true, startTime: "00:00",
                  endTime: "23:59" };
        for (var key in changes)
            r[key] = changes[key];
        return r;
    }

    function useLine(timeRules, profiles) {
        Veldo.services.replace([{ uid: "0140", csi: "0140", category: "landline", timeRules: timeRules,
                                  profiles: profiles }]);
    }

    function initTestCase() {
        // Hours are written on today's date: a day without a time change.
        Clock.pin(new Date(2024, 5, 12, 10, 0, 0));
    }
    function cleanupTestCase() {
        Clock.pin(null);
        languageManager.changeLanguage("fr_FR");
    }
    function cleanup() {
        languageManager.changeLanguage("fr_FR");
    }

    function test_descriptions_data() {
        return [
            { tag: "always", rule: rule({}), fr: "Toute la journée", en: "All day" },
            { tag: "one month, hours", rule: rule({ monthStart: 3, monthEnd: 3, allDay: false, startTime: "09:00",
                                                     endTime: "18:00" }),
              fr: "En mars\nDe 09:00 à 18:00", en: "In March\nFrom 09:00 To 18:00" },
            { tag: "one day of every month", rule: rule({ dayStart: 5, dayEnd: 5 }),
              fr: "Le 05\nToute la journée", en: "On 05\nAll day" },
            { tag: "weekend", rule: rule({ dayOfWeekStart: 6, dayOfWeekEnd: 7 }),
              fr: "Du samedi au dimanche toute la journée", en: "From Saturday To Sunday all day" },
            { tag: "sundays, hours", rule: rule({ dayOfWeekStart: 7, dayOfWeekEnd: 7, allDay: false,
                                                   startTime: "08:00", endTime: "12:00" }),
              fr: "Le dimanche de 08:00 à 12:00", en: "On Sunday from 08:00 to 12:00" },
            { tag: "across the new year", rule: rule({ monthStart: 12, monthEnd: 1 }),
              fr: "De décembre à janvier\nToute la journée", en: "From December To January\nAll day" },
            { tag: "days without months", rule: rule({ dayStart: 5, dayEnd: 20 }),
              fr: "Du 05 au 20\nToute la journée", en: "From 05 To 20\nAll day" },
            { tag: "month and days, weekdays and hours",
              rule: rule({ monthStart: 1, monthEnd: 1, dayStart: 1, dayEnd: 15, dayOfWeekStart: 1, dayOfWeekEnd: 5,
                           allDay: false, startTime: "08:00", endTime: "12:00" }),
              fr: "En janvier du 01 au 15\nDu lundi au vendredi de 08:00 à 12:00",
              en: "In January from 01 to 15\nFrom Monday To Friday from 08:00 to 12:00" },
            { tag: "months and one day", rule: rule({ monthStart: 7, monthEnd: 8, dayStart: 14, dayEnd: 14 }),
              fr: "De juillet à août le 14\nToute la journée", en: "From July To August on 14\nAll day" },
            { tag: "unpadded hours", rule: rule({ allDay: false, startTime: "7:5", endTime: "19:30" }),
              fr: "De 07:05 à 19:30", en: "From 07:05 To 19:30" }
        ];
    }
    function test_descriptions(data) {
        useLine([rule({ identifier: 1 }), data.rule], [{ identifier: "1", name: "Bureau" }]);
        compare(Veldo.getServiceTimeRuleInfo("0140", 7).description, data.fr, "French");
        languageManager.changeLanguage("en_US");
        compare(Veldo.getServiceTimeRuleInfo("0140", 7).description, data.en, "English");
    }

    function test_ruleAndProfileLookUp() {
        var profiles = [{ identifier: "default", name: "" }, { identifier: "1", name: "Bureau" }];
        var rules = [rule({ identifier: 6, profileIdentifier: "1" }), rule({ identifier: 7, profileIdentifier: "default" }),
                     rule({ identifier: 8, profileIdentifier: "9" })];
        useLine(rules, profiles);

        var info = Veldo.getServiceTimeRuleInfo("0140", 7);
        compare(info.timeRule.identifier, 7);
        compare(info.profile.identifier, "default");
        compare(info.profileName, "Profil par défaut");

        // A profile the line does not have: the rule is still described.
        info = Veldo.getServiceTimeRuleInfo("0140", 8);
        compare(info.timeRule.identifier, 8);
        compare(info.description, "Toute la journée");
        verify(!("profile" in info) && !("profileName" in info), JSON.stringify(info));

        // Identifiers compare strictly: the text "7" is not rule 7.
        compare(Veldo.getServiceTimeRuleInfo("0140", "7"), {});
        compare(Veldo.getServiceTimeRuleInfo("0140", 99), {});
    }

    function test_lineWithoutRulesOrGoneAnswersEmpty() {
        useLine(false, false);
        compare(Veldo.getServiceTimeRuleInfo("0140", 7), {});
        compare(Veldo.getServiceTimeRuleInfo("0999", 7), {});
    }
}
