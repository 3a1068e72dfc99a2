import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Controls.Material 2.15
import "../singletons"

TextField {
    topPadding: 2
    font.family: getCustomFontName()
    Material.foreground: Veldo.theme.darkTextColor
}
