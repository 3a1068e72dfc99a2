import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Controls.Material 2.15
import QtQuick.Layouts 1.15
import "../styled_components"
import "../singletons"
import "../js/audio_playback.js" as AudioPlayback
import "../js/voicemail_page.js" as VoicemailPageJs

// A row of the voicemail list: the play button and the message's details,
// its progress, its action bar (opened by a click on the row) and, swiped
// to the left, its deletion. It reads the message's roles from the list
// delegate it is; its state comes from the page's player, by the message's uid.
SwipeDelegate {
    id: listViewElement

    // The list (its selectedItem and selectedUid), the page's player and the
    // translated labels of the action bar.
    property Item list: null
    property Item player: null
    property var actionTexts: ({})
    property string platform: Qt.platform.os
    readonly property string messageUid: uid
    readonly property var look: AudioPlayback.playButtonLook(state, Veldo.theme)
    property alias progressBar: progressBar
    property alias playButton: playButton
    property alias menuCollapsibleItem: menuCollapsibleItem
    // The action bar is made when the row first opens: most rows never do,
    // and a long list scrolls faster without them.
    property bool barBuilt: false

    signal playPressed()
    signal deleteRequested()

    // At most one bar is open: opening this one closes the other.
    function toggleExpandCollapse() {
        if (list.selectedItem !== null && list.selectedItem !== listViewElement)
            list.selectedItem.menuCollapsibleItem.collapse();
        barBuilt = true;
        menuCollapsibleItem.toggle();
        list.selectedItem = listViewElement;
        list.selectedUid = menuCollapsibleItem.state === "expanded" ? messageUid : "";
    }

    objectName: "listViewElement"
    leftPadding: 4
    rightPadding: 0
    topPadding: 0
    bottomPadding: 0
    state: player ? player.stateOf(messageUid) : AudioPlayback.STOP
    states: [
        State {
            name: AudioPlayback.STOP
        },
        State {
            name: AudioPlayback.PLAY
        },
        State {
            name: AudioPlayback.PAUSE
        }
    ]

    onClicked: toggleExpandCollapse()
    swipe.onCompleted: deleteRequested()
    // A row made, or reused, for the message whose bar was open keeps it
    // open; a reused row builds its bar anew from its new message.
    function showSelection() {
        if (list && list.selectedUid === messageUid && messageUid !== "") {
            barBuilt = true;
            menuCollapsibleItem.expand();
            list.selectedItem = listViewElement;
        }
    }

    Component.onCompleted: showSelection()
    ListView.onReused: {
        barBuilt = false;
        menuCollapsibleItem.collapse();
        swipe.close();
        messageInfo.showLine();
        showSelection();
    }

    contentItem: ColumnLayout {
        id: rowColumn
        objectName: "rowColumn"
        spacing: 0

        RowLayout {
            id: headerRow
            objectName: "headerRow"
            spacing: 12
            Layout.topMargin: 8
            Layout.fillWidth: true

            StyledImageButton {
                id: playButton
                objectName: "playButton"
                padding: 8
                backgroundColor: Veldo.theme.buttonTransparentColor
                source: listViewElement.look.image
                color: listViewElement.look.color
                Layout.preferredWidth: Veldo.theme.genericImageButtonSize + 2 * padding
                Layout.preferredHeight: Veldo.theme.genericImageButtonSize + 2 * padding
                onClicked: listViewElement.playPressed()
            }
            Item {
                id: messageInfoHolder
                objectName: "messageInfoHolder"
                implicitHeight: messageInfo.implicitHeight
                Layout.fillWidth: true

                VoicemailMessageInfo {
                    id: messageInfo
                    objectName: "messageInfo"
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.top: parent.top
                }
            }
        }
        ProgressBar {
            id: progressBar
            objectName: "progressBar"
            from: 0
            to: 1
            visible: listViewElement.look.progressVisible
            value: listViewElement.player ? listViewElement.player.progressOf(listViewElement.messageUid) : 0
            Material.accent: Veldo.theme.playVoicemailColor
            Layout.fillWidth: true
        }
        Item {
            id: actionBar
            objectName: "actionBar"
            implicitHeight: menuCollapsibleItem.height
            Layout.fillWidth: true
            Layout.leftMargin: 5
            Layout.rightMargin: 5

            CollapsibleItem {
                id: menuCollapsibleItem
                objectName: "menuCollapsibleItem"
                width: actionBar.width
                interactive: false
                customModel: listViewElement.barBuilt ? 1 : 0
                customDelegate: ListView {
                    id: actionsListView
                    objectName: "actionsListView"
                    orientation: ListView.Horizontal
                    height: 72
                    width: menuCollapsibleItem.width
                    contentWidth: width
                    spacing: 0
                    interactive: false
                    delegate: VoicemailAction {}

                    Component.onCompleted: {
                        var contactUid = Veldo.contacts.findContactByCli(caller);
                        model = VoicemailPageJs.actionEntries(listViewElement.platform, {
                                                                  "caller": caller,
                                                                  "wavContents": wavContents
                                                              }, contactUid, listViewElement.actionTexts);
                    }
                }
            }
        }
        Rectangle {
            id: separator
            objectName: "separator"
            color: Veldo.theme.separatorRectangleBackgroundColor
            Layout.topMargin: 8
            Layout.preferredHeight: 1
            Layout.fillWidth: true
        }
    }
    swipe.right: Rectangle {
        id: deleteLabel
        objectName: "deleteLabel"
        width: listViewElement.width
        height: listViewElement.height
        anchors.right: parent.right
        color: deleteArea.pressed ? Qt.darker(Veldo.theme.voicemailSwipeBackgroundColor, 1.1)
                                  : Veldo.theme.voicemailSwipeBackgroundColor

        RowLayout {
            id: deleteRow
            objectName: "deleteRow"
            anchors.fill: parent

            StyledLabel {
                id: deleteText
                objectName: "deleteText"
                text: listViewElement.actionTexts.remove || ""
                horizontalAlignment: Text.AlignRight
                font.weight: Font.Medium
                color: Veldo.theme.voicemailSwipeForegroundColor
                Layout.fillWidth: true
            }
            ColoredImage {
                id: deleteImage
                objectName: "deleteImage"
                source: "qrc:/images/delete.png"
                color: Veldo.theme.voicemailSwipeForegroundColor
                fillMode: Image.PreserveAspectFit
                Layout.margins: 8
                Layout.preferredWidth: Veldo.theme.genericIconSize
                Layout.preferredHeight: Veldo.theme.genericIconSize
            }
        }
        MouseArea {
            id: deleteArea
            objectName: "deleteArea"
            anchors.fill: parent
            onClicked: console.debug("delete click")
        }
    }
}
