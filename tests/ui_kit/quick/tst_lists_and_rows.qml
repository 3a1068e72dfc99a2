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
        id: listComponent
        StyledListView {
            width: 200
            height: 200
            model: 0
            delegate: Rectangle { width: 200; height: 50 }
        }
    }
    Component {
        id: collapsibleComponent
        Column {
            property alias collapsible: collapsible
            property alias below: below
            width: 200
            CollapsibleItem {
                id: collapsible
                width: 200
                customDelegate: Rectangle { width: 200; height: 90 }
            }
            Rectangle {
                id: below
                width: 200
                height: 10
            }
        }
    }
    Component {
        id: roundedImageComponent
        RoundedImage {}
    }
    Component {
        id: settingsComponent
        ColumnLayout {
            property alias link: link
            property alias row: row
            width: 360
            SettingsLink { id: link; text: "Langue"; source: "qrc:/images/language.png" }
            SettingsSwitch { id: row; text: "Notifications"; source: "qrc:/images/notification.png" }
        }
    }
    Component {
        id: menuItemComponent
        MixedMenuItem { width: 200 }
    }
    Component {
        id: emptyComponent
        Item {
            property alias indicator: indicator
            width: 300
            height: 400
            EmptyItemIndicator { id: indicator; text: "Aucun appel" }
        }
    }

    KitTestCase {
        name: "StyledListView"

        function test_scrollBarOnlyWhileOverflowing() {
            var list = createTemporaryObject(listComponent, mainWindow);
            var bar = list.ScrollBar.vertical;
            verify(!bar.visible);
            compare(list.scrollBarWidth, 0);

            list.model = 3;
            verify(bar.visible);
            compare(bar.policy, ScrollBar.AlwaysOff);
            verify(!bar.active);
            verify(!bar.contentItem.visible);
            compare(list.scrollBarWidth, 0);

            list.model = 10;
            compare(bar.policy, ScrollBar.AlwaysOn);
            verify(bar.active);
            verify(bar.contentItem.visible);
            compare(bar.width, 12);
            tryVerify(function () { return list.scrollBarWidth > 0; });
            compare(list.scrollBarWidth, bar.width + bar.leftPadding + bar.rightPadding);

            list.model = 0;
            verify(!bar.visible);
            compare(list.scrollBarWidth, 0);
        }

        function test_pressedHandleDarkens() {
            var list = createTemporaryObject(listComponent, mainWindow, { "model": 10 });
            var bar = list.ScrollBar.vertical;
            var handle = findNamed(bar.contentItem, "handle");
            verifyColour(handle.color, Veldo.theme.scrollbarColor);
            compare(handle.opacity, 0.75);
            compare(handle.radius, handle.width / 2);
            mousePress(bar, bar.width / 2, 10);
            verify(bar.pressed);
            verifyColour(handle.color, Qt.darker(Veldo.theme.scrollbarColor, 1.2));
            mouseRelease(bar, bar.width / 2, 10);
            verifyColour(handle.color, Veldo.theme.scrollbarColor);
        }

        function test_mobileShowsTheIndicator() {
            mainWindow.desktop = false;
            try {
                var list = createTemporaryObject(listComponent, mainWindow, { "model": 10 });
                verify(!list.ScrollBar.vertical.visible);
                verify(list.ScrollIndicator.vertical.visible);
                compare(list.scrollBarWidth, 0);
            } finally {
                mainWindow.desktop = true;
            }
        }
    }

    KitTestCase {
        name: "CollapsibleItem"

        function test_foldsOverItsAnimation() {
            var column = createTemporaryObject(collapsibleComponent, mainWindow);
            var item = column.collapsible;
            compare(item.state, "collapsed");
            compare(item.height, 0);
            compare(column.below.y, 0);

            var heights = [];
            item.heightChanged.connect(function () { heights.push(item.height); });
            var started = Date.now();
            item.expand();
            tryCompare(item, "height", 90);
            var elapsed = Date.now() - started;
            tryCompare(column.below, "y", 90);
            // Animated over 150 ms, not jumped.
            verify(elapsed >= 100, "expanded in " + elapsed + " ms");
            verify(heights.some(function (h) { return h > 0 && h < 90; }), "heights " + heights);

            item.toggle();
            compare(item.state, "collapsed");
            tryCompare(item, "height", 0);
            item.collapse();
            compare(item.state, "collapsed");
            compare(item.height, 0);
            item.toggle();
            item.toggle();
            compare(item.state, "collapsed");
        }
    }

    KitTestCase {
        name: "GenericComponents"

        function test_roundedImageInset_data() {
            return [
                { tag: "placeholder silhouette", source: "qrc:/images/person.png", margins: 5 },
                { tag: "photo", source: "qrc:/images/telco/veldo/logo_background_tile.png", margins: 0 }
            ];
        }
        function test_roundedImageInset(data) {
            var avatar = createTemporaryObject(roundedImageComponent, mainWindow);
            avatar.image.source = data.source;
            compare(avatar.margins, data.margins);
            var mask = findNamed(avatar, "opacityMask");
            compare(mask.width, 32 - 2 * data.margins);
            compare(mask.x, data.margins);
            compare(avatar.radius, 16);
            verifyColour(avatar.color, "#9E9E9E");
        }

        function test_roundedImageEnlargesOnlyWhenAsked() {
            var avatar = createTemporaryObject(roundedImageComponent, mainWindow);
            avatar.image.source = "qrc:/images/person.png";
            var imagePopup = null;
            for (var i = 0; i < avatar.data.length; ++i)
                if (avatar.data[i].objectName === "imagePopup")
                    imagePopup = avatar.data[i];
            verify(imagePopup);
            mouseClick(avatar);
            wait(50);
            verify(!imagePopup.visible);
            avatar.clickToEnlargeEnabled = true;
            mouseClick(avatar);
            tryCompare(imagePopup, "visible", true);
            // The picture at its natural size.
            compare(imagePopup.width, 96);
            compare(imagePopup.height, 96);
            imagePopup.close();
        }

        function test_settingsRows() {
            var rows = createTemporaryObject(settingsComponent, mainWindow);
            var link = rows.link;
            var icon = findNamed(link, "linkImage");
            verifyColour(icon.color, Veldo.theme.drawerIconColor);
            verifyColour(link.background.color, "#ffffff");
            mousePress(link);
            verifyColour(link.background.color, "#dddddd");
            mouseRelease(link);
            link.enabled = false;
            verifyColour(icon.color, Veldo.theme.buttonDisabledBackgroundColor);
            compare(findNamed(link, "linkText").font.pixelSize, 15);

            // The separator starts 50 pixels in from the row's left inset and
            // runs to the row's right edge, past the row's right margin.
            var line = findNamed(link, "line");
            var lineInRow = line.mapToItem(link, 0, 0);
            compare(lineInRow.x, 16 + 50);
            compare(lineInRow.x + line.width, link.width);
            compare(line.height, 1);

            var row = rows.row;
            compare(row.settingsSwitch.implicitWidth, 32);
            verify(!row.settingsSwitch.checked);
            mouseClick(row.settingsSwitch);
            verify(row.settingsSwitch.checked);
            row.enabled = false;
            verifyColour(findNamed(row, "linkImage").color, Veldo.theme.buttonDisabledBackgroundColor);
        }

        function test_mixedMenuItem() {
            var item = createTemporaryObject(menuItemComponent, mainWindow, { "text": "Un très long intitulé d'entrée de menu qui ne tient pas sur une ligne" });
            var icon = findNamed(item, "menuImage");
            compare(icon.source, "qrc:/images/create_new_folder.png");
            verifyColour(icon.color, Veldo.theme.drawerIconColor);
            var text = findNamed(item, "menuText");
            compare(text.font.pixelSize, 14);
            verify(text.lineCount > 1, "the text wraps");
            compare(item.leftPadding, 24);
        }

        function test_emptyItemIndicator() {
            var indicator = createTemporaryObject(emptyComponent, mainWindow).indicator;
            compare(indicator.imageSource, "qrc:/images/info_outline.svg");
            compare(indicator.width, 300);
            fuzzyCompare(indicator.y + indicator.height / 2, 200, 1);
            compare(indicator.spacing, 22);
            var icon = findNamed(indicator, "image");
            compare(icon.width, 42);
            verifyColour(icon.color, Veldo.theme.emptyItemForegroundColor);
            indicator.visible = false;
            compare(indicator.spacing, 0);
        }
    }
}
