import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Controls.Material 2.15
import QtQuick.Layouts 1.15
import "../singletons"
import "../styled_components"
import "../js/call_actions.js" as CallActions

// One button of a call card: an icon over a short label, drawn flat in the
// card's colours. It carries the repeater's entry (`modelData`) and, when
// clicked, hands the entry's action to the CTI client, the window or the
// page stack.
StyledButton {
    id: actionButton

    property bool customChecked: false
    property bool customCheckable: CallActions.isCheckable(modelData)
    property bool compactMode: false
    property bool darkMode: false

    function sendAction() {
        CallActions.sendAction(Veldo, modelData);
    }

    objectName: "actionButton"
    implicitWidth: parent ? Math.min(parent.width, 96) : 96
    implicitHeight: compactMode ? Veldo.theme.callActionCompactSize : Veldo.theme.callActionSize
    padding: compactMode ? Veldo.theme.callActionCompactPadding : Veldo.theme.callActionPadding
    leftPadding: padding / 2
    rightPadding: padding / 2
    // The background covers the whole button.
    topInset: 0
    bottomInset: 0
    flat: true
    enabled: modelData.action !== undefined
    Material.theme: darkMode ? Material.Dark : Material.Light

    onClicked: {
        if (customCheckable)
            customChecked = !customChecked;
        sendAction();
    }

    contentItem: ColumnLayout {
        id: contentLayout

        function getActionColor() {
            return CallActions.actionColor(Veldo.theme, {
                                               "darkMode": actionButton.darkMode,
                                               "enabled": actionButton.enabled,
                                               "checkable": actionButton.customCheckable,
                                               "checked": actionButton.customChecked
                                           });
        }

        objectName: "contentLayout"
        spacing: actionButton.compactMode ? Veldo.theme.callActionCompactSpacing : Veldo.theme.callActionSpacing

        ColoredImage {
            id: image
            objectName: "image"
            source: "qrc:/images/" + modelData.icon + ".png"
            fillMode: Image.PreserveAspectFit
            horizontalAlignment: Image.AlignHCenter
            verticalAlignment: Image.AlignVCenter
            color: contentLayout.getActionColor()
            Layout.preferredWidth: actionButton.compactMode ? Veldo.theme.callActionImageCompactSize : Veldo.theme.callActionImageSize
            Layout.preferredHeight: actionButton.compactMode ? Veldo.theme.callActionImageCompactSize : Veldo.theme.callActionImageSize
            Layout.alignment: Qt.AlignHCenter
        }
        StyledLabel {
            id: label
            objectName: "label"
            text: modelData.label !== undefined ? modelData.label : ""
            textFormat: Text.PlainText
            color: contentLayout.getActionColor()
            font.pixelSize: actionButton.compactMode ? Veldo.theme.callActionCompactPixelSize : Veldo.theme.callActionPixelSize
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            Layout.fillWidth: true
            Layout.fillHeight: true
        }
    }
}
