import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Controls.Material 2.15
import QtQuick.Layouts 1.15
import QtGraphicalEffects 1.15
import "../styled_components"
import "../singletons"

// The application's identity: the brand band with its hanging logo, the name,
// the version and build date, the brand's legal notice and the credits of
// what the program ships from others. Display only.
Page {
    id: page

    property string name: "About"
    property string toolbarTitle: qsTr("A propos du Orbiq") + languageManager.emptyString
    property int toolbarMode: Veldo.toolbarMode.BACK
    property string backgroundColor: Veldo.theme.genericCardBackgroundColor

    function onCustomAction(actionName, params) {
        if (actionName === "stackChanged")
            refreshPage();
    }
    function refreshPage() {
    }

    objectName: "page"

    Flickable {
        id: flickable
        objectName: "flickable"
        anchors.fill: parent
        contentWidth: width
        contentHeight: col1.height + col1.anchors.topMargin + col1.anchors.bottomMargin
        boundsBehavior: Flickable.StopAtBounds

        ScrollIndicator.vertical: ScrollIndicator {}

        ColumnLayout {
            id: col1
            objectName: "col1"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.bottomMargin: Veldo.theme.genericMargin
            spacing: 12

            Pane {
                id: pane
                objectName: "pane"
                padding: 0
                Layout.fillWidth: true
                Layout.preferredHeight: 98
                Layout.bottomMargin: logo.height / 2
                Material.background: Veldo.theme.drawerProfileBackgroundColor

                // Tiled at its own size: a tinted image would be scaled to the band.
                Image {
                    id: tileImage
                    objectName: "tileImage"
                    anchors.fill: parent
                    source: Veldo.theme.logoBackgroundTileImage
                    fillMode: Image.Tile
                }
                LinearGradient {
                    id: bandGradient
                    objectName: "bandGradient"
                    anchors.fill: parent
                    start: Qt.point(0, height)
                    end: Qt.point(width, 0)
                    gradient: Gradient {
                        GradientStop {
                            position: 0.0
                            color: Veldo.theme.drawerBackgroundGradientColor1
                        }
                        GradientStop {
                            position: 1.0
                            color: Veldo.theme.drawerBackgroundGradientColor2
                        }
                    }
                }
                Image {
                    id: logo
                    objectName: "logo"
                    width: 98
                    height: 98
                    anchors.horizontalCenter: parent.horizontalCenter
                    anchors.verticalCenter: parent.bottom
                    source: Veldo.theme.logoShadowedImage
                    fillMode: Image.PreserveAspectFit
                }
            }
            StyledLabel {
                id: appName
                objectName: "appName"
                textFormat: Text.PlainText
                text: qsTranslate("VeldoVariableContext", Veldo.theme.applicationName) + languageManager.emptyString
                font.pixelSize: 28
                color: Veldo.theme.darkImageButtonColor
                Layout.alignment: Qt.AlignHCenter
            }
            StyledLabel {
                id: appVersion
                objectName: "appVersion"
                textFormat: Text.PlainText
                text: qsTr("Version %1\n%2").arg(Qt.application.version)
                      .arg(buildDateTime.toLocaleString(Qt.locale(), Locale.NarrowFormat)) + languageManager.emptyString
                font.pixelSize: 14
                color: Veldo.theme.buttonDisabledForegroundColor
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                Layout.fillWidth: true
            }
            SafeColumnLayout {
                id: noticeLayout
                objectName: "noticeLayout"
                spacing: 40
                Layout.fillWidth: true
                Layout.leftMargin: Veldo.theme.genericMargin
                Layout.rightMargin: Veldo.theme.genericMargin

                StyledLabel {
                    id: about
                    objectName: "about"
                    textFormat: Text.PlainText
                    text: qsTranslate("VeldoVariableContext", Veldo.theme.copyrightText) + languageManager.emptyString
                    font.pixelSize: 16
                    color: Veldo.theme.darkImageButtonColor
                    wrapMode: Text.WordWrap
                    horizontalAlignment: Text.AlignHCenter
                    Layout.fillWidth: true
                }
                Image {
                    id: brandLogo
                    objectName: "brandLogo"
                    source: Veldo.theme.logoImage
                    visible: source.toString() !== ""
                    Layout.alignment: Qt.AlignHCenter
                }
                Rectangle {
                    id: line
                    objectName: "line"
                    color: Veldo.theme.lightIconColor
                    Layout.fillWidth: true
                    Layout.preferredHeight: 1
                }
                StyledLabel {
                    id: about2
                    objectName: "about2"
                    textFormat: Text.PlainText
                    text: qsTr("Crédits des parties tierces[...]%1%2")
                          .arg(Qt.platform.os === "android" ? qsTr("Crédits android[...]") : "")
                          .arg(Qt.platform.os === "osx" ? qsTr("Crédits osx[...]") : "") + languageManager.emptyString
                    font.pixelSize: 14
                    color: Veldo.theme.buttonDisabledForegroundColor
                    wrapMode: Text.WordWrap
                    horizontalAlignment: Text.AlignHCenter
                    Layout.fillWidth: true
                }
            }
        }
    }
}
