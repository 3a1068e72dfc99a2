import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Controls.Material 2.15
import QtQuick.Layouts 1.15
import "../styled_components"
import "../singletons"

// Confirms a call report: how many calls, which kind of problem. Accepting
// hands the chosen category on (reportAccepted); cancelling keeps everything.
StyledDialog {
    id: sendReportDialog

    property alias selectedItemsLabel: selectedItemsLabel
    property alias problemTypeComboBox: problemTypeComboBox
    property alias sendButton: sendButton
    property alias cancelButton: cancelButton
    // Whether the selection names a call to report: "Envoyer" waits for one.
    property bool reportable: false

    signal reportAccepted(string category)

    objectName: "sendReportDialog"
    title: qsTr("Signaler un problème") + languageManager.emptyString

    onAccepted: reportAccepted(problemTypeComboBox.model[problemTypeComboBox.currentIndex].value)

    ColumnLayout {
        id: dialogLayout
        objectName: "dialogLayout"
        anchors.fill: parent
        spacing: 16

        Rectangle {
            id: informationRectangle
            objectName: "informationRectangle"
            color: Veldo.theme.contactToolbarBackgroundColor
            radius: 4
            Layout.fillWidth: true
            Layout.preferredHeight: informationLayout.height + 16

            RowLayout {
                id: informationLayout
                objectName: "informationLayout"
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                anchors.margins: 8
                spacing: 8

                Image {
                    id: informationIcon
                    objectName: "informationIcon"
                    source: "qrc:/images/lightbulb_outline.png"
                    fillMode: Image.Pad
                    Layout.preferredWidth: Veldo.theme.genericIconSize
                    Layout.preferredHeight: Veldo.theme.genericIconSize
                }
                StyledLabel {
                    id: informationLabel
                    objectName: "informationLabel"
                    text: qsTr("Utilisé à des fins statistiques") + languageManager.emptyString
                    color: "white"
                    wrapMode: Text.WordWrap
                    font.pixelSize: Veldo.theme.contactFieldFontPixelSize
                    Layout.fillWidth: true
                }
            }
        }
        RowLayout {
            id: selectionLayout
            objectName: "selectionLayout"
            spacing: 16
            Layout.fillWidth: true

            ColoredImage {
                id: selectionIcon
                objectName: "selectionIcon"
                source: "qrc:/images/done_all.png"
                color: Veldo.theme.darkIconColor
                fillMode: Image.Pad
                Layout.alignment: Qt.AlignTop
            }
            StyledLabel {
                id: selectedItemsLabel
                objectName: "selectedItemsLabel"
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                Layout.fillWidth: true
            }
        }
        RowLayout {
            id: categoryLayout
            objectName: "categoryLayout"
            spacing: 16
            Layout.fillWidth: true

            ColoredImage {
                id: categoryIcon
                objectName: "categoryIcon"
                source: "qrc:/images/report.png"
                color: Veldo.theme.darkIconColor
                fillMode: Image.Pad
                Layout.alignment: Qt.AlignTop
            }
            ColumnLayout {
                id: categoryColumn
                objectName: "categoryColumn"
                spacing: 8
                Layout.fillWidth: true

                StyledLabel {
                    id: categoryLabel
                    objectName: "categoryLabel"
                    text: qsTr("Catégorie") + languageManager.emptyString
                    font.pixelSize: 12
                }
                StyledComboBox {
                    id: problemTypeComboBox
                    objectName: "problemTypeComboBox"
                    flat: true
                    textRole: "label"
                    Layout.fillWidth: true
                    model: [{
                            "value": "call_establishment",
                            "label": qsTr("Etablissement de l'appel") + languageManager.emptyString
                        }, {
                            "value": "broken_call",
                            "label": qsTr("Coupure durant l’appel") + languageManager.emptyString
                        }, {
                            "value": "audio_issue",
                            "label": qsTr("Problème audio") + languageManager.emptyString
                        }, {
                            "value": "presented_number",
                            "label": qsTr("Présentation du numéro") + languageManager.emptyString
                        }]
                }
            }
        }
    }

    footer: DialogButtonBox {
        id: reportButtonBox
        objectName: "reportButtonBox"
        font.family: getCustomFontName()
        leftPadding: Veldo.theme.dialogItemMargin
        rightPadding: Veldo.theme.dialogItemMargin
        topPadding: count > 0 ? Veldo.theme.dialogItemMargin - 6 : Veldo.theme.dialogItemMargin
        bottomPadding: count > 0 ? Veldo.theme.dialogItemMargin - 6 : Veldo.theme.dialogItemMargin

        StyledButton {
            id: cancelButton
            objectName: "cancelButton"
            text: qsTr("Annuler") + languageManager.emptyString
            flat: true
            Material.background: Veldo.theme.dialogButtonBackgroundColor
            Material.foreground: Veldo.theme.dialogButtonForegroundColor
            DialogButtonBox.buttonRole: DialogButtonBox.RejectRole
        }
        StyledButton {
            id: sendButton
            objectName: "sendButton"
            text: qsTr("Envoyer") + languageManager.emptyString
            flat: true
            enabled: sendReportDialog.reportable
            Material.background: Veldo.theme.okDialogButtonBackgroundColor
            Material.foreground: Veldo.theme.okDialogButtonForegroundColor
            DialogButtonBox.buttonRole: DialogButtonBox.AcceptRole
        }
    }
}
