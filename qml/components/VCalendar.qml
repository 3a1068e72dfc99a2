import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import "../styled_components"
import "../singletons"

// The date picker: a fixed window of months, one swiped page each. In today's
// month only today and the days after it (numMonths > 0) or before it
// (numMonths < 0) can be picked.
ColumnLayout {
    id: calendar

    property int year: new Date().getFullYear()
    // Counted from 1.
    property int month: new Date().getMonth() + 1
    // N > 0: this month and the N - 1 after it; N < 0: the |N| - 1 months
    // before it and this month.
    property int numMonths: 12
    property var todayDate: new Date()
    property var selectedDate: todayDate

    signal dateSelected(var date)

    // Each page holds 42 days from the Sunday on or before the 1st. Days are
    // built from year, month and day, so a daylight-saving change never moves
    // a cell to the wrong date.
    function buildPages() {
        var pages = [];
        var currentPage = 0;
        var start = numMonths < 0 ? numMonths + 1 : 0;
        var end = numMonths < 0 ? 1 : numMonths;
        var hours = todayDate.getHours();
        for (var i = start; i < end; ++i) {
            var m = month - 1 + i;
            var y = year;
            while (m < 0) {
                --y;
                m += 12;
            }
            while (m > 11) {
                ++y;
                m -= 12;
            }
            var first = new Date(y, m, 1, hours);
            var dayOfWeek = first.getDay();
            var page = {
                "month": first.getMonth(),
                "monthText": first.toLocaleDateString(Qt.locale(), "MMMM"),
                "year": first.getFullYear(),
                "days": []
            };
            for (var k = 0; k < 42; ++k)
                page.days.push(new Date(y, m, 1 - dayOfWeek + k, hours));
            if (selectedDate && selectedDate.getFullYear() === page.year && selectedDate.getMonth() === page.month)
                currentPage = pages.length;
            pages.push(page);
        }
        priv.pages = pages;
        listView.model = pages;
        listView.currentIndex = currentPage;
    }

    objectName: "calendar"
    width: 200
    height: 250
    spacing: 12

    QtObject {
        id: priv

        property var pages: []

        function sameDay(a, b) {
            return a.getFullYear() === b.getFullYear() && a.getMonth() === b.getMonth() && a.getDate() === b.getDate();
        }
    }

    RowLayout {
        id: navLayout
        objectName: "navLayout"
        Layout.fillWidth: true

        StyledImageButton {
            id: previousButton
            objectName: "previousButton"
            padding: 8
            color: "black"
            source: "qrc:/images/chevron_left.png"
            Layout.preferredWidth: 2 * padding + 24
            Layout.preferredHeight: 2 * padding + 24
            onClicked: listView.decrementCurrentIndex()
        }
        StyledLabel {
            id: navLabel
            objectName: "navLabel"
            text: listView.currentIndex >= 0 && listView.currentIndex < priv.pages.length
                  ? priv.pages[listView.currentIndex].monthText + " " + priv.pages[listView.currentIndex].year : ""
            horizontalAlignment: Text.AlignHCenter
            font.capitalization: Font.Capitalize
            font.weight: Font.Medium
            Layout.fillWidth: true
        }
        StyledImageButton {
            id: nextButton
            objectName: "nextButton"
            padding: 8
            color: "black"
            source: "qrc:/images/chevron_right.png"
            Layout.preferredWidth: 2 * padding + 24
            Layout.preferredHeight: 2 * padding + 24
            onClicked: listView.incrementCurrentIndex()
        }
    }

    ListView {
        id: listView
        objectName: "listView"
        orientation: ListView.Horizontal
        clip: true
        spacing: 0
        snapMode: ListView.SnapOneItem
        highlightRangeMode: ListView.StrictlyEnforceRange
        highlightMoveDuration: 250
        Layout.fillWidth: true
        Layout.fillHeight: true

        ScrollIndicator.horizontal: ScrollIndicator {}

        delegate: GridLayout {
            id: gridLayout

            readonly property var page: modelData

            width: listView.width
            height: listView.height
            rows: 7
            columns: 7
            rowSpacing: 0
            columnSpacing: 0

            // Sunday 23 to Saturday 29 July 2017: the columns always run
            // Sunday to Saturday, whatever the locale.
            Repeater {
                model: 7

                StyledLabel {
                    text: new Date(2017, 6, 23 + index).toLocaleDateString(Qt.locale(), "ddd").charAt(0)
                    color: "grey"
                    font.capitalization: Font.Capitalize
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    Layout.preferredWidth: gridLayout.width / 7
                }
            }
            Repeater {
                model: 42

                Item {
                    id: dayCell

                    readonly property var date: gridLayout.page.days[index]
                    readonly property bool inPageMonth: date.getMonth() === gridLayout.page.month

                    // Whether the day can be picked.
                    function isVisible() {
                        if (!inPageMonth)
                            return false;
                        var today = calendar.todayDate;
                        if (date.getFullYear() !== today.getFullYear() || date.getMonth() !== today.getMonth())
                            return true;
                        return (calendar.numMonths < 0 && date.getDate() <= today.getDate())
                                || (calendar.numMonths > 0 && date.getDate() >= today.getDate());
                    }
                    function isSelected() {
                        return priv.sameDay(date, calendar.selectedDate);
                    }

                    objectName: "day_" + gridLayout.page.year + "_" + (gridLayout.page.month + 1) + "_" + index
                    Layout.preferredWidth: gridLayout.width / 7
                    Layout.fillHeight: true

                    Rectangle {
                        id: selectionDisc
                        objectName: "selectionDisc"
                        anchors.centerIn: parent
                        width: 2 * dayLabel.font.pixelSize
                        height: width
                        radius: width * 0.5
                        color: Veldo.theme.calendarDayBackgroundColor
                        visible: dayCell.isVisible() && dayCell.isSelected()
                    }
                    StyledLabel {
                        id: dayLabel
                        objectName: "dayLabel"
                        anchors.fill: parent
                        text: dayCell.date.getDate()
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        opacity: dayCell.isVisible() ? 1 : dayCell.inPageMonth ? 0.33 : 0
                        color: dayCell.isSelected() ? Veldo.theme.calendarSelectedDayTextColor
                                                    : Veldo.theme.calendarUnselectedDayTextColor
                    }
                    MouseArea {
                        id: tapArea
                        objectName: "tapArea"
                        anchors.fill: parent
                        enabled: dayCell.isVisible()
                        onClicked: {
                            calendar.selectedDate = dayCell.date;
                            calendar.dateSelected(dayCell.date);
                        }
                    }
                }
            }
        }

        Component.onCompleted: calendar.buildPages()
    }
}
