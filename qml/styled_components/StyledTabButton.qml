import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Controls.Material 2.15
import "../singletons"

TabButton {
    font.family: getCustomFontName()
    Material.foreground: Veldo.theme.lightTextColor
}
