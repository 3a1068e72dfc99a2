import QtQuick 2.15
import QtTest 1.15
import "qrc:/singletons"
import "qrc:/components"
import "qrc:/js/conference.js" as Conference

// The conference form's rules: which typed text becomes attendees, the
// required fields' colours, the durations in both languages, the start on the
// whole minute, the request, the chip and the search popup's height.
TestCase {
    id: testCase
    name: "Conference"
    when: windowShown

    // Looked up by name by the styled components, as on the main window.
    function getCustomFontName() {
        return "";
    }

    Component {
        id: chipComponent
        Item {
            width: 300
            height: 28
            property alias chip: chip
            AttendeeItem {
                id: chip
            }
        }
    }
    Component {
        id: chipListComponent
        ListView {
            width: 300
            height: 200
            spacing: 8
            model: ListModel {}
            delegate: AttendeeItem {
                label: model.attendeeName
                email: model.attendeeEmail
                onDeleted: ListView.view.model.remove(index)
            }
        }
    }

    function test_typedText_data() {
        return [
            { tag: "comma after an address", text: "a@b.fr,", ready: true, emails: ["a@b.fr"], rest: "" },
            { tag: "semicolon between two", text: "a@b.fr;c@d.fr", ready: true, emails: ["a@b.fr", "c@d.fr"], rest: "" },
            { tag: "one blank after an address", text: "c@d.online ", ready: true, emails: ["c@d.online"], rest: "" },
            { tag: "two blanks after an address", text: "c@d.fr  ", ready: false, emails: ["c@d.fr"], rest: "" },
            { tag: "blank after a name", text: "Jean ", ready: false, emails: [], rest: "Jean" },
            { tag: "capitals", text: "JEAN.DUPONT@EXEMPLE.FR,", ready: true, emails: ["JEAN.DUPONT@EXEMPLE.FR"], rest: "" },
            { tag: "63-letter last label", text: "a@b." + "x".repeat(63) + ",", ready: true, emails: ["a@b." + "x".repeat(63)], rest: "" },
            { tag: "64-letter last label", text: "a@b." + "x".repeat(64) + ",", ready: true, emails: [], rest: "a@b." + "x".repeat(64) },
            { tag: "one-letter last label", text: "a@b.c,", ready: true, emails: [], rest: "a@b.c" },
            { tag: "no domain dot", text: "a@localhost,", ready: true, emails: [], rest: "a@localhost" },
            { tag: "word and address", text: "dupont, a@b.fr ; jean", ready: true, emails: ["a@b.fr"], rest: "dupont jean" },
            { tag: "same address twice", text: "a@b.fr,a@b.fr", ready: true, emails: ["a@b.fr", "a@b.fr"], rest: "" },
            { tag: "only separators", text: ", ;", ready: true, emails: [], rest: "" },
            { tag: "address without separator", text: "a@b.fr", ready: false, emails: ["a@b.fr"], rest: "" }
        ];
    }
    function test_typedText(data) {
        compare(Conference.detectSeparator(data.text), data.ready, "ready");
        var typed = Conference.splitAddresses(data.text);
        compare(typed.emails, data.emails, "addresses");
        compare(typed.rest, data.rest, "left in the field");
    }

    function test_requiredFields_data() {
        return [
            { tag: "empty subject", subject: "", code: "1234", lines: 2, accent: "#ff0000", acceptable: true, create: false },
            { tag: "three digits", subject: "Point", code: "123", lines: 2, accent: "#000000", acceptable: false, create: false },
            { tag: "letters", subject: "Point", code: "12a4", lines: 2, accent: "#000000", acceptable: false, create: false },
            { tag: "five digits", subject: "Point", code: "12345", lines: 2, accent: "#000000", acceptable: false, create: false },
            { tag: "complete", subject: "Point", code: "0000", lines: 1, accent: "#000000", acceptable: true, create: true },
            { tag: "no line", subject: "Point", code: "1234", lines: 0, accent: "#000000", acceptable: true, create: false }
        ];
    }
    function test_requiredFields(data) {
        var acceptable = Conference.isCodeAcceptable(data.code);
        compare(acceptable, data.acceptable);
        compare(Conference.subjectAccent(data.subject), data.accent);
        compare(Conference.codeForeground(acceptable), acceptable ? "#dd000000" : "#ddff0000");
        compare(Conference.codePrimary(acceptable), acceptable ? "#000000" : "#ff0000");
        compare(Conference.canCreate(data.subject, acceptable, data.lines), data.create);
    }

    function test_durationTexts_data() {
        return [{ tag: "French", language: "fr_FR" }, { tag: "English", language: "en_US" }];
    }
    function test_durationTexts(data) {
        languageManager.changeLanguage(data.language);
        var entries = Conference.durations({
                                               "minutes": qsTranslate("ConferencePage", "%1 min"),
                                               "hours": qsTranslate("ConferencePage", "%1h"),
                                               "hoursMinutes": qsTranslate("ConferencePage", "%1h%2")
                                           });
        languageManager.changeLanguage("fr_FR");
        compare(entries.map(function (e) { return e.durationName; }),
                ["15 min", "30 min", "45 min", "1 h", "1 h 30 min", "2 h", "3 h", "4 h"]);
        compare(entries.map(function (e) { return e.duration; }),
                [900, 1800, 2700, 3600, 5400, 7200, 10800, 14400]);
        compare(entries[Conference.DEFAULT_DURATION_INDEX].duration, 3600);
    }

    function test_startOnTheWholeMinute() {
        var picked = new Date(2027, 2, 14, 8, 12, 37, 512);
        var start = Conference.startDate(picked, 10, 0);
        compare(start.getFullYear(), 2027);
        compare(start.getDate(), 14);
        compare([start.getHours(), start.getMinutes(), start.getSeconds(), start.getMilliseconds()], [10, 0, 0, 0]);
        compare(picked.getHours(), 8, "the calendar's date is left alone");
        compare(Conference.dateBoxText("lundi 14 mars 2027 10:00", true, "Maintenant (%1)"),
                "Maintenant (lundi 14 mars 2027 10:00)");
        compare(Conference.dateBoxText("lundi 14 mars 2027 10:00", false, "Maintenant (%1)"), "lundi 14 mars 2027 10:00");
    }

    function test_request_data() {
        return [{ tag: "mailed", sendMail: true, emails: ["a@b.fr", "c@d.online"] },
                { tag: "not mailed", sendMail: false, emails: [] }];
    }
    function test_request(data) {
        var start = new Date(Date.UTC(2027, 2, 14, 9, 0, 0));
        var event = Conference.calendarEvent({
                                                 "title": "Point", "description": "", "passcode": "1234",
                                                 "start": start, "duration": 5400,
                                                 "me": { "fullName": "Marie Curie", "email": "marie@veldo.example" },
                                                 "csi": "33123456789",
                                                 "attendees": [{ "name": "a@b.fr", "email": "a@b.fr" },
                                                               { "name": "Jean", "email": "c@d.online" }]
                                             });
        compare(event.organizer, { "name": "Marie Curie", "email": "marie@veldo.example", "phoneNumber": "33123456789" });
        compare(event.attendees.length, 2, "the invitation names everyone");
        var body = Conference.requestBody(event, "BEGIN:VCALENDAR", data.sendMail);
        compare(body, {
                    "summary": "Point", "description": "", "conference_code": "1234",
                    "start_datetime": "@" + (start.getTime() / 1000),
                    "end_datetime": "@" + (start.getTime() / 1000 + 5400),
                    "ics_data": "BEGIN:VCALENDAR", "attendee_emails": data.emails
                });
    }

    function test_popupHeight_data() {
        return [{ tag: "one", count: 1, height: 38 + 24 },
                { tag: "two", count: 2, height: 38 * 2 + 12 + 24 },
                { tag: "five", count: 5, height: 38 * 2 + 12 + 24 },
                { tag: "none", count: 0, height: 24 }];
    }
    function test_popupHeight(data) {
        compare(Conference.popupHeight(data.count, Veldo.theme.conferenceSearchContactImageSize,
                                       Veldo.theme.conferenceSearchRowSpacing, 24), data.height);
    }

    function test_scrollEnd() {
        compare(Conference.scrollEndY(300, 500), 0, "short form");
        compare(Conference.scrollEndY(900, 500), 400);
    }

    function test_chip_data() {
        return [{ tag: "name and picture", label: "Jean Dupont", email: "j@d.fr", avatar: "qrc:/images/phone.png",
                  text: "Jean Dupont", image: "qrc:/images/phone.png" },
                { tag: "address alone", label: "", email: "j@d.fr", avatar: "", text: "j@d.fr", image: "qrc:/images/person.png" }];
    }
    function test_chip(data) {
        var holder = createTemporaryObject(chipComponent, testCase.parent);
        var chip = holder.chip;
        chip.label = data.label;
        chip.email = data.email;
        chip.avatar = data.avatar;
        compare(findChild(chip, "nameLabel").text, data.text);
        compare(findChild(chip, "avatarImage").image.source.toString(), data.image);
        compare(chip.height, 28);
        compare(chip.radius, 14);
    }
    function test_closeRemovesThatChip() {
        var list = createTemporaryObject(chipListComponent, testCase.parent);
        ["a@b.fr", "c@d.fr", "e@f.fr"].forEach(function (email) {
            list.model.append({ "attendeeName": email, "attendeeEmail": email, "attendeeAvatar": "" });
        });
        tryVerify(function () { return list.itemAtIndex(1) !== null; });
        mouseClick(findChild(list.itemAtIndex(1), "deleteButton"));
        compare(list.model.count, 2);
        compare([list.model.get(0).attendeeEmail, list.model.get(1).attendeeEmail], ["a@b.fr", "e@f.fr"]);
    }
}
