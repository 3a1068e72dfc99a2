import QtQuick 2.15
import QtTest 1.15
import "qrc:/singletons"
import "qrc:/components"
import "qrc:/models"
import "../shared"

// A message's details and the buttons of its action bar, created in list
// delegates as the voicemail pages create them.
TestCase {
    id: testCase
    name: "VoicemailRows"

    readonly property Item stage: parent
    property WindowStub window: WindowStub {}
    property var entries: []

    // Looked up by name by the styled components, as on the main window.
    function getCustomFontName() {
        return "";
    }
    function init() {
        Veldo.mainWindow = window;
        window.reset();
        platformActions.clear();
        Veldo.services.replace([{ "uid": "33140000001", "csi": "33140000001", "formattedCsi": "01 40 00 00 01",
                                  "category": "landline", "subResources": ["voicemails"], "features": [] }]);
        Veldo.contacts.replace([{ "uid": "c-1", "fullName": "Camille Martin", "avatar": "",
                                  "internationalNumbers": ["33611111111"] }]);
        Veldo.contacts.clearCache();
    }
    function cleanup() {
        Veldo.services.clear();
        Veldo.voicemails.clear();
        Veldo.contacts.clear();
        Veldo.contacts.clearCache();
    }

    Component {
        id: infoList
        ListView {
            width: 360
            height: 400
            model: VoicemailDelegateModel {}
            delegate: VoicemailMessageInfo {
                width: 360
            }
        }
    }
    Component {
        id: actionList
        ListView {
            id: actionsListView
            orientation: ListView.Horizontal
            width: 360
            height: 72
            interactive: false
            model: testCase.entries
            delegate: VoicemailAction {}
        }
    }

    function message(fields) {
        var record = { "uid": "33140000001.default.1700000000.75", "caller": "33699999999", "callerId": "<+33699999999>", "timestamp": 1700000000,
                       "duration": 75, "read": 1, "csi": "33140000001" };
        for (var key in fields)
            record[key] = fields[key];
        return record;
    }
    function infoOf(record) {
        Veldo.voicemails.replace([record]);
        var list = createTemporaryObject(infoList, stage);
        tryVerify(function () { return list.itemAtIndex(0) !== null; });
        return list.itemAtIndex(0);
    }
    function child(item, name) {
        var found = findChild(item, name);
        verify(found !== null, name);
        return found;
    }

    // The unread dot keeps its room when the message is read: the layout
    // does not move.
    function test_unreadDot() {
        var unread = infoOf(message({ "read": 0 }));
        var dot = child(unread, "readStatusRectangle");
        verify(Qt.colorEqual(dot.color, Veldo.theme.voicemailReadIconBackgroundColor));
        compare(dot.width, 10);
        var x = dot.x;
        var read = infoOf(message({ "read": 1 }));
        dot = child(read, "readStatusRectangle");
        verify(Qt.colorEqual(dot.color, "transparent"));
        compare(dot.x, x);
    }
    // The caller identification as it came, commas, quotes and brackets
    // included; a known number shows the contact's name instead.
    function test_names_data() {
        return [
            { tag: "unknown caller", fields: { "caller": "33612345678", "callerId": "\"Dupont, Jean\" <+33612345678>" },
              name: "\"Dupont, Jean\" <+33612345678>" },
            { tag: "markup stays text", fields: { "caller": "", "callerId": "<b>Boss</b>" }, name: "<b>Boss</b>" },
            { tag: "no caller identification", fields: { "caller": "", "callerId": undefined }, name: "" },
            { tag: "contact", fields: { "caller": "33611111111", "callerId": "<+33611111111>" }, name: "Camille Martin" }
        ];
    }
    function test_names(data) {
        var info = infoOf(message(data.fields));
        var label = child(info, "nameLabel");
        compare(label.text, data.name);
        compare(label.textFormat, Text.PlainText);
        compare(child(info, "durationLabel").text, Veldo.formatDuration(75));
        compare(child(info, "dateLabel").text, Veldo.tsToDatetime(1700000000));
    }
    function test_lineDisc() {
        var info = infoOf(message({}));
        var line = Veldo.getServiceInfo(Veldo.services.get("33140000001"));
        verify(Qt.colorEqual(child(info, "phoneIconRectangle").color, line.color));
        compare(child(info, "phoneIcon").source, Qt.resolvedUrl(line.image));
    }
    function test_unknownLine() {
        ignoreWarning(/Should not happen: cannot find service for 33199999999/);
        var info = infoOf(message({ "csi": "33199999999" }));
        verify(Qt.colorEqual(child(info, "phoneIconRectangle").color, "white"));
        compare(String(child(info, "phoneIcon").source), "");
    }

    function barOf(list) {
        entries = list;
        var bar = createTemporaryObject(actionList, stage);
        tryVerify(function () { return bar.itemAtIndex(list.length - 1) !== null; });
        waitForRendering(bar);
        return bar;
    }
    function entry(icon, value, extra) {
        var result = { "icon": icon, "fieldText": icon, "value": value };
        for (var key in extra)
            result[key] = extra[key];
        return result;
    }

    // Buttons share the bar's width equally.
    function test_widths_data() {
        return [{ tag: "four", count: 4 }, { tag: "five", count: 5 }];
    }
    function test_widths(data) {
        var list = [];
        for (var i = 0; i < data.count; i++)
            list.push(entry("call", { "action": "NONE" }));
        var bar = barOf(list);
        for (var j = 0; j < data.count; j++)
            compare(bar.itemAtIndex(j).width, 360 / data.count);
    }
    // A toggle starts dimmed, each click sends the new state and switches
    // colour; the entry in the model is never changed.
    function test_toggle() {
        var bar = barOf([entry("volume_up", { "action": "TOGGLE_SPEAKER", "checkable": true })]);
        var button = bar.itemAtIndex(0);
        var image = child(button, "image");
        verify(button.customCheckable);
        compare(image.color, Veldo.theme.darkUncheckedImageButtonColor);
        mouseClick(button);
        compare(button.customChecked, true);
        compare(Veldo.audioToSpeaker, true);
        compare(image.color, Veldo.theme.darkImageButtonColor);
        mouseClick(button);
        compare(button.customChecked, false);
        compare(Veldo.audioToSpeaker, false);
        compare(image.color, Veldo.theme.darkUncheckedImageButtonColor);
        compare(entries[0].value, { "action": "TOGGLE_SPEAKER", "checkable": true });
    }
    function test_textTrueIsNoToggle() {
        var bar = barOf([entry("volume_up", { "action": "NONE", "checkable": "true" })]);
        var button = bar.itemAtIndex(0);
        verify(!button.customCheckable);
        compare(child(button, "image").color, Veldo.theme.darkImageButtonColor);
        mouseClick(button);
        compare(button.customChecked, false);
        compare(child(button, "image").color, Veldo.theme.darkImageButtonColor);
    }
    // The save dialog offers the name and the filter; a written file holds
    // the decoded bytes; a write that fails says so; a cancel says nothing.
    function test_save_data() {
        return [
            { tag: "written", cancel: false, fail: false, errors: [] },
            { tag: "cancelled", cancel: true, fail: false, errors: [] },
            { tag: "write failed", cancel: false, fail: true, errors: ["Enregistrement du message impossible"] }
        ];
    }
    function test_save(data) {
        var name = "save-" + data.tag.replace(" ", "-") + ".wav";
        platformActions.cancelSaveDialogs = data.cancel;
        platformActions.failSaveDialogs = data.fail;
        var bar = barOf([entry("save", { "action": "SAVE", "fileContents": Qt.btoa("RIFF-data"), "filename": name,
                                         "fileType": "Fichiers audio (*.wav)" },
                               { "failureText": "Enregistrement du message impossible" })]);
        mouseClick(bar.itemAtIndex(0));
        compare(platformActions.saveDialogNames, [name]);
        compare(platformActions.saveDialogFilters, ["Fichiers audio (*.wav)"]);
        tryCompare(window, "errors", data.errors);
        compare(platformActions.savedFileBase64(name), data.cancel || data.fail ? "" : Qt.btoa("RIFF-data"));
    }

    width: 400
    height: 600
    when: windowShown
}
