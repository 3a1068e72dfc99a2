import QtQuick 2.15
import QtTest 1.15
import "qrc:/components"
import "qrc:/js/audio_files.js" as AudioFiles

// The music-on-hold preselection, case by case, and the upload form's hooks
// into a stand-in host.
TestCase {
    id: testCase

    readonly property var rows: [{
        "id": -1,
        "name": "none"
    }, {
        "id": 5,
        "name": "Jazz"
    }, {
        "id": 7,
        "name": "Piano"
    }]

    function test_preselection_data() {
        return [{
            "tag": "null: the no-music row",
            "id": null,
            "current": -1,
            "expected": 0
        }, {
            "tag": "absent: the no-music row",
            "id": undefined,
            "current": 2,
            "expected": 0
        }, {
            "tag": "number",
            "id": 7,
            "current": -1,
            "expected": 2
        }, {
            "tag": "text of digits",
            "id": "5",
            "current": -1,
            "expected": 1
        }, {
            "tag": "no music as -1",
            "id": -1,
            "current": 2,
            "expected": 0
        }, {
            "tag": "unknown keeps the selection",
            "id": 42,
            "current": -1,
            "expected": -1
        }, {
            "tag": "unknown after a choice",
            "id": 42,
            "current": 2,
            "expected": 2
        }];
    }

    function test_preselection(data) {
        compare(AudioFiles.holdMusicIndex(rows, data.id, data.current), data.expected);
    }

    function getCustomFontName() {
        return "";
    }

    function makeHost() {
        var host = createTemporaryObject(hostComponent, testCase.parent);
        verify(host !== null);
        return host;
    }

    function test_formHooks() {
        var host = makeHost();
        var form = findChild(host, "form");
        waitForRendering(form);
        form.music.text = "attente.wav";
        if (screenshotDirectory !== "")
            grabImage(host).save(screenshotDirectory + "/downloadmusicform.png");

        compare(form.music.readOnly, true);
        verify(!form.music.activeFocusOnPress);
        mouseClick(findChild(form, "attachButton"));
        compare(host.opened, 1);
        form.music.text = "attente.wav";
        mouseClick(form.envoyer);
        compare(host.sent, ["attente.wav"]);
        form.music.text = "";
        mouseClick(form.envoyer);
        compare(host.sent, ["attente.wav", ""]);
        mouseClick(form.annuler);
        compare(host.closed, 1);
        compare(host.sent.length, 2);
    }

    // The notice is a key whose three lines exist in the catalogues only.
    function test_notice() {
        var form = findChild(makeHost(), "form");
        var notice = findChild(form, "noticeLabel").text;
        compare(notice.split("\n").length, 3);
        verify(notice.indexOf("8 Mo") !== -1, notice);
    }

    name: "HoldMusicUnits"
    width: 360
    height: 480
    when: windowShown

    // The host the form expects in its scope: a file chooser and a dialog.
    // TestCase itself is invisible, so the host is made on the window's root.
    Component {
        id: hostComponent

        Item {
            id: host

            property int opened: 0
            property int closed: 0
            property var sent: []

            width: 360
            height: 480

            QtObject {
                id: fileDialog

                function open() {
                    host.opened++;
                }

            }

            QtObject {
                id: dialog

                function close() {
                    host.closed++;
                }

                function accepted(name) {
                    host.sent.push(name);
                }

            }

            DownloadMusicForm {
                id: form

                objectName: "form"
                width: host.width
            }

        }

    }

}
