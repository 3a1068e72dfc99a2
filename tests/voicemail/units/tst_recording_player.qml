import QtQuick 2.15
import QtTest 1.15
import "qrc:/components"

// The pages' player over a stand-in of the media object, whose position,
// end and errors the test drives: pause, resume, progress, end, failures.
TestCase {
    id: testCase
    name: "RecordingPlayer"

    readonly property Item stage: parent
    property var player: null
    property var media: null
    property var stops: []
    property var failures: []

    Component {
        id: mediaDouble
        QtObject {
            // Audio's values: stopped 0, playing 1, paused 2.
            property int playbackState: 0
            property int position: 0
            property int duration: 0
            property url source
            property int plays: 0

            signal error(int error, string errorString)

            function play() {
                plays++;
                if (playbackState === 0)
                    position = 0;
                playbackState = 1;
            }
            function pause() {
                playbackState = 2;
            }
            function stop() {
                playbackState = 0;
            }
        }
    }
    Component {
        id: playerComponent
        RecordingPlayer {}
    }

    function init() {
        media = createTemporaryObject(mediaDouble, testCase);
        player = createTemporaryObject(playerComponent, stage, { "media": media });
        stops = [];
        failures = [];
        player.stopped.connect(function (key) { stops.push(key); });
        player.failed.connect(function (key) { failures.push(key); });
    }

    function test_pauseResumeProgress() {
        verify(player.load("m1", "file:///tmp/a.wav"));
        compare(media.source, "file:///tmp/a.wav");
        compare(player.stateOf("m1"), "play");
        compare(player.stateOf("m2"), "stop");
        media.duration = 4000;
        media.position = 1000;
        compare(player.progressOf("m1"), 0.25);
        compare(player.progressOf("m2"), 0);
        player.pause();
        compare(player.stateOf("m1"), "pause");
        media.position = 1200;
        compare(player.progressOf("m1"), 0.3, "kept while paused");
        player.resume();
        compare(player.stateOf("m1"), "play");
        compare(media.position, 1200, "resumed where it paused");
        compare(media.plays, 2);
        compare(stops, []);
    }
    // At its end the row stops, the recording stays loaded, and playing it
    // again starts it over without loading it anew.
    function test_end() {
        player.load("m1", "file:///tmp/a.wav");
        media.duration = 3000;
        media.position = 2900;
        media.playbackState = 0;
        compare(player.stateOf("m1"), "stop");
        compare(player.progressOf("m1"), 0);
        compare(stops, ["m1"]);
        verify(player.isLoaded("m1"));
        player.resume();
        compare(player.stateOf("m1"), "play");
        compare(media.position, 0);
    }
    // Another recording stops the first, which reports its stop.
    function test_switch() {
        player.load("m1", "file:///tmp/a.wav");
        player.load("m2", "file:///tmp/b.wav");
        compare(stops, ["m1"]);
        compare(player.stateOf("m1"), "stop");
        compare(player.stateOf("m2"), "play");
        compare(media.source, "file:///tmp/b.wav");
    }
    // An empty address or a media error: the row goes back to "stop",
    // nothing stays loaded, and the failure is reported once.
    function test_failures() {
        verify(!player.load("m1", ""));
        compare(failures, ["m1"]);
        verify(!player.isLoaded("m1"));
        player.load("m2", "file:///tmp/b.wav");
        ignoreWarning("Playback failed: format error");
        media.error(3, "format error");
        compare(failures, ["m1", "m2"]);
        compare(player.stateOf("m2"), "stop");
        verify(!player.isLoaded("m2"));
    }
    function test_unload() {
        player.load("m1", "file:///tmp/a.wav");
        player.unload();
        compare(media.playbackState, 0);
        verify(!player.isLoaded("m1"));
        compare(stops, ["m1"]);
    }
}
