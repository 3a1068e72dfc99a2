import QtQuick 2.15
import QtTest 1.15
import "qrc:/js/audio_playback.js" as AudioPlayback
import "qrc:/js/audio_files.js" as AudioFiles
import "qrc:/js/voicemail_page.js" as VoicemailPageJs
import "qrc:/js/voicemail_settings.js" as VoicemailSettings
import "qrc:/js/ordered_selection.js" as OrderedSelection

// The script modules of the voicemail pages and of the audio pickers, case by case.
TestCase {
    name: "VoicemailTables"

    readonly property var theme: ({
                                      "playVoicemailColor": "#00aa00",
                                      "pauseVoicemailColor": "#888888"
                                  })
    readonly property var texts: ({
                                      "speaker": "Haut-parleur",
                                      "share": "Partager",
                                      "save": "Enregistrer",
                                      "soundFiles": "Fichiers audio (*.wav)",
                                      "messageFile": "message.wav",
                                      "call": "Appeler",
                                      "sms": "SMS",
                                      "contact": "Contact",
                                      "saveFailed": "Enregistrement du message impossible"
                                  })

    // A row's button and progress in each state.
    function test_rowState_data() {
        return [
            { tag: "stop", state: "stop", image: "qrc:/images/play_circle_outline.png", color: "#888888", progress: false },
            { tag: "play", state: "play", image: "qrc:/images/pause_circle_outline.png", color: "#00aa00", progress: true },
            { tag: "pause", state: "pause", image: "qrc:/images/play_circle_outline.png", color: "#888888", progress: true }
        ];
    }
    function test_rowState(data) {
        var look = AudioPlayback.playButtonLook(data.state, theme);
        compare(look.image, data.image);
        compare(look.color, data.color);
        compare(look.progressVisible, data.progress);
    }

    // What a press does, and what each row shows, by the loaded key.
    function test_press_data() {
        return [
            { tag: "playing row", state: "play", loaded: true, action: "pause" },
            { tag: "paused row", state: "pause", loaded: true, action: "resume" },
            { tag: "ended row", state: "stop", loaded: true, action: "resume" },
            { tag: "other row", state: "stop", loaded: false, action: "load" }
        ];
    }
    function test_press(data) {
        compare(AudioPlayback.pressAction(data.state, data.loaded), data.action);
    }
    function test_rowStateByKey() {
        compare(AudioPlayback.rowState("a", "a", "pause"), "pause");
        compare(AudioPlayback.rowState("b", "a", "play"), "stop");
        compare(AudioPlayback.rowState("a", null, "play"), "stop");
        compare(AudioPlayback.rowState(0, 0, "play"), "play");
        compare(AudioPlayback.progressOf(500, 0), 0);
        compare(AudioPlayback.progressOf(750, 3000), 0.25);
        compare(AudioPlayback.progressOf(4000, 3000), 1);
    }

    // The configured greeting among the rows: loosely for the greeting
    // picker, strictly for the music-on-hold page.
    function test_preselection_data() {
        var rows = [{ "id": 0, "name": "aucune" }, { "id": 12, "name": "Annonce" }, { "id": 105, "name": "Congés" }];
        return [
            { tag: "empty id: the none row", rows: rows, id: "", strict: false, index: 0 },
            { tag: "digits of an id", rows: rows, id: "105", strict: false, index: 2 },
            { tag: "number id", rows: rows, id: 12, strict: false, index: 1 },
            { tag: "\"0\": the none row", rows: rows, id: "0", strict: false, index: 0 },
            { tag: "file not listed", rows: rows, id: "77", strict: false, index: -1 },
            { tag: "strict: text does not match a number", rows: rows, id: "12", strict: true, index: -1 },
            { tag: "strict: number", rows: rows, id: 12, strict: true, index: 1 },
            { tag: "no rows", rows: [], id: "", strict: false, index: -1 }
        ];
    }
    function test_preselection(data) {
        compare(AudioFiles.preselectedIndex(data.rows, data.id, data.strict), data.index);
    }
    function test_rowsOfReply() {
        compare(AudioFiles.rowsOf({ "_embedded": { "AudioFile": [{ "id": 4, "name": "A", "type": "x" }] } }, 0, "Aucune"),
                [{ "id": 0, "name": "Aucune" }, { "id": 4, "name": "A" }]);
        compare(AudioFiles.rowsOf({ "_embedded": { "AudioFile": [] } }, -1, "Aucune"), [{ "id": -1, "name": "Aucune" }]);
        compare(AudioFiles.rowsOf({ "_embedded": {} }, 0, "Aucune"), null);
        compare(AudioFiles.rowsOf({}, 0, "Aucune"), null);
        compare(AudioFiles.rowsOf(null, 0, "Aucune"), null);
    }

    // Both bars from one table: the desktop saves, a phone toggles the
    // speaker and shares; every bar calls, texts and opens the contact.
    function test_actionBar_data() {
        return [
            { tag: "linux", platform: "linux", icons: ["save", "call", "textsms", "contacts"] },
            { tag: "osx", platform: "osx", icons: ["save", "call", "textsms", "contacts"] },
            { tag: "android", platform: "android", icons: ["volume_up", "share", "call", "textsms", "contacts"] },
            { tag: "ios", platform: "ios", icons: ["volume_up", "share", "call", "textsms", "contacts"] }
        ];
    }
    function test_actionBar(data) {
        var message = { "caller": "33612345678", "wavContents": "UklGRg==" };
        var entries = VoicemailPageJs.actionEntries(data.platform, message, "c-7", texts);
        compare(entries.map(function (entry) { return entry.icon; }), data.icons);
        var byAction = {};
        entries.forEach(function (entry) { byAction[entry.value.action] = entry; });
        compare(byAction.CALL.value, { "action": "CALL", "contactUid": "c-7", "number": "33612345678",
                                       "type": "PHONE_NUMBER" });
        compare(byAction.SEND_SMS.value, { "action": "SEND_SMS", "number": "33612345678", "type": "PHONE_NUMBER" });
        compare(byAction.SEE_CONTACT.value, { "action": "SEE_CONTACT", "contactUid": "c-7", "number": "33612345678",
                                              "replaceStackView": false, "type": "CONTACT" });
        if (VoicemailPageJs.isMobile(data.platform)) {
            compare(byAction.TOGGLE_SPEAKER.value, { "action": "TOGGLE_SPEAKER", "checkable": true });
            compare(byAction.SHARE.value, { "action": "SHARE", "fileContents": "UklGRg==", "contentType": "audio/x-wav",
                                            "filename": "message.wav" });
            compare(byAction.SAVE, undefined);
        } else {
            compare(byAction.SAVE.fieldText, "Enregistrer");
            compare(byAction.SAVE.failureText, "Enregistrement du message impossible");
            compare(byAction.SAVE.value, { "action": "SAVE", "fileContents": "UklGRg==", "filename": "message.wav",
                                           "fileType": "Fichiers audio (*.wav)" });
        }
    }
    function test_toolbar() {
        compare(VoicemailPageJs.toolbarActions(0), ["SEARCH", "REFRESH"]);
        compare(VoicemailPageJs.toolbarActions(3), ["SEARCH", "REFRESH", "EDIT"]);
    }

    function test_switches_data() {
        return [
            { tag: "1", value: 1, on: true },
            { tag: "\"1\"", value: "1", on: true },
            { tag: "true", value: true, on: true },
            { tag: "0", value: 0, on: false },
            { tag: "\"0\"", value: "0", on: false },
            { tag: "false", value: false, on: false },
            { tag: "absent", value: undefined, on: false },
            { tag: "2", value: 2, on: false }
        ];
    }
    function test_switches(data) {
        compare(VoicemailSettings.isOn(data.value), data.on);
        compare(VoicemailSettings.modeOf({ "recording_enabled": data.value }), data.on ? "recording" : "answering");
    }
    function test_greetingOfMode_data() {
        return [
            { tag: "recording file", conf: { "recording_audio_file_id_unavailable": 12, "answering_audio_file_id": 7 },
              mode: "recording", id: "12" },
            { tag: "answering file", conf: { "recording_audio_file_id_unavailable": 12, "answering_audio_file_id": 7 },
              mode: "answering", id: "7" },
            { tag: "null", conf: { "recording_audio_file_id_unavailable": null }, mode: "recording", id: "" },
            { tag: "0", conf: { "answering_audio_file_id": 0 }, mode: "answering", id: "" },
            { tag: "empty text", conf: { "answering_audio_file_id": "" }, mode: "answering", id: "" },
            { tag: "absent", conf: {}, mode: "recording", id: "" }
        ];
    }
    function test_greetingOfMode(data) {
        compare(VoicemailSettings.greetingIdOf(data.conf, data.mode), data.id);
    }
    // Keys in order; the greeting under the key of the mode held.
    function test_saveBody_data() {
        return [
            { tag: "recording with greeting", settings: { "email": "a@b.example", "isEmail": 1, "instructions": true,
                                                          "selection": 1, "musicListType": "recording", "musicId": "12" },
              body: [["email", "a@b.example"], ["instructions_enabled", 1], ["recording_enabled", 1],
                     ["recording_audio_file_id_unavailable", "12"]] },
            { tag: "answering, placeholder e-mail", settings: { "email": "Pas d'adresse", "isEmail": 0,
                                                                "instructions": false, "selection": 0,
                                                                "musicListType": "answering", "musicId": "7" },
              body: [["email", ""], ["instructions_enabled", 0], ["recording_enabled", 0],
                     ["answering_audio_file_id", "7"]] },
            { tag: "no greeting chosen in the picker", settings: { "email": "", "isEmail": 0, "instructions": false,
                                                                   "selection": 1, "musicListType": "recording",
                                                                   "musicId": "0" },
              body: [["email", ""], ["instructions_enabled", 0], ["recording_enabled", 1],
                     ["recording_audio_file_id_unavailable", "0"]] },
            { tag: "mode never read", settings: { "email": "", "isEmail": 0, "instructions": false, "selection": 1,
                                                  "musicListType": "", "musicId": "" },
              body: [["email", ""], ["instructions_enabled", 0], ["recording_enabled", 1],
                     ["recording_audio_file_id_unavailable", ""]] }
        ];
    }
    function test_saveBody(data) {
        var body = VoicemailSettings.saveBody(data.settings);
        compare(Object.keys(body).map(function (key) { return [key, body[key]]; }), data.body);
    }
    function test_otherLines() {
        var services = [{ "uid": "33100000001", "formattedCsi": "01 00 00 00 01" },
                        { "uid": "33600000002", "formattedCsi": "06 00 00 00 02" },
                        { "uid": "201", "formattedCsi": "01 00 00 00 01" }];
        compare(VoicemailSettings.otherLines(services, "01 00 00 00 01"),
                [{ "serviceFormName": "06 00 00 00 02", "serviceName": "33600000002" }]);
        compare(VoicemailSettings.otherLines([], "x"), []);
    }
    // Digits keep tick order; re-ticking goes last; an own line keeps its place.
    function test_orderedSelection() {
        var selection = [];
        selection = OrderedSelection.withTick(selection, "201", true);
        selection = OrderedSelection.withTick(selection, "105", true);
        selection = OrderedSelection.withTick(selection, "3", true);
        compare(selection, ["201", "105", "3"]);
        selection = OrderedSelection.withTick(selection, "201", false);
        selection = OrderedSelection.withTick(selection, "201", true);
        compare(selection, ["105", "3", "201"]);
        compare(OrderedSelection.ensured(selection, "105"), ["105", "3", "201"]);
        compare(OrderedSelection.ensured(selection, "9"), ["105", "3", "201", "9"]);
        compare(OrderedSelection.keptAmong(selection, ["3", "201", "77"]), ["3", "201"]);
    }
}
