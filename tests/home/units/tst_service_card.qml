import QtQuick 2.15
import QtTest 1.15
import "qrc:/singletons"
import "qrc:/models"
import "qrc:/components"
import "../shared"

// The line card as the dashboard makes it: a delegate of the view of the
// lines, fed the row's model object.
HomeCase {
    id: testCase
    name: "ServiceCard"
    dashboard: page

    PageStub {
        id: page
    }
    Component {
        id: listComponent
        ListView {
            id: list
            width: 400
            height: 2000
            model: ServiceDelegateModel {}
            delegate: ServiceCard {
                width: list.width
                modelData: model
            }
        }
    }

    // The card of the one line given, built as the dashboard builds it.
    function cardOf(record) {
        Veldo.services.replace([record]);
        var list = createTemporaryObject(listComponent, stage);
        verify(list !== null);
        tryVerify(function () { return list.itemAtIndex(0) !== null; });
        return list.itemAtIndex(0);
    }
    function child(card, name) {
        var item = findChild(card, name);
        verify(item !== null, name);
        return item;
    }
    function modelOf(combo, role) {
        return combo.model.map(function (entry) {
            return entry[role];
        });
    }
    // The user picks a row: the box moves there, then says it was activated.
    function pick(combo, row) {
        combo.currentIndex = row;
        combo.activated(row);
    }

    function threeProfiles(forced) {
        return [profile("default", "", forced === 0), profile("1", "Bureau", forced === 1),
                profile("2", "Absent", forced === 2)];
    }

    function test_profileChooser_data() {
        return [
            { tag: "none forced, no rule", profiles: threeProfiles(-1), rules: [],
              names: ["Dynamique (Profil par défaut)", "Profil par défaut", "Bureau", "Absent"], current: 0 },
            { tag: "second profile forced", profiles: threeProfiles(1), rules: [],
              names: ["Dynamique (Profil par défaut)", "Profil par défaut", "Bureau", "Absent"], current: 2 },
            { tag: "several forced: the last wins",
              profiles: [profile("default", "Normal", false), profile("1", "Bureau", true), profile("2", "Absent", true)],
              rules: [], names: ["Dynamique (Normal)", "Normal", "Bureau", "Absent"], current: 3 },
            { tag: "active rule names its profile", profiles: threeProfiles(-1),
              rules: [rule(1, "1", false), rule(2, "2", true), rule(3, "1", true)],
              names: ["Dynamique (Absent)", "Profil par défaut", "Bureau", "Absent"], current: 0 },
            { tag: "rules, none active", profiles: threeProfiles(-1), rules: [rule(1, "2", false)],
              names: ["Dynamique (Profil par défaut)", "Profil par défaut", "Bureau", "Absent"], current: 0 },
            { tag: "no default, no rule", profiles: [profile("1", "", false), profile("2", "Absent", false)], rules: [],
              names: ["Dynamique", "(pas de nom)", "Absent"], current: 0 },
            { tag: "active rule of an unknown profile", profiles: [profile("1", "Bureau", false)],
              rules: [rule(4, "9", true)], names: ["Dynamique", "Bureau"], current: 0 },
            { tag: "no profile at all", profiles: [], rules: [], names: ["Dynamique"], current: 0 }
        ];
    }
    function test_profileChooser(data) {
        var card = cardOf(line("0140", { "profiles": data.profiles, "timeRules": data.rules }));
        var combo = child(card, "profileCombobox");
        verify(child(card, "profileLayout").visible);
        compare(modelOf(combo, "name"), data.names);
        compare(combo.currentIndex, data.current);
        compare(combo.previousIndex, data.current);
        compare(combo.displayText, data.names[data.current]);
    }

    function test_presentedNumberChooser_data() {
        var other = { "raw": "0155", "formatted": "01 55" };
        var own = { "raw": "0140", "formatted": "01 40" };
        var masked = { "raw": "hidden", "formatted": "Numéro masqué" };
        return [
            { tag: "own number (null)", raw: null, numbers: [own, other],
              labels: ["01 40", "01 55", "Masqué"], values: [null, "0155", "hidden"], current: 0 },
            { tag: "own number, stored raw", raw: "0140", numbers: [own, other],
              labels: ["01 40", "01 55", "Masqué"], values: [null, "0155", "hidden"], current: 0 },
            { tag: "another offered number", raw: "0155", numbers: [other],
              labels: ["01 40", "01 55", "Masqué"], values: [null, "0155", "hidden"], current: 1 },
            { tag: "masked", raw: "hidden", numbers: [other],
              labels: ["01 40", "01 55", "Masqué"], values: [null, "0155", "hidden"], current: 2 },
            { tag: "outside the offered list", raw: "0199", presented: "01 99", numbers: [other],
              labels: ["01 40", "01 55", "01 99", "Masqué"], values: [null, "0155", "0199", "hidden"], current: 2 },
            { tag: "server offers masking itself", raw: "hidden", numbers: [own, masked],
              labels: ["01 40", "Masqué"], values: [null, "hidden"], current: 1 },
            { tag: "nothing offered", raw: null, numbers: [],
              labels: ["01 40", "Masqué"], values: [null, "hidden"], current: 0 }
        ];
    }
    function test_presentedNumberChooser(data) {
        var card = cardOf(line("0140", {
            "formattedCsi": "01 40",
            "presentedNumberRaw": data.raw,
            "presentedNumber": data.presented || "",
            "presentableNumbers": data.numbers
        }));
        var combo = child(card, "numberPresentationCombobox");
        verify(child(card, "numberPresentationLayout").visible);
        compare(modelOf(combo, "label"), data.labels);
        compare(modelOf(combo, "value"), data.values);
        compare(combo.currentIndex, data.current);
    }

    // Parts the record lacks are not shown.
    function test_missingParts_data() {
        return [
            { tag: "full line", fields: { "subResources": ["profiles"] }, settings: true, stats: true, profiles: true,
              presentation: true },
            { tag: "no usage counters", fields: { "usageStats": undefined }, settings: true, stats: false,
              profiles: true, presentation: true },
            { tag: "no advanced setting", fields: { "subResources": [], "category": "fax" }, settings: false,
              stats: true, profiles: true, presentation: true },
            { tag: "no profiles", fields: { "profiles": undefined }, settings: true, stats: true, profiles: false,
              presentation: true },
            { tag: "no number presentation", fields: { "presentedNumberRaw": undefined }, settings: true,
              stats: true, profiles: true, presentation: false }
        ];
    }
    function test_missingParts(data) {
        var card = cardOf(line("0140", data.fields));
        compare(child(card, "settingsButton").visible, data.settings);
        verify(child(card, "metricsButton").visible);
        compare(child(card, "statsButton").visible, data.stats);
        compare(child(card, "profileLayout").visible, data.profiles);
        compare(child(card, "numberPresentationLayout").visible, data.presentation);
        // Outside the debug mode the CTI marker never shows.
        verify(!child(card, "ctiMarker").visible);
    }

    function test_buttonsOpenTheLinePages_data() {
        return [
            { tag: "settings", button: "settingsButton", url: "qrc:/pages/ConfigurationsPage.qml" },
            { tag: "metrics", button: "metricsButton", url: "qrc:/pages/MetricsPage.qml" },
            { tag: "usage", button: "statsButton", url: "qrc:/pages/UsageStatsPage.qml" }
        ];
    }
    function test_buttonsOpenTheLinePages(data) {
        var card = cardOf(line("0140", {}));
        mouseClick(child(card, data.button));
        compare(window.pushes.length, 1);
        compare(window.pushes[0].url, data.url);
        compare(window.pushes[0].properties, { "serviceUid": "0140" });
    }

    function test_profileWrites_data() {
        return [
            { tag: "force a profile", forced: -1, pick: 3, calls: [{ "profile": "2", "forced": 1 }], confirmed: 3 },
            { tag: "force the one already forced", forced: 1, pick: 2, calls: [{ "profile": "1", "forced": 1 }],
              confirmed: 2 },
            { tag: "force another: only the new one", forced: 1, pick: 1, calls: [{ "profile": "default", "forced": 1 }],
              confirmed: 1 },
            { tag: "dynamic releases the forced one", forced: 2, pick: 0, calls: [{ "profile": "2", "forced": 0 }],
              confirmed: 0 },
            { tag: "dynamic while dynamic", forced: -1, pick: 0, calls: [], confirmed: 0 }
        ];
    }
    function test_profileWrites(data) {
        var card = cardOf(line("0140", { "profiles": threeProfiles(data.forced) }));
        var combo = child(card, "profileCombobox");
        pick(combo, data.pick);
        compare(window.events, ["profile-changed"]);
        tryCompare(page, "reloads", data.calls.length);
        compare(manager.calls.map(function (call) {
            return { "profile": call.profile, "forced": call.params.forced };
        }), data.calls);
        manager.calls.forEach(function (call) {
            compare(call.csi, "0140");
        });
        compare(combo.previousIndex, data.confirmed);
        compare(window.errors, []);
    }

    // The chooser goes back to the last confirmed entry; a later pick of
    // "Dynamique" then releases what the server still has forced.
    function test_profileWriteFails() {
        var card = cardOf(line("0140", { "profiles": threeProfiles(1) }));
        var combo = child(card, "profileCombobox");
        manager.failing = ["0140"];
        pick(combo, 3);
        tryCompare(combo, "currentIndex", 2);
        compare(combo.previousIndex, 2);
        compare(window.errors, ["Changement du profil de renvoi impossible"]);
        compare(window.exceptions, [{ "description": "Force Profile failed", "fatal": false }]);
        compare(page.reloads, 0);
        manager.reset();
        pick(combo, 0);
        tryCompare(page, "reloads", 1);
        compare(manager.calls[0].profile, "1");
        compare(manager.calls[0].params, { "forced": 0 });
    }

    function test_presentedNumberWrites_data() {
        return [
            { tag: "masked", pick: 2, value: "hidden" },
            { tag: "another number", pick: 1, value: "0155" },
            { tag: "own number", raw: "0155", pick: 0, value: null },
            { tag: "the one presented already", raw: "0155", pick: 1 }
        ];
    }
    function test_presentedNumberWrites(data) {
        var card = cardOf(line("0140", {
            "presentedNumberRaw": data.raw !== undefined ? data.raw : null,
            "presentableNumbers": [{ "raw": "0155", "formatted": "01 55" }]
        }));
        pick(child(card, "numberPresentationCombobox"), data.pick);
        if (data.value === undefined) {
            compare(manager.calls, []);
            compare(window.events, []);
            return;
        }
        tryCompare(page, "reloads", 1);
        compare(window.events, ["number-presentation-changed"]);
        compare(manager.calls, [{ "csi": "0140", "params": { "presented_number": data.value } }]);
    }

    function test_presentedNumberWriteFails() {
        var card = cardOf(line("0140", {
            "presentedNumberRaw": "0155",
            "presentableNumbers": [{ "raw": "0155", "formatted": "01 55" }]
        }));
        var combo = child(card, "numberPresentationCombobox");
        manager.failing = ["*"];
        pick(combo, 2);
        tryCompare(combo, "currentIndex", 1);
        compare(window.errors, ["Changement du numéro présenté impossible"]);
        compare(window.exceptions, [{ "description": "Change Presentation Number failed", "fatal": false }]);
        compare(page.reloads, 0);
    }

    // The choosers follow the record only when the dashboard says it reloaded.
    function test_rebuiltOnReload() {
        var card = cardOf(line("0140", { "profiles": threeProfiles(-1), "presentedNumberRaw": null }));
        var profiles = child(card, "profileCombobox");
        var numbers = child(card, "numberPresentationCombobox");
        Veldo.services.replace([line("0140", { "profiles": threeProfiles(2), "presentedNumberRaw": "hidden" })]);
        compare(profiles.currentIndex, 0);
        page.serviceModelChanged();
        compare(profiles.currentIndex, 3);
        compare(profiles.previousIndex, 3);
        compare(numbers.currentIndex, 1);
    }
}
