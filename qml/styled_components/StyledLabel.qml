import QtQuick 2.15
import QtQuick.Controls 2.15
import "../singletons"

// A one-line label is exactly one pixel size tall, whatever the font's own
// leading, so rows of labels line up with the icons beside them.
Label {
    font.family: getCustomFontName()
    color: Veldo.theme.darkTextColor
    lineHeightMode: wrapMode === Text.NoWrap ? Text.FixedHeight : Text.ProportionalHeight
    lineHeight: wrapMode === Text.NoWrap ? font.pixelSize : 1
}
