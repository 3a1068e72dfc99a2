import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Controls.Material 2.15
import "../singletons"

// A hidden entry takes no room in its menu: the menu lays its entries out by
// height, not by visibility.
MenuItem {
    id: menuItem

    // The height the entry had when it was completed, given back when it shows again.
    property int defaultHeight: 0

    font.family: getCustomFontName()
    Material.foreground: Veldo.theme.darkTextColor

    onVisibleChanged: {
        if (defaultHeight !== 0)
            height = visible ? defaultHeight : 0;
    }
    Component.onCompleted: {
        defaultHeight = height;
        if (!visible)
            height = 0;
    }
}
