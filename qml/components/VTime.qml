import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import "../styled_components"
import "../singletons"

// The time-of-day picker: an hours wheel and a minutes wheel kept in step with
// `hours` and `minutes` both ways. A value the wheels do not list (a minute off
// the step) is listed in its place, so showing a time never changes it.
RowLayout {
    id: time

    property int hours: new Date().getHours()
    property int minutes: new Date().getMinutes()
    // Step of the minutes wheel; below 1 it is taken as 1.
    property int minuteRange: 1

    // Rebuilds both wheels on the current hours and minutes.
    function updateTime() {
        hoursTumbler.refreshModel();
        minutesTumbler.refreshModel();
    }

    // A tumbler given its first model while it is being set up shows the entry
    // before the one it reports as current; going through a neighbour makes
    // the view catch up.
    function selectEntry(tumbler, index) {
        if (!tumbler.completed && tumbler.count > 1)
            tumbler.currentIndex = (index + 1) % tumbler.count;
        tumbler.currentIndex = index;
    }

    objectName: "time"

    onHoursChanged: hoursTumbler.showValue(hours)
    onMinutesChanged: minutesTumbler.showValue(minutes)
    onMinuteRangeChanged: {
        if (minuteRange < 1)
            minuteRange = 1;
        else
            minutesTumbler.refreshModel();
    }
    Component.onCompleted: {
        if (minuteRange < 1)
            minuteRange = 1;
    }

    Tumbler {
        id: hoursTumbler

        // Set while a rebuild goes through its intermediate models and indexes.
        property bool rebuilding: false
        property bool completed: false

        function refreshModel() {
            var entries = [];
            var selection = 0;
            for (var i = 0; i < 24; ++i) {
                entries.push(i);
                if (time.hours === i)
                    selection = entries.length - 1;
            }
            rebuilding = true;
            model = undefined;
            model = entries;
            time.selectEntry(this, selection);
            rebuilding = false;
        }
        // A wheel built while it has no height places its entries wrongly
        // once it gets one: the first build waits for a height.
        function buildOnceSized() {
            if (completed || height <= 0)
                return;
            refreshModel();
            completed = true;
        }
        function showValue(value) {
            if (!model)
                return;
            var index = model.indexOf(value);
            if (index !== -1)
                currentIndex = index;
        }

        objectName: "hoursTumbler"
        delegate: wheelEntry
        Layout.fillWidth: true
        Layout.fillHeight: true

        onHeightChanged: buildOnceSized()
        onCurrentIndexChanged: {
            if (!rebuilding && currentIndex !== -1 && model)
                time.hours = model[currentIndex];
        }
        Component.onCompleted: buildOnceSized()
    }
    StyledLabel {
        id: separator
        objectName: "separator"
        text: ":"
        font.pixelSize: 20
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        Layout.fillHeight: true
    }
    Tumbler {
        id: minutesTumbler

        property bool rebuilding: false
        property bool completed: false

        function refreshModel() {
            var entries = [];
            var selection = 0;
            var listed = false;
            for (var i = 0; i <= 59; i += Math.max(1, time.minuteRange)) {
                if (!listed && time.minutes < i && time.minutes >= 0) {
                    entries.push(time.minutes);
                    listed = true;
                    selection = entries.length - 1;
                }
                entries.push(i);
                if (time.minutes === i) {
                    listed = true;
                    selection = entries.length - 1;
                }
            }
            if (!listed && time.minutes >= 0 && time.minutes <= 59) {
                entries.push(time.minutes);
                selection = entries.length - 1;
            }
            rebuilding = true;
            model = undefined;
            model = entries;
            time.selectEntry(this, selection);
            rebuilding = false;
        }
        // A wheel built while it has no height places its entries wrongly
        // once it gets one: the first build waits for a height.
        function buildOnceSized() {
            if (completed || height <= 0)
                return;
            refreshModel();
            completed = true;
        }
        function showValue(value) {
            if (!model)
                return;
            var index = model.indexOf(value);
            if (index !== -1)
                currentIndex = index;
            else if (value >= 0 && value <= 59)
                refreshModel();
        }

        objectName: "minutesTumbler"
        delegate: wheelEntry
        Layout.fillWidth: true
        Layout.fillHeight: true

        onHeightChanged: buildOnceSized()
        onCurrentIndexChanged: {
            if (!rebuilding && currentIndex !== -1 && model)
                time.minutes = model[currentIndex];
        }
        Component.onCompleted: buildOnceSized()
    }

    Component {
        id: wheelEntry

        StyledLabel {
            // 1 at the wheel's centre, fading towards its edges.
            function getOpacity() {
                return 1 - Math.abs(Tumbler.displacement) / (Tumbler.tumbler.visibleItemCount / 2);
            }

            text: Veldo.prefixString(modelData, 2, "0")
            opacity: getOpacity()
            font.pixelSize: getOpacity() * 10 + 10
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
    }
}
