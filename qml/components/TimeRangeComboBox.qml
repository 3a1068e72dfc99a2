import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import "../styled_components"
import "../singletons"

// A form field showing a range of the day ("08:00 à 18:30"), changed in a
// dialog with a start and an end picker. The text follows the wheels as they
// turn; Cancel gives back the range the dialog was opened with.
StyledComboBox {
    id: timeComboBox

    property alias startTime: timeDialog.startTime
    property alias endTime: timeDialog.endTime

    function updateDisplayText() {
        var start = new Date();
        start.setHours(startTime.hours, startTime.minutes);
        var end = new Date();
        end.setHours(endTime.hours, endTime.minutes);
        displayText = qsTr("%1 à %2").arg(start.toLocaleTimeString(Qt.locale(), "HH:mm"))
                                     .arg(end.toLocaleTimeString(Qt.locale(), "HH:mm")) + languageManager.emptyString;
    }

    objectName: "timeComboBox"
    flat: true

    popup: StyledDialog {
        id: timeDialog

        property alias startTime: startTime
        property alias endTime: endTime
        // The range as it was when the dialog opened, given back on Cancel.
        property var openedWith: null

        // The page on top of the stack, or the window's content without one.
        function currentPage() {
            return mainWindow.currentItem ? mainWindow.currentItem : mainWindow.contentItem;
        }
        // The popup is placed relative to the combo box: centre it on the page.
        function updatePos() {
            var page = currentPage();
            var p = timeComboBox.mapToItem(page, 0, 0);
            x = page.width * 0.5 - width * 0.5 - p.x;
            y = page.height * 0.5 - height * 0.5 - p.y;
        }

        objectName: "timeDialog"
        height: currentPage().height * 0.75
        standardButtons: Dialog.Ok | Dialog.Cancel

        onWidthChanged: updatePos()
        onHeightChanged: updatePos()
        onAboutToShow: {
            openedWith = [startTime.hours, startTime.minutes, endTime.hours, endTime.minutes];
            startTime.updateTime();
            endTime.updateTime();
        }
        onAccepted: timeComboBox.updateDisplayText()
        onRejected: {
            if (!openedWith)
                return;
            startTime.hours = openedWith[0];
            startTime.minutes = openedWith[1];
            endTime.hours = openedWith[2];
            endTime.minutes = openedWith[3];
        }
        Component.onCompleted: updatePos()

        RowLayout {
            anchors.fill: parent
            spacing: 16

            VTime {
                id: startTime
                objectName: "startTime"
                minuteRange: 10
                Layout.fillWidth: true
                Layout.fillHeight: true
                onHoursChanged: timeComboBox.updateDisplayText()
                onMinutesChanged: timeComboBox.updateDisplayText()
            }
            StyledLabel {
                text: qsTr("à") + languageManager.emptyString
                font.pixelSize: 20
            }
            VTime {
                id: endTime
                objectName: "endTime"
                minuteRange: 10
                Layout.fillWidth: true
                Layout.fillHeight: true
                onHoursChanged: timeComboBox.updateDisplayText()
                onMinutesChanged: timeComboBox.updateDisplayText()
            }
        }
    }

    Component.onCompleted: updateDisplayText()
}
