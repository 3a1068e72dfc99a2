import QtQuick 2.15
import QtQuick.Controls.Material 2.15
import QtTest 1.15
import "qrc:/singletons"
import "qrc:/components"
import "../shared"

HomeCase {
    id: testCase
    name: "ServicePane"

    Component {
        id: paneComponent
        ServicePane {
            width: 360
        }
    }

    function child(pane, name) {
        var item = findChild(pane, name);
        verify(item !== null, name);
        return item;
    }
    function fillAccount() {
        Veldo.services.replace([
            line("0144", { "formattedCsi": "01 44", "category": "landline" }),
            line("0612", { "formattedCsi": "06 12", "category": "fax" }),
            line("0133", { "formattedCsi": "01 33", "category": "landline" })
        ]);
    }

    function test_sizes_data() {
        return [
            { tag: "full", compact: false, elevation: 4, padding: 12, icon: 24 },
            { tag: "compact", compact: true, elevation: 0, padding: 8, icon: 20 }
        ];
    }
    function test_sizes(data) {
        window.safeMargins = { "left": 5, "top": 7, "right": 9, "bottom": 11 };
        var pane = createTemporaryObject(paneComponent, stage, { "compactMode": data.compact });
        compare(pane.Material.elevation, data.elevation);
        compare(pane.topPadding, data.padding);
        compare(pane.bottomPadding, data.padding);
        compare(pane.leftPadding, 5 + data.padding);
        compare(pane.rightPadding, 9 + data.padding);
        compare(child(pane, "serviceIcon").width, data.icon);
        compare(child(pane, "serviceIcon").height, data.icon);
        window.safeMargins = { "left": 0, "top": 0, "right": 0, "bottom": 0 };
    }

    // Colour, picture and number of the line named, each call replacing the last.
    function test_updatePane() {
        fillAccount();
        var pane = createTemporaryObject(paneComponent, stage);
        var colors = Veldo.theme.phoneIconColors;
        // Colours go by the uids' text order: 0133, 0144, 0612.
        verify(pane.updatePane("0612"));
        compare(child(pane, "serviceCsiLabel").text, "06 12");
        compare(child(pane, "serviceIcon").source, "qrc:/images/phone.png");
        verify(Qt.colorEqual(pane.Material.background, colors[2 % colors.length]));
        verify(pane.updatePane("0133"));
        compare(child(pane, "serviceCsiLabel").text, "01 33");
        verify(Qt.colorEqual(pane.Material.background, colors[0]));
        compare(window.busyClosings, 0);
    }

    // A line gone from the account leaves an empty band and never a busy popup.
    function test_unknownLine() {
        fillAccount();
        var pane = createTemporaryObject(paneComponent, stage);
        var plain = pane.Material.background;
        pane.updatePane("0144");
        window.showBusyDialog();
        verify(!pane.updatePane("0999"));
        compare(child(pane, "serviceCsiLabel").text, "");
        compare(child(pane, "serviceIcon").source, "");
        verify(Qt.colorEqual(pane.Material.background, plain));
        verify(!window.busy);
    }
}
