import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import "../components"
import "../styled_components"
import "../singletons"
import "../js/activity_metrics.js" as ActivityMetrics
import "../js/clock.js" as Clock

// The activity of one line over a period: calls placed and received, SMS
// sent and, on a mobile line, data exchanged, each as a card whose chart
// button opens the graph of the period shown. The period is picked from a
// short list or two calendars; a pull or the tool bar's button reloads.
Page {
    id: page

    property string name: "Service Metrics"
    property string toolbarTitle: qsTr("Indicateurs d'activité")
    property int toolbarMode: Veldo.toolbarMode.BACK
    property var toolbarActions: ["REFRESH", "CHOOSE_DATE"]
    property string serviceUid: ""
    // Metric date strings of the period; unset until the first answer or choice.
    property var dateStart
    property var dateEnd
    // Mode of the next reload: true asks the web service, false takes what is stored.
    property bool forceUpdate: true

    function onCustomAction(actionName, params) {
        if (actionName === "stackChanged")
            refreshPage();
        else if (actionName === "choose_date")
            datePickerDialog.open();
        else if (actionName === "refresh")
            refreshMetrics(true);
    }
    function refreshPage() {
        if (parent && parent.floatingActionButton)
            parent.floatingActionButton.visible = false;
        refreshMetrics(false);
    }
    // Through the flickable, so that its header spins while the reload runs.
    function refreshMetrics(forceUpdate) {
        page.forceUpdate = forceUpdate;
        ptrFlickable.refreshStarted();
    }
    // A line gone from the account leaves the page as it is.
    function refreshModel(forceUpdate) {
        var service = serviceUid !== "" ? Veldo.services.get(serviceUid) : undefined;
        if (service === undefined || service === null) {
            ptrFlickable.refreshStopped();
            return;
        }
        servicePane.updatePane(serviceUid);
        dataMetricsCard.visible = service.category === "mobile";
        var request = ++priv.latestRequest;
        Veldo.getServiceMetrics(service.csi, {
                                    "dateStart": page.dateStart,
                                    "dateEnd": page.dateEnd
                                }, function (err, serviceMetrics) {
                                    // An answer overtaken by a later request is not shown.
                                    if (request !== priv.latestRequest)
                                        return;
                                    if (err)
                                        keepShownMetrics();
                                    else
                                        showMetrics(serviceMetrics, service);
                                    ptrFlickable.refreshStopped();
                                }, page, forceUpdate ? Veldo.refreshModeEnum.WEBSERVICE : Veldo.refreshModeEnum.MIXED);
    }
    // A null record (nothing stored yet) shows as an empty one for the dates asked.
    function showMetrics(serviceMetrics, service) {
        var shown = serviceMetrics ? serviceMetrics : {
                                         "dateStart": page.dateStart,
                                         "dateEnd": page.dateEnd,
                                         "metrics": {}
                                     };
        if (ActivityMetrics.isGiven(shown.dateStart))
            page.dateStart = shown.dateStart;
        if (ActivityMetrics.isGiven(shown.dateEnd))
            page.dateEnd = shown.dateEnd;
        priv.shownDateStart = page.dateStart;
        priv.shownDateEnd = page.dateEnd;
        metricsPeriodLabel.updateText(shown);
        lastUpdateLabel.text = ActivityMetrics.lastUpdateText(shown);
        var rows = ActivityMetrics.cardRows(shown);
        var cards = [outgoingCallsMetricsCard, incomingCallsMetricsCard, smsMetricsCard];
        if (service.category === "mobile")
            cards.push(dataMetricsCard);
        cards.forEach(function (card) {
            card.metricsKey = card.cardMetricsKey;
            card.model = rows[card.cardMetricsKey];
        });
    }
    // The cards stay, and so do the dates of what they show: the chart
    // buttons open that period, not the one that could not be loaded.
    function keepShownMetrics() {
        page.dateStart = priv.shownDateStart;
        page.dateEnd = priv.shownDateEnd;
        Veldo.mainWindow.showMinorError(qsTr("Actualisation impossible"));
    }
    function arraySum(arr) {
        return ActivityMetrics.arraySum(arr);
    }
    function choosePeriod(key) {
        datePickerDialog.close();
        var dates = ActivityMetrics.periodDates(key, Clock.now());
        if (dates === null) {
            dateStartCalendarDialog.open();
            return;
        }
        page.dateStart = dates.dateStart;
        page.dateEnd = dates.dateEnd;
        refreshMetrics(true);
    }
    function chooseCustomPeriod() {
        var dates = ActivityMetrics.customDates(dateStartCalendar.selectedDate, dateEndCalendar.selectedDate);
        page.dateStart = dates.dateStart;
        page.dateEnd = dates.dateEnd;
        refreshMetrics(true);
    }

    objectName: "page"
    padding: 0

    Component.onDestruction: Veldo.notifyContextDestruction(page)

    QtObject {
        id: priv

        property int latestRequest: 0
        property var shownDateStart
        property var shownDateEnd
    }

    PullToRefreshFlickable {
        id: ptrFlickable
        objectName: "ptrFlickable"
        anchors.leftMargin: 0
        anchors.rightMargin: 0
        clip: true

        onRefreshStarted: {
            page.refreshModel(page.forceUpdate);
            page.forceUpdate = true;
        }

        customDelegate: Pane {
            id: mainPane
            objectName: "mainPane"
            padding: 0
            width: ptrFlickable.width
            contentHeight: serviceLayout.height

            ColumnLayout {
                id: serviceLayout
                objectName: "serviceLayout"
                spacing: 0
                anchors.left: parent.left
                anchors.right: parent.right

                ServicePane {
                    id: servicePane
                    Layout.fillWidth: true
                }
                ColumnLayout {
                    id: periodLayout
                    objectName: "periodLayout"
                    Layout.fillWidth: true
                    Layout.margins: 8

                    MetricsPeriodLabel {
                        id: metricsPeriodLabel
                        Layout.margins: 0

                        MouseArea {
                            anchors.fill: parent
                            onClicked: datePickerDialog.open()
                        }
                    }
                    StyledLabel {
                        id: lastUpdateLabel
                        objectName: "lastUpdateLabel"
                        text: qsTr("Données mises à jour le")
                        textFormat: Text.PlainText
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.Wrap
                        font.italic: true
                        font.pixelSize: 12
                        Layout.fillWidth: true

                        MouseArea {
                            anchors.fill: parent
                            onClicked: datePickerDialog.open()
                        }
                    }
                }
                Rectangle {
                    objectName: "separator"
                    color: Veldo.theme.separatorRectangleBackgroundColor
                    Layout.fillWidth: true
                    Layout.preferredHeight: 1
                }
                MetricsCard {
                    id: outgoingCallsMetricsCard

                    readonly property string cardMetricsKey: "OutgoingCallMetric"

                    objectName: "outgoingCallsMetricsCard"
                    title: qsTr("Appels émis")
                    holdingPage: page
                }
                MetricsCard {
                    id: incomingCallsMetricsCard

                    readonly property string cardMetricsKey: "IncomingCallMetric"

                    objectName: "incomingCallsMetricsCard"
                    title: qsTr("Appels reçus")
                    holdingPage: page
                }
                MetricsCard {
                    id: smsMetricsCard

                    readonly property string cardMetricsKey: "SMSMetric"

                    objectName: "smsMetricsCard"
                    title: qsTr("SMS émis")
                    holdingPage: page
                }
                MetricsCard {
                    id: dataMetricsCard

                    readonly property string cardMetricsKey: "DataMetric"

                    objectName: "dataMetricsCard"
                    title: qsTr("Données mobiles échangées")
                    holdingPage: page
                }
            }
        }
    }
    MetricsPeriodPopup {
        id: datePickerDialog
        objectName: "datePickerDialog"
        x: page.width - width - 4
        y: 4
        onChosen: page.choosePeriod(key)
    }
    StyledDialog {
        id: dateStartCalendarDialog
        objectName: "dateStartCalendarDialog"
        title: qsTr("Date de début")
        height: 0.75 * page.height
        standardButtons: Dialog.Ok | Dialog.Cancel
        onAccepted: dateEndCalendarDialog.open()

        VCalendar {
            id: dateStartCalendar
            objectName: "dateStartCalendar"
            anchors.fill: parent
            numMonths: -13
            todayDate: Clock.now()
            year: todayDate.getFullYear()
            month: todayDate.getMonth() + 1
        }
    }
    StyledDialog {
        id: dateEndCalendarDialog
        objectName: "dateEndCalendarDialog"
        title: qsTr("Date de fin")
        height: 0.75 * page.height
        standardButtons: Dialog.Ok | Dialog.Cancel
        onAccepted: page.chooseCustomPeriod()

        VCalendar {
            id: dateEndCalendar
            objectName: "dateEndCalendar"
            anchors.fill: parent
            numMonths: -13
            todayDate: Clock.now()
            year: todayDate.getFullYear()
            month: todayDate.getMonth() + 1
        }
    }
}
