/*
 * Tests the ICS invitation builder and its helpers. buildICS turns an event map, a description
 * template and a fixed clock into VCALENDAR text. escapeICS and dateToIcsDatetime cover text
 * escaping and UTC stamps, and NativeTools::generateICS adds the theme's translated description
 * and the current time. conference() gives one complete event that tests copy and change, and
 * linesOf and lineStartingWith split the CRLF output so that single properties can be checked.
 * Several tests make sure typed text, placeholders and separators in names cannot break the line
 * and property structure.
 */
#include "ics.h"
#include "language_manager.h"
#include "native_tools.h"
#include "theme_manager.h"

#include <QtTest>

namespace
{

// As milliseconds since the epoch this is 1546005879250, which becomes the expected UID; DTSTAMP
// drops the 250 ms and reads 20181228T140439Z.
const QDateTime fixedNow(QDate(2018, 12, 28), QTime(14, 4, 39, 250), Qt::UTC);

// The name and email pair used for the organizer and for each attendee.
QVariantMap person(const QString &name, const QString &email)
{
    return { { QStringLiteral("name"), name }, { QStringLiteral("email"), email } };
}

QVariantMap conference()
{
    // Only the organizer carries phoneNumber; it fills %4 of the description template.
    QVariantMap organizer = person(QStringLiteral("Alice Martin"), QStringLiteral("alice@veldo.example"));
    organizer.insert(QStringLiteral("phoneNumber"), QStringLiteral("0123456789"));
    // Start and end carry a one-hour offset, so 15:00 and 16:30 come out as DTSTART 140000Z and
    // DTEND 153000Z.
    return {
        // 15:00 in Paris is 14:00 UTC.
        { QStringLiteral("startDate"), QDateTime(QDate(2019, 1, 7), QTime(15, 0), Qt::OffsetFromUTC, 3600) },
        { QStringLiteral("endDate"), QDateTime(QDate(2019, 1, 7), QTime(16, 30), Qt::OffsetFromUTC, 3600) },
        { QStringLiteral("title"), QStringLiteral("Point mensuel") },
        { QStringLiteral("description"), QStringLiteral("Budget") },
        { QStringLiteral("passcode"), QStringLiteral("4321") },
        { QStringLiteral("organizer"), organizer },
        { QStringLiteral("attendees"),
            QVariantList { person(QStringLiteral("Bob Durand"), QStringLiteral("bob@veldo.example")),
                person(QStringLiteral("Chloé"), QStringLiteral("chloe@client.example")) } },
    };
}

QStringList linesOf(const QString &ics)
{
    // Every output line ends in CRLF, so the last piece is empty and is dropped. A bare CR or LF
    // would stay inside a line, which typedTextCannotAddLines relies on to spot one.
    QStringList lines = ics.split(QStringLiteral("\r\n"));
    if (lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// Returns the first line with the prefix, or a null string when none has it, so the caller's
// comparison fails.
QString lineStartingWith(const QString &ics, const QString &prefix)
{
    for (const QString &line : linesOf(ics)) {
        if (line.startsWith(prefix))
            return line;
    }
    return QString();
}

} // namespace

class TestIcs : public QObject
{
    Q_OBJECT

private slots:
    void fullInvitation()
    {
        // The exact text for conference(): escaped newlines and commas in DESCRIPTION, one
        // ATTENDEE line per person, CRLF after every line including the last.
        const QString expected = QStringLiteral(
            "BEGIN:VCALENDAR\r\n"
            "VERSION:2.0\r\n"
            "PRODID:-//Veldo//VOrbiq V2//FR\r\n"
            "METHOD:REQUEST\r\n"
            "BEGIN:VEVENT\r\n"
            "UID:1546005879250@vorbiq2\r\n"
            "DTSTAMP:20181228T140439Z\r\n"
            "DTSTART:20190107T140000Z\r\n"
            "DTEND:20190107T153000Z\r\n"
            "SUMMARY:Point mensuel\r\n"
            "DESCRIPTION:Sujet : Budget\\nOrganisateur : Alice Martin (alice@veldo.example)\\n"
            "Ligne 0123456789\\, code 4321\r\n"
            "STATUS:CONFIRMED\r\n"
            "ORGANIZER;CN=Alice Martin:mailto:alice@veldo.example\r\n"
            "ATTENDEE;ROLE=REQ-PARTICIPANT;PARTSTAT=NEEDS-ACTION;RSVP=TRUE;CN=Bob "
            "Durand:mailto:bob@veldo.example\r\n"
            "ATTENDEE;ROLE=REQ-PARTICIPANT;PARTSTAT=NEEDS-ACTION;RSVP=TRUE;CN=Chloé:mailto:chloe@client."
            "example\r\n"
            "END:VEVENT\r\n"
            "END:VCALENDAR\r\n");
        // The placeholders are filled, in order, with description, organizer name, organizer
        // e-mail, phone number and passcode.
        const QString description = QStringLiteral("Sujet : %1\nOrganisateur : %2 (%3)\nLigne %4, code %5");
        QCOMPARE(buildICS(conference(), description, fixedNow), expected);
    }

    void escapeText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("escaped");
        // Semicolon, comma and backslash get a backslash before them; CRLF, CR and LF each become
        // a single escaped n.
        QTest::newRow("plain") << "Réunion d'équipe"
                               << "Réunion d'équipe";
        QTest::newRow("semicolon and comma") << "a;b,c"
                                             << "a\\;b\\,c";
        // The C++ literal holds one backslash before new; doubling it stops the output from
        // reading as an escaped line break.
        QTest::newRow("backslash before n") << "C:\\new"
                                            << "C:\\\\new";
        QTest::newRow("line feed") << "one\ntwo"
                                   << "one\\ntwo";
        QTest::newRow("carriage return and line feed") << "one\r\ntwo"
                                                       << "one\\ntwo";
        QTest::newRow("carriage return alone") << "one\rtwo"
                                               << "one\\ntwo";
        QTest::newRow("empty") << ""
                               << "";
    }

    void escapeText()
    {
        QFETCH(QString, text);
        QFETCH(QString, escaped);
        QCOMPARE(escapeICS(text), escaped);
    }

    void icsTimes_data()
    {
        QTest::addColumn<QDateTime>("dateTime");
        QTest::addColumn<QString>("text");
        QTest::newRow("utc") << QDateTime(QDate(2018, 12, 28), QTime(14, 4, 39), Qt::UTC)
                             << "20181228T140439Z";
        // 00:30 at one hour ahead of UTC is 23:30 UTC on the previous day, so the date rolls back
        // across the year end.
        QTest::newRow("offset crossing midnight")
            << QDateTime(QDate(2019, 1, 1), QTime(0, 30), Qt::OffsetFromUTC, 3600) << "20181231T233000Z";
        // Hour 21 stays 21: times are written in 24-hour form.
        QTest::newRow("afternoon in 24-hour form")
            << QDateTime(QDate(2019, 6, 3), QTime(21, 5, 9), Qt::UTC) << "20190603T210509Z";
        // An invalid date gives an empty string.
        QTest::newRow("invalid") << QDateTime() << "";
    }

    void icsTimes()
    {
        QFETCH(QDateTime, dateTime);
        QFETCH(QString, text);
        QCOMPARE(dateToIcsDatetime(dateTime), text);
    }

    // A name is written as given when it can be; one holding a separator is
    // quoted so that it cannot end the parameter or the property early.
    void calendarUserNames_data()
    {
        // Names with a comma, semicolon or colon are quoted. A double quote becomes a single
        // quote, since a quoted value cannot hold one. Placeholder text is left as is, and a bare
        // line break is escaped.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("organizerLine");
        QTest::newRow("plain") << "Alice Martin"
                               << "ORGANIZER;CN=Alice Martin:mailto:a@veldo.example";
        QTest::newRow("comma") << "Martin, Alice"
                               << "ORGANIZER;CN=\"Martin, Alice\":mailto:a@veldo.example";
        QTest::newRow("semicolon") << "A;ROLE=CHAIR"
                                   << "ORGANIZER;CN=\"A;ROLE=CHAIR\":mailto:a@veldo.example";
        QTest::newRow("colon") << "Dr: Martin"
                               << "ORGANIZER;CN=\"Dr: Martin\":mailto:a@veldo.example";
        QTest::newRow("double quote") << "Al \"Boss\", CEO"
                                      << "ORGANIZER;CN=\"Al 'Boss', CEO\":mailto:a@veldo.example";
        QTest::newRow("placeholder text") << "%2 %1"
                                          << "ORGANIZER;CN=%2 %1:mailto:a@veldo.example";
        QTest::newRow("line break") << "Alice\nMartin"
                                    << "ORGANIZER;CN=Alice\\nMartin:mailto:a@veldo.example";
        // Inside a quoted name the CRLF turns into one space: Martin, Alice.
        QTest::newRow("line break, quoted") << "Martin,\r\nAlice"
                                            << "ORGANIZER;CN=\"Martin, Alice\":mailto:a@veldo.example";
    }

    void calendarUserNames()
    {
        QFETCH(QString, name);
        QFETCH(QString, organizerLine);
        // The same name is used for the organizer and the only attendee, so one expected line
        // checks both.
        QVariantMap event = conference();
        event.insert(QStringLiteral("organizer"), person(name, QStringLiteral("a@veldo.example")));
        event.insert(
            QStringLiteral("attendees"), QVariantList { person(name, QStringLiteral("a@veldo.example")) });
        const QString ics = buildICS(event, QString(), fixedNow);
        QCOMPARE(lineStartingWith(ics, QStringLiteral("ORGANIZER")), organizerLine);
        // The attendee line is derived by swapping the ORGANIZER prefix for the fixed attendee
        // parameters.
        QString attendeeLine = organizerLine;
        attendeeLine.replace(QStringLiteral("ORGANIZER;"),
            QStringLiteral("ATTENDEE;ROLE=REQ-PARTICIPANT;PARTSTAT=NEEDS-ACTION;RSVP=TRUE;"));
        QCOMPARE(lineStartingWith(ics, QStringLiteral("ATTENDEE")), attendeeLine);
    }

    // Whatever a user types, the invitation keeps its own lines: no text can
    // add a property or a line of its own.
    void typedTextCannotAddLines()
    {
        // Mixes CRLF, LF and CR so that each break form is tried in every field.
        const QString injected
            = QStringLiteral("x\r\nATTENDEE;CN=Eve:mailto:eve@evil.example\nEND:VEVENT\rX");
        QVariantMap event = conference();
        event.insert(QStringLiteral("title"), injected);
        event.insert(QStringLiteral("description"), injected);
        event.insert(QStringLiteral("passcode"), injected);
        event.insert(QStringLiteral("organizer"), person(injected, injected));
        event.insert(QStringLiteral("attendees"), QVariantList { person(injected, injected) });

        // A template with all five placeholders puts the injected text into DESCRIPTION as well.
        const QString ics = buildICS(event, QStringLiteral("%1 %2 %3 %4 %5"), fixedNow);
        const QStringList lines = linesOf(ics);
        // Sixteen is the fixed layout with one attendee: calendar and event wrappers, the header
        // and event properties, ORGANIZER and one ATTENDEE.
        QCOMPARE(lines.size(), 16);
        for (const QString &line : lines) {
            QVERIFY2(
                !line.contains(QLatin1Char('\r')) && !line.contains(QLatin1Char('\n')), qPrintable(line));
            // The injected attendee never starts a line; it stays escaped inside the line of the
            // field it was typed in.
            QVERIFY2(!line.startsWith(QLatin1String("ATTENDEE;CN=Eve")), qPrintable(line));
        }
        // Exactly one whole line reads END:VEVENT, so the event cannot be closed early.
        QCOMPARE(lines.filter(QRegularExpression(QStringLiteral("^END:VEVENT$"))).size(), 1);
    }

    void descriptionPlaceholdersAreSubstitutedOnce()
    {
        QVariantMap event = conference();
        // Substituted values are not scanned again: description %2 and %5 and organizer name %3
        // appear literally, while the template's own %5 becomes 4321.
        event.insert(QStringLiteral("description"), QStringLiteral("%2 and %5"));
        QVariantMap organizer = event.value(QStringLiteral("organizer")).toMap();
        organizer.insert(QStringLiteral("name"), QStringLiteral("%3"));
        event.insert(QStringLiteral("organizer"), organizer);
        const QString ics = buildICS(event, QStringLiteral("[%1] [%2] [%5]"), fixedNow);
        QCOMPARE(lineStartingWith(ics, QStringLiteral("DESCRIPTION:")),
            QStringLiteral("DESCRIPTION:[%2 and %5] [%3] [4321]"));
    }

    void missingKeys_data()
    {
        QTest::addColumn<QString>("removedKey");
        QTest::addColumn<QVariant>("replacement");
        QTest::addColumn<QStringList>("expectedLines");
        QTest::addColumn<int>("attendeeLines");
        // A missing or empty attendee list gives no ATTENDEE lines. A missing start, title or
        // organizer leaves that property with an empty value, and the two conference attendees
        // remain.
        QTest::newRow("no attendees key") << "attendees" << QVariant() << QStringList() << 0;
        QTest::newRow("empty attendee list") << "attendees" << QVariant(QVariantList()) << QStringList() << 0;
        QTest::newRow("no start date") << "startDate" << QVariant() << QStringList { "DTSTART:" } << 2;
        QTest::newRow("no title") << "title" << QVariant() << QStringList { "SUMMARY:" } << 2;
        QTest::newRow("no organizer")
            << "organizer" << QVariant() << QStringList { "ORGANIZER;CN=:mailto:" } << 2;
    }

    void missingKeys()
    {
        QFETCH(QString, removedKey);
        QFETCH(QVariant, replacement);
        QFETCH(QStringList, expectedLines);
        QFETCH(int, attendeeLines);
        QVariantMap event = conference();
        event.remove(removedKey);
        // An invalid replacement means the key stays removed; a valid one takes its place.
        if (replacement.isValid())
            event.insert(removedKey, replacement);
        const QString ics = buildICS(event, QString(), fixedNow);
        // Whatever is missing, the text still closes the event and the calendar.
        QVERIFY(ics.endsWith(QStringLiteral("END:VEVENT\r\nEND:VCALENDAR\r\n")));
        const QStringList lines = linesOf(ics);
        for (const QString &expected : expectedLines)
            QVERIFY2(lines.contains(expected), qPrintable(expected));
        QCOMPARE(lines.filter(QRegularExpression(QStringLiteral("^ATTENDEE;"))).size(), attendeeLines);
    }

    // The bridge takes the description from the theme, in the current language,
    // and stamps the event with the current time.
    void bridgeUsesThemeDescriptionInCurrentLanguage_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("descriptionStart");
        QTest::newRow("English") << "en_US"
                                 << "DESCRIPTION:Conference description: Budget\\nOrganizer: Alice Martin";
        QTest::newRow("French")
            << "fr_FR"
            << "DESCRIPTION:Description de la conférence : Budget\\nOrganisateur : Alice Martin";
    }

