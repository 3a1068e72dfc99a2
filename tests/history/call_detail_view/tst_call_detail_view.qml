import QtQuick 2.15
import QtTest 1.15
import "qrc:/singletons"
import "qrc:/models"
import "qrc:/components"
import "../shared"

// The call-history view and its two rows over records built by hand: order,
// filters, and what a row shows of its record (kind, numbers, suffixes,
// party, picture, line badge).
TestCase {
    id: testCase

    readonly property Item stage: parent
    property HistoryRecords records: HistoryRecords {}

    // Looked up by name by the styled components, as on the main window.
    function getCustomFontName() {
        return "";
    }

    function init() {
        records.clearAll();
        Veldo.services.add(records.line("33100000001"));
    }
    function cleanup() {
        records.clearAll();
    }

    function add(list) {
        list.forEach(function (entry) {
            Veldo.callDetails.add(entry);
        });
    }
    function rowsOf(view) {
        var uids = [];
        for (var i = 0; i < view.count; i++)
            uids.push(view.at(i).uid);
        return uids;
    }
    function startTimesOf(view) {
        var times = [];
        for (var i = 0; i < view.count; i++)
            times.push(view.at(i).startTime);
        return times;
    }

    Component {
        id: viewComponent
        CallDetailDelegateModel {}
    }
    Component {
        id: detailedListComponent
        ListView {
            width: 360
            height: 400
            model: CallDetailDelegateModel {}
            delegate: DetailedCallLogDelegate {
                width: 360
            }
        }
    }
    Component {
        id: contactListComponent
        ListView {
            width: 360
            height: 400
            model: CallDetailDelegateModel {}
            delegate: ContactCallLogDelegate {
                width: 360
            }
        }
    }

    // The first row a list of one of the two delegates draws for `record`.
    function rowFor(component, record) {
        Veldo.callDetails.add(record);
        var list = createTemporaryObject(component, stage);
        verify(list !== null);
        tryVerify(function () { return list.itemAtIndex(0) !== null; });
        return list.itemAtIndex(0);
    }
    function part(row, name) {
        var item = findChild(row, name);
        verify(item !== null, name);
        return item;
    }

    // Numbers, not texts: 999999999 is older than 1000000000.
    function test_newestFirst() {
        add([records.record({ "startTime": 100 }), records.record({ "startTime": 999999999 }),
             records.record({ "startTime": 1000000000 }), records.record({ "startTime": 200 })]);
        var view = createTemporaryObject(viewComponent, testCase);
        compare(startTimesOf(view), [1000000000, 999999999, 200, 100]);
        // A record arriving later takes its place.
        Veldo.callDetails.add(records.record({ "startTime": 500 }));
        compare(startTimesOf(view), [1000000000, 999999999, 500, 200, 100]);
    }

    function test_filterByClis_data() {
        return [
            { tag: "empty list", clis: [], kept: [] },
            { tag: "presented caller", clis: ["33611111111"], kept: ["presented"] },
            { tag: "caller raw", clis: ["33622222222"], kept: ["presented", "raw caller"] },
            { tag: "callee", clis: ["33633333333"], kept: ["callee"] },
            { tag: "two numbers", clis: ["33633333333", "33611111111"], kept: ["presented", "callee"] },
            { tag: "display form only", clis: ["06 44 44 44 44"], kept: [] },
            { tag: "plus form only", clis: ["33655555555"], kept: [] }
        ];
    }
    function test_filterByClis(data) {
        add([records.record({ "uid": "presented", "startTime": 5, "callerRaw": "33622222222",
                              "callerPresentationRaw": "33611111111" }),
             records.record({ "uid": "raw caller", "startTime": 4, "callerRaw": "33622222222",
                              "callerPresentationRaw": "" }),
             records.outgoing("33633333333", { "uid": "callee", "startTime": 3 }),
             records.record({ "uid": "display", "startTime": 2, "caller": "06 44 44 44 44",
                              "callerPresentation": "06 44 44 44 44" }),
             records.record({ "uid": "plus", "startTime": 1, "callerRaw": "+33655555555",
                              "callerPresentationRaw": "+33655555555" })]);
        var view = createTemporaryObject(viewComponent, testCase);
        compare(view.count, 5);
        view.filterByClis(data.clis);
        compare(rowsOf(view), data.kept);
        compare(view.clis, data.clis);
        view.filterByAll();
        compare(view.count, 5);
    }

    // The limit argument is accepted and cuts nothing.
    function test_filterByClisIgnoresLimit() {
        var list = [];
        for (var i = 0; i < 20; i++)
            list.push(records.record({ "startTime": 1000 + i, "calleeRaw": "3310000000" + (i % 2 + 1) }));
        add(list);
        var view = createTemporaryObject(viewComponent, testCase);
        view.filterByClis(["33600000001"], 5);
        compare(view.count, 20);
    }

    // One rule for icon, text, colour and the missed filter.
    function test_callKind_data() {
        return [
            { tag: "answered", direction: "in", quantity: 12, icon: "call_received", text: "Appel entrant",
              color: "incomingCallColor", missed: false, duration: "12 s" },
            { tag: "unanswered", direction: "in", quantity: 0, icon: "call_missed", text: "Appel manqué",
              color: "missedIncomingCallColor", missed: true, duration: "00 s" },
            { tag: "no duration", direction: "in", quantity: NaN, icon: "call_missed", text: "Appel manqué",
              color: "missedIncomingCallColor", missed: true, duration: "" },
            { tag: "outgoing", direction: "out", quantity: 75, icon: "call_made", text: "Appel sortant",
              color: "outgoingCallColor", missed: false, duration: "01 min 15 s" },
            { tag: "outgoing unanswered", direction: "out", quantity: 0, icon: "call_made", text: "Appel sortant",
              color: "outgoingCallColor", missed: false, duration: "00 s" }
        ];
    }
    function test_callKind(data) {
        var record = data.direction === "out" ? records.outgoing("33699999999", { "quantity": data.quantity })
                                              : records.record({ "quantity": data.quantity });
        var row = rowFor(contactListComponent, record);
        compare(part(row, "callTypeText").text, data.text);
        compare(String(part(row, "callKindIcon").source), "qrc:/images/" + data.icon + ".png");
        compare(part(row, "callKindIcon").color, Veldo.theme[data.color]);
        compare(part(row, "durationText").text, data.duration);

        var view = createTemporaryObject(viewComponent, testCase);
        view.filterByMissed();
        compare(view.count, data.missed ? 1 : 0);
    }

    // Local and remote numbers, the party shown, and the suffix of outgoing
    // calls forwarded or left on a voicemail box.
    function test_party_data() {
        return [
            { tag: "presented caller", fields: { "callerPresentation": "06 11 11 11 11", "callerPresentationRaw": "33611111111" },
              text: "06 11 11 11 11", remoteRaw: "33611111111", localRaw: "33100000001", local: "01 00 00 00 01" },
            { tag: "no presentation", fields: { "callerPresentation": "", "callerPresentationRaw": "" },
              text: "06 00 00 00 01", remoteRaw: "33600000001", localRaw: "33100000001", local: "01 00 00 00 01" },
            { tag: "withheld caller", fields: { "caller": "", "callerRaw": "", "callerPresentation": "",
                                                 "callerPresentationRaw": "" },
              text: "Numéro masqué", remoteRaw: "", localRaw: "33100000001", local: "01 00 00 00 01" },
            { tag: "incoming forwarded", fields: { "calleePrefix": "forward" },
              text: "06 00 00 00 01", remoteRaw: "33600000001", localRaw: "33100000001", local: "01 00 00 00 01" },
            { tag: "outgoing voicemail", out: true, fields: { "calleePrefix": "voicemail" },
              text: "06 99 99 99 99 (Messagerie)", remoteRaw: "33699999999", localRaw: "33100000001", local: "01 00 00 00 01" },
            { tag: "outgoing Messagerie", out: true, fields: { "calleePrefix": "Messagerie" },
              text: "06 99 99 99 99 (Messagerie)", remoteRaw: "33699999999", localRaw: "33100000001", local: "01 00 00 00 01" },
            { tag: "outgoing forwarded", out: true, fields: { "calleePrefix": "forward" },
              text: "06 99 99 99 99 (Renvoi)", remoteRaw: "33699999999", localRaw: "33100000001", local: "01 00 00 00 01" },
            { tag: "outgoing other tag", out: true, fields: { "calleePrefix": "conference" },
              text: "06 99 99 99 99", remoteRaw: "33699999999", localRaw: "33100000001", local: "01 00 00 00 01" },
            { tag: "outgoing no tag", out: true, fields: {},
              text: "06 99 99 99 99", remoteRaw: "33699999999", localRaw: "33100000001", local: "01 00 00 00 01" }
        ];
    }
    function test_party(data) {
        var record = data.out ? records.outgoing("33699999999", data.fields) : records.record(data.fields);
        var row = rowFor(detailedListComponent, record);
        compare(part(row, "contactText").text, data.text);
        compare(row.getRemoteRawCsi(), data.remoteRaw);
        compare(row.getRawCsi(), data.localRaw);
        compare(row.getContactText(row.contactTypeEnum.LOCAL), data.local);
        // Nobody owns these numbers: the placeholder picture.
        compare(String(part(row, "avatarImage").image.source), "qrc:/images/person.png");
        compare(row.getRemoteContactImage(), false);
    }

    // A known party shows by name and picture, looked up by the raw number
    // the call came from when nothing was presented; the suffix follows the name.
    function test_knownParty_data() {
        return [
            { tag: "presented", fields: {}, text: "Ada Lovelace" },
            { tag: "caller raw without presentation",
              fields: { "callerPresentation": "", "callerPresentationRaw": "" }, text: "Ada Lovelace" },
            { tag: "outgoing voicemail", out: true, fields: { "calleePrefix": "voicemail" },
              text: "Ada Lovelace (Messagerie)" }
        ];
    }
    function test_knownParty(data) {
        Veldo.contacts.add(records.contact("c1", "Ada Lovelace", ["33600000001"],
                                           { "avatar": "qrc:/images/star.png" }));
        var record = data.out ? records.outgoing("33600000001", data.fields) : records.record(data.fields);
        var row = rowFor(detailedListComponent, record);
        compare(part(row, "contactText").text, data.text);
        compare(String(part(row, "avatarImage").image.source), "qrc:/images/star.png");
    }

    // The texts take the room between the picture and the icons, and wrap
    // there, whether the list had its width when the row was made or got it
    // later (as in a page still being laid out): nothing overlaps.
    function test_rowLayout_data() {
        return [{ tag: "made at full width", initialWidth: 360 },
                { tag: "made narrow, then widened", initialWidth: 0 }];
    }
    function test_rowLayout(data) {
        var record = records.outgoing("33699999999", { "calleePrefix": "forward", "startTime": 1520000000 });
        Veldo.callDetails.add(record);
        var list = createTemporaryObject(detailedListComponent, stage, { "width": data.initialWidth });
        tryVerify(function () { return list.itemAtIndex(0) !== null; });
        list.width = 200;
        list.width = 360;
        var row = list.itemAtIndex(0);
        waitForRendering(list);
        var avatar = part(row, "avatarImage");
        var texts = part(row, "textLayout");
        var icon = part(row, "callKindIcon");
        var badge = part(row, "phoneIconRectangle");
        compare(texts.x, avatar.width + 16);
        compare(icon.x, texts.x + texts.width + 16);
        compare(badge.x + badge.width, 360);
        ["contactText", "dateText", "durationText"].forEach(function (name) {
            var label = part(row, name);
            verify(label.width <= texts.width && label.contentWidth <= texts.width,
                   name + " " + label.contentWidth + " in " + texts.width);
        });
        // A party text longer than the room wraps below, never under the icons.
        part(row, "contactText").text = "Entreprise de travaux publics et de terrassement du Grand Ouest (Renvoi)";
        waitForRendering(list);
        compare(icon.x, texts.x + texts.width + 16);
        verify(part(row, "contactText").lineCount > 1);
    }

    // Names are text, never markup.
    function test_nameIsPlainText() {
        Veldo.contacts.add(records.contact("c1", "<b>Bold</b> Name", ["33600000001"]));
        var row = rowFor(detailedListComponent, records.record({}));
        compare(part(row, "contactText").text, "<b>Bold</b> Name");
        compare(part(row, "contactText").textFormat, Text.PlainText);
    }

    // The badge of the line, or a blank one and a warning for a record of no
    // line of the account; the rest of the row is drawn.
    function test_lineBadge_data() {
        return [
            { tag: "landline", line: "33100000001", image: "qrc:/images/phone.png" },
            { tag: "mobile", line: "33700000001", category: "mobile", image: "qrc:/images/mobile.png" },
            { tag: "no line", line: "33900000009", missing: true }
        ];
    }
    function test_lineBadge(data) {
        if (data.category)
            Veldo.services.add(records.line(data.line, { "category": data.category }));
        [detailedListComponent, contactListComponent].forEach(function (component) {
            Veldo.callDetails.clear();
            if (data.missing)
                ignoreWarning("Should not happen: cannot find service for " + data.line);
            var row = rowFor(component, records.record({ "calleeRaw": data.line }));
            var badge = part(row, "phoneIconRectangle");
            if (data.missing) {
                verify(Qt.colorEqual(badge.color, "#ffffff"), String(badge.color));
                compare(String(badge.icon.source), "");
            } else {
                compare(String(badge.icon.source), data.image);
                verify(Qt.colorEqual(badge.color, Veldo.getServiceInfo(data.line).color), String(badge.color));
            }
            verify(part(row, "dateText").text !== "");
            compare(String(part(row, "callKindIcon").source), "qrc:/images/call_missed.png");
        });
    }

    // Picture, party and badge are worked out when the row is made: a
    // contact added later shows only in rows made afterwards.
    function test_workedOutOnce() {
        var row = rowFor(detailedListComponent, records.record({}));
        compare(part(row, "contactText").text, "06 00 00 00 01");
        Veldo.contacts.add(records.contact("c1", "Ada Lovelace", ["33600000001"]));
        compare(part(row, "contactText").text, "06 00 00 00 01");
        var list = createTemporaryObject(detailedListComponent, stage);
        tryVerify(function () { return list.itemAtIndex(0) !== null; });
        compare(part(list.itemAtIndex(0), "contactText").text, "Ada Lovelace");
    }

    when: windowShown
}
