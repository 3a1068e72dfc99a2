import QtQuick 2.15
import QtTest 1.15
import "qrc:/components"
import "qrc:/singletons"
import "../fixtures"

KitTestRoot {
    id: mainWindow

    Component {
        id: ptrComponent
        Item {
            property alias ptr: ptr
            property int reloads: 0
            width: 300
            height: 500
            PullToRefreshFlickable {
                id: ptr
                customDelegate: Column {
                    Repeater {
                        model: 20
                        Rectangle { width: 300; height: 50; color: index % 2 ? "white" : "lightgrey" }
                    }
                }
                onRefreshStarted: ++parent.reloads
            }
        }
    }
    Component {
        id: spyComponent
        SignalSpy {}
    }

    KitTestCase {
        name: "PullToRefreshFlickable"

        function make(height) {
            var holder = createTemporaryObject(ptrComponent, mainWindow, { "height": height });
            var ptr = holder.ptr;
            return {
                "holder": holder,
                "ptr": ptr,
                "flickable": findNamed(ptr, "flickable"),
                "header": findNamed(ptr, "ptrHeader"),
                "spy": createTemporaryObject(spyComponent, ptr, { "target": ptr, "signalName": "refreshStarted" })
            };
        }
        // A release with the content pulled `distance` pixels down.
        function release(f, distance) {
            f.flickable.contentY = -distance;
            f.flickable.dragEnded();
            f.flickable.contentY = 0;
        }

        function test_releaseAtTheThreshold_data() {
            return [
                { tag: "99 pixels", distance: 99, refresh: false },
                { tag: "100 pixels", distance: 100, refresh: true },
                { tag: "far past it", distance: 250, refresh: true }
            ];
        }
        function test_releaseAtTheThreshold(data) {
            var f = make(500);
            compare(f.ptr.heightLimit, 100);
            f.flickable.contentY = -data.distance;
            compare(f.header.state, data.refresh ? "pulled" : "base");
            release(f, data.distance);
            compare(f.spy.count, data.refresh ? 1 : 0);
            compare(f.ptr.refreshing, data.refresh);
            compare(f.holder.reloads, data.refresh ? 1 : 0);
        }

        function test_discPosition_data() {
            return [
                { tag: "at rest", height: 500, pull: 0, refreshing: false, y: -40 },
                { tag: "pulled 100", height: 500, pull: 100, refreshing: false, y: 10 },
                { tag: "pulled 400, held at heightLimit / 2", height: 500, pull: 400, refreshing: false, y: 50 },
                { tag: "refreshing at rest", height: 500, pull: 0, refreshing: true, y: 30 },
                { tag: "refreshing, small component", height: 200, pull: 0, refreshing: true, y: 20 }
            ];
        }
        function test_discPosition(data) {
            var f = make(data.height);
            if (data.refreshing)
                f.ptr.refreshStarted();
            f.flickable.contentY = -data.pull;
            compare(f.header.y, data.y);
            compare(findNamed(f.header, "arrow").visible, !data.refreshing);
            compare(findNamed(f.header, "busyIndicator").visible, data.refreshing);
        }

        function test_arrowShowsTheThreshold() {
            var f = make(500);
            var arrow = findNamed(f.header, "arrow");
            var colour = Veldo.theme.flickableRefreshButtonBackgroundColor;
            verifyColour(arrow.color, Veldo.changeColorAlpha(colour, 0.5));
            f.flickable.contentY = -100;
            verifyColour(arrow.color, colour);
            compare(arrow.rotation, 10 / 100 * 360);
            // Pushed back up before letting go: not pulled any more.
            f.flickable.contentY = -60;
            verifyColour(arrow.color, Veldo.changeColorAlpha(colour, 0.5));
            f.flickable.contentY = 0;
            compare(arrow.rotation, -40 / 100 * 360);
        }

        function test_noRefreshWhileRefreshing() {
            var f = make(500);
            f.ptr.refreshStarted();
            compare(f.spy.count, 1);
            release(f, 200);
            compare(f.spy.count, 1);
            verify(f.header.layer.enabled);

            f.ptr.refreshStopped();
            verify(!f.ptr.refreshing);
            compare(f.header.y, -40);
            verify(!f.header.layer.enabled);
            // Stopping again changes nothing.
            f.ptr.refreshStopped();
            verify(!f.ptr.refreshing);
            compare(f.header.y, -40);
        }

        // By hand: a real drag down past the threshold, then a short one.
        function test_pullByHand() {
            var f = make(500);
            var seen = 0;
            f.flickable.dragEnded.connect(function () { seen = -f.flickable.contentY; });
            mousePress(f.flickable, 150, 50);
            for (var y = 60; y <= 450; y += 10)
                mouseMove(f.flickable, 150, y);
            mouseRelease(f.flickable, 150, 450);
            verify(seen >= 100, "pulled " + seen);
            compare(f.spy.count, 1);
            f.ptr.refreshStopped();
            tryCompare(f.flickable, "contentY", 0);

            mousePress(f.flickable, 150, 50);
            for (y = 55; y <= 90; y += 5)
                mouseMove(f.flickable, 150, y);
            mouseRelease(f.flickable, 150, 90);
            verify(seen < 100, "pulled " + seen);
            compare(f.spy.count, 1);
        }

        function test_contentScrolls() {
            var f = make(500);
            compare(f.flickable.contentHeight, 1000);
            var indicator = findNamed(f.flickable, "scrollIndicator");
            verify(indicator.visible);
            f.ptr.scrollVisible = false;
            verify(!indicator.visible);
        }
    }
}
