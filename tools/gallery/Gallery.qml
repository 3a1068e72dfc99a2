import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Controls.Material 2.15
import QtQuick.Layouts 1.15
import "../styled_components"
import "../components"
import "../singletons"

// Every component of the kit at once, with the demo theme.
ApplicationWindow {
    id: mainWindow

    // What the kit expects of the main window.
    property var safeMargins: ({ "left": 0, "top": 0, "right": 0, "bottom": 0 })
    property Item currentItem: page

    function getCustomFontName() {
        return robotoRegular.status === FontLoader.Ready ? robotoRegular.name : "";
    }
    function isDesktopPlatform() {
        return true;
    }

    width: 1280
    height: 820
    visible: true
    title: "Veldo — component kit"
    color: Veldo.theme.appBackgroundColor

    Component.onCompleted: Veldo.mainWindow = mainWindow

    FontLoader { id: robotoRegular; source: "qrc:/fonts/Roboto-Regular.ttf" }
    FontLoader { source: "qrc:/fonts/Roboto-Medium.ttf" }
    FontLoader { source: "qrc:/fonts/Roboto-Bold.ttf" }
    FontLoader { source: "qrc:/fonts/Roboto-Light.ttf" }

    header: ToolBar {
        Material.background: Veldo.theme.toolbarBackgroundColor
        height: Veldo.theme.toolbarHeight

        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: 16

            StyledLabel {
                text: Veldo.theme.toolbarDefaultTitle + " — kit"
                color: Veldo.theme.toolbarForegroundColor
                font.pixelSize: 18
                font.weight: Font.Medium
                Layout.fillWidth: true
            }
            TabBar {
                Material.background: Veldo.theme.toolbarBackgroundColor
                Material.accent: Veldo.theme.toolbarAccentColor
                Layout.preferredWidth: 300
                Layout.alignment: Qt.AlignBottom

                StyledTabButton { text: "Appels" }
                StyledTabButton { text: "Contacts" }
                StyledTabButton { text: "Lignes" }
            }
        }
    }

    Item {
        id: page
        anchors.fill: parent

        RowLayout {
            anchors.fill: parent
            anchors.margins: 16
            spacing: 16

            // Controls
            ColumnLayout {
                Layout.preferredWidth: 290
                Layout.maximumWidth: 290
                Layout.fillHeight: true
                Layout.alignment: Qt.AlignTop
                spacing: 12

                GallerySection {
                    title: "Boutons"

                    ColumnLayout {
                        width: parent.width
                        RowLayout {
                            StyledButton { text: "Valider"; Material.background: Veldo.theme.buttonBackgroundColor; Material.foreground: Veldo.theme.buttonForegroundColor }
                            StyledButton { text: "Annuler"; flat: true }
                            StyledToolButton { icon.source: "qrc:/images/search.png" }
                            StyledRoundedLabel { color: Veldo.theme.badgeBackgroundColor; label.text: "3"; label.color: Veldo.theme.badgeForegroundColor; label.font.pixelSize: 12 }
                            StyledRoundedLabel { color: Veldo.theme.badgeBackgroundColor; label.text: "128"; label.color: Veldo.theme.badgeForegroundColor; label.font.pixelSize: 12 }
                        }
                        RowLayout {
                            spacing: 8
                            StyledImageButton { source: "qrc:/images/call.png"; color: Veldo.theme.darkIconColor; padding: 8; Layout.preferredWidth: 40; Layout.preferredHeight: 40 }
                            StyledImageButton { source: "qrc:/images/textsms.png"; color: Veldo.theme.buttonBackgroundColor; padding: 8; Layout.preferredWidth: 40; Layout.preferredHeight: 40 }
                            StyledImageButton { source: "qrc:/images/star.png"; color: Veldo.theme.toolbarAccentColor; backgroundColor: "transparent"; padding: 8; Layout.preferredWidth: 40; Layout.preferredHeight: 40 }
                            StyledRoundedImageButton { source: "qrc:/images/add.png"; color: "white"; backgroundColor: Veldo.theme.floatingActionButtonColor; imagePadding: 10; Layout.preferredWidth: 44; Layout.preferredHeight: 44 }
                            StyledRoundedImageButton { source: "qrc:/images/phone.png"; color: "white"; backgroundColor: Veldo.theme.positiveButtonBackgroundColor; imagePadding: 10; Layout.preferredWidth: 44; Layout.preferredHeight: 44 }
                        }
                    }
                }
                GallerySection {
                    title: "Saisie"

                    ColumnLayout {
                        width: parent.width
                        StyledTextField { placeholderText: "Nom du dossier"; text: "Commercial"; Layout.fillWidth: true }
                        StyledTextArea { text: "Rappeler le client avant midi pour confirmer la conférence de jeudi."; Layout.fillWidth: true }
                        RowLayout {
                            StyledCheckBox { text: "Favori"; checked: true }
                            StyledCheckBox { text: "Bloqué" }
                            StyledSwitch { checked: true; Layout.rightMargin: 12 }
                            StyledSwitch { }
                        }
                        RowLayout {
                            StyledComboBox { model: ["Ligne fixe", "Mobile", "Centrex"]; Layout.fillWidth: true }
                            StyledComboBox { flat: true; textRole: "name"; model: [{ "name": "Tous les appels" }, { "name": "Manqués" }]; Layout.fillWidth: true }
                        }
                    }
                }
                GallerySection {
                    title: "Textes"

                    ColumnLayout {
                        width: parent.width
                        StyledLabel { text: "Libellé sur une ligne"; font.pixelSize: 16 }
                        StyledLabel { text: "Un libellé qui passe à la ligne garde l'interligne de sa police, ici sur plusieurs lignes."; wrapMode: Text.Wrap; Layout.fillWidth: true }
                    }
                }
            }

            // Lists and rows
            ColumnLayout {
                Layout.preferredWidth: 290
                Layout.maximumWidth: 290
                Layout.fillHeight: true
                Layout.alignment: Qt.AlignTop
                spacing: 12

                GallerySection {
                    title: "Liste défilante"

                    StyledListView {
                        id: listView
                        width: parent.width
                        height: 150
                        clip: true
                        model: 12
                        delegate: ItemDelegate {
                            width: listView.width - listView.scrollBarWidth
                            height: 36
                            contentItem: RowLayout {
                                RoundedImage { image.source: "qrc:/images/person.png"; Layout.preferredWidth: 28; Layout.preferredHeight: 28 }
                                StyledLabel { text: "Contact " + (index + 1); Layout.fillWidth: true }
                            }
                        }
                    }
                }
                GallerySection {
                    title: "Menu"

                    ColumnLayout {
                        width: parent.width
                        spacing: 0
                        MixedMenuItem { text: "Nouveau dossier"; Layout.fillWidth: true }
                        MixedMenuItem { text: "Renommer le dossier"; source: "qrc:/images/mode_edit.png"; Layout.fillWidth: true }
                        StyledMenuItem { text: "Se déconnecter"; Layout.fillWidth: true }
                    }
                }
                GallerySection {
                    title: "Repliable (déplié)"

                    CollapsibleItem {
                        id: collapsible
                        width: parent.width
                        interactive: false
                        customDelegate: ColumnLayout {
                            width: collapsible.width
                            StyledLabel { text: "Messages lus"; Layout.margins: 6 }
                            StyledLabel { text: "Messages non lus"; Layout.margins: 6 }
                        }
                        Component.onCompleted: expand()
                    }
                }
                GallerySection {
                    title: "Envoi de fichier audio"

                    // The form's host: a file chooser and a dialog, which do nothing here.
                    QtObject {
                        id: fileDialog
                        function open() {}
                    }
                    QtObject {
                        id: dialog
                        function close() {}
                        function accepted(name) {}
                    }
                    // A fixed width, as for the empty list: the notice would
                    // re-wrap at each pass while the card settles its width.
                    Item {
                        width: 266
                        height: uploadForm.implicitHeight
                        DownloadMusicForm {
                            id: uploadForm
                            width: parent.width
                            Component.onCompleted: music.text = "attente.wav"
                        }
                    }
                }
                GallerySection {
                    title: "Liste vide"

                    // A fixed width: the cards settle their width over a few
                    // layout passes, and the indicator would re-wrap in each.
                    Item {
                        width: 266
                        height: 110
                        EmptyItemIndicator { text: "Aucun message vocal" }
                    }
                }
            }

            // Settings and pictures
            ColumnLayout {
                Layout.preferredWidth: 290
                Layout.maximumWidth: 290
                Layout.fillHeight: true
                Layout.alignment: Qt.AlignTop
                spacing: 12

                GallerySection {
                    title: "Réglages"

                    SafeColumnLayout {
                        width: parent.width
                        spacing: 0
                        SettingsLink { text: "Langue"; source: "qrc:/images/language.png" }
                        SettingsLink { text: "Aide (hors ligne)"; source: "qrc:/images/help.png"; enabled: false }
                        SettingsSwitch { text: "Notifications"; source: "qrc:/images/notification.png"; settingsSwitch.checked: true }
                    }
                }
                GallerySection {
                    title: "Images"

                    RowLayout {
                        width: parent.width
                        spacing: 12
                        RoundedImage { image.source: "qrc:/images/person.png"; width: 48; height: 48 }
                        RoundedImage { image.source: "qrc:/images/telco/veldo/logo_background_tile.png"; width: 48; height: 48 }
                        ColoredImage { source: "qrc:/images/voicemail.png"; color: Veldo.theme.drawerIconColor }
                        ColoredImage { source: "qrc:/images/history.png"; color: Veldo.theme.toolbarAccentColor }
                        ColoredImage { source: "qrc:/images/info_outline.svg"; color: Veldo.theme.emptyItemForegroundColor; fillMode: Image.PreserveAspectFit; width: 32; height: 32 }
                    }
                }
                GallerySection {
                    title: "Tirer pour actualiser"

                    Item {
                        width: parent.width
                        height: 190
                        clip: true

                        PullToRefreshFlickable {
                            id: pullToRefresh
                            scrollVisible: false
                            customDelegate: Column {
                                width: pullToRefresh.width
                                Repeater {
                                    model: ["Appel de Jeanne Martin", "Appel manqué 01 23 45 67 89", "Message vocal de Paul", "Appel vers l'accueil"]
                                    StyledLabel { text: modelData; height: 40; verticalAlignment: Text.AlignVCenter; leftPadding: 8 }
                                }
                            }
                            Component.onCompleted: refreshStarted()
                        }
                    }
                }
            }

            // Pickers and dialog
            ColumnLayout {
                Layout.fillWidth: true
                Layout.minimumWidth: 340
                Layout.fillHeight: true
                Layout.alignment: Qt.AlignTop
                spacing: 12

                GallerySection {
                    title: "Date et heure"

                    RowLayout {
                        width: parent.width
                        spacing: 16
                        VCalendar { Layout.preferredWidth: 230; Layout.preferredHeight: 260 }
                        VTime { hours: 8; minutes: 30; minuteRange: 10; Layout.preferredWidth: 110; Layout.preferredHeight: 200 }
                    }
                }
                GallerySection {
                    title: "Plages"

                    GridLayout {
                        width: parent.width
                        columns: 2
                        StyledLabel { text: "Heures" }
                        TimeRangeComboBox {
                            Layout.fillWidth: true
                            Component.onCompleted: {
                                startTime.hours = 8;
                                startTime.minutes = 0;
                                endTime.hours = 18;
                                endTime.minutes = 30;
                            }
                        }
                        StyledLabel { text: "Mois" }
                        RangeGridComboBox {
                            id: monthRange
                            title: "Mois"
                            rangeModel: ["janv.", "févr.", "mars", "avr.", "mai", "juin", "juil.", "août", "sept.", "oct.", "nov.", "déc."].map(function (m) { return { "label": m }; })
                            startIndex: 10
                            endIndex: 1
                            Layout.fillWidth: true
                        }
                    }
                }
                GallerySection {
                    title: "Dialogue"

                    Item {
                        id: dialogPlace
                        width: parent.width
                        height: 150

                        StyledDialog {
                            modal: false
                            dim: false
                            closePolicy: Popup.NoAutoClose
                            x: 0
                            y: 0
                            width: dialogPlace.width
                            title: "Supprimer le dossier ?"
                            standardButtons: Dialog.Ok | Dialog.Cancel
                            Component.onCompleted: open()

                            StyledLabel { text: "Les contacts du dossier seront supprimés."; wrapMode: Text.Wrap; width: dialogPlace.width - 48 }
                        }
                    }
                }
            }
        }
    }
}
