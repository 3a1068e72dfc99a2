import QtQuick 2.15
import QtQuick.Controls 2.15

TextArea {
    topPadding: 2
    wrapMode: TextEdit.Wrap
    font.family: getCustomFontName()
}
