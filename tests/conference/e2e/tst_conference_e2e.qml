import QtQuick 2.15
import QtTest 1.15
import QtQuick.Controls.Material 2.15
import "qrc:/singletons"
import "qrc:/js/conference.js" as Conference
import "qrc:/js/storage.js" as Storage
import "../../home/shared"

// The conference page from the drawer in the real window, signed in against
// the fake operator: the form's first state, typed and picked attendees, the
// request as the operator receives it, a refused creation, then a created one.
DashboardCase {
    id: testCase
    name: "ConferenceEndToEnd"

    function openConference() {
        window.drawer.open();
        tryVerify(function () { return window.drawer.position === 1; }, 5000, "drawer open");
        mouseClick(findChild(window.drawer, "confMenuLink"));
        tryVerify(function () {
            return window.currentItem !== null && window.currentItem.name === "Conference" && !window.stackView.busy;
        }, 10000, "conference page");
        waitForRendering(window.contentItem);
        return window.currentItem;
    }
    function child(item, name) {
        var found = findChild(item, name);
        verify(found !== null, name);
        return found;
    }
    // Key events would go to the test's own window: insert as typing does,
    // one character at a time at the cursor, through the field's validator.
    function typeText(field, text) {
        field.forceActiveFocus();
        for (var i = 0; i < text.length; i++)
            field.insert(field.cursorPosition, text.charAt(i));
    }
    function chipEmails(page) {
        var model = child(page, "attendeeBlock").attendeeListModel;
        var emails = [];
        for (var i = 0; i < model.count; i++)
            emails.push(model.get(i).attendeeEmail);
        return emails;
    }
    function conferencePosts() {
        return control("GET", "/requests").filter(function (entry) {
            return entry.method === "POST" && entry.path.indexOf("/scheduled_conferences") !== -1;
        }).map(function (entry) {
            return {
                "path": entry.path.substring(entry.path.indexOf("/services")),
                "body": JSON.parse(entry.body)
            };
        });
    }
    function saveShot(name) {
        waitForRendering(window.contentItem);
        var image = grabImage(window.contentItem.parent);
        if (screenshotDirectory !== "")
            image.save(screenshotDirectory + "/" + name + ".png");
    }
    // Test output for the iCalendar check that runs after this test, next to
    // the screenshots.
    function saveArtifact(name, text) {
        if (screenshotDirectory === "")
            return;
        var xhr = new XMLHttpRequest();
        var done = false;
        xhr.onreadystatechange = function () {
            if (xhr.readyState === XMLHttpRequest.DONE)
                done = true;
        };
        xhr.open("PUT", "file://" + screenshotDirectory + "/../artifacts/" + name);
        xhr.send(text);
        tryVerify(function () { return done; }, 5000, "saved " + name);
    }

    function test_conferenceFromDrawer() {
        var page = openConference();
        compare(window.titleLabel.text, "Planifier une conférence");
        verify(!window.floatingActionButton.visible);

        // First state: now on the whole minute, one hour, first centrex line.
        var now = new Date();
        var start = page.confDate;
        compare([start.getFullYear(), start.getMonth(), start.getDate()], [now.getFullYear(), now.getMonth(), now.getDate()]);
        compare(start.getSeconds() + start.getMilliseconds(), 0);
        var dateBox = child(page, "dateTimeComboBox");
        compare(dateBox.currentText, "Maintenant (" + Veldo.tsToHumanReadableDatetime(start.getTime() / 1000, true) + ")");
        verify(dateBox.currentText.indexOf(now.toLocaleDateString(Qt.locale(), Locale.LongFormat)) !== -1, dateBox.currentText);
        compare(child(page, "durationComboBox").currentText, "1 h");
        var lineBox = child(page, "associatedServiceComboBox");
        verify(child(page, "associatedServiceLayout").visible);
        var view = child(page, "servicesDelegateModel");
        verify(lineBox.count >= 2, "two centrex lines");
        compare(lineBox.currentIndex, 0);
        compare(lineBox.model[0].csi, view.at(0).csi);
        verify(lineBox.model.every(function (line) { return line.features.indexOf("centrex") !== -1; }));
        verify(!child(page, "noLineLabel").visible);

        // Required fields.
        var save = child(page, "saveButton");
        var code = child(page, "passwordTextField");
        verify(!save.enabled);
        typeText(code, "12a3");
        compare(code.text, "123", "letters refused");
        typeText(child(page, "subjectTextField"), "Point projet");
        verify(!save.enabled, "three digits");
        compare(String(code.Material.foreground), "#ddff0000");
        typeText(code, "45");
        compare(code.text, "1234", "a fifth digit refused");
        verify(save.enabled);
        compare(String(code.Material.foreground), "#dd000000");
        child(page, "descriptionTextArea").text = "Ordre du jour";

        // Typed addresses, then a contact picked by name.
        var field = child(page, "emailTextField");
        typeText(field, "a@b.fr,");
        typeText(field, "c@d.online ");
        compare(chipEmails(page), ["a@b.fr", "c@d.online"]);
        compare(field.text, "");
        var popup = child(page, "attendeeBlock").searchDialog;
        typeText(field, "dubois");
        tryVerify(function () { return popup.opened; }, 5000, "search popup");
        var contacts = child(page, "contactsView");
        compare(popup.height, Conference.popupHeight(contacts.count, 38, 12, popup.topPadding + popup.bottomPadding));
        compare(popup.y + popup.height, field.mapToItem(page, 0, 0).y, "just above the field");
        saveShot("conference-popup");
        // Narrowed to the one contact with a picture: the popup is one row high.
        field.text = "";
        tryVerify(function () { return !popup.opened; }, 5000, "emptied field closes the popup");
        typeText(field, "p.dubois@vas");
        tryVerify(function () { return popup.opened && contacts.count === 1; }, 5000, "one match");
        compare(popup.height, 38 + popup.topPadding + popup.bottomPadding);
        compare(popup.y + popup.height, field.mapToItem(page, 0, 0).y);
        var row = 0;
        compare(contacts.model.at(row).email, "p.dubois@vasseur.example");
        waitForRendering(window.contentItem);
        mouseClick(contacts.itemAtIndex(row));
        tryVerify(function () { return !popup.opened; }, 5000, "popup closed");
        compare(chipEmails(page), ["a@b.fr", "c@d.online", "p.dubois@vasseur.example"]);
        var chip = child(page, "attendeeBlock").attendeeListModel.get(2);
        compare(chip.attendeeName, "Paul Dubois");
        verify(chip.attendeeAvatar.indexOf("data:image/") === 0, "picture kept");

        // A typo stays in the field and creates nothing.
        clearRequests();
        typeText(field, "jean@");
        mouseClick(save);
        compare(field.text, "jean@");
        compare(conferencePosts(), []);
        field.text = "";

        // Tomorrow at 10:00 for 1 h 30 min.
        var calendar = child(page, "calendar");
        var day = new Date(now.getFullYear(), now.getMonth(), now.getDate() + 1, 15, 27, 33);
        calendar.selectedDate = day;
        child(page, "calendarDialog").accept();
        var timeDialog = child(page, "timeDialog");
        tryVerify(function () { return timeDialog.opened; }, 5000, "time dialog");
        var time = child(page, "time");
        time.hours = 10;
        time.minutes = 0;
        timeDialog.accept();
        var expectedStart = new Date(day.getFullYear(), day.getMonth(), day.getDate(), 10, 0, 0, 0);
        compare(page.confDate.getTime(), expectedStart.getTime());
        compare(dateBox.currentText, Veldo.tsToHumanReadableDatetime(expectedStart.getTime() / 1000, true));
        compare(day.getHours(), 15, "the calendar's date is not changed");
        child(page, "durationComboBox").currentIndex = 4;
        compare(child(page, "durationComboBox").currentText, "1 h 30 min");
        tryVerify(function () { return !timeDialog.visible && !child(page, "calendarDialog").visible; }, 5000, "dialogs closed");
        child(page, "flickable").scrollToEnd();
        saveShot("conference-chips");

        // Refused by the operator, invitation box unticked: one message, form kept.
        mouseClick(child(page, "sendMailLabel"));
        verify(!child(page, "sendMailToAttendeeesRadioButton").checked);
        var csi = lineBox.model[0].csi;
        var path = "/services/" + csi + "/scheduled_conferences";
        script({ "method": "POST", "path": path, "status": 500 });
        clearRequests();
        mouseClick(save);
        tryVerify(function () { return window.errorDialog.opened; }, 10000, "error shown");
        compare(window.errorDialog.text, "Erreur lors de l'envoi des emails");
        tryVerify(function () { return !window.busyDialog.visible; }, 5000, "busy popup closed");
        compare(conferencePosts().length, 1);
        compare(conferencePosts()[0].body.attendee_emails, []);
        compare(conferencePosts()[0].body.ics_data.match(/\r\nATTENDEE[;:]/g).length, 3, "the invitation still names everyone");
        window.errorDialog.close();
        tryVerify(function () { return !window.errorDialog.visible; }, 5000, "error dialog closed");
        compare(window.currentItem, page);
        compare(child(page, "subjectTextField").text, "Point projet");
        compare(chipEmails(page), ["a@b.fr", "c@d.online", "p.dubois@vasseur.example"]);

        // Ticked again: created and closed.
        mouseClick(child(page, "sendMailToAttendeeesRadioButton"));
        verify(child(page, "sendMailToAttendeeesRadioButton").checked);
        clearRequests();
        mouseClick(save);
        tryVerify(function () { return window.currentItem !== null && window.currentItem.name === "Home"; }, 10000, "page popped");
        verify(!window.errorDialog.opened);
        var posts = conferencePosts();
        compare(posts.length, 1);
        compare(posts[0].path, path);
        var body = posts[0].body;
        var startSeconds = expectedStart.getTime() / 1000;
        compare(Object.keys(body).sort(), ["attendee_emails", "conference_code", "description", "end_datetime", "ics_data",
                                           "start_datetime", "summary"]);
        compare(body.summary, "Point projet");
        compare(body.description, "Ordre du jour");
        compare(body.conference_code, "1234");
        compare(body.start_datetime, "@" + startSeconds);
        compare(body.end_datetime, "@" + (startSeconds + 5400));
        compare(body.attendee_emails, ["a@b.fr", "c@d.online", "p.dubois@vasseur.example"]);
        verify(body.ics_data.indexOf("BEGIN:VCALENDAR") === 0);

        saveArtifact("conference-invitation.ics", body.ics_data);
        saveArtifact("conference-request.json", JSON.stringify({
                                                                   "body": body,
                                                                   "organizer": Veldo.cache.me.email,
                                                                   "attendees": body.attendee_emails
                                                               }));
    }

    // The user's own record could not be read (offline at the page's start,
    // then refused): a press asks once more, then says so and sends nothing.
    function test_organiserUnknown() {
        var uid = Storage.getParam("uid");
        Storage.removeParam("uid");
        if (uid !== null)
            Storage.deleteCacheResource("contact", uid);
        Veldo.cache.me = undefined;
        script({ "method": "GET", "path": "/me", "status": 500, "times": 2 });
        var page = openConference();
        compare(page.meContact, undefined);
        typeText(child(page, "passwordTextField"), "1234");
        typeText(child(page, "subjectTextField"), "Sans organisateur");
        var save = child(page, "saveButton");
        verify(save.enabled);
        child(page, "flickable").scrollToEnd();
        waitForRendering(window.contentItem);
        clearRequests();
        mouseClick(save);
        tryVerify(function () { return window.errorDialog.opened; }, 10000, "error shown");
        compare(window.errorDialog.text, "Impossible de récupérer votre profil");
        compare(conferencePosts(), []);
        verify(control("GET", "/requests").some(function (entry) {
            return entry.method === "GET" && /\/me$/.test(entry.path);
        }), "asked again");
        window.errorDialog.close();
        tryVerify(function () { return !window.errorDialog.visible; }, 5000, "error dialog closed");
        compare(window.currentItem, page, "the form stays");
        window.stackView.pop();
    }
}
