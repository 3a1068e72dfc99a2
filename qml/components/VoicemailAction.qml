import QtQuick 2.15
import QtQuick.Layouts 1.15
import "../styled_components"
import "../singletons"

// One button of a voicemail row's action bar: an icon over a short label.
// It reads its entry (`modelData`: icon, fieldText, value, and optionally
// failureText, shown when the action reports that it failed) and the bar
// that holds it (`actionsListView`) from the list delegate it is created in.
StyledButton {
    id: actionButton

    property bool customChecked: false
    readonly property bool customCheckable: modelData.value.checkable === true
    readonly property string buttonColor: customCheckable && !customChecked ? Veldo.theme.darkUncheckedImageButtonColor
                                                                              : Veldo.theme.darkImageButtonColor

    // The entry in the model stays as it was built: the action gets a copy.
    function dispatch() {
        var value = JSON.parse(JSON.stringify(modelData.value));
        if (customCheckable) {
            customChecked = !customChecked;
            value.customChecked = customChecked;
        }
        var failureText = modelData.failureText;
        return Veldo.sendAction(modelData.value.action, value).then(function (result) {
            if (result === false && failureText && Veldo.mainWindow)
                Veldo.mainWindow.showError({
                                               "text": failureText
                                           });
            return result;
        });
    }

    objectName: "actionButton"
    flat: true
    padding: 8
    implicitWidth: actionsListView.width / actionsListView.count
    implicitHeight: parent ? parent.height : 0
    // The background covers the whole button, from its top.
    topInset: 0
    bottomInset: 0

    onClicked: dispatch()

    contentItem: ColumnLayout {
        id: contentLayout
        objectName: "contentLayout"
        spacing: 8

        ColoredImage {
            id: image
            objectName: "image"
            source: "qrc:/images/" + modelData.icon + ".png"
            color: actionButton.buttonColor
            fillMode: Image.PreserveAspectFit
            horizontalAlignment: Image.AlignHCenter
            verticalAlignment: Image.AlignVCenter
            Layout.preferredWidth: Veldo.theme.genericImageButtonSize
            Layout.preferredHeight: Veldo.theme.genericImageButtonSize
            Layout.alignment: Qt.AlignHCenter
        }
        StyledLabel {
            id: label
            objectName: "label"
            text: modelData.fieldText
            color: actionButton.buttonColor
            font.pixelSize: 12
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            Layout.fillWidth: true
            Layout.fillHeight: true
        }
    }
}
