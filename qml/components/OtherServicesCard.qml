import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Controls.Material 2.15
import QtQuick.Layouts 1.15
import "../styled_components"
import "../singletons"

// The fold-out list of the account's other lines, each with a check box that
// asks for a copy of the blacklist to that line.
ColumnLayout {
    id: otherServices

    property alias model: otherServicesListView.model
    property alias pane1: pane1
    property alias pane2: pane2
    property bool writable: false

    signal copyRequested(string serviceName)

    objectName: "otherServices"
    spacing: 0

    SafePane {
        id: pane1

        function colUncolspanPane() {
            pane2.visible = !pane2.visible;
            arrow.source = pane2.visible ? "qrc:/images/arrow_up.png" : "qrc:/images/arrow_down.png";
        }

        objectName: "pane1"
        Material.elevation: 1
        Material.background: Veldo.theme.genericCardBackgroundColor
        padding: Veldo.theme.genericMargin
        contentHeight: rowArrow.height
        Layout.fillWidth: true

        MouseArea {
            id: foldArea
            objectName: "foldArea"
            anchors.fill: parent
            onClicked: pane1.colUncolspanPane()
        }
        RowLayout {
            id: rowArrow
            objectName: "rowArrow"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.leftMargin: Veldo.theme.genericMargin
            anchors.rightMargin: Veldo.theme.genericMargin

            StyledLabel {
                text: qsTranslate("BlacklistPage", "Appliquer à d'autres services")
                font.bold: true
                color: Veldo.theme.contactToolbarBackgroundColor
                font.pixelSize: Veldo.theme.contactFieldFontPixelSize
                Layout.fillWidth: true
                Layout.rightMargin: Veldo.theme.genericMargin
            }
            StyledImageButton {
                id: arrow
                objectName: "arrow"
                source: "qrc:/images/arrow_up.png"
                color: Veldo.theme.lightIconColor
                Layout.preferredWidth: Veldo.theme.genericIconSize
                Layout.preferredHeight: Veldo.theme.genericIconSize
                onClicked: pane1.colUncolspanPane()
            }
        }
    }
    SafePane {
        id: pane2
        objectName: "pane2"
        Material.elevation: 1
        Material.background: Veldo.theme.genericCardBackgroundColor
        padding: 0
        contentHeight: otherServicesListView.height
        Layout.fillWidth: true

        ListView {
            id: otherServicesListView
            objectName: "otherServicesListView"
            anchors.left: parent.left
            anchors.right: parent.right
            spacing: 0
            interactive: false
            height: contentItem.childrenRect.height

            delegate: ColumnLayout {
                id: otherService
                objectName: "otherService"
                spacing: 4
                anchors.left: parent ? parent.left : undefined
                anchors.right: parent ? parent.right : undefined
                anchors.leftMargin: 8

                RowLayout {
                    spacing: 8
                    Layout.fillWidth: true

                    StyledCheckBox {
                        id: chk
                        objectName: "chk"
                        checked: false
                        enabled: otherServices.writable
                        Material.accent: Veldo.theme.contactToolbarBackgroundColor
                        onClicked: {
                            if (checked)
                                otherServices.copyRequested(serviceName);
                        }
                    }
                    StyledLabel {
                        objectName: "serviceLabel"
                        text: serviceFormName
                        textFormat: Text.PlainText
                        color: Veldo.theme.darkTextColor
                        font.pixelSize: Veldo.theme.layoutFontPixelSize
                        Layout.fillWidth: true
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
}
