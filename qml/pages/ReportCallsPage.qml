import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import "../components"
import "../styled_components"
import "../models"
import "../singletons"
import "../js/call_report_selection.js" as Selection

// Reporting a quality problem on calls of the history: every call with a
// check box (the one the menu was opened on already checked); the tool bar's
// send asks for the kind of problem, sends, and leaves once the operator has
// the reports.
Page {
    id: page

    property string name: "Report Calls"
    property string toolbarTitle: getSelectedText()
    property string backgroundColor: Veldo.theme.genericCardBackgroundColor
    property var toolbarActions: ["SEND"]
    // The chosen calls' uids as member names; changed in place, so the title
    // is written again after each change rather than bound.
    property var selectedUids: ({})

    function getSelectedText() {
        return qsTr("%1 élément(s) sélectionné(s)").arg(Selection.count(selectedUids));
    }
    function refreshPage() {
        var button = parent ? parent.floatingActionButton : undefined;
        if (button)
            button.visible = false;
    }
    function onCustomAction(actionName, params) {
        if (actionName === "stackChanged")
            refreshPage();
        else if (actionName === "send")
            sendReportDialog.open();
    }
    function refreshDialog() {
        sendReportDialog.selectedItemsLabel.text = getSelectedText();
        sendReportDialog.reportable = Selection.hasReportable(selectedUids, Veldo.callDetails);
    }
    function showSelectedCount() {
        if (Veldo.mainWindow)
            Veldo.mainWindow.titleLabel.text = getSelectedText();
    }
    function setSelected(uid, selected) {
        Selection.setSelected(selectedUids, uid, selected);
        showSelectedCount();
    }
    // Only a report the operator took is announced, and the page leaves only
    // while it is on top: a late answer never pops another page.
    function sendReports(category) {
        var mainWindow = Veldo.mainWindow;
        var self = page;
        var sentText = qsTr("Signalement envoyé");
        return Veldo.sendCallReports(selectedUids, category).then(function (sent) {
            if (sent !== true)
                return false;
            mainWindow.showMinorError(sentText);
            if (self && mainWindow.stackView.currentItem === self)
                mainWindow.stackView.pop();
            return true;
        });
    }

    objectName: "page"

    Component.onDestruction: Veldo.notifyContextDestruction(page)

    SafePane {
        id: pane
        objectName: "pane"
        anchors.fill: parent
        padding: 16

        StyledListView {
            id: callDetailListView
            objectName: "callDetailListView"
            anchors.fill: parent
            clip: true
            spacing: 16
            model: CallDetailDelegateModel {
                id: callDetailDelegateModel
                objectName: "callDetailDelegateModel"
            }
            delegate: RowLayout {
                id: rowLayout
                objectName: "rowLayout"
                width: callDetailListView.width - callDetailListView.scrollBarWidth - pane.leftPadding

                StyledCheckBox {
                    id: selectionCheckBox
                    objectName: "selectionCheckBox"
                    Layout.alignment: Qt.AlignVCenter

                    onClicked: page.setSelected(uid, checked)
                    Component.onCompleted: {
                        if (Selection.isSelected(page.selectedUids, uid)) {
                            checked = true;
                            page.showSelectedCount();
                        }
                    }
                }
                DetailedCallLogDelegate {
                    id: callLogDelegate
                    objectName: "callLogDelegate"
                    Layout.fillWidth: true
                    Layout.alignment: Qt.AlignVCenter
                }
            }
        }
    }
    SendReportDialog {
        id: sendReportDialog

        onAboutToShow: page.refreshDialog()
        onReportAccepted: page.sendReports(category)
    }
}
