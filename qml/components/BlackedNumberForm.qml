import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Controls.Material 2.15
import QtQuick.Layouts 1.15
import "../styled_components"
import "../singletons"

// The content of the blocked-number dialog: a title, the number field and
// two buttons that act on the dialog declaring it (`dialog`).
GridLayout {
    id: grid

    property alias number: number
    property alias ok: ok
    property alias annuler: annuler

    objectName: "grid"
    rows: 3
    columns: 1

    StyledLabel {
        id: title
        objectName: "title"
        text: qsTr("Ajouter un numéro")
        font.bold: true
        font.pixelSize: Veldo.theme.layoutFontPixelSize
        Layout.alignment: Qt.AlignLeft | Qt.AlignBaseline
    }
    StyledTextField {
        id: number
        objectName: "number"
        focus: true
        inputMethodHints: Qt.ImhDialableCharactersOnly
        Layout.fillWidth: true
        Layout.alignment: Qt.AlignLeft | Qt.AlignBaseline
    }
    RowLayout {
        id: buttons
        objectName: "buttons"
        spacing: 8
        Layout.alignment: Qt.AlignRight

        StyledButton {
            id: annuler
            objectName: "annuler"
            text: qsTr("ANNULER")
            Material.foreground: Veldo.theme.dialogButtonForegroundColor
            Material.background: Veldo.theme.dialogButtonBackgroundColor
            onClicked: dialog.close()
        }
        StyledButton {
            id: ok
            objectName: "ok"
            text: qsTr("Ok")
            Material.foreground: Veldo.theme.okDialogButtonForegroundColor
            Material.background: Veldo.theme.okDialogButtonBackgroundColor
            onClicked: dialog.accepted()
        }
    }
}
