import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Controls.Material 2.15
import QtQuick.Layouts 1.15
import "../styled_components"
import "../singletons"
import "../js/promise.js" as Promise
import "../js/acd_availability.js" as AcdAvailability
import "../js/service_card.js" as ServiceCardLogic

// The dashboard's switch for queue (ACD) calls: one gesture makes every line
// that belongs to a queue available or not. The card keeps no data: it is
// rebuilt from the lines each time the dashboard (`page`, in the creating
// scope) reloads them, and shows itself (`acdCard`) only with queue lines.
Pane {
    id: acdPane

    signal serviceModelChanged()

    function serviceRecords() {
        var records = [];
        for (var i = 0; i < Veldo.services.count; i++)
            records.push(Veldo.services.at(i));
        return records;
    }
    function refreshCard() {
        var state = AcdAvailability.summary(serviceRecords());
        mixedAvailability.visible = state.mixed;
        // A toggle by program emits no clicked(): it never writes.
        if (acdSwitch.checked !== state.available)
            acdSwitch.toggle();
        acdCard.visible = state.found;
    }
    // Every request is under way at once. The outcome is taken once all have
    // answered, and the lines are read again whatever it is, so that the
    // switch and the mixed label show what the server holds, also when only
    // some of the writes went through.
    function writeAvailability(available) {
        var failures = [];
        var requests = AcdAvailability.linesToWrite(serviceRecords(), available).map(function (csi) {
            return Veldo.manager.updateServicePromise(csi, {
                                                          "incoming_acd_calls_allowed": available
                                                      }).then(null, function (err) {
                                                          failures.push(err);
                                                      });
        });
        Veldo.mainWindow.showBusyDialog();
        Promise.Promise.all(requests).then(function () {
            Veldo.mainWindow.hideBusyDialog();
            if (failures.length > 0) {
                console.debug("acd update failed " + ServiceCardLogic.describeError(failures[0]));
                Veldo.mainWindow.trackException("Acd allowed failed", false);
                Veldo.mainWindow.showError({
                                               "text": qsTr("Changement d'indisponibilité impossible")
                                           });
            }
            page.refreshPageFromWebservice();
        });
    }

    objectName: "acdPane"
    padding: 0
    contentHeight: mainLayout.height
    Material.elevation: 4
    Material.background: Veldo.theme.genericCardBackgroundColor

    onServiceModelChanged: refreshCard()
    Component.onCompleted: {
        page.serviceModelChanged.connect(serviceModelChanged);
        refreshCard();
    }

    RowLayout {
        id: mainLayout
        objectName: "mainLayout"
        spacing: 0
        anchors.left: parent.left
        anchors.right: parent.right

        Rectangle {
            id: iconStrip
            objectName: "iconStrip"
            color: Veldo.theme.acdIconColors
            Layout.fillHeight: true
            Layout.preferredWidth: image.width + 2 * Veldo.theme.cardMargin

            ColoredImage {
                id: image
                objectName: "image"
                source: "qrc:/images/person.png"
                color: "#ffffff"
                width: Veldo.theme.genericIconSize
                height: Veldo.theme.genericIconSize
                fillMode: Image.PreserveAspectFit
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.top: parent.top
                anchors.topMargin: Veldo.theme.cardMargin
            }
        }
        RowLayout {
            id: contentLayout
            objectName: "contentLayout"
            spacing: 16
            Layout.fillWidth: true
            Layout.margins: Veldo.theme.cardMargin

            ColumnLayout {
                id: textLayout
                objectName: "textLayout"
                spacing: 8
                Layout.fillWidth: true

                StyledLabel {
                    id: titleLabel
                    objectName: "titleLabel"
                    text: qsTr("Numéro(s) d'accueil")
                    font.pixelSize: 16
                    wrapMode: Text.Wrap
                    Layout.fillWidth: true
                }
                StyledLabel {
                    id: mixedAvailability
                    objectName: "mixedAvailability"
                    text: qsTr("Disponibilités mixtes")
                    color: "orange"
                    font.pixelSize: 12
                    wrapMode: Text.Wrap
                    visible: false
                    Layout.fillWidth: true
                }
            }
            StyledSwitch {
                id: acdSwitch
                objectName: "acdSwitch"
                onClicked: acdPane.writeAvailability(checked)
            }
        }
    }
}
