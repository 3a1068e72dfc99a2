import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Controls.Material 2.15
import QtQuick.Layouts 1.15
import "../styled_components"
import "../singletons"

// The header band of a page about one line: the line's icon and number on the
// line's own colour, as on its dashboard card. Nothing is bound to the line:
// the page calls updatePane() from its refresh, so the band follows its reloads.
Pane {
    id: servicePane

    // The smaller band of lists of lines: flat, tighter, a smaller icon.
    property bool compactMode: false

    // Returns whether the line was found. A line that is not (or no longer)
    // among the account's lines leaves an empty band, and the busy popup its
    // page may have opened for the reload is closed: nothing follows for it.
    function updatePane(serviceUid) {
        var service = Veldo.services.get(serviceUid);
        if (service === undefined || service === null) {
            serviceIcon.source = "";
            serviceCsiLabel.text = "";
            servicePane.Material.background = undefined;
            if (Veldo.mainWindow)
                Veldo.mainWindow.hideBusyDialog();
            return false;
        }
        var info = Veldo.getServiceInfo(service);
        serviceIcon.source = info.image;
        servicePane.Material.background = info.color;
        serviceCsiLabel.text = service.formattedCsi;
        return true;
    }

    objectName: "servicePane"
    Material.elevation: compactMode ? 0 : 4
    padding: compactMode ? 8 : 12
    leftPadding: (Veldo.mainWindow ? Veldo.mainWindow.safeMargins.left : 0) + padding
    rightPadding: (Veldo.mainWindow ? Veldo.mainWindow.safeMargins.right : 0) + padding
    contentHeight: serviceHeaderLayout.height

    Component.onCompleted: {
        if (background && background.radius !== undefined)
            background.radius = 0;
    }

    RowLayout {
        id: serviceHeaderLayout
        objectName: "serviceHeaderLayout"
        spacing: Veldo.theme.genericMargin
        anchors.left: parent.left
        anchors.right: parent.right

        ColoredImage {
            id: serviceIcon
            objectName: "serviceIcon"
            color: "#ffffff"
            fillMode: Image.PreserveAspectFit
            Layout.preferredWidth: servicePane.compactMode ? 20 : 24
            Layout.preferredHeight: Layout.preferredWidth
        }
        StyledLabel {
            id: serviceCsiLabel
            objectName: "serviceCsiLabel"
            color: "#ffffff"
            textFormat: Text.PlainText
            font.pixelSize: 14
            font.weight: Font.Bold
            Layout.fillWidth: true
        }
    }
}
