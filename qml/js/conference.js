.pragma library

// The conference form without its items: reading typed addresses, the
// colours of the required fields, the start and end of the meeting, and the
// request that creates it with its invitation.

// Top-level domains now run up to 63 characters (".online", ".museum"), so
// the last label is not capped at four.
var ADDRESS = /^[^@\s]+@([a-zA-Z0-9-]+\.)+[a-zA-Z0-9]{2,63}$/;
var ADDRESS_THEN_BLANK = /^[^@\s]+@([a-zA-Z0-9-]+\.)+[a-zA-Z0-9]{2,63} $/;
var CODE = /^[0-9]{4}$/;

function isAddress(text) {
    return ADDRESS.test(text);
}

// A comma or a semicolon ends an entry anywhere; a blank ends it only right
// after a complete address, so that a name being typed keeps searching.
function detectSeparator(text) {
    var separators = [",", ";"];
    for (var i = 0; i < separators.length; i++) {
        if (text.indexOf(separators[i]) !== -1)
            return true;
    }
    return ADDRESS_THEN_BLANK.test(text);
}

// Returns {emails, rest}: the addresses in typed order and what was not an
// address, joined by a blank, to stay in the field for the user to correct.
function splitAddresses(text) {
    var emails = [];
    var rejected = [];
    String(text).split(/[,;\s]+/).forEach(function (piece) {
        if (piece === "")
            return;
        if (isAddress(piece))
            emails.push(piece);
        else
            rejected.push(piece);
    });
    return {
        "emails": emails,
        "rest": rejected.join(" ")
    };
}

// texts: the translated "%1 min", "%1h" and "%1h%2".
function durations(texts) {
    return [{
            "duration": 900,
            "durationName": texts.minutes.arg("15")
        }, {
            "duration": 1800,
            "durationName": texts.minutes.arg("30")
        }, {
            "duration": 2700,
            "durationName": texts.minutes.arg("45")
        }, {
            "duration": 3600,
            "durationName": texts.hours.arg("1")
        }, {
            "duration": 5400,
            "durationName": texts.hoursMinutes.arg("1").arg("30")
        }, {
            "duration": 7200,
            "durationName": texts.hours.arg("2")
        }, {
            "duration": 10800,
            "durationName": texts.hours.arg("3")
        }, {
            "duration": 14400,
            "durationName": texts.hours.arg("4")
        }];
}
var DEFAULT_DURATION_INDEX = 3;

function isCodeAcceptable(code) {
    return CODE.test(code);
}
function subjectAccent(subject) {
    return subject.length > 0 ? "#000000" : "#ff0000";
}
function codeForeground(acceptable) {
    return acceptable ? "#dd000000" : "#ddff0000";
}
function codePrimary(acceptable) {
    return acceptable ? "#000000" : "#ff0000";
}
function canCreate(subject, codeAcceptable, lineCount) {
    return codeAcceptable && subject.length > 0 && lineCount > 0;
}

// A copy of the picked day at the picked time, on the whole minute: the
// calendar's own date object must not change under it, and an invitation
// starting at 10:00:37 would look wrong in every calendar.
function startDate(day, hours, minutes) {
    var start = new Date(day.getTime());
    start.setHours(hours, minutes, 0, 0);
    return start;
}
function dateBoxText(formatted, first, nowTemplate) {
    return first ? nowTemplate.arg(formatted) : formatted;
}

// Room for two rows at most; the list scrolls for more.
function popupHeight(count, rowHeight, rowSpacing, verticalPadding) {
    return rowHeight * Math.min(2, count) + rowSpacing * Math.max(0, Math.min(1, count - 1)) + verticalPadding;
}
// The last position that still shows the end of the form, within the content.
function scrollEndY(contentHeight, viewHeight) {
    return Math.max(0, contentHeight - viewHeight);
}

// form: {title, description, passcode, start, duration (s), me (Contact),
// csi, attendees: [{name, email}]}.
function calendarEvent(form) {
    return {
        "title": form.title,
        "description": form.description,
        "passcode": form.passcode,
        "startDate": form.start,
        "endDate": new Date(form.start.getTime() + form.duration * 1000),
        "organizer": {
            "name": form.me.fullName,
            "email": form.me.email,
            "phoneNumber": form.csi
        },
        "attendees": form.attendees.map(function (attendee) {
            return {
                "name": attendee.name,
                "email": attendee.email
            };
        })
    };
}
function epochText(date) {
    return "@" + Math.floor(date.getTime() / 1000);
}
// The invitation always names every attendee; the operator mails it only to
// the listed addresses.
function requestBody(event, ics, sendMail) {
    return {
        "summary": event.title,
        "description": event.description,
        "conference_code": event.passcode,
        "start_datetime": epochText(event.startDate),
        "end_datetime": epochText(event.endDate),
        "ics_data": ics,
        "attendee_emails": sendMail ? event.attendees.map(function (attendee) {
            return attendee.email;
        }) : []
    };
}
