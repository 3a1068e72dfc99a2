import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Controls.Material 2.15
import QtTest 1.15
import "qrc:/styled_components"
import "qrc:/singletons"
import "../fixtures"

KitTestRoot {
    id: mainWindow

    Component {
        id: comboComponent
        StyledComboBox { width: 200 }
    }
    ListModel {
        id: lineModel
        ListElement { name: "Fixe" }
        ListElement { name: "Mobile" }
    }
    Component {
        id: dialogInPage
        // A page whose top lies 56 pixels below the window's, and whose left 30
        // pixels right of it.
        Item {
            property alias dialog: dialog
            x: 30
            y: 56
            width: 300
            height: 584
            StyledDialog {
                id: dialog
                height: 200
            }
        }
    }

    KitTestCase {
        name: "StyledComboBox"

        function test_touchAreaAroundTheDrawnBox() {
            var box = createTemporaryObject(comboComponent, mainWindow, { "extraTouchSize": 6, "flat": true });
            compare(box.implicitHeight, 48);
            compare(box.height, 48);
            compare(box.background.y, 6);
            compare(box.background.height, 36);
            var underline = findNamed(box, "flatUnderline");
            verify(underline.visible);
            compare(underline.height, 1);
            compare(underline.y + underline.height, box.height - 6);
        }

        function test_flatAndRaisedForms_data() {
            return [
                { tag: "flat", flat: true, radius: 0 },
                { tag: "raised", flat: false, radius: 2 }
            ];
        }
        function test_flatAndRaisedForms(data) {
            var box = createTemporaryObject(comboComponent, mainWindow,
                                            { "flat": data.flat, "model": ["Fixe", "Mobile"] });
            compare(box.implicitHeight, 36);
            compare(box.background.radius, data.radius);
            var underline = findNamed(box, "flatUnderline");
            compare(underline.visible, data.flat);
            if (data.flat) {
                verifyColour(underline.color, Veldo.theme.separatorRectangleBackgroundColor);
                compare(box.leftPadding, 0);
                compare(box.contentItem.leftPadding, 0);
                compare(underline.x, 0);
                // Qt 5.15 is newer than 5.9: the indicator is made square.
                compare(box.indicator.width, box.indicator.height);
                compare(box.indicator.fillMode, Image.PreserveAspectCrop);
            } else {
                verify(box.contentItem.leftPadding > 0);
            }
        }

        function test_editableOnThisQt() {
            verify(nativeTools.compareVersions(nativeTools.qtVersion(), "5.9") > 0);
            var box = createTemporaryObject(comboComponent, mainWindow, { "editable": true, "model": ["a"] });
            verify(box.isEditable());
            verifyColour(box.background.color, "transparent");
            var underline = findNamed(box.background, "editUnderline");
            verify(underline.visible);
            compare(underline.height, 1);
            verifyColour(underline.color, box.Material.hintTextColor);
            box.forceActiveFocus();
            compare(underline.height, 2);
            verifyColour(underline.color, box.Material.accentColor);
            box.editable = false;
            verify(!box.isEditable());
            verify(!underline.visible);
        }

        function test_disabledBoxHasNoElevation() {
            var box = createTemporaryObject(comboComponent, mainWindow, { "model": ["a"] });
            verify(box.background.layer.enabled);
            box.enabled = false;
            verify(!box.background.layer.enabled);
        }

        function test_entryTexts_data() {
            return [
                { tag: "script array with a text role", model: [{ "name": "Fixe" }, { "name": "Mobile" }], role: "name" },
                { tag: "list model with a text role", model: lineModel, role: "name" },
                { tag: "plain array", model: ["Fixe", "Mobile"], role: "" }
            ];
        }
        function test_entryTexts(data) {
            var box = createTemporaryObject(comboComponent, mainWindow, { "textRole": data.role, "model": data.model });
            box.forceActiveFocus();
            box.popup.open();
            tryCompare(box.popup, "opened", true);
            var list = box.popup.contentItem;
            tryCompare(list, "count", 2);
            keyClick(Qt.Key_Down);
            compare(box.highlightedIndex, 1);
            var first = list.itemAtIndex(0);
            var second = list.itemAtIndex(1);
            compare(first.text, "Fixe");
            compare(second.text, "Mobile");
            compare(first.font.pixelSize, 14);
            compare(first.width, box.popup.width);
            verify(!first.highlighted);
            verify(second.highlighted);
            box.popup.close();
        }
    }

    KitTestCase {
        name: "StyledDialog"

        function test_widthAndCentre() {
            var page = createTemporaryObject(dialogInPage, mainWindow);
            var dialog = page.dialog;
            // A popup reports where it is placed once it shows.
            dialog.open();
            tryCompare(dialog, "opened", true);
            compare(dialog.width, 324);
            // Centred on the window, whatever item declares it.
            compare(page.x + dialog.x, 18);
            compare(page.y + dialog.y + dialog.height / 2, 320);
            mainWindow.width = 500;
            mainWindow.height = 800;
            try {
                compare(dialog.width, 450);
                compare(page.x + dialog.x, 25);
                compare(page.y + dialog.y + dialog.height / 2, 400);
            } finally {
                mainWindow.width = 360;
                mainWindow.height = 640;
            }
        }

        function test_buttons_data() {
            return [
                { tag: "Ok and Cancel", buttons: Dialog.Ok | Dialog.Cancel, okRoles: undefined, filled: ["OK"], flat: ["Annuler"] },
                { tag: "Yes and No", buttons: Dialog.Yes | Dialog.No, okRoles: undefined, filled: ["Oui"], flat: ["Non"] },
                { tag: "no positive roles", buttons: Dialog.Ok | Dialog.Cancel, okRoles: [], filled: [], flat: ["OK", "Annuler"] }
            ];
        }
        function test_buttons(data) {
            var page = createTemporaryObject(dialogInPage, mainWindow);
            var dialog = page.dialog;
            if (data.okRoles !== undefined)
                dialog.okRoles = data.okRoles;
            dialog.standardButtons = data.buttons;
            dialog.open();
            tryCompare(dialog, "opened", true);
            var box = dialog.footer;
            verify(box.visible);
            compare(box.count, 2);
            compare(box.topPadding, 18);
            compare(box.bottomPadding, 18);
            compare(box.leftPadding, 24);
            for (var i = 0; i < box.count; ++i) {
                var button = box.itemAt(i);
                var text = button.text.replace("&", "");
                var filled = data.filled.indexOf(text) !== -1;
                verify(filled || data.flat.indexOf(text) !== -1, "unexpected button " + text);
                verify(button.flat);
                verifyColour(button.Material.background, filled ? Veldo.theme.okDialogButtonBackgroundColor
                                                                : Veldo.theme.dialogButtonBackgroundColor);
                verifyColour(button.Material.foreground, filled ? Veldo.theme.okDialogButtonForegroundColor
                                                                : Veldo.theme.dialogButtonForegroundColor);
            }
        }

        function test_noButtonsNoFooter() {
            var dialog = createTemporaryObject(dialogInPage, mainWindow).dialog;
            dialog.open();
            tryCompare(dialog, "opened", true);
            verify(!dialog.footer.visible);
            compare(dialog.footer.topPadding, 24);
            compare(dialog.padding, 24);
        }
    }
}
