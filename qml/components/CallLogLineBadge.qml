import QtQuick 2.15
import "../singletons"

// The disc of a call-history row that tells which of the account's lines the
// call went through: the line's icon in white on the line's colour. Left
// white and empty when no line matches.
Rectangle {
    id: phoneIconRectangle

    property alias icon: phoneIcon

    objectName: "phoneIconRectangle"
    width: 20
    height: 20
    radius: width / 2

    ColoredImage {
        id: phoneIcon
        objectName: "phoneIcon"
        anchors.fill: parent
        anchors.margins: 4
        color: "#ffffff"
        fillMode: Image.PreserveAspectFit
    }
}
