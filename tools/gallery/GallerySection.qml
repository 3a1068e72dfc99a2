import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Controls.Material 2.15
import QtQuick.Layouts 1.15
import "../styled_components"
import "../singletons"

// A titled white card holding a few components of the kit.
ColumnLayout {
    id: section

    property string title
    default property alias content: holder.data

    spacing: 6
    Layout.fillWidth: true

    StyledLabel {
        text: section.title
        color: Veldo.theme.emptyItemForegroundColor
        font.pixelSize: 12
        font.capitalization: Font.AllUppercase
        font.weight: Font.Medium
    }
    Pane {
        id: card
        padding: 12
        Layout.fillWidth: true
        Material.background: Veldo.theme.genericCardBackgroundColor
        Material.elevation: 1
        // Each section holds one item; its own height, not the bounds of
        // whatever it draws, so that text wrapping inside does not re-lay out
        // the columns.
        contentHeight: holder.children.length > 0 ? holder.children[0].height : 0

        Item {
            id: holder
            width: card.availableWidth
            height: card.contentHeight
        }
    }
}
