import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import QtTest 1.15
import "qrc:/styled_components"
import "qrc:/components"
import "qrc:/singletons"
import "../fixtures"

KitTestRoot {
    id: mainWindow

    Component {
        id: menuItemComponent
        StyledMenuItem { text: "Entrée" }
    }
    Component {
        id: labelComponent
        StyledLabel { width: 120 }
    }
    Component {
        id: roundedLabelComponent
        StyledRoundedLabel { color: "red" }
    }
    Component {
        id: coloredImageComponent
        ColoredImage {}
    }
    Component {
        id: safeComponents
        Item {
            property alias pane: pane
            property alias anchoredColumn: anchoredColumn
            property alias laidOutRow: laidOutRow
            property alias listView: listView
            width: 300
            height: 400

            SafePane {
                id: pane
                padding: 16
                width: 300
                Rectangle { implicitWidth: 10; implicitHeight: 10 }
            }
            SafeColumnLayout {
                id: anchoredColumn
                anchors.left: parent.left
                anchors.right: parent.right
                Rectangle { Layout.fillWidth: true; implicitHeight: 10 }
            }
            ColumnLayout {
                width: 300
                y: 100
                SafeRowLayout {
                    id: laidOutRow
                    Layout.fillWidth: true
                    Rectangle { Layout.fillWidth: true; implicitHeight: 10 }
                }
            }
            SafeListView {
                id: listView
                anchors.left: parent.left
                anchors.right: parent.right
                y: 200
                height: 100
            }
        }
    }
    Component {
        id: imageButtonsComponent
        Row {
            property alias square: square
            property alias round: round
            // The offscreen platform asks for no hover effects; the desktop does.
            StyledImageButton {
                id: square
                hoverEnabled: true
                width: 40
                height: 40
                source: "qrc:/images/call.png"
            }
            StyledRoundedImageButton {
                id: round
                hoverEnabled: true
                width: 40
                height: 40
                imagePadding: 8
                source: "qrc:/images/call.png"
            }
        }
    }

    KitTestCase {
        name: "StyledControls"

        function test_hiddenMenuItemTakesNoHeight() {
            var shown = createTemporaryObject(menuItemComponent, mainWindow);
            verify(shown.height > 0);
            var remembered = shown.height;
            compare(shown.defaultHeight, remembered);

            var hidden = createTemporaryObject(menuItemComponent, mainWindow, { "visible": false });
            compare(hidden.height, 0);
            hidden.visible = true;
            compare(hidden.height, remembered);
            // A later change of content does not change the remembered height.
            hidden.font.pixelSize = 40;
            hidden.visible = false;
            compare(hidden.height, 0);
            hidden.visible = true;
            compare(hidden.height, remembered);
        }

        function test_menuItemWithoutHeightStaysFlat() {
            var item = createTemporaryObject(menuItemComponent, mainWindow, { "height": 0 });
            compare(item.defaultHeight, 0);
            item.visible = false;
            item.visible = true;
            compare(item.height, 0);
        }

        function test_labelLineHeight() {
            var label = createTemporaryObject(labelComponent, mainWindow, { "text": "Une ligne" });
            label.font.pixelSize = 20;
            compare(label.lineHeightMode, Text.FixedHeight);
            compare(label.lineHeight, 20);
            compare(label.height, 20);
            label.text = "Un texte assez long pour passer sur plusieurs lignes";
            label.wrapMode = Text.Wrap;
            compare(label.lineHeightMode, Text.ProportionalHeight);
            compare(label.lineHeight, 1);
            verify(label.lineCount > 1);
            // Proportional spacing is the font's, taller than the pixel size.
            verify(label.height > label.lineCount * 20, "height " + label.height);
            label.wrapMode = Text.NoWrap;
            compare(label.lineHeightMode, Text.FixedHeight);
        }

        function test_roundedLabelShape_data() {
            return [
                { tag: "one digit: a circle", text: "3", circle: true },
                { tag: "several digits: a pill", text: "12345", circle: false }
            ];
        }
        function test_roundedLabelShape(data) {
            var badge = createTemporaryObject(roundedLabelComponent, mainWindow);
            badge.label.text = data.text;
            compare(badge.height, badge.label.height + 8);
            if (data.circle) {
                compare(badge.width, badge.height);
            } else {
                verify(badge.width > badge.height);
                compare(badge.width, badge.label.width + 8);
            }
            compare(badge.radius, badge.width / 2);
            compare(badge.label.horizontalAlignment, Text.AlignHCenter);
        }

        function test_coloredImageSizing() {
            var padded = createTemporaryObject(coloredImageComponent, mainWindow,
                                               { "source": "qrc:/images/call.png" });
            tryCompare(padded.children[0], "status", Image.Ready);
            compare(padded.width, 24);
            compare(padded.height, 24);
            compare(padded.color, "transparent");

            // An SVG is rasterised at the displayed size, not its natural one.
            var fitted = createTemporaryObject(coloredImageComponent, mainWindow,
                                               { "source": "qrc:/images/info_outline.svg",
                                                 "fillMode": Image.PreserveAspectFit, "width": 42, "height": 42 });
            var image = fitted.children[0];
            tryCompare(image, "status", Image.Ready);
            compare(image.width, 42);
            compare(image.sourceSize.width, 42);
            compare(image.sourceSize.height, 42);
            compare(image.paintedWidth, 42);
            fitted.width = 24;
            compare(image.sourceSize.width, 24);
        }

        function test_safeComponentsFollowTheWindowInsets() {
            var item = createTemporaryObject(safeComponents, mainWindow);
            compare(item.pane.leftPadding, 0);
            compare(item.pane.rightPadding, 0);
            compare(item.pane.topPadding, 16);
            compare(item.anchoredColumn.children[0].x, 0);

            mainWindow.window.safeMargins = { "left": 44, "top": 0, "right": 30, "bottom": 0 };
            try {
                compare(item.pane.leftPadding, 44);
                compare(item.pane.rightPadding, 30);
                compare(item.pane.topPadding, 16);
                // Anchored: the anchor margins move it.
                compare(item.anchoredColumn.x, 44);
                compare(item.anchoredColumn.width, 300 - 44 - 30);
                compare(item.listView.x, 44);
                compare(item.listView.width, 300 - 44 - 30);
                // Laid out: the layout margins move it.
                tryCompare(item.laidOutRow, "x", 44);
                compare(item.laidOutRow.width, 300 - 44 - 30);
            } finally {
                mainWindow.window.safeMargins = { "left": 0, "top": 0, "right": 0, "bottom": 0 };
            }
        }

        function test_imageButtonFeedback() {
            var row = createTemporaryObject(imageButtonsComponent, mainWindow);
            var square = row.square;
            var squareBackground = square.background;
            verifyColour(squareBackground.color, "#ffffff");
            mouseMove(square, 20, 20);
            tryCompare(square, "hovered", true);
            verifyColour(squareBackground.color, Qt.darker("#ffffff", 1.15));
            mousePress(square, 20, 20);
            verifyColour(squareBackground.color, Qt.darker("#ffffff", 1.3));
            mouseRelease(square, 20, 20);

            // A transparent button shows a dark veil instead.
            square.backgroundColor = "transparent";
            verifyColour(squareBackground.color, Qt.rgba(0, 0, 0, 0.15));
            mousePress(square, 20, 20);
            verifyColour(squareBackground.color, Qt.rgba(0, 0, 0, 0.3));
            mouseRelease(square, 20, 20);

            // The round one lightens, so a transparent disc stays transparent.
            var round = row.round;
            compare(round.background.radius, 20);
            compare(round.image.width, 40 - 16);
            mouseMove(round, 20, 20);
            mousePress(round, 20, 20);
            compare(round.background.color.a, 0);
            mouseRelease(round, 20, 20);
            round.backgroundColor = "#336699";
            mousePress(round, 20, 20);
            verifyColour(round.background.color, Qt.lighter("#336699", 1.3));
            mouseRelease(round, 20, 20);
        }
    }
}
