import QtQuick 2.15
import QtTest 1.15
import "qrc:/singletons"
import "../shared"

// A line's voicemail settings and the greeting picker in the real window
// against the fake operator: what the rows show, what a save sends to the
// lines in tick order, the failures, and the picker's choice coming back.
VoicemailWindowCase {
    id: testCase
    name: "VoicemailSettings"

    property var line: null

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

    function openSettings(csi) {
        line = csi;
        window.stackView.push("qrc:/pages/VoicemailConfPage.qml", { "serviceUid": csi });
        waitForPage("VoiceMail Settings");
        waitForIdle();
        waitForFrame();
    }
    function firstVoicemailLine() {
        return voicemailLines()[0];
    }
    function altOf(rowName) {
        return part("altLabel", part(rowName)).text;
    }
    function settingsOf(csi) {
        return control("GET", "/account").lines.filter(function (l) { return l.csi === csi; })[0].voicemail_settings;
    }
    function audioFile(id) {
        var box = { "done": false };
        Veldo.manager.getAudioFileListPromise(id).then(function (file) {
            box.file = file;
            box.done = true;
        });
        tryVerify(function () { return box.done; }, 10000);
        return box.file;
    }
    function confWrites() {
        return requestsMatching(/^POST \/services\/[^/]+\/voicemails\/default$/);
    }
    function lineEntry(csi) {
        var entries = findChild(part("linesColumn"), "linesRepeater");
        for (var i = 0; i < entries.count; i++) {
            var entry = entries.itemAt(i);
            if (part("lineLabel", entry).text === Veldo.services.get(csi).formattedCsi)
                return entry;
        }
        fail("no entry for " + csi);
        return null;
    }
    // Scrolls the settings so that `item` shows, and clicks it.
    function clickInSettings(item) {
        var flickable = part("flickable");
        var y = item.mapToItem(flickable.contentItem, 0, 0).y;
        flickable.contentY = Math.max(0, Math.min(y - flickable.height / 2, flickable.contentHeight - flickable.height));
        waitForFrame();
        mouseClick(item);
    }
    function save() {
        clickInSettings(part("saveButton"));
    }

    // The demo line: recording mode with its greeting file, the address, the
    // instructions; a save to two ticked lines in tick order, then this one.
    function test_rowsAndSave() {
        var own = firstVoicemailLine();
        var stored = own.voicemail_settings;
        clearRequests();
        openSettings(own.csi);
        compare(requestsMatching(/^GET \/audio_files\//).map(function (e) { return e.request; }),
                ["GET /audio_files/" + stored.recording_audio_file_id_unavailable + "?filters[type]=music_on_hold"]);
        compare(altOf("modeRow"), "Répondeur enregistreur");
        compare(altOf("greetingRow"), audioFile(stored.recording_audio_file_id_unavailable).name);
        compare(altOf("emailRow"), stored.email);
        verify(part("instructionsRow").checked);
        verify(part("saveButton").enabled);
        screenshot("settings");

        // Lines with a voicemail box of their own: the others refuse the settings.
        var others = voicemailLines().filter(function (l) { return l.csi !== own.csi; });
        verify(others.length >= 3);
        clickInSettings(part("headerLabel"));
        tryVerify(function () { return part("linesColumn").visible; });
        clickInSettings(part("lineCheckBox", lineEntry(others[2].csi)));
        clickInSettings(part("lineCheckBox", lineEntry(others[0].csi)));
        compare(page().selectedUids, [others[2].csi, others[0].csi]);
        screenshot("settings_other_lines");
        clearRequests();
        save();
        tryVerify(function () { return confWrites().length === 3 && !window.busyDialog.visible; }, 15000, "three writes");
        var body = { "email": stored.email, "instructions_enabled": 1, "recording_enabled": 1,
                     "recording_audio_file_id_unavailable": String(stored.recording_audio_file_id_unavailable) };
        var writes = confWrites();
        compare(writes.map(function (w) { return w.request; }),
                [others[2].csi, others[0].csi, own.csi].map(function (csi) {
                    return "POST /services/" + csi + "/voicemails/default";
                }));
        writes.forEach(function (w) {
            compare(Object.keys(w.body), Object.keys(body));
            compare(w.body, body);
        });
        compare(settingsOf(others[2].csi).recording_audio_file_id_unavailable, stored.recording_audio_file_id_unavailable);

        // The second line refuses: one error, and the third is not sent.
        script({ "method": "POST", "path": "/services/" + others[0].csi + "/voicemails/default", "status": 500,
                 "reason": "Internal Server Error" });
        clearRequests();
        var errors = 0;
        var counter = function () { if (window.errorDialog.visible) errors++; };
        window.errorDialog.visibleChanged.connect(counter);
        save();
        tryVerify(function () { return window.errorDialog.visible; }, 15000, "error dialog");
        compare(window.errorDialog.text, "Erreur de mise à jour");
        wait(300);
        window.errorDialog.visibleChanged.disconnect(counter);
        compare(errors, 1);
        compare(confWrites().length, 2);
        window.errorDialog.close();
    }

    // A mode change reads the settings again and shows the other mode's
    // greeting; the save then carries that mode's key.
    function test_modeChange() {
        var own = firstVoicemailLine();
        var stored = own.voicemail_settings;
        openSettings(own.csi);
        clearRequests();
        mouseClick(part("modeRow"));
        var dialog = part("modeDialog");
        tryVerify(function () { return dialog.opened; });
        mouseClick(part("modeButton0", dialog.contentItem));
        waitForIdle();
        compare(altOf("modeRow"), "Répondeur simple");
        compare(altOf("greetingRow"), audioFile(stored.answering_audio_file_id).name);
        compare(requestsMatching(/^GET \/services\/[^/]+\/voicemails\/default$/).length, 1);
        clearRequests();
        save();
        tryVerify(function () { return confWrites().length === 1 && !window.busyDialog.visible; }, 15000);
        var body = confWrites()[0].body;
        compare(body.recording_enabled, 0);
        compare(body.answering_audio_file_id, String(stored.answering_audio_file_id));
        verify(!body.hasOwnProperty("recording_audio_file_id_unavailable"));
    }

    // A failed first read: its error, and nothing can be saved.
    function test_failedRead() {
        var own = firstVoicemailLine();
        script({ "method": "GET", "path": "/services/" + own.csi + "/voicemails/default", "status": 500,
                 "reason": "Internal Server Error" });
        window.stackView.push("qrc:/pages/VoicemailConfPage.qml", { "serviceUid": own.csi });
        waitForPage("VoiceMail Settings");
        tryVerify(function () { return window.errorDialog.visible; }, 15000, "error dialog");
        compare(window.errorDialog.text, "Erreur de récupération de la configuration");
        window.errorDialog.close();
        tryCompare(window.errorDialog, "visible", false);
        waitForIdle();
        verify(!part("saveButton").enabled);
        clearRequests();
        save();
        wait(300);
        compare(confWrites(), []);

        // A line the account does not hold: the busy dialog goes, nothing is read.
        window.stackView.push("qrc:/pages/VoicemailConfPage.qml", { "serviceUid": "33999999999" });
        waitForPage("VoiceMail Settings");
        waitForIdle();
        wait(300);
        compare(requestsMatching(/voicemails/), []);
        verify(!window.errorDialog.visible);
    }

    // The picker preselects the configured greeting, plays a file with one
    // request and resumes it with none; its choice comes back to the row
    // and the save; back without a choice changes nothing and reads nothing.
    function test_picker() {
        var own = firstVoicemailLine();
        var stored = own.voicemail_settings;
        openSettings(own.csi);
        var greeting = altOf("greetingRow");

        clearRequests();
        mouseClick(part("greetingRow"));
        waitForPage("Annoncements");
        waitForIdle();
        var picker = page();
        compare(picker.musicListType, "recording");
        compare(picker.musicId, String(stored.recording_audio_file_id_unavailable));
        var files = part("audioFileList");
        verify(files.count > 2);
        compare(files.rowAt(picker.currentIndex).id, stored.recording_audio_file_id_unavailable);
        compare(files.rowAt(0).name, "Pas de musique sélectionnée");
        compare(requestsMatching(/^GET \/services\/[^/]+\/voicemails\/default\/available/).map(function (e) {
            return e.request; }), ["GET /services/" + own.csi + "/voicemails/default/available_recording_audio_files"]);
        screenshot("picker");

        // Back without a choice.
        clearRequests();
        window.goBack();
        waitForPage("VoiceMail Settings");
        waitForIdle();
        compare(altOf("greetingRow"), greeting);
        compare(requestsMatching(/voicemails\/default$/), []);

        // Play, pause and resume with a media that keeps playing.
        mouseClick(part("greetingRow"));
        waitForPage("Annoncements");
        waitForIdle();
        picker = page();
        files = part("audioFileList");
        var media = createTemporaryObject(mediaDouble, testCase);
        files.playMusic.media = media;
        var other = files.rowAt(2);
        var otherRow = files.listView.itemAtIndex(2);
        // A refused fetch: its error, and the next press asks again.
        script({ "method": "GET", "path": "/audio_files/" + other.id, "status": 500, "reason": "Internal Server Error" });
        clearRequests();
        mouseClick(part("playButton", otherRow));
        tryVerify(function () { return window.errorDialog.visible; }, 15000, "error dialog");
        compare(window.errorDialog.text, "Impossible de jouer l'annonce");
        compare(otherRow.playState, "stop");
        window.errorDialog.close();
        // Until its closing transition ends, the dialog still takes the clicks.
        tryCompare(window.errorDialog, "visible", false);
        waitForIdle();
        clearRequests();
        mouseClick(part("playButton", otherRow));
        waitForIdle();
        compare(requestsMatching(/^GET \/audio_files/).map(function (e) { return e.request; }),
                ["GET /audio_files/" + other.id + "?filters[type]=music_on_hold"]);
        compare(otherRow.playState, "play");
        mouseClick(part("playButton", otherRow));
        compare(otherRow.playState, "pause");
        mouseClick(part("playButton", otherRow));
        compare(otherRow.playState, "play");
        compare(requestsMatching(/^GET \/audio_files/).length, 1);

        // The no-greeting row: it stops the player and comes back as "0".
        mouseClick(part("nameLabel", files.listView.itemAtIndex(0)));
        compare(otherRow.playState, "stop");
        compare(picker.currentIndex, 0);
        verify(!part("playButton", files.listView.itemAtIndex(0)).visible);
        window.goBack();
        waitForPage("VoiceMail Settings");
        waitForIdle();
        compare(altOf("greetingRow"), "Pas de musique sélectionnée");
        clearRequests();
        save();
        tryVerify(function () { return confWrites().length === 1 && !window.busyDialog.visible; }, 15000);
        compare(confWrites()[0].body.recording_audio_file_id_unavailable, "0");
        compare(settingsOf(own.csi).recording_audio_file_id_unavailable, null);

        // No greeting configured: the picker preselects the no-greeting row.
        mouseClick(part("greetingRow"));
        waitForPage("Annoncements");
        waitForIdle();
        compare(page().currentIndex, 0);
    }
}
