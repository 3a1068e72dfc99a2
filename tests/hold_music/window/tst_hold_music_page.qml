import QtQuick 2.15
import QtTest 1.15
import "qrc:/singletons"
import "../../voicemail/shared"

// The music-on-hold page in the real window against the fake operator:
// preselection from the line, playback fetching only the played file, the
// saved id as a JSON integer, the refused save, and the selection following
// the reloaded line on return.
VoicemailWindowCase {
    id: testCase
    name: "HoldMusicPage"

    Component {
        id: mediaDouble
        QtObject {
            property int playbackState: 0
            property int position: 0
            property int duration: 0
            property url source

            signal error(int error, string errorString)

            function play() {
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

    function linesWithMusic() {
        return control("GET", "/account").lines.filter(function (line) {
            return line.hasOwnProperty("music_on_hold_id");
        });
    }
    function lineOf(csi) {
        return control("GET", "/account").lines.filter(function (line) {
            return line.csi === csi;
        })[0];
    }
    function openPage(csi) {
        window.stackView.push("qrc:/pages/HoldMusicPage.qml", { "serviceUid": csi });
        waitForPage("Hold Music Settings");
        waitForIdle();
        return part("audioFileList");
    }
    function musicWrites() {
        return requestsMatching(/^POST \/services\/[^/]+$/).filter(function (entry) {
            return entry.body && entry.body.hasOwnProperty("music_on_hold_id");
        });
    }
    function save() {
        mouseClick(part("saveButton"));
        waitForIdle();
    }
    function holdMusicScreenshot(name) {
        waitForRendering(window.contentItem);
        var image = grabImage(window.contentItem.parent);
        if (screenshotDirectory !== "")
            image.save(screenshotDirectory + "/holdmusic_" + name + ".png");
    }

    function test_preselectPlayAndSave() {
        var line = linesWithMusic().filter(function (l) { return l.music_on_hold_id !== null; })[0];
        verify(line !== undefined, "a line playing music");
        clearRequests();
        var files = openPage(line.csi);
        verify(files.count >= 3);
        compare(files.rowAt(0).id, -1);
        compare(files.rowAt(0).name, "Pas de musique sélectionnée");
        compare(files.rowAt(page().currentIndex).id, line.music_on_hold_id);
        verify(!part("playButton", files.listView.itemAtIndex(0)).visible);
        verify(part("saveButton").enabled);
        holdMusicScreenshot("page");

        // Playing fetches the file once; pause and resume ask nothing more.
        var media = createTemporaryObject(mediaDouble, testCase);
        files.playMusic.media = media;
        var index = page().currentIndex === 1 ? 2 : 1;
        var chosen = files.rowAt(index);
        var row = files.listView.itemAtIndex(index);
        clearRequests();
        mouseClick(part("nameLabel", row));
        waitForIdle();
        compare(requestsMatching(/^GET \/audio_files\//).map(function (e) { return e.request; }),
                ["GET /audio_files/" + chosen.id + "?filters[type]=music_on_hold"]);
        compare(page().currentIndex, index);
        compare(row.playState, "play");
        mouseClick(part("playButton", row));
        compare(row.playState, "pause");
        mouseClick(part("playButton", row));
        compare(row.playState, "play");
        compare(requestsMatching(/^GET \/audio_files\//).length, 1);

        // The choice goes out as an integer and the operator keeps it.
        clearRequests();
        save();
        compare(musicWrites().length, 1);
        compare(musicWrites()[0].body, { "music_on_hold_id": chosen.id });
        compare(typeof musicWrites()[0].body.music_on_hold_id, "number");
        compare(lineOf(line.csi).music_on_hold_id, chosen.id);

        // The no-music row stops the player and saves -1.
        mouseClick(part("nameLabel", files.listView.itemAtIndex(0)));
        compare(row.playState, "stop");
        clearRequests();
        save();
        compare(musicWrites()[0].body, { "music_on_hold_id": -1 });
        compare(lineOf(line.csi).music_on_hold_id, null);

        // On return the selection follows the reloaded line.
        window.stackView.push("qrc:/pages/AboutPage.qml");
        tryVerify(function () { return !window.stackView.busy; });
        control("POST", "/script/clear");
        window.goBack();
        waitForPage("Hold Music Settings");
        waitForIdle();
        compare(page().currentIndex, 0);
    }

    function test_unsetMusicAndRefusedSave() {
        var line = linesWithMusic().filter(function (l) { return l.music_on_hold_id === null; })[0];
        verify(line !== undefined, "a line without music");
        var files = openPage(line.csi);
        compare(page().currentIndex, 0);

        mouseClick(part("radioButton", files.listView.itemAtIndex(1)));
        waitForIdle();
        files.playMusic.stop();
        var chosen = files.rowAt(1).id;
        script({ "method": "POST", "path": "/services/" + line.csi, "status": 500, "reason": "Internal Server Error" });
        clearRequests();
        mouseClick(part("saveButton"));
        tryVerify(function () { return window.errorDialog.visible; }, 15000, "error dialog");
        compare(window.errorDialog.text, "Impossible d'enregistrer la musique d'attente");
        compare(page().currentIndex, 1);
        compare(files.rowAt(page().currentIndex).id, chosen);
        compare(lineOf(line.csi).music_on_hold_id, null);
        window.errorDialog.close();
    }

    function test_listFailure() {
        var line = linesWithMusic()[0];
        script({ "method": "GET", "path": "/audio_files", "status": 500, "reason": "Internal Server Error" });
        window.stackView.push("qrc:/pages/HoldMusicPage.qml", { "serviceUid": line.csi });
        waitForPage("Hold Music Settings");
        tryVerify(function () { return window.errorDialog.visible; }, 15000, "error dialog");
        compare(window.errorDialog.text, "Erreur de récupération de la liste des musiques d'attente");
        waitForIdle();
        verify(part("emptyItemIndicator").visible);
        verify(!part("saveButton").enabled);
        window.errorDialog.close();
    }
}
