import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import "../styled_components"
import "../singletons"
import "../js/call_log.js" as CallLog

// The menu of one call of the history, titled with the other party: call
// back, text, open the contact, block or unblock the number on the line,
// report a problem. Built again at each opening, so the block entry follows
// the line's blacklist as it is then.
StyledDialog {
    id: callLogDialog

    // The record whose menu is open.
    property string callDetailUid: ""
    property alias menuRepeater: menuRepeater

    function showDialog(uid) {
        callDetailUid = uid;
        refreshMenu();
        open();
    }
    function refreshMenu() {
        var record = Veldo.callDetails.get(callDetailUid);
        if (record === undefined || record === null) {
            title = "";
            menuRepeater.model = [];
            return;
        }
        var menu = CallLog.menuOf(Veldo, record, callDetailUid, {
                                      "callBack": qsTr("Rappeler"),
                                      "sendSms": qsTr("Envoyer un SMS"),
                                      "seeContact": qsTr("Voir le contact"),
                                      "unblock": qsTr("Débloquer le numéro"),
                                      "block": qsTr("Bloquer le numéro"),
                                      "report": qsTr("Signaler un problème"),
                                      "withheld": qsTr("Numéro masqué")
                                  });
        title = menu.title;
        menuRepeater.model = menu.entries;
    }
    function trigger(value) {
        close();
        Veldo.sendAction(value.action, value);
    }

    objectName: "callLogDialog"
    padding: 0
    bottomPadding: Veldo.theme.dialogItemMargin
    title: ""

    // The title names the other party: shown as it is, never read as markup.
    header: StyledLabel {
        id: titleLabel
        objectName: "titleLabel"
        text: callLogDialog.title
        textFormat: Text.PlainText
        visible: text !== ""
        wrapMode: Text.Wrap
        font.bold: true
        font.pixelSize: 16
        padding: 24
        bottomPadding: 8
    }

    ColumnLayout {
        id: menuLayout
        objectName: "menuLayout"
        anchors.left: parent.left
        anchors.right: parent.right
        spacing: 0

        Repeater {
            id: menuRepeater
            objectName: "menuRepeater"

            delegate: MixedMenuItem {
                objectName: "menuItem_" + modelData.value.action
                text: modelData.fieldText
                source: "qrc:/images/" + modelData.icon + ".png"
                Layout.fillWidth: true

                onTriggered: callLogDialog.trigger(modelData.value)
            }
        }
    }
}
