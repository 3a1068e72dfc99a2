import QtQuick 2.15
import QtQuick.Controls 2.15
import QtTest 1.15
import "qrc:/components"
import "qrc:/singletons"
import "../fixtures"

KitTestRoot {
    id: mainWindow

    Component {
        id: calendarComponent
        VCalendar {}
    }
    Component {
        id: timeComponent
        VTime { width: 200; height: 200 }
    }


    KitTestCase {
        name: "VCalendar"

        function pageOf(calendar) {
            return findNamed(calendar, "listView");
        }
        // The cell of a page, once the page has scrolled into view.
        function day(calendar, year, month, cell) {
            var list = pageOf(calendar);
            for (var i = 0; i < list.count; ++i) {
                var page = list.model[i];
                if (page.year === year && page.month === month - 1) {
                    list.currentIndex = i;
                    tryVerify(function () {
                        var item = list.itemAtIndex(i);
                        return item && Math.abs(item.x - list.contentX) < 1;
                    });
                    return findNamed(list.itemAtIndex(i), "day_" + year + "_" + month + "_" + cell);
                }
            }
            return null;
        }
        function dayLabel(cell) {
            return findNamed(cell, "dayLabel");
        }

        function test_windowOfMonths_data() {
            return [
                { tag: "twelve months on", today: new Date(2024, 10, 20, 10), numMonths: 12,
                  first: [2024, 10], last: [2025, 9], current: 0 },
                { tag: "thirteen months back", today: new Date(2024, 2, 15, 10), numMonths: -13,
                  first: [2023, 2], last: [2024, 2], current: 12 },
                { tag: "no months", today: new Date(2024, 2, 15, 10), numMonths: 0, count: 0 }
            ];
        }
        function test_windowOfMonths(data) {
            var calendar = createTemporaryObject(calendarComponent, mainWindow, {
                "todayDate": data.today, "year": data.today.getFullYear(), "month": data.today.getMonth() + 1,
                "numMonths": data.numMonths });
            var list = pageOf(calendar);
            var title = findNamed(calendar, "navLabel");
            if (data.count === 0) {
                compare(list.count, 0);
                compare(title.text, "");
                return;
            }
            compare(list.count, Math.abs(data.numMonths));
            compare([list.model[0].year, list.model[0].month], data.first);
            var last = list.model[list.count - 1];
            compare([last.year, last.month], data.last);
            compare(list.currentIndex, data.current);
            var current = list.model[data.current];
            compare(title.text, current.monthText + " " + current.year);
            for (var i = 0; i < list.count; ++i) {
                var page = list.model[i];
                compare(page.days.length, 42);
                // From the Sunday on or before the 1st.
                compare(page.days[0].getDay(), 0);
                verify(page.days[0].getDate() === 1 || page.days[0].getMonth() !== page.month);
            }
        }

        function test_pickableDays_data() {
            return [
                // Forward: today and later in November; earlier November days dimmed.
                { tag: "forward, before today", today: new Date(2024, 10, 20, 10), numMonths: 12, y: 2024, m: 11, date: 19, pickable: false, opacity: 0.33 },
                { tag: "forward, today", today: new Date(2024, 10, 20, 10), numMonths: 12, y: 2024, m: 11, date: 20, pickable: true, opacity: 1 },
                { tag: "forward, next month", today: new Date(2024, 10, 20, 10), numMonths: 12, y: 2024, m: 12, date: 2, pickable: true, opacity: 1 },
                // Backward: today and earlier in March; later March days dimmed.
                { tag: "backward, today", today: new Date(2024, 2, 15, 10), numMonths: -13, y: 2024, m: 3, date: 15, pickable: true, opacity: 1 },
                { tag: "backward, after today", today: new Date(2024, 2, 15, 10), numMonths: -13, y: 2024, m: 3, date: 16, pickable: false, opacity: 0.33 },
                { tag: "backward, last year", today: new Date(2024, 2, 15, 10), numMonths: -13, y: 2023, m: 3, date: 30, pickable: true, opacity: 1 }
            ];
        }
        function test_pickableDays(data) {
            var calendar = createTemporaryObject(calendarComponent, mainWindow, {
                "todayDate": data.today, "year": data.today.getFullYear(), "month": data.today.getMonth() + 1,
                "numMonths": data.numMonths });
            var first = new Date(data.y, data.m - 1, 1).getDay();
            var cell = day(calendar, data.y, data.m, first + data.date - 1);
            verify(cell);
            compare(cell.date.getDate(), data.date);
            compare(cell.isVisible(), data.pickable);
            compare(dayLabel(cell).opacity, data.opacity);
            var spy = createTemporaryObject(spyComponent, calendar, { "target": calendar, "signalName": "dateSelected" });
            mouseClick(cell);
            compare(spy.count, data.pickable ? 1 : 0);
            if (data.pickable) {
                compare(calendar.selectedDate.getDate(), data.date);
                verify(findNamed(cell, "selectionDisc").visible);
                verifyColour(dayLabel(cell).color, Veldo.theme.calendarSelectedDayTextColor);
                // Tapping the selected day again selects it again.
                mouseClick(cell);
                compare(spy.count, 2);
            } else {
                verify(!findNamed(cell, "selectionDisc").visible);
            }
        }

        function test_neighbouringMonthsAreHidden() {
            // November 2024 starts on a Friday: five days of October lead the page.
            var calendar = createTemporaryObject(calendarComponent, mainWindow, {
                "todayDate": new Date(2024, 9, 1, 10), "year": 2024, "month": 11, "numMonths": 12 });
            var leading = day(calendar, 2024, 11, 4);
            compare(leading.date.getMonth(), 9);
            compare(leading.date.getDate(), 31);
            compare(dayLabel(leading).opacity, 0);
            verify(!leading.isVisible());
            mouseClick(leading);
            compare(calendar.selectedDate.getMonth(), 9);
            compare(calendar.selectedDate.getDate(), 1);
        }

        function test_monthStartingOnSunday() {
            // September 2024 begins on a Sunday.
            var calendar = createTemporaryObject(calendarComponent, mainWindow, {
                "todayDate": new Date(2024, 8, 1, 9), "year": 2024, "month": 9, "numMonths": 1 });
            var page = pageOf(calendar).model[0];
            compare(page.days[0].getDate(), 1);
            compare(page.days[0].getMonth(), 8);
            compare(page.days[41].getMonth(), 9);
            compare(page.days[41].getDate(), 12);
        }

        // Paris leaves summer time on 27 October 2024 and enters it on 31 March:
        // every cell holds the next calendar day whatever the hour of today.
        function test_daysAcrossDaylightSavingChanges_data() {
            return [
                { tag: "October at midnight", month: 10, hour: 0 },
                { tag: "October at 23:00", month: 10, hour: 23 },
                { tag: "March at midnight", month: 3, hour: 0 },
                { tag: "March at 23:00", month: 3, hour: 23 }
            ];
        }
        function test_daysAcrossDaylightSavingChanges(data) {
            var calendar = createTemporaryObject(calendarComponent, mainWindow, {
                "todayDate": new Date(2024, data.month - 1, 1, data.hour), "year": 2024, "month": data.month,
                "numMonths": 1 });
            var days = pageOf(calendar).model[0].days;
            for (var i = 1; i < days.length; ++i) {
                var expected = new Date(days[0].getFullYear(), days[0].getMonth(), days[0].getDate() + i);
                compare(days[i].getDate(), expected.getDate(), "cell " + i);
                compare(days[i].getMonth(), expected.getMonth(), "cell " + i);
            }
        }

        function test_selectedDateOutsideTheWindow() {
            var calendar = createTemporaryObject(calendarComponent, mainWindow, {
                "todayDate": new Date(2024, 10, 20, 10), "selectedDate": new Date(2030, 0, 1),
                "year": 2024, "month": 11, "numMonths": 12 });
            compare(pageOf(calendar).currentIndex, 0);
            var today = day(calendar, 2024, 11, 5 + 19);
            verify(!findNamed(today, "selectionDisc").visible);
        }

        function test_chevronsMoveWithoutWrapping() {
            var calendar = createTemporaryObject(calendarComponent, mainWindow, {
                "todayDate": new Date(2024, 10, 20, 10), "year": 2024, "month": 11, "numMonths": 3 });
            var list = pageOf(calendar);
            var previous = findNamed(calendar, "previousButton");
            var next = findNamed(calendar, "nextButton");
            compare(previous.width, 40);
            mouseClick(previous);
            compare(list.currentIndex, 0);
            mouseClick(next);
            mouseClick(next);
            mouseClick(next);
            compare(list.currentIndex, 2);
            tryCompare(findNamed(calendar, "navLabel"), "text", list.model[2].monthText + " 2025");
        }
    }

    Component {
        id: spyComponent
        SignalSpy {}
    }

    KitTestCase {
        name: "VTime"

        function entries(tumbler) {
            var result = [];
            for (var i = 0; i < tumbler.count; ++i)
                result.push(tumbler.model[i]);
            return result;
        }
        function wheel(time, name) {
            return findNamed(time, name);
        }

        function test_wheels_data() {
            return [
                { tag: "step 10 on the step", range: 10, minutes: 30, entries: [0, 10, 20, 30, 40, 50], selected: 3 },
                // A minute off the step is listed in its place, and kept.
                { tag: "step 10 off the step", range: 10, minutes: 37, entries: [0, 10, 20, 30, 37, 40, 50], selected: 4 },
                { tag: "step 10 after the last step", range: 10, minutes: 59, entries: [0, 10, 20, 30, 40, 50, 59], selected: 6 },
                { tag: "step 7", range: 7, minutes: 14, entries: [0, 7, 14, 21, 28, 35, 42, 49, 56], selected: 2 },
                { tag: "step below 1 is taken as 1", range: 0, minutes: 5, count: 60, selected: 5 }
            ];
        }
        function test_wheels(data) {
            var time = createTemporaryObject(timeComponent, mainWindow, { "hours": 8, "minutes": data.minutes,
                                                                           "minuteRange": data.range });
            var hoursWheel = wheel(time, "hoursTumbler");
            var minutesWheel = wheel(time, "minutesTumbler");
            compare(hoursWheel.count, 24);
            compare(hoursWheel.currentIndex, 8);
            if (data.entries)
                compare(entries(minutesWheel), data.entries);
            else
                compare(minutesWheel.count, data.count);
            compare(minutesWheel.currentIndex, data.selected);
            time.updateTime();
            compare(time.hours, 8);
            compare(time.minutes, data.minutes);
            compare(minutesWheel.currentIndex, data.selected);
            compare(minutesWheel.currentItem.text, Veldo.prefixString(data.minutes, 2, "0"));
        }

        function test_minuteRangeClampedAfterCreation() {
            var time = createTemporaryObject(timeComponent, mainWindow, { "minutes": 20, "minuteRange": 10 });
            time.minuteRange = -5;
            compare(time.minuteRange, 1);
            compare(wheel(time, "minutesTumbler").count, 60);
            compare(time.minutes, 20);
        }

        function test_propertiesTurnTheWheels() {
            var time = createTemporaryObject(timeComponent, mainWindow, { "hours": 8, "minutes": 30, "minuteRange": 10 });
            var hoursWheel = wheel(time, "hoursTumbler");
            var minutesWheel = wheel(time, "minutesTumbler");
            time.hours = 17;
            compare(hoursWheel.currentIndex, 17);
            time.minutes = 50;
            compare(minutesWheel.model[minutesWheel.currentIndex], 50);
            // Out of range: no wheel moves, the value stays.
            time.hours = 24;
            compare(hoursWheel.currentIndex, 17);
            compare(time.hours, 24);
            time.minutes = 60;
            compare(minutesWheel.model[minutesWheel.currentIndex], 50);
            compare(time.minutes, 60);
            // A minute off the step set from outside shows on the wheel.
            time.minutes = 15;
            compare(minutesWheel.model[minutesWheel.currentIndex], 15);
            compare(time.minutes, 15);
        }

        function test_entryLooks() {
            var time = createTemporaryObject(timeComponent, mainWindow, { "hours": 7, "minutes": 0 });
            var centre = wheel(time, "hoursTumbler").currentItem;
            compare(centre.text, "07");
            tryCompare(centre, "opacity", 1);
            compare(centre.font.pixelSize, 20);
        }

        function test_turningAWheelSetsTheProperty() {
            var time = createTemporaryObject(timeComponent, mainWindow, { "hours": 8, "minutes": 30, "minuteRange": 10 });
            var spy = createTemporaryObject(spyComponent, time, { "target": time, "signalName": "hoursChanged" });
            var hoursWheel = wheel(time, "hoursTumbler");
            hoursWheel.currentIndex = 9;
            compare(time.hours, 9);
            compare(spy.count, 1);
            compare(hoursWheel.currentIndex, 9);
            // By hand: a flick on the wheel.
            var minutesWheel = wheel(time, "minutesTumbler");
            mouseDrag(minutesWheel, minutesWheel.width / 2, minutesWheel.height / 2, 0, -minutesWheel.height / 5);
            tryVerify(function () { return time.minutes !== 30; });
            compare(time.minutes, minutesWheel.model[minutesWheel.currentIndex]);
        }
    }
}
