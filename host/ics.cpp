#include "ics.h"

#include <QRegularExpression>
#include <QStringList>

namespace
{

// Replaces %1..%N by values[0..N-1] in one left-to-right pass, so a value that
// itself holds "%2" is copied as it is and never substituted again.
QString substitute(const QString &text, const QStringList &values)
{
    QString result;
    result.reserve(text.size());
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('%') && i + 1 < text.size()) {
            const int index = text.at(i + 1).digitValue();
            if (index >= 1 && index <= values.size()) {
                result += values.at(index - 1);
                ++i;
                continue;
            }
        }
        result += c;
    }
    return result;
}

// A parameter value (the CN of an organiser or attendee). Without ":", ";",
// "," or a double quote, it is written like a TEXT value. With one of them it
// would end the parameter early, so it goes between double quotes, where
// backslash escapes do not exist and a double quote or a line break cannot
// appear.
QString icsParameterValue(const QString &value)
{
    static const QRegularExpression needsQuotes(QStringLiteral("[:;,\"]"));
    if (!value.contains(needsQuotes))
        return escapeICS(value);
    QString quoted = value;
    quoted.replace(QLatin1Char('"'), QLatin1Char('\''));
    static const QRegularExpression lineBreaks(QStringLiteral("\r\n|\r|\n"));
    quoted.replace(lineBreaks, QStringLiteral(" "));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

QString calendarUser(const QString &prefix, const QVariantMap &person)
{
    return substitute(prefix + QStringLiteral("CN=%1:mailto:%2"),
        { icsParameterValue(person.value(QStringLiteral("name")).toString()),
            escapeICS(person.value(QStringLiteral("email")).toString()) });
}

} // namespace

QString dateToIcsDatetime(const QDateTime &dateTime)
{
    if (!dateTime.isValid())
        return QString();
    return dateTime.toUTC().toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'"));
}

QString escapeICS(const QString &text)
{
    QString escaped;
    escaped.reserve(text.size() + 8);
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('\\') || c == QLatin1Char(';') || c == QLatin1Char(',')) {
            escaped += QLatin1Char('\\');
            escaped += c;
        } else if (c == QLatin1Char('\n') || c == QLatin1Char('\r')) {
            // A carriage return, alone or before a line feed, is a line break
            // too: left raw, a receiver could read it as the end of the property.
            if (c == QLatin1Char('\r') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n'))
                ++i;
            escaped += QLatin1String("\\n");
        } else {
            escaped += c;
        }
    }
    return escaped;
}

QString buildICS(const QVariantMap &calendarEvent, const QString &descriptionTemplate, const QDateTime &now)
{
    const QString uid = QStringLiteral("%1@vorbiq2").arg(now.toMSecsSinceEpoch());
    const QDateTime startDate = calendarEvent.value(QStringLiteral("startDate")).toDateTime();
    const QDateTime endDate = calendarEvent.value(QStringLiteral("endDate")).toDateTime();
    const QVariantMap organizer = calendarEvent.value(QStringLiteral("organizer")).toMap();

    const QString description = substitute(descriptionTemplate,
        { calendarEvent.value(QStringLiteral("description")).toString(),
            organizer.value(QStringLiteral("name")).toString(),
            organizer.value(QStringLiteral("email")).toString(),
            organizer.value(QStringLiteral("phoneNumber")).toString(),
            calendarEvent.value(QStringLiteral("passcode")).toString() });

    QStringList lines {
        QStringLiteral("BEGIN:VCALENDAR"),
        QStringLiteral("VERSION:2.0"),
        QStringLiteral("PRODID:-//Veldo//VOrbiq V2//FR"),
        QStringLiteral("METHOD:REQUEST"),
        QStringLiteral("BEGIN:VEVENT"),
        QStringLiteral("UID:") + uid,
        QStringLiteral("DTSTAMP:") + dateToIcsDatetime(now),
        QStringLiteral("DTSTART:") + dateToIcsDatetime(startDate),
        QStringLiteral("DTEND:") + dateToIcsDatetime(endDate),
        QStringLiteral("SUMMARY:") + escapeICS(calendarEvent.value(QStringLiteral("title")).toString()),
        QStringLiteral("DESCRIPTION:") + escapeICS(description),
        QStringLiteral("STATUS:CONFIRMED"),
        calendarUser(QStringLiteral("ORGANIZER;"), organizer),
    };
    const QVariantList attendees = calendarEvent.value(QStringLiteral("attendees")).toList();
    for (const QVariant &attendee : attendees)
        lines << calendarUser(
            QStringLiteral("ATTENDEE;ROLE=REQ-PARTICIPANT;PARTSTAT=NEEDS-ACTION;RSVP=TRUE;"),
            attendee.toMap());
    lines << QStringLiteral("END:VEVENT") << QStringLiteral("END:VCALENDAR");

    const QString crlf = QStringLiteral("\r\n");
    return lines.join(crlf) + crlf;
}
