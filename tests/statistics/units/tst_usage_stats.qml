import QtQuick 2.15
import QtTest 1.15
import "qrc:/pages"
import "qrc:/components"
import "qrc:/singletons"
import "qrc:/js/usage_stats.js" as UsageStats
import "../shared"

// The usage counters: their order, each card's title, rows and ring, and
// the page over lines with and without counters.
StatisticsRoot {
    id: mainWindow

    // 2024-03-05 14:30 and 2024-04-01 00:00, Paris time.
    readonly property int usageTs: new Date(2024, 2, 5, 14, 30).getTime() / 1000
    readonly property int endTs: new Date(2024, 3, 1).getTime() / 1000

    Component {
        id: cardComponent
        UsageStatsCard {
            width: 360
        }
    }
    Component {
        id: pageComponent
        UsageStatsPage {
            width: 400
            height: 700
        }
    }

    TestCase {
        id: testCase
        name: "UsageStats"
        when: windowShown

        function init() {
            mainWindow.resetState();
        }
        function cleanup() {
            mainWindow.restoreState();
        }

        function part(item, name) {
            var found = findChild(item, name);
            verify(found !== null, name);
            return found;
        }
        function counter(fields) {
            var record = { "resourceType": "UsageStatistics", "description": "Compteur", "unit": "ko",
                           "total": 100, "remaining": 50, "lastUpdateTs": usageTs, "lastUsageTs": usageTs,
                           "endTs": endTs };
            for (var key in fields) {
                if (fields[key] === undefined)
                    delete record[key];
                else
                    record[key] = fields[key];
            }
            return record;
        }
        function rowsOf(card) {
            var repeater = part(card, "repeater");
            var rows = [];
            for (var i = 0; i < repeater.count; i++) {
                var row = repeater.itemAt(i);
                rows.push([findChild(row, "rowLabel").text, findChild(row, "rowValue").text]);
            }
            return rows;
        }
        function descriptions(list) {
            return list.map(function (record) {
                return record.id !== undefined ? record.id : record.description;
            });
        }

        // Types descending; within a type the known ids in their order, other
        // ids by text, then the counters without id by description.
        function test_sortUsageStats_data() {
            return [
                { tag: "known ids and one without", input: [
                        counter({ "id": "cutoff_world" }), counter({ "description": "Appels" }),
                        counter({ "id": "fairuse_europe" }), counter({ "id": "cutoff_enlarged_europe" })],
                  order: ["fairuse_europe", "cutoff_enlarged_europe", "cutoff_world", "Appels"] },
                { tag: "other ids after the known ones", input: [
                        counter({ "id": "zeta" }), counter({ "id": "cutoff_world" }), counter({ "id": "alpha" })],
                  order: ["cutoff_world", "alpha", "zeta"] },
                { tag: "without id by description", input: [
                        counter({ "description": "SMS" }), counter({ "description": "Appels" }),
                        counter({ "description": "Data" })],
                  order: ["Appels", "Data", "SMS"] },
                { tag: "resource types descending", input: [
                        counter({ "resourceType": "A", "description": "a1" }),
                        counter({ "resourceType": "B", "description": "b1" }),
                        counter({ "resourceType": "A", "id": "fairuse_europe" })],
                  order: ["b1", "fairuse_europe", "a1"] }
            ];
        }
        function test_sortUsageStats(data) {
            compare(descriptions(data.input.slice().sort(UsageStats.sortUsageStats)), data.order);
            compare(descriptions(data.input.slice().reverse().sort(UsageStats.sortUsageStats)), data.order);
        }

        // What a card shows of a counter, in the French texts.
        function test_cardRows_data() {
            return [
                { tag: "ko", fields: { "unit": "ko", "remaining": 1500000, "total": 10000000 },
                  rows: [["Restant :", "1.5 Go / 10 Go"], ["Dernière utilisation :", "05/03/2024"],
                         ["Date de renouvellement :", "01/04/2024"]], percent: "15 %" },
                { tag: "Mo", fields: { "unit": "Mo", "remaining": 2048, "total": 4096 },
                  rows: [["Restant :", "2 Go / 4 Go"], ["Dernière utilisation :", "05/03/2024"],
                         ["Date de renouvellement :", "01/04/2024"]], percent: "50 %" },
                { tag: "seconds, no end", fields: { "unit": "second", "remaining": 300, "total": 3600, "endTs": undefined },
                  rows: [["Restant :", "300 s / 3600 s"], ["Dernière utilisation :", "05/03/2024"]], percent: "8 %" },
                { tag: "no last usage", fields: { "unit": "min", "remaining": 29, "total": 100, "lastUsageTs": 0 },
                  rows: [["Restant :", "29 / 100"], ["Dernière utilisation :", "-"],
                         ["Date de renouvellement :", "01/04/2024"]], percent: "29 %" },
                { tag: "absent last usage", fields: { "unit": "min", "remaining": 100, "total": 100,
                                                     "lastUsageTs": undefined },
                  rows: [["Restant :", "100 / 100"], ["Dernière utilisation :", "-"],
                         ["Date de renouvellement :", "01/04/2024"]], percent: "100 %" },
                { tag: "nothing left", fields: { "unit": "min", "remaining": 0, "total": 100 },
                  rows: [["Restant :", "0 / 100"], ["Dernière utilisation :", "05/03/2024"],
                         ["Date de renouvellement :", "01/04/2024"]], percent: "0 %" },
                { tag: "total 0", fields: { "unit": "min", "remaining": 0, "total": 0 },
                  rows: [["Restant :", "0 / 0"], ["Dernière utilisation :", "05/03/2024"],
                         ["Date de renouvellement :", "01/04/2024"]], percent: "-" }
            ];
        }
        function test_cardRows(data) {
            var card = createTemporaryObject(cardComponent, mainWindow, { "modelData": counter(data.fields) });
            compare(rowsOf(card), data.rows);
            compare(part(card, "percentLabel").text, data.percent);
        }

        // The ring: remaining and used, never a negative slice; no total, nothing remaining.
        function test_ring_data() {
            return [
                { tag: "8 of 10", remaining: 8, total: 10, slices: [8, 2] },
                { tag: "all left", remaining: 100, total: 100, slices: [100, 0] },
                { tag: "more than the total", remaining: 120, total: 100, slices: [120, 0] },
                { tag: "total 0", remaining: 0, total: 0, slices: [0, 1] },
                { tag: "negative total", remaining: -1, total: -1, slices: [0, 1] }
            ];
        }
        function test_ring(data) {
            var card = createTemporaryObject(cardComponent, mainWindow, {
                                                 "modelData": counter({ "remaining": data.remaining, "total": data.total })
                                             });
            compare([card.remainingSlice.value, card.usedSlice.value], data.slices);
        }

        // Known ids have titles of our own; the update line reads "Au …".
        function test_titles_data() {
            return [
                { tag: "fair use", fields: { "id": "fairuse_europe", "description": "Internet" },
                  title: "Débit réduit au-delà - National / Europe" },
                { tag: "world", fields: { "id": "cutoff_world" }, title: "Coupure en roaming - Reste du monde" },
                { tag: "enlarged Europe", fields: { "id": "cutoff_enlarged_europe" },
                  title: "Coupure en roaming - Europe élargie / États-Unis / Canada" },
                { tag: "other id", fields: { "id": "bonus", "description": "Bonus" }, title: "Bonus" },
                { tag: "no id", fields: { "description": "Appels <b>internationaux</b>" },
                  title: "Appels <b>internationaux</b>" }
            ];
        }
        function test_titles(data) {
            var card = createTemporaryObject(cardComponent, mainWindow, { "modelData": counter(data.fields) });
            compare(part(card, "titleLabel").text, data.title);
            compare(part(card, "updateLabel").text, "Au 05/03/2024 14:30");
        }
        function test_updateLineWithoutTime() {
            var card = createTemporaryObject(cardComponent, mainWindow, {
                                                 "modelData": counter({ "lastUpdateTs": 0 })
                                             });
            compare(part(card, "updateLabel").text, "Au -");
        }

        // The page: one card per counter in order; no counters, the header alone.
        function test_page_data() {
            return [
                { tag: "counters", stats: [counter({ "id": "cutoff_world" }), counter({ "description": "Appels" }),
                                           counter({ "id": "fairuse_europe" })],
                  titles: ["Débit réduit au-delà - National / Europe", "Coupure en roaming - Reste du monde", "Appels"] },
                { tag: "empty", stats: [], titles: [] },
                { tag: "false", stats: false, titles: [] },
                { tag: "absent", stats: undefined, titles: [] }
            ];
        }
        function test_page(data) {
            var fields = {};
            if (data.stats !== undefined)
                fields.usageStats = data.stats;
            Veldo.services.replace([mainWindow.line("0612345678", "mobile", fields)]);
            var page = createTemporaryObject(pageComponent, mainWindow, { "serviceUid": "0612345678" });
            page.onCustomAction("stackChanged");
            var repeater = part(page, "repeater");
            var titles = [];
            for (var i = 0; i < repeater.count; i++)
                titles.push(findChild(repeater.itemAt(i), "titleLabel").text);
            compare(titles, data.titles);
            compare(part(page, "serviceCsiLabel").text, "06 12345678");
            compare(page.toolbarActions, ["REFRESH"]);
        }
    }
}
