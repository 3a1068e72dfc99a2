import QtQuick 2.15
import QtQuick.Layouts 1.15
import "../styled_components"
import "../singletons"
import "../js/activity_metrics.js" as ActivityMetrics

// "Période du … au …" of the data a page shows. The page calls updateText()
// with each record it shows; a record without dates leaves the text as it was.
StyledLabel {
    id: metricsPeriodLabel

    function updateText(serviceMetrics) {
        var text = ActivityMetrics.periodText(serviceMetrics);
        if (text !== null)
            metricsPeriodLabel.text = text;
    }

    objectName: "metricsPeriodLabel"
    horizontalAlignment: Text.AlignHCenter
    wrapMode: Text.Wrap
    textFormat: Text.PlainText
    Layout.fillWidth: true
    Layout.margins: 16
    Layout.leftMargin: 16 + (Veldo.mainWindow ? Veldo.mainWindow.safeMargins.left : 0)
    Layout.rightMargin: 16 + (Veldo.mainWindow ? Veldo.mainWindow.safeMargins.right : 0)
}
