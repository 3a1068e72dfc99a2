import QtQuick 2.15
import QtQuick.Layouts 1.15
import "../styled_components"
import "../singletons"

// One row of the conference form: an icon on the left, then a caption above
// the row's own controls.
RowLayout {
    id: conferenceRow

    property alias icon: iconImage.source
    property alias caption: captionLabel.text
    default property alias content: controlsLayout.data

    Layout.fillWidth: true
    spacing: 12

    ColoredImage {
        id: iconImage
        objectName: "iconImage"
        color: Veldo.theme.conferenceIconColor
        fillMode: Image.PreserveAspectFit
        Layout.preferredWidth: Veldo.theme.genericIconSize
        Layout.preferredHeight: Veldo.theme.genericIconSize
        Layout.alignment: Qt.AlignTop
    }
    ColumnLayout {
        id: controlsLayout
        objectName: "controlsLayout"
        spacing: 8
        Layout.fillWidth: true

        StyledLabel {
            id: captionLabel
            objectName: "captionLabel"
            font.pixelSize: 12
            visible: text !== ""
            Layout.fillWidth: true
        }
    }
}
