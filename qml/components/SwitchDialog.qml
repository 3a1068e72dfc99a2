import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import "../singletons"
import "../styled_components"
import "../js/dialog_lines.js" as DialogLines
import "../js/call_headband.js" as CallHeadband
import "../js/call_actions.js" as CallActions

// To which of the user's other CTI lines a live call moves. A call released
// while the dialog shows closes it: there is nothing left to move.
StyledDialog {
    id: switchDialog

    property string callref: ""
    property alias switchRepeater: switchRepeater

    function closeIfCallGone() {
        if (visible && !CallHeadband.isCallLive(Veldo, callref))
            close();
    }

    function chooseLine(csi) {
        CallActions.reportFailure(Veldo, Veldo.ctiManager.supervisedTransferCall(callref, csi));
        close();
    }

    objectName: "switchDialog"
    title: qsTr("Basculer vers") + languageManager.emptyString
    padding: 0
    standardButtons: Dialog.Cancel
    onAboutToShow: switchRepeater.model = DialogLines.switchTargets(Veldo, callref)
    onOpened: closeIfCallGone()

    Connections {
        target: Veldo.calls
        function onCountChanged() {
            switchDialog.closeIfCallGone();
        }
        function onDataChanged() {
            switchDialog.closeIfCallGone();
        }
    }

    ColumnLayout {
        id: switchLayout
        objectName: "switchLayout"
        anchors.fill: parent
        spacing: 0

        Repeater {
            id: switchRepeater
            objectName: "switchRepeater"

            delegate: StyledMenuItem {
                id: lineItem
                objectName: "lineItem_" + modelData.csi
                leftPadding: Veldo.theme.dialogItemMargin
                rightPadding: Veldo.theme.dialogItemMargin
                Layout.fillWidth: true
                onClicked: switchDialog.chooseLine(modelData.csi)

                contentItem: RowLayout {
                    spacing: 12

                    StyledLabel {
                        id: menuText
                        text: modelData.label
                        textFormat: Text.PlainText
                        font.pixelSize: Veldo.theme.drawerMenuFontPixelSize
                        font.weight: Font.Medium
                        wrapMode: Text.WordWrap
                        Layout.fillWidth: true
                    }
                    RoundedImage {
                        id: serviceImage
                        image.source: "qrc:/images/call.png"
                        margins: 3
                        Layout.preferredWidth: Veldo.theme.callActionImageCompactSize
                        Layout.preferredHeight: Veldo.theme.callActionImageCompactSize
                        Layout.alignment: Qt.AlignVCenter
                    }
                }

                Component.onCompleted: {
                    var info = Veldo.getServiceInfo(Veldo.services.get(modelData.csi));
                    if (info) {
                        serviceImage.image.source = info.image;
                        serviceImage.color = info.color;
                    }
                }
            }
        }
    }
}
