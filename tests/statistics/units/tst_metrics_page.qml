import QtQuick 2.15
import QtTest 1.15
import "qrc:/pages"
import "qrc:/singletons"
import "qrc:/js/clock.js" as Clock
import "../shared"

// The activity metrics page over the fixed record: the cards' sums and units,
// the period choices with "now" pinned, the chart button, failures and
// answers overtaken by a later reload. Paris time (TZ pinned by the suite).
StatisticsRoot {
    id: mainWindow

    readonly property string mobileCsi: "0612345678"
    readonly property string landlineCsi: "0144556677"

    Component {
        id: pageComponent
        MetricsPage {
            width: 400
            height: 700
        }
    }

    TestCase {
        id: testCase
        name: "MetricsPage"
        when: windowShown

        function init() {
            mainWindow.resetState();
            Veldo.services.replace([mainWindow.line(mobileCsi, "mobile"), mainWindow.line(landlineCsi, "landline")]);
        }
        function cleanup() {
            Clock.pin(null);
            mainWindow.restoreState();
        }

        function part(item, name) {
            var found = findChild(item, name);
            verify(found !== null, name);
            return found;
        }
        function openPage(csi) {
            var page = createTemporaryObject(pageComponent, mainWindow, { "serviceUid": csi });
            verify(page !== null);
            page.onCustomAction("stackChanged");
            return page;
        }
        function settled(page) {
            tryVerify(function () { return !part(page, "ptrFlickable").refreshing; }, 5000, "reload over");
        }
        function rowsOf(page, cardName) {
            var card = part(page, cardName);
            return (card.model || []).map(function (row) {
                return [row.label, row.value];
            });
        }

        // Sums of the fixture's series with their units, in the French texts.
        function test_mobileLineCards() {
            mainWindow.storeFixture(mobileCsi, true);
            var page = openPage(mobileCsi);
            settled(page);
            compare(mainWindow.metricsServer.requests.length, 0, "answered from memory");
            compare(rowsOf(page, "outgoingCallsMetricsCard"), [["Durée des appels", "05 s"],
                                                              ["Nombre total d'appels", 15],
                                                              ["Nombre total d'appels non répondus", 2]]);
            compare(rowsOf(page, "incomingCallsMetricsCard"), [["Durée des appels", "02 min 02 s"],
                                                              ["Nombre total d'appels", 3],
                                                              ["Nombre total d'appels manqués", 1]]);
            compare(rowsOf(page, "smsMetricsCard"), [["Nombre total de SMS", 5]]);
            compare(rowsOf(page, "dataMetricsCard"), [["Volume total de données", "3.5 Mo"]]);
            verify(part(page, "dataMetricsCard").visible);
            compare(part(page, "outgoingCallsMetricsCard").title, "Appels émis");
            compare(part(page, "metricsPeriodLabel").text, "Période du 01/03/2024 au 03/03/2024");
            compare(part(page, "lastUpdateLabel").text, "Données mises à jour le 03/03/2024 à 17:45");
            compare([page.dateStart, page.dateEnd], ["2024-03-01", "2024-03-03"]);
            compare(part(page, "serviceCsiLabel").text, "06 12345678");
        }

        // A landline: three cards; its data card is hidden and not filled,
        // and the missing metrics count as empty.
        function test_landlineThreeCards() {
            mainWindow.storeFixture(landlineCsi, false);
            var page = openPage(landlineCsi);
            settled(page);
            verify(part(page, "outgoingCallsMetricsCard").visible);
            verify(part(page, "smsMetricsCard").visible);
            verify(!part(page, "dataMetricsCard").visible);
            compare(part(page, "dataMetricsCard").metricsKey, undefined);
            compare(rowsOf(page, "smsMetricsCard"), [["Nombre total de SMS", 0]]);
        }

        // Each choice asks the web service for its days at the pinned moment:
        // 00:30, the 1st of a month, the night after the clocks went forward
        // (31 March 2024), where 24-hour steps would land a day early.
        function test_periodChoices_data() {
            return [
                { tag: "today at 00:30", key: "today", now: new Date(2024, 5, 12, 0, 30),
                  start: "2024-06-12", end: "2024-06-12" },
                { tag: "yesterday at 00:30", key: "yesterday", now: new Date(2024, 5, 12, 0, 30),
                  start: "2024-06-11", end: "2024-06-11" },
                { tag: "yesterday after the clock change", key: "yesterday", now: new Date(2024, 3, 1, 0, 30),
                  start: "2024-03-31", end: "2024-03-31" },
                { tag: "current month on the 1st", key: "current_month", now: new Date(2024, 4, 1, 0, 30),
                  start: "2024-05-01", end: "2024-05-01" },
                { tag: "current month mid-month", key: "current_month", now: new Date(2024, 4, 17, 23, 59),
                  start: "2024-05-01", end: "2024-05-17" },
                { tag: "30 days after the clock change", key: "last_30_days", now: new Date(2024, 3, 1, 0, 30),
                  start: "2024-03-02", end: "2024-04-01" },
                { tag: "30 days across new year", key: "last_30_days", now: new Date(2024, 0, 10, 12, 0),
                  start: "2023-12-11", end: "2024-01-10" }
            ];
        }
        function test_periodChoices(data) {
            mainWindow.storeFixture(mobileCsi, true);
            var page = openPage(mobileCsi);
            settled(page);
            Clock.pin(data.now);
            var popup = part(page, "datePickerDialog");
            popup.open();
            tryVerify(function () { return popup.opened; });
            mouseClick(part(popup.contentItem, "choice_" + data.key));
            verify(!popup.visible || !popup.opened);
            compare(mainWindow.metricsServer.requests.length, 1);
            var filters = mainWindow.filtersOf(0);
            compare([filters.csi, filters.date_start, filters.date_end], [mobileCsi, data.start, data.end]);
            settled(page);
        }

        // The calendars' days, the earlier first; a cancelled calendar sends nothing.
        function test_customPeriod() {
            mainWindow.storeFixture(mobileCsi, true);
            var page = openPage(mobileCsi);
            settled(page);
            var startDialog = part(page, "dateStartCalendarDialog");
            var endDialog = part(page, "dateEndCalendarDialog");
            page.choosePeriod("custom");
            tryVerify(function () { return startDialog.opened; });
            startDialog.reject();
            compare(mainWindow.metricsServer.requests.length, 0);

            page.choosePeriod("custom");
            part(page, "dateStartCalendar").selectedDate = new Date(2024, 4, 20, 9);
            startDialog.accept();
            tryVerify(function () { return endDialog.opened; });
            part(page, "dateEndCalendar").selectedDate = new Date(2024, 1, 3, 9);
            endDialog.accept();
            compare(mainWindow.metricsServer.requests.length, 1);
            var filters = mainWindow.filtersOf(0);
            compare([filters.date_start, filters.date_end, filters.period], ["2024-02-03", "2024-05-20", "monthly"]);
            settled(page);
        }

        // The chart button opens the graph on the period shown and the card's content.
        function test_chartButton() {
            mainWindow.storeFixture(mobileCsi, true);
            var page = openPage(mobileCsi);
            settled(page);
            var card = part(page, "incomingCallsMetricsCard");
            mouseClick(part(card, "chartButton"));
            compare(mainWindow.window.pushes.length, 1);
            var push = mainWindow.window.pushes[0];
            compare(push.url, "qrc:/pages/MetricsGraphPage.qml");
            compare(push.properties.serviceUid, mobileCsi);
            compare([push.properties.dateStart, push.properties.dateEnd], ["2024-03-01", "2024-03-03"]);
            compare(push.properties.metricsCardTitle, "Appels reçus");
            compare(push.properties.metricsCardModel, card.model);
            compare(push.properties.metricsKey, "IncomingCallMetric");
        }

        // Before any data the buttons have no period to open.
        function test_chartButtonWithoutData() {
            mainWindow.metricsServer.hold = true;
            var page = openPage(mobileCsi);
            verify(!part(part(page, "smsMetricsCard"), "chartButton").enabled);
            mainWindow.metricsServer.settle(0, mainWindow.fixtureAnswer(true));
            settled(page);
            verify(part(part(page, "smsMetricsCard"), "chartButton").enabled);
        }

        // A failed reload keeps the cards and the dates of the data shown,
        // stops the spinner and says so.
        function test_failedReload() {
            mainWindow.storeFixture(mobileCsi, true);
            var page = openPage(mobileCsi);
            settled(page);
            var before = rowsOf(page, "outgoingCallsMetricsCard");
            mainWindow.metricsServer.replies = [{ "status": 500 }];
            Clock.pin(new Date(2024, 5, 12, 10, 0));
            page.choosePeriod("today");
            verify(part(page, "ptrFlickable").refreshing);
            settled(page);
            compare(mainWindow.metricsServer.requests.length, 1);
            compare(mainWindow.window.minorErrors, ["Actualisation impossible"]);
            compare(rowsOf(page, "outgoingCallsMetricsCard"), before);
            compare([page.dateStart, page.dateEnd], ["2024-03-01", "2024-03-03"]);
            compare(part(page, "metricsPeriodLabel").text, "Période du 01/03/2024 au 03/03/2024");
            // The tool bar's reload fails too: still nothing lost.
            mainWindow.metricsServer.replies = [{ "status": 500 }];
            page.onCustomAction("refresh");
            settled(page);
            compare(mainWindow.window.minorErrors.length, 2);
            compare(rowsOf(page, "outgoingCallsMetricsCard"), before);
        }

        // Only the latest request's answer shows, whichever comes first; the
        // spinner stops with it.
        function test_latestAnswerOnly() {
            mainWindow.storeFixture(mobileCsi, true);
            var page = openPage(mobileCsi);
            settled(page);
            mainWindow.metricsServer.hold = true;
            Clock.pin(new Date(2024, 5, 12, 10, 0));
            page.choosePeriod("current_month");
            page.choosePeriod("today");
            compare(mainWindow.metricsServer.pending.length, 2);
            var today = mainWindow.fixtureSpec(true);
            today.start = today.end = "2024-06-12";
            today.keys = ["2024-06-12"];
            ["outgoing", "incoming"].forEach(function (direction) {
                today[direction] = { "total": [9], "connected": [9], "minutes": [0] };
            });
            today.sms = [0];
            today.data = [0];
            mainWindow.metricsServer.settle(1, mainWindow.rawMetrics(today));
            settled(page);
            compare(rowsOf(page, "outgoingCallsMetricsCard")[1], ["Nombre total d'appels", 9]);
            mainWindow.metricsServer.settle(0, mainWindow.fixtureAnswer(true));
            compare(rowsOf(page, "outgoingCallsMetricsCard")[1], ["Nombre total d'appels", 9]);
            compare([page.dateStart, page.dateEnd], ["2024-06-12", "2024-06-12"]);
            compare(part(page, "metricsPeriodLabel").text, "Période du 12/06/2024 au 12/06/2024");
        }

        // A line gone from the account: nothing asked, nothing changed, no spinner.
        function test_lineGone() {
            mainWindow.storeFixture(mobileCsi, true);
            var page = openPage(mobileCsi);
            settled(page);
            var before = rowsOf(page, "smsMetricsCard");
            Veldo.services.clear();
            page.onCustomAction("refresh");
            settled(page);
            compare(mainWindow.metricsServer.requests.length, 0);
            compare(rowsOf(page, "smsMetricsCard"), before);
            compare(mainWindow.window.minorErrors, []);
        }

        // The popup opens from the tool bar and from both labels, at the top right.
        function test_popupOpeners() {
            mainWindow.storeFixture(mobileCsi, true);
            var page = openPage(mobileCsi);
            settled(page);
            var popup = part(page, "datePickerDialog");
            page.onCustomAction("choose_date");
            tryVerify(function () { return popup.opened; });
            compare(popup.x, page.width - popup.width - 4);
            compare(popup.y, 4);
            verify(popup.width >= 128);
            popup.close();
            tryVerify(function () { return !popup.visible; });
            mouseClick(part(page, "lastUpdateLabel"));
            tryVerify(function () { return popup.opened; });
            popup.close();
            tryVerify(function () { return !popup.visible; });
            mouseClick(part(page, "metricsPeriodLabel"));
            tryVerify(function () { return popup.opened; });
            popup.close();
        }
    }
}
