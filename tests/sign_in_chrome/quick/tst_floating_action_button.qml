import QtQuick 2.15
import QtQuick.Controls 2.15
import QtTest 1.15
import "qrc:/singletons"
import "../fixtures"

// Placement and look of the shared floating action button.
ChromeCase {
    id: testCase

    property var button: window.floatingActionButton
    property var area: window.stackView.parent

    name: "FloatingActionButton"

    ChromeWindow {
        id: window
    }

    function init() {
        window.width = 360;
        window.safeMargins = { "left": 0, "top": 0, "right": 0, "bottom": 0 };
        button.enabled = true;
        button.visible = true;
    }

    function test_hiddenUntilAPageShowsIt() {
        var fresh = Qt.createQmlObject('import "qrc:/components"; FloatingActionButton {}', area);
        verify(!fresh.visible);
        // Before any side is chosen it sits at the bottom right, 15 from the edges.
        compare(fresh.x, area.width - fresh.width - 15);
        compare(fresh.y, area.height - fresh.height - 15);
        compare(fresh.anchorAlignment, undefined);
        fresh.destroy();
    }

    function test_placement_data() {
        var none = { "left": 0, "top": 0, "right": 0, "bottom": 0 };
        var wide = { "left": 40, "top": 0, "right": 30, "bottom": 0 };
        var narrow = { "left": 5, "top": 0, "right": 5, "bottom": 0 };
        return [
            { tag: "right", alignment: Qt.AlignRight, margins: none, fromRight: 15 },
            { tag: "right, wide safe margin", alignment: Qt.AlignRight, margins: wide, fromRight: 30 },
            { tag: "right, narrow safe margin", alignment: Qt.AlignRight, margins: narrow, fromRight: 15 },
            { tag: "left", alignment: Qt.AlignLeft, margins: none, fromLeft: 15 },
            { tag: "left, wide safe margin", alignment: Qt.AlignLeft, margins: wide, fromLeft: 40 },
            { tag: "left, narrow safe margin", alignment: Qt.AlignLeft, margins: narrow, fromLeft: 15 },
            { tag: "centre ignores margins", alignment: Qt.AlignHCenter, margins: wide, centred: true },
            { tag: "other value goes right", alignment: Qt.AlignTop, margins: none, fromRight: 15 }
        ];
    }
    function test_placement(data) {
        window.safeMargins = data.margins;
        button.setAnchorAlignment(data.alignment);
        compare(button.anchorAlignment, data.alignment);
        if (data.fromRight !== undefined)
            compare(area.width - button.x - button.width, data.fromRight);
        else if (data.fromLeft !== undefined)
            compare(button.x, data.fromLeft);
        else
            compare(button.x + button.width / 2, area.width / 2);
        compare(button.y, area.height - button.height - 15);
    }

    function test_keepsItsSideOnlyWhenAskedAfterAResize() {
        button.setAnchorAlignment(Qt.AlignRight);
        var before = button.x;
        window.width = 500;
        // The window's own resize handling asks for the new place.
        compare(button.x, before);
        button.updateAnchorAlignment();
        compare(area.width - button.x - button.width, 15);
    }

    function test_isACircleOfFiftyTwo() {
        var background = findNamed(button, "backgroundRectangle");
        compare(background.width, 52);
        compare(background.height, 52);
        compare(background.radius, 26);
    }

    function test_colourFollowsPressAndHover() {
        var background = findNamed(button, "backgroundRectangle");
        var base = Veldo.theme.floatingActionButtonColor;
        button.setAnchorAlignment(Qt.AlignRight);
        verifyColour(background.color, base, "at rest");
        button.hoverEnabled = true;
        mouseMove(button, button.width / 2, button.height / 2);
        tryVerify(function () { return button.hovered; });
        verifyColour(background.color, Qt.lighter(base, 1.15), "hovered");
        mousePress(button);
        verifyColour(background.color, Qt.lighter(base, 1.3), "pressed");
        var clicks = 0;
        var count = function () { clicks += 1; };
        button.clicked.connect(count);
        mouseRelease(button);
        button.clicked.disconnect(count);
        compare(clicks, 1);
        mouseMove(window.contentItem, 5, 5);
        tryVerify(function () { return !button.hovered; });
        verifyColour(background.color, base, "after");
    }

    function test_disabledLosesItsShadow() {
        var background = findNamed(button, "backgroundRectangle");
        verify(background.layer.enabled);
        button.enabled = false;
        verify(!background.layer.enabled);
    }
}
