import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Controls.Material 2.15
import QtQuick.Layouts 1.15
import "../styled_components"
import "../singletons"

// The top of the contact card, continuing the tool bar's colour: the
// picture (a click enlarges it), the name, the job and the company. A right
// click or a press-and-hold on a text asks for it to be copied (copyRequested).
SafePane {
    id: contactRectangle

    property alias avatarItem: avatarItem
    property alias nameText: nameText
    property alias jobText: jobText
    property alias companyText: companyText

    signal copyRequested(string text)

    objectName: "contactRectangle"
    padding: 0
    Material.background: Veldo.theme.contactToolbarBackgroundColor
    implicitHeight: nameLayout.height + 2 * Veldo.theme.genericMargin

    RowLayout {
        id: nameLayout
        objectName: "nameLayout"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: Veldo.theme.genericMargin
        spacing: Veldo.theme.genericMargin

        RoundedImage {
            id: avatarItem
            objectName: "avatarItem"
            clickToEnlargeEnabled: true
            Layout.preferredWidth: Veldo.theme.contactPageImageSize
            Layout.preferredHeight: Veldo.theme.contactPageImageSize
            Layout.alignment: Qt.AlignVCenter
        }
        Column {
            id: textColumn
            objectName: "textColumn"
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignVCenter

            CopyableLabel {
                id: nameText
                objectName: "nameText"
                width: textColumn.width
                font.bold: true
                font.pixelSize: Veldo.theme.contactNameFontPixelSize
                font.capitalization: Font.Capitalize

                onCopyRequested: contactRectangle.copyRequested(text)
            }
            CopyableLabel {
                id: jobText
                objectName: "jobText"
                width: textColumn.width
                font.pixelSize: Veldo.theme.contactInfoFontPixelSize

                onCopyRequested: contactRectangle.copyRequested(text)
            }
            CopyableLabel {
                id: companyText
                objectName: "companyText"
                width: textColumn.width
                font.pixelSize: Veldo.theme.contactInfoFontPixelSize

                onCopyRequested: contactRectangle.copyRequested(text)
            }
        }
    }
}
