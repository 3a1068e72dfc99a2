import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Controls.Material 2.15
import QtQuick.Layouts 1.15
import "../styled_components"
import "../singletons"

// The controls of the time-rule editor: the months, days and weekdays of the
// rule, its hours or the whole day, and its profile; the page fills them and
// reads them back.
ColumnLayout {
    id: timeRuleLayout

    property alias monthComboBox: monthComboBox
    property alias dayComboBox: dayComboBox
    property alias dayOfWeekComboBox: dayOfWeekComboBox
    property alias timeComboBox: timeComboBox
    property alias allDaySwitch: allDaySwitch
    property alias profileComboBox: profileComboBox
    property alias saveButton: saveButton
    // The width of the range dialogs' parent pane.
    property real pickerWidth: width
    readonly property real labelTopMargin: Math.max(0, (Veldo.theme.genericIconSize - 14) / 2)

    signal saveClicked()

    objectName: "timeRuleLayout"
    spacing: Veldo.theme.genericSpacing

    RowLayout {
        spacing: 16
        Layout.fillWidth: true

        ColoredImage {
            source: "qrc:/images/insert_invitation.png"
            color: Veldo.theme.drawerIconColor
            Layout.alignment: Qt.AlignTop
        }
        ColumnLayout {
            spacing: 8
            Layout.fillWidth: true

            ColumnLayout {
                spacing: timeRuleLayout.spacing / 2
                Layout.fillWidth: true

                StyledLabel {
                    text: qsTranslate("ServiceTimeRuleEditPage", "Mois")
                    Layout.topMargin: timeRuleLayout.labelTopMargin
                }
                RangeGridComboBox {
                    id: monthComboBox
                    objectName: "monthComboBox"
                    title: qsTranslate("ServiceTimeRuleEditPage", "Sélectionnez les mois")
                    popupWidth: timeRuleLayout.pickerWidth * 0.8
                    Layout.fillWidth: true
                }
            }
            ColumnLayout {
                spacing: timeRuleLayout.spacing / 2
                Layout.fillWidth: true

                StyledLabel {
                    text: qsTranslate("ServiceTimeRuleEditPage", "Jours dans le mois")
                }
                RangeGridComboBox {
                    id: dayComboBox
                    objectName: "dayComboBox"
                    title: qsTranslate("ServiceTimeRuleEditPage", "Sélectionnez les jours dans le mois")
                    numColumns: 7
                    popupWidth: timeRuleLayout.pickerWidth * 0.8
                    Layout.fillWidth: true
                }
            }
            ColumnLayout {
                spacing: timeRuleLayout.spacing / 2
                Layout.fillWidth: true

                StyledLabel {
                    text: qsTranslate("ServiceTimeRuleEditPage", "Jours dans la semaine")
                }
                RangeGridComboBox {
                    id: dayOfWeekComboBox
                    objectName: "dayOfWeekComboBox"
                    title: qsTranslate("ServiceTimeRuleEditPage", "Sélectionnez les jours dans la semaine")
                    popupWidth: timeRuleLayout.pickerWidth * 0.8
                    Layout.fillWidth: true
                }
            }
        }
    }
    RowLayout {
        spacing: 16
        Layout.fillWidth: true

        ColoredImage {
            source: "qrc:/images/access_time.png"
            color: Veldo.theme.drawerIconColor
            Layout.alignment: Qt.AlignTop
        }
        ColumnLayout {
            spacing: Veldo.theme.genericSpacing
            Layout.fillWidth: true

            ColumnLayout {
                spacing: timeRuleLayout.spacing / 2
                visible: !allDaySwitch.checked
                Layout.fillWidth: true

                StyledLabel {
                    text: qsTranslate("ServiceTimeRuleEditPage", "Heures dans la journée")
                    enabled: !allDaySwitch.checked
                    Layout.topMargin: timeRuleLayout.labelTopMargin
                }
                TimeRangeComboBox {
                    id: timeComboBox
                    objectName: "timeComboBox"
                    enabled: !allDaySwitch.checked
                    Layout.fillWidth: true
                }
            }
            RowLayout {
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignTop

                StyledLabel {
                    text: qsTranslate("ServiceTimeRuleEditPage", "Journée entière")
                    Layout.fillWidth: true
                }
                StyledSwitch {
                    id: allDaySwitch
                    objectName: "allDaySwitch"
                    padding: 0
                    Layout.preferredHeight: 24
                }
            }
        }
    }
    RowLayout {
        spacing: 16
        Layout.fillWidth: true

        ColoredImage {
            source: "qrc:/images/local_offer.png"
            color: Veldo.theme.drawerIconColor
            Layout.alignment: Qt.AlignTop
        }
        ColumnLayout {
            spacing: timeRuleLayout.spacing / 2
            Layout.fillWidth: true

            StyledLabel {
                text: qsTranslate("ServiceTimeRuleEditPage", "Profil associé")
                Layout.topMargin: timeRuleLayout.labelTopMargin
            }
            StyledComboBox {
                id: profileComboBox
                objectName: "profileComboBox"
                flat: true
                textRole: "profileName"
                Layout.fillWidth: true
            }
        }
    }
    StyledButton {
        id: saveButton
        objectName: "saveButton"
        text: qsTranslate("ServiceTimeRuleEditPage", "Sauvegarder")
        Material.background: Veldo.theme.saveButtonBackgroundColor
        Material.foreground: Veldo.theme.saveButtonForegroundColor
        Layout.alignment: Qt.AlignRight
        onClicked: timeRuleLayout.saveClicked()
    }
}
