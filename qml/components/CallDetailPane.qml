import QtQuick 2.15
import QtQuick.Controls 2.15
import "../styled_components"
import "../singletons"

// One tab of the call history: the calls of its view under "Aujourd'hui" and
// "Plus anciens", reloaded by a pull or by the tool bar's refresh. A click on
// a call asks for its menu (recordClicked).
Pane {
    id: callDetailPane

    // The CallDetailDelegateModel listed.
    property alias callDetailModel: callDetailListView.model
    property alias rowSpacing: callDetailListView.spacing
    property alias ptrFlickable: ptrFlickable
    property alias listView: callDetailListView
    // Whose callbacks the reload registers: the page, so that its
    // destruction drops them.
    property var context: callDetailPane

    signal recordClicked(string uid)

    function onCustomAction(actionName, params) {
        if (actionName === "refresh")
            ptrFlickable.refreshStarted();
    }
    function reload() {
        Veldo.getCallDetails(function (err, records) {
            console.debug("CallLogsPage/contactDetails loading " + (err ? "nok" : "ok: " + records.length));
            ptrFlickable.refreshStopped();
        }, context);
    }

    objectName: "callDetailPane"
    padding: 0

    EmptyItemIndicator {
        id: emptyItemIndicator
        objectName: "emptyItemIndicator"
        text: qsTr("Pas de détails d'appel") + languageManager.emptyString
        visible: callDetailListView.count === 0
    }
    PullToRefreshFlickable {
        id: ptrFlickable
        objectName: "ptrFlickable"
        anchors.margins: 0
        scrollVisible: false
        clip: true

        onRefreshStarted: callDetailPane.reload()

        // One pixel taller than the area, so that it can always be pulled.
        customDelegate: Pane {
            id: listPane
            objectName: "listPane"
            width: ptrFlickable.width
            height: callDetailPane.availableHeight + 1
            padding: 0
            leftPadding: 16

            StyledListView {
                id: callDetailListView
                objectName: "callDetailListView"
                anchors.left: parent.left
                anchors.right: parent.right
                height: listPane.availableHeight - 1
                clip: true
                // At its top a downward drag is the pull of the area around it.
                boundsBehavior: Flickable.StopAtBounds

                delegate: MouseArea {
                    id: rowArea
                    objectName: "rowArea"
                    width: callDetailListView.width - callDetailListView.scrollBarWidth
                    height: rowDelegate.height
                    acceptedButtons: Qt.LeftButton

                    onClicked: callDetailPane.recordClicked(uid)

                    DetailedCallLogDelegate {
                        id: rowDelegate
                        width: callDetailListView.width - callDetailListView.scrollBarWidth - listPane.leftPadding
                    }
                }
                section.property: "recency"
                section.criteria: ViewSection.FullString
                section.delegate: Item {
                    id: sectionItem
                    objectName: "sectionItem"
                    width: sectionLabel.width
                    height: sectionLabel.height + 32

                    StyledLabel {
                        id: sectionLabel
                        objectName: "sectionLabel"
                        anchors.top: parent.top
                        anchors.topMargin: 16
                        anchors.bottomMargin: 16
                        text: (section === "recent" ? qsTr("Aujourd'hui") : qsTr("Plus anciens"))
                              + languageManager.emptyString
                        font.pixelSize: 14
                        font.weight: Font.Medium
                    }
                }
            }
        }
    }
}