    void bridgeUsesThemeDescriptionInCurrentLanguage()
    {
        QFETCH(QString, locale);
        QFETCH(QString, descriptionStart);
        // All three theme files are installed in this order before the bridge reads its
        // description.
        ThemeManager theme;
        theme.installThemeFromFile(QStringLiteral(":/themes/base_theme.json"));
        theme.installThemeFromFile(QStringLiteral(":/themes/wq_theme.json"));
        theme.installThemeFromFile(QStringLiteral(":/themes/veldo_theme.json"));
        LanguageManager language;
        language.changeLanguage(locale);
        NativeTools tools;
        tools.setThemeManager(&theme);

        // Brackets the call in time so that the UID's millisecond stamp can be checked against a
        // range.
        const qint64 before = QDateTime::currentMSecsSinceEpoch();
        const QString ics = tools.generateICS(conference());
        const qint64 after = QDateTime::currentMSecsSinceEpoch();

        QVERIFY2(lineStartingWith(ics, QStringLiteral("DESCRIPTION:")).startsWith(descriptionStart),
            qPrintable(ics));
        // The UID is the generation time in milliseconds since the epoch, followed by @vorbiq2.
        const QRegularExpressionMatch uid = QRegularExpression(QStringLiteral("^UID:(\\d+)@vorbiq2$"))
                                                .match(lineStartingWith(ics, QStringLiteral("UID:")));
        QVERIFY(uid.hasMatch());
        const qint64 stamp = uid.captured(1).toLongLong();
        QVERIFY(stamp >= before && stamp <= after);
        // DTSTAMP is the same instant in ICS form, to the second.
        QCOMPARE(lineStartingWith(ics, QStringLiteral("DTSTAMP:")),
            QStringLiteral("DTSTAMP:") + dateToIcsDatetime(QDateTime::fromMSecsSinceEpoch(stamp)));
    }

    void bridgeWithoutThemeHasEmptyDescription()
    {
        // Without a theme manager the DESCRIPTION property is still written, but empty.
        NativeTools tools;
        QCOMPARE(lineStartingWith(tools.generateICS(conference()), QStringLiteral("DESCRIPTION")),
            QStringLiteral("DESCRIPTION:"));
    }
};

QTEST_MAIN(TestIcs)
#include "tst_ics.moc"
