import QtQuick 2.15
import QtQuick.Controls.Material 2.15
import QtQuick.Layouts 1.15
import "../styled_components"
import "../js/dialog_lines.js" as DialogLines

// The choice of a line (or the device itself) in the call and SMS dialogs.
// The owner fills it with refreshModel(); a choice made by the user is
// reported with the chosen entry's value.
StyledComboBox {
    id: lineComboBox

    // A function returning {entries, index}.
    property var listBuilder: null
    readonly property bool lineSelected: DialogLines.isLineSelected(Array.isArray(model) ? model : [], currentIndex)
    readonly property string selectedValue: Array.isArray(model) && currentIndex >= 0 && currentIndex < model.length
                                            ? model[currentIndex].value : ""

    signal lineChosen(string value)

    function refreshModel() {
        var list = listBuilder();
        model = list.entries;
        currentIndex = list.index;
    }

    flat: true
    textRole: "label"
    Material.background: "white"
    Layout.fillWidth: true
    onActivated: lineChosen(model[index].value)
}
