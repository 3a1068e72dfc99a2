import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Controls.Material 2.15
import QtQuick.Layouts 1.15
import "../styled_components"
import "../singletons"

// The blacklist page's card: the info box, the blocked numbers with their
// add and delete buttons, and the anonymous-calls switch. The page writes.
SafePane {
    id: card

    property alias model: blackNumberListView.model
    property alias onOff: onOff
    // Off until the page has read the line's list.
    property bool writable: false

    signal addClicked()
    signal deleteClicked(int index)
    signal anonymousClicked()

    Material.elevation: 1
    Material.background: Veldo.theme.genericCardBackgroundColor
    padding: Veldo.theme.genericMargin
    Layout.preferredHeight: blkLayout.height + topPadding + bottomPadding

    ColumnLayout {
        id: blkLayout
        objectName: "blkLayout"
        spacing: Veldo.theme.genericMediumMargin
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: Veldo.theme.genericMargin
        anchors.rightMargin: Veldo.theme.genericMargin

        Rectangle {
            id: infoRect
            objectName: "infoRect"
            radius: 4
            color: Veldo.theme.contactToolbarBackgroundColor
            Layout.fillWidth: true
            Layout.preferredHeight: infoRow.height + 2 * Veldo.theme.genericMargin

            RowLayout {
                id: infoRow
                spacing: Veldo.theme.genericMargin
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                anchors.margins: Veldo.theme.genericMargin

                ColoredImage {
                    source: "qrc:/images/lightbulb_outline.png"
                    color: "white"
                    fillMode: Image.Pad
                    Layout.preferredWidth: Veldo.theme.genericIconSize
                    Layout.preferredHeight: Veldo.theme.genericIconSize
                }
                StyledLabel {
                    text: qsTranslate("BlacklistPage", "Vous pouvez mettre jusqu'à 20 numéros dans la liste noire et y inclure les appels anonymes ou présentant un numéro court")
                    color: "white"
                    wrapMode: Text.Wrap
                    font.pixelSize: Veldo.theme.contactFieldFontPixelSize
                    Layout.fillWidth: true
                }
            }
        }
        ColumnLayout {
            spacing: Veldo.theme.genericMediumMargin
            Layout.fillWidth: true

            RowLayout {
                spacing: Veldo.theme.genericMargin
                Layout.fillWidth: true

                StyledLabel {
                    text: qsTranslate("BlacklistPage", "Numéro")
                    font.bold: true
                    color: Veldo.theme.contactToolbarBackgroundColor
                    font.pixelSize: Veldo.theme.contactFieldFontPixelSize
                    Layout.fillWidth: true
                    Layout.rightMargin: Veldo.theme.genericMargin
                }
                StyledImageButton {
                    id: addNumber
                    objectName: "addNumber"
                    source: "qrc:/images/add_circle.png"
                    color: Veldo.theme.lightIconColor
                    padding: 4
                    enabled: card.writable
                    Layout.preferredWidth: Veldo.theme.genericIconSize + 8
                    Layout.preferredHeight: Veldo.theme.genericIconSize + 8
                    onClicked: card.addClicked()
                }
            }
            ListView {
                id: blackNumberListView
                objectName: "blackNumberListView"
                spacing: 12
                interactive: false
                Layout.fillWidth: true
                Layout.preferredHeight: contentItem.childrenRect.height

                delegate: ColumnLayout {
                    spacing: 14
                    anchors.left: parent ? parent.left : undefined
                    anchors.right: parent ? parent.right : undefined

                    RowLayout {
                        Layout.fillWidth: true

                        StyledLabel {
                            objectName: "numberLabel"
                            text: number
                            textFormat: Text.PlainText
                            color: Veldo.theme.darkTextColor
                            font.pixelSize: Veldo.theme.layoutFontPixelSize
                            Layout.fillWidth: true
                        }
                        StyledImageButton {
                            objectName: "deleteButton"
                            source: "qrc:/images/delete.png"
                            color: Veldo.theme.lightIconColor
                            enabled: card.writable
                            Layout.preferredWidth: Veldo.theme.genericIconSize
                            Layout.preferredHeight: Veldo.theme.genericIconSize
                            onClicked: card.deleteClicked(index)
                        }
                    }
                    Rectangle {
                        color: "#dddddd"
                        Layout.fillWidth: true
                        Layout.preferredHeight: 1
                    }
                }
            }
        }
        RowLayout {
            id: anonymesLayout
            objectName: "anonymesLayout"
            Layout.fillWidth: true

            StyledLabel {
                text: qsTranslate("BlacklistPage", "Inclure les appels anonymes")
                color: Veldo.theme.darkTextColor
                font.pixelSize: Veldo.theme.layoutFontPixelSize
                Layout.fillWidth: true
            }
            StyledSwitch {
                id: onOff
                objectName: "onOff"
                checked: false
                enabled: card.writable
                onClicked: card.anonymousClicked()
            }
        }
    }
}
