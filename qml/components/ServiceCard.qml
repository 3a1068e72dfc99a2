import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Controls.Material 2.15
import QtQuick.Layouts 1.15
import "../styled_components"
import "../singletons"
import "../js/service_card.js" as ServiceCardLogic

// One line on the dashboard: its number in its colour, the buttons to its
// configuration, activity and usage pages, and two choosers that write at once
// to the operator: the forwarding profile and the presented number. The
// choosers are rebuilt from the server's record each time the dashboard
// reloads the lines (`page`, the dashboard, in the creating scope).
Pane {
    id: servicePane

    // The line: the dashboard row, giving the record's fields by name.
    property var modelData

    signal serviceModelChanged()

    function refreshCard() {
        refreshProfileChooser();
        refreshPresentedNumberChooser();
        refreshButtons();
    }
    function refreshProfileChooser() {
        if (!modelData.profiles)
            return;
        var uid = modelData.uid;
        var choices = ServiceCardLogic.profileChoices(modelData, {
                                                          "dynamic": qsTr("Dynamique"),
                                                          "profileName": function (profile) {
                                                              return Veldo.getProfileInfo(profile).name;
                                                          },
                                                          "ruleProfileName": function (identifier) {
                                                              return Veldo.getServiceTimeRuleInfo(uid, identifier).profileName;
                                                          }
                                                      });
        profileCombobox.model = choices.entries;
        profileCombobox.currentIndex = choices.selected;
        profileCombobox.previousIndex = choices.selected;
    }
    function refreshPresentedNumberChooser() {
        if (modelData.presentedNumberRaw === undefined)
            return;
        var choices = ServiceCardLogic.presentedNumberChoices(modelData, qsTr("Masqué"));
        numberPresentationCombobox.model = choices.entries;
        numberPresentationCombobox.currentIndex = choices.selected;
        numberPresentationCombobox.previousIndex = choices.selected;
    }
    function refreshButtons() {
        var info = Veldo.getServiceInfo(modelData);
        settingsButton.visible = info.settings !== undefined && info.settings.length > 0;
        statsButton.visible = modelData.usageStats !== undefined && !!modelData.usageStats;
        ctiMarker.visible = ctiMarkerShown();
        ctiMarker.color = Veldo.ctiManager.isActive(modelData.uid) ? Veldo.theme.positiveButtonBackgroundColor
                                                                   : Veldo.theme.negativeButtonBackgroundColor;
    }
    function ctiMarkerShown() {
        if (!nativeTools.isDebuggingEnabled())
            return false;
        var cti = Veldo.ctiManager.ctis[modelData.uid];
        return cti !== undefined && cti !== null && !!cti.activated;
    }
    function changeProfile() {
        var picked = profileCombobox.currentIndex;
        Veldo.mainWindow.trackUiEvent("profile-changed");
        var change = ServiceCardLogic.profileChange(profileCombobox.model, picked, profileCombobox.previousIndex,
                                                    modelData.profiles);
        if (change === null)
            return;
        var identifier = change.profile.identifier;
        var name = Veldo.getProfileInfo(change.profile).name;
        Veldo.manager.updateServiceProfilePromise(modelData.csi, identifier, {
                                                      "forced": change.forced
                                                  }).then(function () {
                                                      console.debug("profile " + identifier + " " + name + " "
                                                                    + change.forced + " update succeeded");
                                                      profileCombobox.previousIndex = picked;
                                                      page.refreshPageFromWebservice();
                                                  }, function (err) {
                                                      console.debug("profile update failed " + ServiceCardLogic.describeError(err));
                                                      profileCombobox.currentIndex = profileCombobox.previousIndex;
                                                      Veldo.mainWindow.trackException("Force Profile failed", false);
                                                      Veldo.mainWindow.showError({
                                                                                     "text": qsTr("Changement de profil impossible")
                                                                                 });
                                                  });
    }
    function changePresentedNumber() {
        var picked = numberPresentationCombobox.currentIndex;
        var value = ServiceCardLogic.presentedValue(numberPresentationCombobox.model[picked]);
        if (value === modelData.presentedNumberRaw)
            return;
        Veldo.mainWindow.trackUiEvent("number-presentation-changed");
        Veldo.manager.updateServicePromise(modelData.csi, {
                                               "presented_number": value
                                           }).then(function () {
                                               console.debug("Service presented number update succeeded");
                                               numberPresentationCombobox.previousIndex = picked;
                                               page.refreshPageFromWebservice();
                                           }, function (err) {
                                               console.debug("Service presented number update failed " + ServiceCardLogic.describeError(err));
                                               numberPresentationCombobox.currentIndex = numberPresentationCombobox.previousIndex;
                                               Veldo.mainWindow.trackException("Change Presentation Number failed", false);
                                               Veldo.mainWindow.showError({
                                                                              "text": qsTr("Changement de numéro présenté impossible")
                                                                          });
                                           });
    }
    function openPage(url) {
        Veldo.mainWindow.stackView.push(url, {
                                            "serviceUid": modelData.uid
                                        });
    }

    objectName: "servicePane"
    padding: 0
    contentHeight: mainLayout.height
    Material.elevation: 4
    Material.background: Veldo.theme.genericCardBackgroundColor

    onServiceModelChanged: refreshCard()
    Component.onCompleted: {
        page.serviceModelChanged.connect(serviceModelChanged);
        refreshCard();
    }

    ColoredImage {
        id: ctiMarker
        objectName: "ctiMarker"
        source: "qrc:/images/triangle.svg"
        width: 8
        height: 8
        fillMode: Image.PreserveAspectFit
        visible: false
        z: 1
        anchors.top: parent.top
        anchors.right: parent.right
    }
    RowLayout {
        id: mainLayout
        objectName: "mainLayout"
        spacing: 0
        anchors.left: parent.left
        anchors.right: parent.right

        Rectangle {
            id: colorBand
            objectName: "colorBand"
            color: Veldo.getServiceInfo(servicePane.modelData).color
            Layout.fillHeight: true
            Layout.preferredWidth: image.width + 2 * Veldo.theme.cardMargin

            ColoredImage {
                id: image
                objectName: "image"
                source: Veldo.getServiceInfo(servicePane.modelData).image
                color: "#ffffff"
                width: Veldo.theme.genericIconSize
                height: Veldo.theme.genericIconSize
                fillMode: Image.PreserveAspectFit
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.top: parent.top
                anchors.topMargin: Veldo.theme.cardMargin
            }
        }
        ColumnLayout {
            id: contentLayout
            objectName: "contentLayout"
            spacing: 16
            Layout.fillWidth: true
            Layout.margins: Veldo.theme.cardMargin
            Layout.topMargin: Veldo.theme.cardMargin - settingsButton.topPadding

            RowLayout {
                id: numberRow
                objectName: "numberRow"
                spacing: 0
                Layout.fillWidth: true
                Layout.rightMargin: 8

                StyledLabel {
                    id: serviceNumberText
                    objectName: "serviceNumberText"
                    text: servicePane.modelData.formattedCsi
                    textFormat: Text.PlainText
                    color: Veldo.getServiceInfo(servicePane.modelData).color
                    font.pixelSize: Veldo.theme.cardCsiFontPixelSize
                    wrapMode: Text.Wrap
                    Layout.fillWidth: true
                }
                StyledImageButton {
                    id: settingsButton
                    objectName: "settingsButton"
                    source: "qrc:/images/tune.png"
                    ToolTip.text: qsTr("Configuration avancée")
                    padding: 8
                    color: Veldo.theme.darkImageButtonColor
                    hoverEnabled: true
                    ToolTip.delay: 800
                    ToolTip.visible: false
                    Layout.preferredWidth: Veldo.theme.genericImageButtonSize + 2 * padding
                    Layout.preferredHeight: Veldo.theme.genericImageButtonSize + 2 * padding
                    visible: false
                    onClicked: servicePane.openPage("qrc:/pages/ConfigurationsPage.qml")
                }
                StyledImageButton {
                    id: metricsButton
                    objectName: "metricsButton"
                    source: "qrc:/images/show_chart.png"
                    ToolTip.text: qsTr("Indicateurs d'activité")
                    padding: 8
                    color: Veldo.theme.darkImageButtonColor
                    hoverEnabled: true
                    ToolTip.delay: 800
                    ToolTip.visible: false
                    Layout.preferredWidth: Veldo.theme.genericImageButtonSize + 2 * padding
                    Layout.preferredHeight: Veldo.theme.genericImageButtonSize + 2 * padding
                    Layout.rightMargin: -8
                    onClicked: servicePane.openPage("qrc:/pages/MetricsPage.qml")
                }
                StyledImageButton {
                    id: statsButton
                    objectName: "statsButton"
                    source: "qrc:/images/data_usage.png"
                    ToolTip.text: qsTr("Suivi Consommation")
                    padding: 8
                    color: Veldo.theme.darkImageButtonColor
                    hoverEnabled: true
                    ToolTip.delay: 800
                    ToolTip.visible: false
                    Layout.preferredWidth: Veldo.theme.genericImageButtonSize + 2 * padding
                    Layout.preferredHeight: Veldo.theme.genericImageButtonSize + 2 * padding
                    visible: servicePane.modelData.usageStats !== undefined && !!servicePane.modelData.usageStats
                    Layout.rightMargin: -8
                    onClicked: servicePane.openPage("qrc:/pages/UsageStatsPage.qml")
                }
            }
            Rectangle {
                id: separator
                objectName: "separator"
                color: "#d6d6d6"
                Layout.preferredWidth: 40
                Layout.preferredHeight: 2
            }
            ColumnLayout {
                id: profileLayout
                objectName: "profileLayout"
                visible: !!servicePane.modelData.profiles
                Layout.fillWidth: true

                StyledLabel {
                    id: profileForwardText
                    objectName: "profileForwardText"
                    text: qsTr("Profil de renvoi")
                    font.pixelSize: 12
                }
                StyledComboBox {
                    id: profileCombobox

                    // The row the server last confirmed: restored when a write
                    // fails, and the profile released when "Dynamique" is picked.
                    property int previousIndex: -1

                    objectName: "profileCombobox"
                    flat: true
                    implicitHeight: 40
                    textRole: "name"
                    Layout.fillWidth: true
                    onActivated: servicePane.changeProfile()
                }
            }
            ColumnLayout {
                id: numberPresentationLayout
                objectName: "numberPresentationLayout"
                visible: servicePane.modelData.presentedNumberRaw !== undefined
                Layout.fillWidth: true

                StyledLabel {
                    id: numberPresentationText
                    objectName: "numberPresentationText"
                    text: qsTr("Présentation du numéro")
                    font.pixelSize: 12
                }
                StyledComboBox {
                    id: numberPresentationCombobox

                    // The row the server last confirmed, restored when a write fails.
                    property int previousIndex: 0

                    objectName: "numberPresentationCombobox"
                    flat: true
                    implicitHeight: 40
                    textRole: "label"
                    Layout.fillWidth: true
                    onActivated: servicePane.changePresentedNumber()
                }
            }
        }
    }
}
