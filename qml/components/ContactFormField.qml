import QtQuick 2.15
import QtQuick.Layouts 1.15
import "../styled_components"
import "../singletons"

// One field of the contact form: an icon (the first of a group) and a text
// field. A row made again shows what was typed (typedText) rather than the
// value the form opened with.
Item {
    id: formField

    // {fieldName, hint, icon, value}
    property var entry: ({})
    // What was typed in this field so far, undefined when nothing was.
    property var typedText
    property bool last: false
    property int rightMargin: 0
    property alias textField: textField
    readonly property int topMargin: entry.icon !== "" ? Veldo.theme.genericMargin : 0
    signal textTyped(string text)
    signal nextRequested()

    objectName: "formField_" + entry.fieldName
    height: fieldLayout.height + topMargin


    RowLayout {
        id: fieldLayout
        objectName: "fieldLayout"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.rightMargin: formField.rightMargin
        spacing: Veldo.theme.genericMargin

        ColoredImage {
            id: fieldIcon
            objectName: "fieldIcon"
            source: formField.entry.icon ? "qrc:/images/" + formField.entry.icon + ".png" : ""
            // Fitted, not padded: "person" is drawn large for avatars.
            fillMode: Image.PreserveAspectFit
            color: Veldo.theme.drawerIconColor
            Layout.preferredWidth: Veldo.theme.genericIconSize
            Layout.preferredHeight: Veldo.theme.genericIconSize
            Layout.alignment: Qt.AlignTop
        }
        StyledTextField {
            id: textField
            objectName: "textField"
            placeholderText: formField.entry.hint !== undefined ? formField.entry.hint : ""
            selectByMouse: true
            EnterKey.type: formField.last ? Qt.EnterKeyDone : Qt.EnterKeyNext
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignTop

            onTextChanged: formField.textTyped(text)
            onAccepted: {
                if (!formField.last)
                    formField.nextRequested();
            }
            Component.onCompleted: {
                text = formField.typedText !== undefined ? formField.typedText : formField.entry.value;
                // A long value reads from its start, not scrolled to its end.
                cursorPosition = 0;
            }
        }
    }
}
