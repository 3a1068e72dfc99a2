import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Controls.Material 2.15
import QtQuick.Layouts 1.15
import "../singletons"
import "../styled_components"
import "../js/call_actions.js" as CallActions

// The card of one ringing incoming call in the window's popup: who calls, on
// which line, the buttons to refuse, answer (landlines only), switch and
// transfer the call, and a close button that dismisses the card and leaves
// the call ringing. Set once, when the card is created; its user sets the width.
Item {
    id: incomingCallItem

    objectName: "incomingCallItem"
    height: pane.height

    Pane {
        id: pane
        objectName: "pane"
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(incomingCallItem.width, Math.round(1.5 * Veldo.theme.callControlCellSize)) - 2 * Veldo.theme.callNotificationMargin
        padding: 0
        contentHeight: mainLayout.height + mainLayout.anchors.topMargin + mainLayout.anchors.bottomMargin
        Material.elevation: 4
        Material.background: Veldo.theme.genericCardBackgroundColor

        ColumnLayout {
            id: mainLayout
            objectName: "mainLayout"
            anchors.left: parent.left
            anchors.top: parent.top
            anchors.right: parent.right
            anchors.topMargin: Veldo.theme.cardMargin
            spacing: 0

            Component.onCompleted: {
                // The record itself: a role that came with this very call (the
                // park slot of the first parked call) is not yet one of the view's.
                var call = CallActions.recordOf(Veldo, model);
                var party = CallActions.partyOf(Veldo, call);
                remoteNameLabel.text = party.name !== undefined ? party.name : "";
                remoteNumberLabel.text = party.number !== undefined ? party.number : "";
                avatarImage.image.source = party.avatar;
                var info = CallActions.lineInfo(Veldo, CallActions.lineOf(call));
                serviceImage.image.source = info.image;
                serviceImage.color = info.color;
                callActionsRepeater.model = CallActions.incomingCallRow(Veldo, call);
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
                            text: qsTr("Appel entrant") + languageManager.emptyString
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
                        font.weight: Font.Medium
                        wrapMode: Text.Wrap
                        Layout.fillWidth: true
                    }
                    StyledLabel {
                        id: remoteNumberLabel
                        objectName: "remoteNumberLabel"
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        Layout.fillWidth: true
                    }
                }
            }
            Rectangle {
                id: separator
                objectName: "separator"
                height: 1
                color: "#DDDDDD"
                Layout.fillWidth: true
                Layout.leftMargin: 2
                Layout.rightMargin: 2
            }
            ColumnLayout {
                id: actionsLayout

                function getCellWidth() {
                    return CallActions.cellWidth(pane.width - 2 * Veldo.theme.cardMargin, callActionsRepeater.count, 8);
                }

                objectName: "actionsLayout"
                Layout.fillWidth: true
                Layout.leftMargin: Veldo.theme.cardMargin
                Layout.rightMargin: Veldo.theme.cardMargin
                Layout.alignment: Qt.AlignHCenter

                RowLayout {
                    id: actionsRowLayout
                    objectName: "actionsRowLayout"
                    spacing: 8
                    Layout.alignment: Qt.AlignHCenter

                    Repeater {
                        id: callActionsRepeater
                        objectName: "callActionsRepeater"
                        model: []

                        Item {
                            objectName: "actionCell"
                            Layout.preferredWidth: actionsLayout.getCellWidth()
                            Layout.preferredHeight: callAction.height

                            CallAction {
                                id: callAction
                                objectName: "callAction_" + modelData.action
                                anchors.centerIn: parent
                                compactMode: true
                            }
                        }
                    }
                }
            }
        }
        StyledRoundedImageButton {
            id: ignoreButton
            objectName: "ignoreButton"
            anchors.top: parent.top
            anchors.right: parent.right
            anchors.margins: Veldo.theme.cardMargin
            width: Veldo.theme.genericImageButtonSize
            height: Veldo.theme.genericImageButtonSize
            source: "qrc:/images/close.png"
            imagePadding: 4
            backgroundColor: Veldo.theme.closeButtonBackgroundColor
            color: Veldo.theme.closeButtonColor
            onClicked: Veldo.ignoreCall(model.callref)
        }
    }
}
