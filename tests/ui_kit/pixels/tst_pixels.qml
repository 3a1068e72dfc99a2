import QtQuick 2.15
import QtQuick.Layouts 1.15
import QtTest 1.15
import "qrc:/styled_components"
import "qrc:/components"
import "qrc:/singletons"
import "../fixtures"

KitTestRoot {
    id: mainWindow

    Rectangle {
        id: page
        anchors.fill: parent
        color: "#0000ff"
    }
    Component {
        id: tintedComponent
        ColoredImage {
            source: "qrc:/images/call@2x.png"
            fillMode: Image.PreserveAspectFit
            width: 48
            height: 48
        }
    }
    Component {
        id: imageButtonComponent
        StyledImageButton {
            width: 48
            height: 48
            padding: 12
            hoverEnabled: true
            color: "#ff0000"
            source: "qrc:/images/add.png"
        }
    }
    Component {
        id: avatarComponent
        RoundedImage {
            width: 64
            height: 64
        }
    }

    // Created with the window, as a page creates its pickers: a layout
    // sizes the first one after it is built.
    RowLayout {
        y: 300
        width: 300
        VTime { id: laidOutTime; objectName: "laidOutTime"; hours: 7; minutes: 37; minuteRange: 10; Layout.preferredWidth: 110; Layout.preferredHeight: 200 }
        VTime { id: sizedTime; objectName: "sizedTime"; hours: 23; minutes: 50; minuteRange: 10; width: 110; height: 200 }
    }

    KitTestCase {
        name: "Pixels"

        // The entry at the wheel's centre is the current one, also for a
        // picker that a layout sizes after it is created.
        function entryAtTheMiddle(tumbler) {
            var view = tumbler.contentItem.children[0];
            var point = tumbler.mapToItem(view, tumbler.width / 2, tumbler.height / 2);
            return view.childAt(point.x, point.y);
        }
        function test_currentEntryAtTheCentre_data() {
            return [
                { tag: "sized at creation", time: sizedTime, hours: "23", minutes: "50" },
                { tag: "sized by a layout", time: laidOutTime, hours: "07", minutes: "37" }
            ];
        }
        function test_currentEntryAtTheCentre(data) {
            var time = data.time;
            var hoursWheel = findNamed(time, "hoursTumbler");
            var minutesWheel = findNamed(time, "minutesTumbler");
            tryVerify(function () { return hoursWheel.currentItem && minutesWheel.currentItem; });
            waitForRendering(time);
            compare(hoursWheel.currentItem.text, data.hours);
            compare(minutesWheel.currentItem.text, data.minutes);
            // What is drawn at the wheel's middle.
            compare(entryAtTheMiddle(hoursWheel).text, data.hours);
            compare(entryAtTheMiddle(minutesWheel).text, data.minutes);
            tryCompare(hoursWheel.currentItem, "opacity", 1);
            compare(hoursWheel.currentItem.font.pixelSize, 20);
            tryCompare(minutesWheel.currentItem, "opacity", 1);
            compare(Veldo.prefixString(time.hours, 2, "0") + ":" + Veldo.prefixString(time.minutes, 2, "0"),
                    data.hours + ":" + data.minutes);
        }

        function channels(image, x, y) {
            var c = image.pixel(x, y);
            return [Math.round(c.r * 255), Math.round(c.g * 255), Math.round(c.b * 255)];
        }
        function near(actual, expected) {
            return actual.every(function (v, i) { return Math.abs(v - expected[i]) <= 3; });
        }
        function verifyPixel(image, x, y, expected, what) {
            var actual = channels(image, x, y);
            verify(near(actual, expected), what + ": (" + x + ", " + y + ") is " + actual + ", expected " + expected);
        }
        function grab(item) {
            waitForRendering(item);
            return grabImage(item);
        }

        // Every pixel of a tinted icon is the tint over the page, by the
        // picture's alpha; untinted, the picture keeps its white.
        function test_tintedImage_data() {
            return [
                { tag: "tinted red", color: "#ff0000", ink: [255, 0, 0], other: [255, 255, 255] },
                { tag: "untinted", color: "transparent", ink: [255, 255, 255], other: [255, 0, 0] }
            ];
        }
        function test_tintedImage(data) {
            var icon = createTemporaryObject(tintedComponent, page, { "color": data.color });
            tryCompare(findNamed(icon, "image"), "status", Image.Ready);
            var image = grab(icon);
            var ink = 0;
            var background = 0;
            for (var y = 0; y < 48; ++y) {
                for (var x = 0; x < 48; ++x) {
                    var c = channels(image, x, y);
                    if (near(c, data.ink))
                        ++ink;
                    else if (near(c, [0, 0, 255]))
                        ++background;
                    verify(!near(c, data.other), "(" + x + ", " + y + ") is " + c);
                }
            }
            verify(ink > 200, ink + " pixels of ink");
            verify(background > 200, background + " pixels of page");
        }

        function test_imageButtonVeils_data() {
            // The top-left corner holds no icon: it shows the background.
            return [
                { tag: "white, at rest", background: "#FFFFFF", state: "rest", expected: [255, 255, 255] },
                { tag: "white, hovered", background: "#FFFFFF", state: "hover", expected: [222, 222, 222] },
                { tag: "white, pressed", background: "#FFFFFF", state: "press", expected: [196, 196, 196] },
                { tag: "transparent, at rest", background: "transparent", state: "rest", expected: [0, 0, 255] },
                { tag: "transparent, hovered", background: "transparent", state: "hover", expected: [0, 0, 217] },
                { tag: "transparent, pressed", background: "transparent", state: "press", expected: [0, 0, 179] }
            ];
        }
        function test_imageButtonVeils(data) {
            var button = createTemporaryObject(imageButtonComponent, page, { "backgroundColor": data.background });
            mouseMove(page, 300, 600);
            if (data.state !== "rest")
                mouseMove(button, 24, 24);
            if (data.state === "press")
                mousePress(button, 24, 24);
            if (data.state !== "rest")
                tryCompare(button, "hovered", true);
            var image = grab(button);
            verifyPixel(image, 2, 2, data.expected, data.tag);
            // The icon itself stays red whatever the veil.
            verifyPixel(image, 24, 24, [255, 0, 0], "icon centre");
            if (data.state === "press")
                mouseRelease(button, 24, 24);
        }

        function test_roundCrop_data() {
            return [
                // A photo covers the whole disc.
                { tag: "photo", source: Qt.resolvedUrl("data/red_square.png"), topCentre: [255, 0, 0] },
                // The silhouette is inset: a grey ring shows around it.
                { tag: "placeholder", source: "qrc:/images/person.png", topCentre: [158, 158, 158] }
            ];
        }
        function test_roundCrop(data) {
            var avatar = createTemporaryObject(avatarComponent, page);
            avatar.image.source = data.source;
            tryCompare(avatar.image, "status", Image.Ready);
            var image = grab(avatar);
            verifyPixel(image, 2, 2, [0, 0, 255], "corner outside the disc");
            verifyPixel(image, 61, 61, [0, 0, 255], "corner outside the disc");
            verifyPixel(image, 32, 1, data.topCentre, "top of the disc");
            var white = 0;
            for (var y = 0; y < 64; ++y)
                for (var x = 0; x < 64; ++x)
                    if (near(channels(image, x, y), [255, 255, 255]))
                        ++white;
            compare(white > 100, data.tag === "placeholder", white + " white pixels");
        }
    }
}
