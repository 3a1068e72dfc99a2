import QtQuick 2.15

// What the cards need of the dashboard: its reload signal, and the reload the
// cards ask for after a write (counted).
Item {
    property int reloads: 0

    signal serviceModelChanged()

    function refreshPageFromWebservice() {
        reloads++;
    }
}
