import QtQuick 2.15
import QtQuick.Controls 2.15
import "../singletons"

// The small dialog in which the user types a number to block. It judges
// nothing: OK hands the text on and leaves the dialog open, for its user to
// close when it takes the entry; Cancel closes it.
Dialog {
    id: dialog

    signal finished(string number)

    function addNumber() {
        form.number.clear();
        dialog.open();
    }

    objectName: "dialog"
    x: parent ? (parent.width - width) / 2 : 0
    y: parent ? (parent.height - height) / 2 : 0
    width: parent ? parent.width * 0.7 : implicitWidth
    focus: true
    modal: true

    onAccepted: finished(form.number.text)

    background: Rectangle {
        width: dialog.width
        color: Veldo.theme.genericCardBackgroundColor
        radius: 5
    }
    contentItem: BlackedNumberForm {
        id: form
        objectName: "form"
    }
}
