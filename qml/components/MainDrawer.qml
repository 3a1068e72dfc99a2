import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Controls.Material 2.15
import QtQuick.Layouts 1.15
import "../styled_components"
import "../singletons"

// The navigation drawer: the signed-in user's picture and name on the brand
// band, links to the pages the tab bar does not reach, and the version line.
// The header shows what the in-memory cache holds; it never asks for more
// than one refresh of the user.
Drawer {
    id: drawer

    function refresh() {
        Veldo.getMe(function (err, contact) {
            drawer.refreshDisplay();
        }, drawer);
    }
    function refreshDisplay() {
        var me = Veldo.cache.me;
        avatar.image.source = me && me.avatar ? me.avatar : "qrc:/images/person.png";
        loginText.text = me ? me.fullName : "";
    }
    function reset() {
        refreshDisplay();
    }
    function updateConnectionStatus(onlineState) {
        helpLink.enabled = onlineState;
    }

    objectName: "drawer"
    Material.background: Veldo.theme.genericCardBackgroundColor
    onAboutToShow: refreshDisplay()
    Component.onDestruction: Veldo.notifyContextDestruction(drawer)

    Flickable {
        id: flickable
        objectName: "flickable"
        anchors.fill: parent
        contentWidth: width
        contentHeight: mainLayout.height
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        ScrollIndicator.vertical: ScrollIndicator {}

        ColumnLayout {
            id: mainLayout
            objectName: "mainLayout"
            anchors.left: parent.left
            anchors.right: parent.right
            spacing: 0

            BrandBand {
                id: profilePane
                objectName: "profilePane"
                Layout.fillWidth: true
                Layout.preferredHeight: contactLayout.height + contactLayout.anchors.topMargin
                                        + contactLayout.anchors.bottomMargin

                ColumnLayout {
                    id: contactLayout
                    objectName: "contactLayout"
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.top: parent.top
                    anchors.leftMargin: Veldo.theme.genericMargin
                    anchors.topMargin: Veldo.theme.drawerPadding
                    anchors.bottomMargin: Veldo.theme.drawerContactNamePadding
                    spacing: Veldo.theme.drawerContactNamePadding

                    RowLayout {
                        Layout.fillWidth: true

                        RoundedImage {
                            id: avatar
                            objectName: "avatar"
                            Layout.preferredWidth: Veldo.theme.drawerContactImageSize
                            Layout.preferredHeight: Veldo.theme.drawerContactImageSize
                            image.source: "qrc:/images/person.png"
                            clickToEnlargeEnabled: true
                        }
                        Item {
                            Layout.fillWidth: true
                        }
                        StyledRoundedImageButton {
                            id: closeButton
                            objectName: "closeButton"
                            Layout.preferredWidth: Veldo.theme.genericImageButtonSize
                            Layout.preferredHeight: Veldo.theme.genericImageButtonSize
                            Layout.alignment: Qt.AlignTop
                            Layout.rightMargin: Veldo.theme.drawerPadding
                            source: "qrc:/images/close.png"
                            imagePadding: 4
                            backgroundColor: Veldo.theme.closeButtonBackgroundColor
                            color: Veldo.theme.closeButtonColor
                            visible: mainWindow.isDesktopPlatform()
                            onClicked: drawer.close()
                        }
                    }
                    StyledLabel {
                        id: loginText
                        objectName: "loginText"
                        Layout.fillWidth: true
                        // The name comes from the account: never read as markup.
                        textFormat: Text.PlainText
                        color: Veldo.theme.drawerContactNameColor
                        elide: Text.ElideRight
                        wrapMode: Text.Wrap
                        font.weight: Font.Medium
                        font.pixelSize: Veldo.theme.drawercontactNameFontPixelSize
                    }
                }
            }
            Pane {
                id: menuPane
                objectName: "menuPane"
                Layout.fillWidth: true
                padding: 0
                topPadding: Veldo.theme.drawerPadding
                Material.background: "white"

                ColumnLayout {
                    anchors.left: parent.left
                    anchors.right: parent.right
                    spacing: Veldo.theme.drawerPadding

                    DrawerMenuLink {
                        id: confMenuLink
                        objectName: "confMenuLink"
                        Layout.fillWidth: true
                        text: qsTr("Planifier une conférence") + languageManager.emptyString
                        source: "qrc:/images/people.png"
                        onClicked: {
                            drawer.close();
                            stackView.push("qrc:/pages/ConferencePage.qml");
                        }
                    }
                    Rectangle {
                        id: confSeparator
                        objectName: "confSeparator"
                        Layout.fillWidth: true
                        height: 1
                        color: Veldo.theme.drawerProfileBackgroundColor
                        visible: confMenuLink.visible
                    }
                    DrawerMenuLink {
                        id: settingsLink
                        objectName: "settingsLink"
                        Layout.fillWidth: true
                        text: qsTr("Paramètres de l'application") + languageManager.emptyString
                        source: "qrc:/images/settings.png"
                        onClicked: {
                            drawer.close();
                            stackView.push("qrc:/pages/SettingsPage.qml");
                        }
                    }
                    DrawerMenuLink {
                        id: helpLink
                        objectName: "helpLink"
                        Layout.fillWidth: true
                        text: qsTr("Aide") + languageManager.emptyString
                        source: "qrc:/images/help.png"
                        onClicked: {
                            drawer.close();
                            Veldo.mainWindow.showBusyDialog();
                            stackView.push("qrc:/pages/HelpPage.qml");
                        }
                    }
                    DrawerMenuLink {
                        id: feedbackLink
                        objectName: "feedbackLink"
                        Layout.fillWidth: true
                        text: qsTr("Formulaire de retour") + languageManager.emptyString
                        source: "qrc:/images/lightbulb_outline.png"
                        onClicked: {
                            drawer.close();
                            stackView.push("qrc:/pages/FeedbackPage.qml");
                        }
                    }
                }
            }
            StyledLabel {
                id: versionLabel
                objectName: "versionLabel"
                Layout.fillWidth: true
                color: Veldo.theme.drawerVersionColor
                wrapMode: Text.Wrap
                font.pixelSize: 13
                leftPadding: Veldo.theme.drawerPadding
                bottomPadding: Veldo.theme.drawerPadding
                topPadding: Math.max(0, drawer.height - profilePane.height - menuPane.height - Veldo.theme.drawerPadding
                                     - Veldo.theme.drawerMenuFontPixelSize)
                text: qsTranslate("VeldoVariableContext", Veldo.theme.applicationName) + " " + Qt.application.version
                      + " (" + buildDateTime.toLocaleString(Qt.locale(), Locale.NarrowFormat) + ")"
                      + languageManager.emptyString
            }
        }
    }
}
