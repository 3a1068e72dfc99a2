import QtQuick 2.15
import QtQuick.Controls 2.15
import QtTest 1.15
import "qrc:/components"
import "qrc:/singletons"
import "../fixtures"

KitTestRoot {
    id: mainWindow

    readonly property var months: ["janv.", "févr.", "mars", "avr.", "mai", "juin", "juil.", "août", "sept.",
        "oct.", "nov.", "déc."].map(function (m) { return { "label": m }; })

    currentItem: page

    // The page on top of the stack: 600 high, below a 40-pixel tool bar.
    Item {
        id: page
        y: 40
        width: 360
        height: 600
    }
    Component {
        id: timeRangeComponent
        TimeRangeComboBox { x: 20; y: 300; width: 200 }
    }
    Component {
        id: rangeGridComponent
        RangeGridComboBox { x: 20; y: 100; width: 200; title: "Mois" }
    }
    Component {
        id: spyComponent
        SignalSpy {}
    }

    KitTestCase {
        name: "TimeRangeComboBox"

        function makeBox(startHours, startMinutes, endHours, endMinutes) {
            var box = createTemporaryObject(timeRangeComponent, page);
            box.startTime.hours = startHours;
            box.startTime.minutes = startMinutes;
            box.endTime.hours = endHours;
            box.endTime.minutes = endMinutes;
            return box;
        }
        function openDialog(box) {
            mouseClick(box);
            tryCompare(box.popup, "opened", true);
            return box.popup;
        }
        function footerButton(dialog, role) {
            return dialog.footer.standardButton(role);
        }

        function test_text_data() {
            return [
                { tag: "French", language: "fr_FR", times: [8, 0, 18, 30], text: "08:00 à 18:30" },
                { tag: "English", language: "en_US", times: [8, 0, 18, 30], text: "08:00 to 18:30" },
                { tag: "start after end, kept in order", language: "fr_FR", times: [22, 0, 6, 0], text: "22:00 à 06:00" }
            ];
        }
        function test_text(data) {
            languageManager.changeLanguage(data.language);
            try {
                var box = makeBox(data.times[0], data.times[1], data.times[2], data.times[3]);
                compare(box.displayText, data.text);
            } finally {
                languageManager.changeLanguage("fr_FR");
            }
        }

        function test_dialogOnThePage() {
            var box = makeBox(8, 0, 18, 30);
            var dialog = openDialog(box);
            compare(dialog.height, 450);
            var topLeft = box.mapToItem(page, dialog.x, dialog.y);
            compare(topLeft.x + dialog.width / 2, page.width / 2);
            compare(topLeft.y + dialog.height / 2, page.height / 2);
            mouseClick(footerButton(dialog, Dialog.Cancel));
            tryCompare(dialog, "visible", false);
        }

        // Opening and pressing Ok keeps a time the user did not touch, even
        // off the wheel's step.
        function test_untouchedTimeSurvivesOk() {
            var box = makeBox(8, 37, 18, 15);
            compare(box.displayText, "08:37 à 18:15");
            var dialog = openDialog(box);
            var minutesWheel = findNamed(box.startTime, "minutesTumbler");
            compare(minutesWheel.model[minutesWheel.currentIndex], 37);
            mouseClick(footerButton(dialog, Dialog.Ok));
            tryCompare(dialog, "visible", false);
            compare([box.startTime.hours, box.startTime.minutes, box.endTime.hours, box.endTime.minutes], [8, 37, 18, 15]);
            compare(box.displayText, "08:37 à 18:15");
        }

        function test_okKeepsAndCancelRestores_data() {
            return [
                { tag: "Ok keeps the turned wheel", role: Dialog.Ok, after: [9, 0, 18, 30], text: "09:00 à 18:30" },
                { tag: "Cancel restores the opening range", role: Dialog.Cancel, after: [8, 0, 18, 30], text: "08:00 à 18:30" }
            ];
        }
        function test_okKeepsAndCancelRestores(data) {
            var box = makeBox(8, 0, 18, 30);
            var dialog = openDialog(box);
            findNamed(box.startTime, "hoursTumbler").currentIndex = 9;
            // The text follows the wheel at once.
            compare(box.displayText, "09:00 à 18:30");
            mouseClick(footerButton(dialog, data.role));
            tryCompare(dialog, "visible", false);
            compare([box.startTime.hours, box.startTime.minutes, box.endTime.hours, box.endTime.minutes], data.after);
            compare(box.displayText, data.text);
            compare(findNamed(box.startTime, "hoursTumbler").currentIndex, data.after[0]);
        }
    }

    KitTestCase {
        name: "RangeGridComboBox"

        function makeBox(properties) {
            var box = createTemporaryObject(rangeGridComponent, page, properties);
            box.rangeModel = mainWindow.months;
            return box;
        }
        function openDialog(box) {
            mouseClick(box);
            tryCompare(box.popup, "opened", true);
            return box.popup;
        }
        function cell(box, index) {
            return findNamed(findNamed(box.popup.contentItem, "gridView"), "cell_" + index);
        }
        function look(box, index) {
            var item = cell(box, index);
            return {
                "primary": findNamed(item, "primaryShape").visible,
                "band": findNamed(item, "band").visible,
                "label": findNamed(item, "cellLabel").color.toString()
            };
        }

        function test_gridGeometry_data() {
            return [
                { tag: "twelve months, 3 columns", entries: 12, columns: 3, rows: 4 },
                { tag: "seven days, 3 columns", entries: 7, columns: 3, rows: 3 },
                { tag: "31 days, 7 columns", entries: 31, columns: 7, rows: 5 }
            ];
        }
        function test_gridGeometry(data) {
            var box = makeBox({ "numColumns": data.columns });
            var entries = [];
            for (var i = 0; i < data.entries; ++i)
                entries.push({ "label": String(i + 1) });
            box.rangeModel = entries;
            var dialog = openDialog(box);
            var grid = findNamed(dialog.contentItem, "gridView");
            compare(grid.height, data.rows * 48);
            compare(dialog.contentHeight, data.rows * 48);
            compare(grid.cellWidth, grid.width / data.columns);
            var first = cell(box, 0);
            compare(first.width, grid.width / data.columns);
            compare(first.height, 40);
            compare(dialog.header.font.pixelSize, 14);
            dialog.close();
        }

        function test_wrappingRange() {
            var box = makeBox({});
            var spy = createTemporaryObject(spyComponent, box, { "target": box, "signalName": "rangeActivated" });
            var dialog = openDialog(box);
            mouseClick(cell(box, 10));
            compare(box.displayText, "nov.");
            mouseClick(cell(box, 1));
            compare(box.startIndex, 10);
            compare(box.endIndex, 1);
            compare(box.displayText, "De nov. à févr.");

            var ends = Veldo.theme.rangeComboBoxPrimaryForegroundColor.toLowerCase();
            var inside = Veldo.theme.rangeComboBoxSecondaryForegroundColor.toLowerCase();
            for (var i = 0; i < 12; ++i) {
                var expected = i === 10 || i === 1 ? { "primary": true, "band": true, "label": ends }
                             : i === 11 || i === 0 ? { "primary": false, "band": true, "label": inside }
                             : { "primary": false, "band": false, "label": "#000000" };
                compare(look(box, i), expected, "cell " + i);
            }
            // The start's band reaches right, the end's left.
            var startBand = findNamed(cell(box, 10), "band");
            var endBand = findNamed(cell(box, 1), "band");
            compare(startBand.x, cell(box, 10).width / 2);
            compare(endBand.x, 0);

            mouseClick(dialog.footer.standardButton(Dialog.Ok));
            compare(spy.count, 1);
            compare(spy.signalArguments[0][0], 10);
            compare(spy.signalArguments[0][1], 1);
        }

        function test_oneCellRange() {
            var box = makeBox({});
            var spy = createTemporaryObject(spyComponent, box, { "target": box, "signalName": "rangeActivated" });
            var dialog = openDialog(box);
            mouseClick(cell(box, 4));
            compare(box.displayText, "mai");
            compare(look(box, 4).band, false);
            mouseClick(dialog.footer.standardButton(Dialog.Ok));
            compare(spy.signalArguments[0][0], 4);
            compare(spy.signalArguments[0][1], 4);
        }

        function test_endlessRangeFromCode() {
            var box = makeBox({});
            box.startIndex = 3;
            box.endIndex = -1;
            compare(box.displayText, "De avr. à avr.");
            var spy = createTemporaryObject(spyComponent, box, { "target": box, "signalName": "rangeActivated" });
            var dialog = openDialog(box);
            compare(look(box, 3).primary, true);
            compare(look(box, 3).band, false);
            compare(look(box, 4).band, false);
            mouseClick(dialog.footer.standardButton(Dialog.Ok));
            compare(spy.signalArguments[0][0], 3);
            compare(spy.signalArguments[0][1], 3);
        }

        function test_texts_data() {
            return [
                { tag: "no start", start: -1, end: -1, callback: undefined, text: "" },
                { tag: "callback with no start", start: -1, end: -1,
                  callback: function (s, e) { return "cb " + s + " " + e; }, text: "cb -1 -1" },
                { tag: "callback with a range", start: 2, end: 5,
                  callback: function (s, e) { return "cb " + s + " " + e; }, text: "cb 2 5" }
            ];
        }
        function test_texts(data) {
            var box = makeBox({});
            box.startIndex = data.start;
            box.endIndex = data.end;
            box.displayTextCallback = data.callback;
            compare(box.displayText, data.text);
        }

        function test_cancelRestoresTheRange() {
            var box = makeBox({});
            box.startIndex = 2;
            box.endIndex = 5;
            var spy = createTemporaryObject(spyComponent, box, { "target": box, "signalName": "rangeActivated" });
            var dialog = openDialog(box);
            mouseClick(cell(box, 7));
            compare(box.displayText, "août");
            mouseClick(dialog.footer.standardButton(Dialog.Cancel));
            tryCompare(dialog, "visible", false);
            compare(spy.count, 0);
            compare([box.startIndex, box.endIndex], [2, 5]);
            compare(box.displayText, "De mars à juin");
            // The next tap starts a new range, as it would have when opened.
            openDialog(box);
            mouseClick(cell(box, 8));
            compare([box.startIndex, box.endIndex], [8, 8]);
            dialog.close();
        }

        function test_englishText() {
            languageManager.changeLanguage("en_US");
            try {
                var box = makeBox({});
                box.startIndex = 10;
                box.endIndex = 1;
                compare(box.displayText, "From nov. To févr.");
            } finally {
                languageManager.changeLanguage("fr_FR");
            }
        }
    }
}
