import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Controls.Material 2.15
import QtQuick.Layouts 1.15
import "../singletons"
import "../styled_components"
import "../js/call_actions.js" as CallActions

// The card of one call in progress on the call-control page: the strip and
// icon of the line that carries it, who is on the other end, and its buttons
// (hang up, hold, switch, transfer; hang up and resume for a parked call,
// shown as a dark card). The card reads its call from the list's roles; all
// but its colours are set once, when it is created. Its width is the list's.
Item {
    id: callItem

    property bool darkMode: model.callee === "callpark"

    objectName: "callItem"
    height: pane.height

    Pane {
        id: pane
        objectName: "pane"
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(callItem.width, Math.round(1.5 * Veldo.theme.callControlCellSize)) - 2 * Veldo.theme.callControlPageMargin
        padding: 0
        contentHeight: mainLayout.height + mainLayout.anchors.topMargin + mainLayout.anchors.bottomMargin
        Material.elevation: 4
        Material.background: callItem.darkMode ? Veldo.theme.darkCallCardBackgroundColor : Veldo.theme.callCardBackgroundColor

        Rectangle {
            id: serviceRectangle
            objectName: "serviceRectangle"
            anchors.left: parent.left
            anchors.top: parent.top
            width: Veldo.theme.callControlCardStripWidth
            height: pane.contentHeight
        }
        ColumnLayout {
            id: mainLayout
            objectName: "mainLayout"
            anchors.left: parent.left
            anchors.top: parent.top
            anchors.right: parent.right
            anchors.topMargin: Veldo.theme.cardMargin
            anchors.leftMargin: Veldo.theme.callControlCardStripWidth
            spacing: 0

            Component.onCompleted: {
                // The record itself: a role that came with this very call (the
                // park slot of the first parked call) is not yet one of the view's.
                var call = CallActions.recordOf(Veldo, model);
                var party = CallActions.partyOf(Veldo, call);
                callTypeLabel.text = CallActions.isParked(call) ? qsTr("Communication en attente") : qsTr("En communication avec");
                remoteNameLabel.text = party.name !== undefined ? party.name : "";
                remoteNumberLabel.text = party.number !== undefined ? party.number : "";
                avatarImage.image.source = party.avatar;
                var rows = CallActions.callCardRows(Veldo, call);
                callActions1Repeater.model = rows[0];
                callActions2Repeater.model = rows[1];
                var info = CallActions.lineInfo(Veldo, CallActions.lineOf(call));
                serviceImage.image.source = info.image;
                serviceRectangle.color = info.color;
                serviceImage.color = info.color;
            }

            RowLayout {
                id: headerLayout
                objectName: "headerLayout"
                spacing: Veldo.theme.cardMargin
                Layout.fillWidth: true
                Layout.leftMargin: Veldo.theme.cardMargin
                Layout.rightMargin: Veldo.theme.cardMargin
                Layout.bottomMargin: Veldo.theme.cardMargin

                RoundedImage {
                    id: avatarImage
                    objectName: "avatarImage"
                    clickToEnlargeEnabled: true
                    Layout.preferredWidth: Veldo.theme.contactPageImageSize
                    Layout.preferredHeight: Veldo.theme.contactPageImageSize
                }
                ColumnLayout {
                    id: textLayout
                    objectName: "textLayout"
                    spacing: 0
                    Layout.fillWidth: true

                    RowLayout {
                        id: callTypeLayout
                        objectName: "callTypeLayout"
                        Layout.fillWidth: true
                        Layout.bottomMargin: 4

                        RoundedImage {
                            id: serviceImage
                            objectName: "serviceImage"
                            margins: 3
                            image.source: "qrc:/images/call.png"
                            Layout.preferredWidth: Veldo.theme.callActionImageCompactSize
                            Layout.preferredHeight: Veldo.theme.callActionImageCompactSize
                            Layout.alignment: Qt.AlignVCenter
                        }
                        StyledLabel {
                            id: callTypeLabel
                            objectName: "callTypeLabel"
                            text: qsTr("En communication avec") + languageManager.emptyString
                            color: callItem.darkMode ? Veldo.theme.darkCallCardTextColor : Veldo.theme.callCardTextColor
                            font.weight: Font.Light
                            wrapMode: Text.Wrap
                            Layout.fillWidth: true
                            Layout.alignment: Qt.AlignVCenter
                        }
                    }
                    StyledLabel {
                        id: remoteNameLabel
                        objectName: "remoteNameLabel"
                        textFormat: Text.PlainText
                        color: callItem.darkMode ? Veldo.theme.darkCallCardTextColor : Veldo.theme.callCardTextColor
                        font.weight: Font.Medium
                        wrapMode: Text.Wrap
                        Layout.fillWidth: true
                    }
                    StyledLabel {
                        id: remoteNumberLabel
                        objectName: "remoteNumberLabel"
                        textFormat: Text.PlainText
                        color: callItem.darkMode ? Veldo.theme.darkCallCardTextColor : Veldo.theme.callCardTextColor
                        wrapMode: Text.Wrap
                        Layout.fillWidth: true
                    }
                }
            }
            Rectangle {
                id: separator
                objectName: "separator"
                height: 1
                color: callItem.darkMode ? Veldo.theme.darkCallCardSeparatorColor : Veldo.theme.callCardSeparatorColor
                Layout.fillWidth: true
                Layout.leftMargin: 2
                Layout.rightMargin: 2
            }
            ColumnLayout {
                id: actionsLayout

                function getCellWidth(numElements) {
                    return CallActions.cellWidth(mainLayout.width - 2 * Veldo.theme.cardMargin, numElements, 16);
                }

                objectName: "actionsLayout"
                spacing: 0
                Layout.fillWidth: true
                Layout.leftMargin: Veldo.theme.cardMargin
                Layout.rightMargin: Veldo.theme.cardMargin
                Layout.alignment: Qt.AlignHCenter

                RowLayout {
                    id: actions1Layout
                    objectName: "actions1Layout"
                    spacing: 16
                    Layout.alignment: Qt.AlignHCenter

                    Repeater {
                        id: callActions1Repeater
                        objectName: "callActions1Repeater"
                        model: []

                        Item {
                            objectName: "actionCell"
                            Layout.preferredWidth: actionsLayout.getCellWidth(callActions1Repeater.count)
                            Layout.preferredHeight: callAction.height

                            CallAction {
                                id: callAction
                                objectName: "callAction_" + modelData.action
                                anchors.centerIn: parent
                                darkMode: callItem.darkMode
                            }
                        }
                    }
                }
                RowLayout {
                    id: actions2Layout
                    objectName: "actions2Layout"
                    spacing: 16
                    Layout.alignment: Qt.AlignHCenter

                    Repeater {
                        id: callActions2Repeater
                        objectName: "callActions2Repeater"
                        model: []

                        Item {
                            objectName: "actionCell"
                            Layout.preferredWidth: actionsLayout.getCellWidth(callActions2Repeater.count)
                            Layout.preferredHeight: callAction2.height

                            CallAction {
                                id: callAction2
                                objectName: "callAction_" + modelData.action
                                anchors.centerIn: parent
                                darkMode: callItem.darkMode
                            }
                        }
                    }
                }
            }
        }
    }
}
