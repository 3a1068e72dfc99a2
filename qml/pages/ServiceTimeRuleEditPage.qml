import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Controls.Material 2.15
import QtQuick.Layouts 1.15
import "../components"
import "../styled_components"
import "../singletons"
import "../js/time_rule_form.js" as TimeRuleForm

// Edits one time rule of a line (its months, days, weekdays, hours and
// profile) and saves only the keys whose value differs from the record.
// Whether the rule is in force is the operator's business.
Page {
    id: page

    property string name: "Service TimeRule"
    property string toolbarTitle: qsTr("Modification d'une règle horaire")
    property int toolbarMode: Veldo.toolbarMode.BACK
    property string serviceUid: ""
    // As the web service types it (a number): rules are found by strict equality.
    property var timeRuleIdentifier
    readonly property var monthLabels: [qsTr("Janvier"), qsTr("Février"), qsTr("Mars"), qsTr("Avril"), qsTr("Mai"),
        qsTr("Juin"), qsTr("Juillet"), qsTr("Août"), qsTr("Septembre"), qsTr("Octobre"), qsTr("Novembre"),
        qsTr("Décembre")]
    readonly property var weekdayLabels: [qsTr("Lundi"), qsTr("Mardi"), qsTr("Mercredi"), qsTr("Jeudi"),
        qsTr("Vendredi"), qsTr("Samedi"), qsTr("Dimanche")]
    readonly property alias monthComboBox: timeRuleForm.monthComboBox
    readonly property alias dayComboBox: timeRuleForm.dayComboBox
    readonly property alias dayOfWeekComboBox: timeRuleForm.dayOfWeekComboBox
    readonly property alias timeComboBox: timeRuleForm.timeComboBox
    readonly property alias allDaySwitch: timeRuleForm.allDaySwitch
    readonly property alias profileComboBox: timeRuleForm.profileComboBox

    function onCustomAction(actionName, params) {
        if (actionName === "stackChanged")
            refreshPage();
    }
    function getModel() {
        if (serviceUid === "")
            return {};
        return {
            "service": Veldo.services.get(serviceUid),
            "timeRule": Veldo.getServiceTimeRuleInfo(serviceUid, timeRuleIdentifier).timeRule
        };
    }
    function labelled(labels) {
        return labels.map(function (label) {
            return { "label": label };
        });
    }
    function dayLabels() {
        var labels = [];
        for (var day = 1; day <= 31; day++)
            labels.push(String(day));
        return labels;
    }
    // Model and both indexes first: setting the callback computes the box's text.
    function fillRange(box, labels, start, end, joinFormat) {
        box.rangeModel = labelled(labels);
        box.startIndex = start - 1;
        box.endIndex = end - 1;
        box.displayTextCallback = function (startIndex, endIndex) {
            return TimeRuleForm.rangeText(labels, startIndex, endIndex, joinFormat);
        };
    }
    function setTime(picker, text) {
        var time = TimeRuleForm.splitTime(text);
        picker.hours = time.hours;
        picker.minutes = time.minutes;
    }
    function refreshModel() {
        var data = getModel();
        timeRulePane.visible = data.service !== undefined && data.timeRule !== undefined;
        if (!timeRulePane.visible) {
            console.debug("Service or timeRule not found");
            servicePane.updatePane(serviceUid);
            return;
        }
        var rule = data.timeRule;
        servicePane.updatePane(data.service.uid);
        fillRange(monthComboBox, monthLabels, rule.monthStart, rule.monthEnd, qsTr("%1 à %2"));
        fillRange(dayComboBox, dayLabels(), rule.dayStart, rule.dayEnd, qsTr("%1 au %2"));
        fillRange(dayOfWeekComboBox, weekdayLabels, rule.dayOfWeekStart, rule.dayOfWeekEnd, qsTr("%1 à %2"));
        if (allDaySwitch.checked !== !!rule.allDay)
            allDaySwitch.toggle();
        setTime(timeComboBox.startTime, rule.allDay ? "00:00" : rule.startTime);
        setTime(timeComboBox.endTime, rule.allDay ? "00:00" : rule.endTime);
        var choices = TimeRuleForm.profileChoices(data.service, rule, function (profile) {
            return Veldo.getProfileInfo(profile).name;
        }, qsTr("Profil inconnu"));
        profileComboBox.model = choices.entries;
        profileComboBox.currentIndex = choices.selected;
    }
    // `refill` false keeps the user's edits: only the lines are brought up to date.
    function refreshPageFromWebservice(refill) {
        Veldo.mainWindow.showBusyDialog();
        Veldo.getServices(function (err, services) {
            if (err)
                console.debug("ServiceTimeRuleEditPage/services loading NOK: " + err);
            else if (refill !== false)
                refreshModel();
            Veldo.mainWindow.hideBusyDialog();
        }, page, Veldo.refreshModeEnum.WEBSERVICE);
    }
    function refreshPage() {
        if (parent && parent.floatingActionButton)
            parent.floatingActionButton.visible = false;
        refreshModel();
        if (timeRulePane.visible)
            refreshPageFromWebservice(true);
    }
    function currentForm() {
        var profiles = profileComboBox.model;
        return {
            "monthStart": monthComboBox.startIndex,
            "monthEnd": monthComboBox.endIndex,
            "dayStart": dayComboBox.startIndex,
            "dayEnd": dayComboBox.endIndex,
            "dayOfWeekStart": dayOfWeekComboBox.startIndex,
            "dayOfWeekEnd": dayOfWeekComboBox.endIndex,
            "allDay": allDaySwitch.checked,
            "startHours": timeComboBox.startTime.hours,
            "startMinutes": timeComboBox.startTime.minutes,
            "endHours": timeComboBox.endTime.hours,
            "endMinutes": timeComboBox.endTime.minutes,
            "profile": Array.isArray(profiles) ? profiles[profileComboBox.currentIndex] : undefined
        };
    }
    function save() {
        var data = getModel();
        if (data.service === undefined || data.timeRule === undefined) {
            console.debug("Service or timeRule not found");
            return;
        }
        var params = TimeRuleForm.saveParams(data.timeRule, currentForm());
        if (Object.keys(params).length === 0) {
            console.debug("Nothing to save");
            return;
        }
        console.debug("Saving params " + JSON.stringify(params));
        Veldo.mainWindow.showBusyDialog();
        Veldo.manager.updateServiceTimeRulePromise(data.service.csi, data.timeRule.identifier, params).then(function () {
            Veldo.mainWindow.hideBusyDialog();
            Veldo.mainWindow.stackView.pop();
        }, function (err) {
            console.error("Failed to update: " + (err ? err.message : err));
            Veldo.mainWindow.hideBusyDialog();
            Veldo.mainWindow.trackException("TimeRule update failed", false);
            Veldo.mainWindow.showError({
                                           "text": qsTr("Erreur de mise à jour")
                                       });
            refreshPageFromWebservice(false);
        });
    }

    objectName: "page"
    padding: 0

    Component.onDestruction: Veldo.notifyContextDestruction(page)

    Flickable {
        id: flickable
        objectName: "flickable"
        anchors.fill: parent
        contentHeight: mainPane.height
        ScrollIndicator.vertical: ScrollIndicator {}

        Pane {
            id: mainPane
            objectName: "mainPane"
            padding: 0
            anchors.left: parent.left
            anchors.right: parent.right
            contentHeight: mainLayout.height

            ColumnLayout {
                id: mainLayout
                objectName: "mainLayout"
                spacing: 0
                anchors.left: parent.left
                anchors.right: parent.right

                ServicePane {
                    id: servicePane
                    objectName: "servicePane"
                    Layout.fillWidth: true
                }
                SafePane {
                    id: timeRulePane
                    objectName: "timeRulePane"
                    padding: 0
                    visible: false
                    Material.elevation: 4
                    Material.background: "#ffffff"
                    contentHeight: timeRuleForm.height + 2 * Veldo.theme.genericMargin
                    Layout.fillWidth: true

                    TimeRuleEditForm {
                        id: timeRuleForm
                        objectName: "timeRuleForm"
                        pickerWidth: timeRulePane.width
                        anchors.left: parent.left
                        anchors.right: parent.right
                        anchors.top: parent.top
                        anchors.margins: Veldo.theme.genericMargin
                        onSaveClicked: page.save()
                    }
                }
            }
        }
    }
}
