#pragma once

#include <QDateTime>
#include <QString>
#include <QVariantMap>

// Calendar invitations (RFC 5545) for scheduled conferences: the text sent to
// the operator as the invitation and opened in the user's calendar.

// A date-time in UTC, "20181228T140439Z"; an invalid date-time gives "".
QString dateToIcsDatetime(const QDateTime &dateTime);

// The TEXT escaping: backslash, semicolon and comma get a backslash, and every
// line break becomes the two characters "\n", so that typed text can never
// start a property of its own.
QString escapeICS(const QString &text);

// The whole invitation for `calendarEvent` (keys startDate, endDate, title,
// description, passcode, organizer {name, email, phoneNumber}, attendees
// [{name, email}]). `descriptionTemplate` is the already translated meeting
// description with the placeholders %1 to %5; `now` stamps the event and
// makes its UID. Lines end with CRLF, the last one included.
QString buildICS(const QVariantMap &calendarEvent, const QString &descriptionTemplate, const QDateTime &now);
