import QtQuick 2.15
import "../components"

// Reached by the window and its navigation; its screen comes with its own work.
PlaceholderPage {
    id: page

    // What the pages that open it hand over: a contact record (or false), the
    // number it was reached by, a contact by uid, the folder a new contact goes
    // in, and a number without contact.
    property var contact: false
    property string number: ""
    property string contactUid: ""
    property string branchUid: ""
    property string unknownNumber: ""

    objectName: "contactEditPage"
    name: "ContactEdit"
}
