import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Controls.Material 2.15
import QtQuick.Layouts 1.15
import "../styled_components"
import "../singletons"
import "../js/version_update.js" as VersionUpdate

// Tells the user that a newer version exists, or that this one is obsolete,
// and offers the download. The version check shows it: pushed on the stack
// for a newer version (the user may ignore it), or over the whole window for
// an obsolete one, with no way back.
Page {
    id: page

    // The update feed's entry of this platform.
    property var platformInfo: ({})
    property bool obsolete: false
    property string sourceName: "VersionUpdatePage"
    property string name: obsolete ? "Deprecated Version" : "Version Update"
    property string toolbarTitle: qsTr("Mise à jour") + languageManager.emptyString
    property int toolbarMode: Veldo.toolbarMode.BACK
    readonly property string downloadLink: VersionUpdate.downloadLink(platformInfo)

    function onCustomAction(actionName, params) {
    }
    function download() {
        Qt.openUrlExternally(downloadLink);
    }
    function lastVersion() {
        return platformInfo && platformInfo.last_version !== undefined ? String(platformInfo.last_version) : "";
    }
    function applicationName() {
        return qsTranslate("VeldoVariableContext", Veldo.theme.applicationName);
    }

    objectName: "page"
    padding: 0
    Material.background: "#ffffff"

    Component.onCompleted: {
        var window = Veldo.mainWindow;
        priv.windowBackground = window.Material.background;
        window.Material.background = "#dedbdc";
        if (obsolete) {
            mainLabel.text = qsTr("Votre version du %1 (%2) est obsolète, veuillez le mettre à jour à la dernière version (%3).")
                .arg(applicationName()).arg(Qt.application.version).arg(lastVersion());
            window.navBar.visible = false;
            window.toolbar.visible = false;
        } else {
            mainLabel.text = qsTr("Une nouvelle version du %1 (%2) est disponible.").arg(applicationName())
                .arg(lastVersion());
        }
    }
    // The window's background is the page's while it shows: it goes back
    // once the user has ignored the offer.
    Component.onDestruction: {
        if (Veldo.mainWindow && !obsolete)
            Veldo.mainWindow.Material.background = priv.windowBackground;
    }

    QtObject {
        id: priv

        property color windowBackground
    }
    Flickable {
        id: flickable
        objectName: "flickable"
        anchors.fill: parent
        contentWidth: width
        contentHeight: logoLayout.height + logoLayout.anchors.topMargin + logoLayout.anchors.bottomMargin
        boundsBehavior: Flickable.StopAtBounds

        ScrollIndicator.vertical: ScrollIndicator {}

        Image {
            id: backgroundImage
            objectName: "backgroundImage"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            height: logoLayout.y + orbiqLogoImage.y + orbiqLogoImage.height / 2
            source: Veldo.theme.logoBackgroundTileImage
            fillMode: Image.Tile
        }
        ColumnLayout {
            id: logoLayout
            objectName: "logoLayout"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.margins: 32
            spacing: 16

            Image {
                id: logoImage
                objectName: "logoImage"
                source: Veldo.theme.logoImage
                Layout.alignment: Qt.AlignHCenter
            }
            Image {
                id: orbiqLogoImage
                objectName: "orbiqLogoImage"
                source: Veldo.theme.logoShadowedImage
                fillMode: Image.Pad
                Layout.alignment: Qt.AlignHCenter
            }
            StyledLabel {
                id: appNameLabel
                objectName: "appNameLabel"
                text: page.applicationName() + languageManager.emptyString
                textFormat: Text.PlainText
                font.pixelSize: 28
                horizontalAlignment: Text.AlignHCenter
                Layout.fillWidth: true
            }
            Item {
                id: spacer
                objectName: "spacer"
                Layout.fillHeight: true
            }
            StyledLabel {
                id: mainLabel
                objectName: "mainLabel"
                textFormat: Text.PlainText
                font.pixelSize: 20
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                Layout.fillWidth: true
            }
            StyledLabel {
                id: downloadLabel
                objectName: "downloadLabel"
                text: qsTr("Veuillez contacter votre administrateur.") + languageManager.emptyString
                font.pixelSize: 20
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                visible: page.downloadLink === ""
                Layout.fillWidth: true
            }
            StyledButton {
                id: downloadButton
                objectName: "downloadButton"
                text: qsTr("Télécharger la dernière version") + languageManager.emptyString
                visible: page.downloadLink !== ""
                Material.background: Veldo.theme.downloadButtonBackgroundColor
                Material.foreground: Veldo.theme.downloadButtonForegroundColor
                Layout.fillWidth: true
                Layout.preferredHeight: 60
                onClicked: page.download()
            }
            StyledButton {
                id: ignoreButton
                objectName: "ignoreButton"
                text: qsTr("Ignorer") + languageManager.emptyString
                visible: !page.obsolete
                Layout.fillWidth: true
                Layout.preferredHeight: 60
                background: Rectangle {
                    color: ignoreButton.pressed ? "#99ffffff" : "#00ffffff"
                }
                onClicked: Veldo.mainWindow.goBack()
            }
        }
    }
}
