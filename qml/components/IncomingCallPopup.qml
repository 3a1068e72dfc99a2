import QtQuick 2.15
import QtQuick.Controls 2.15
import "../singletons"

// Covers the whole window, header included, while incoming calls ring that
// nobody answered or dismissed; one card per call. It cannot be closed by
// the user: it goes when the calls go.
Popup {
    id: incomingUnansweredCallPopup

    // The view of the ringing, unanswered incoming calls.
    property var callsView: null
    // The page on top of the window's stack: the transfer page shows the
    // ringing calls itself.
    property Item currentPage: null
    property int headerHeight: 0
    property alias listView: incomingUnansweredCallListView

    objectName: "incomingUnansweredCallPopup"
    modal: true
    closePolicy: Popup.NoAutoClose
    x: 0
    y: -headerHeight
    padding: 0
    topPadding: Veldo.theme.callNotificationMargin
    visible: callsView !== null && callsView.count > 0 && !!currentPage && currentPage.name !== "Transfer"

    background: Rectangle {
        color: "#55000000"
        width: incomingUnansweredCallPopup.width
        height: incomingUnansweredCallPopup.height
    }

    ListView {
        id: incomingUnansweredCallListView
        objectName: "incomingUnansweredCallListView"
        anchors.fill: parent
        spacing: 8
        model: incomingUnansweredCallPopup.callsView
        delegate: IncomingCallDelegate {
            width: incomingUnansweredCallListView.width
        }
    }
}
