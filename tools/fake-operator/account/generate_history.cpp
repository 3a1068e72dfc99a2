/*
 * Builds the demo account's call history and voicemail folders from a seeded Rng. generateHistory
 * draws call detail records on random lines and adds a fixed set of showcase calls drawn from a
 * separate stream. It sorts them all newest first and splits them into data.incomingCalls and
 * data.outgoingCalls, then gives each voicemail-offering line an unread and a read folder.
 * generateLargeVoicemailBox instead fills one line's folders with a chosen number of messages.
 * Remote parties come from drawCorrespondent, which mixes directory contacts with nameless drawn
 * numbers, and every record keeps each raw number beside its formatNumber form.
 */
#include "account_data.h"
#include "core/rng.h"
#include "demo_generator.h"
#include "wav.h"

#include <algorithm>

namespace demo {

namespace {

// Remote party of a call or message; name stays empty when the number was drawn rather than taken
// from a contact, and callers then print only the address.
struct Correspondent
{
    QString name;
    QString number;  // international form
};

// With a non-empty directory, 70 percent of draws pick a random contact and one of its
// international numbers, named first name then name. A contact without numbers, an empty directory
// or the other 30 percent fall through to a nameless drawn number, passing 6 to drawNumber half
// the time and otherwise a value from 1 to 5.
Correspondent drawCorrespondent(const AccountData &data, Rng &rng)
{
    const QVector<DirectoryEntry> &contacts = data.directory.contacts;
    if (!contacts.isEmpty() && rng.chance(70)) {
        const QJsonObject contact = contacts.at(rng.below(contacts.size())).record;
        const QJsonArray numbers = contact.value(QStringLiteral("international_numbers")).toArray();
        if (!numbers.isEmpty()) {
            return {contact.value(QStringLiteral("first_name")).toString() + QLatin1Char(' ')
                        + contact.value(QStringLiteral("name")).toString(),
                    numbers.at(rng.below(numbers.size())).toString()};
        }
    }
    return {QString(), drawNumber(rng, rng.chance(50) ? 6 : rng.between(1, 5))};
}

// Classifies a called number for outgoing records: anything not starting with 33 is International,
// and after 33 a 6 or 7 marks a mobile. So 33612345678 gives Mobiles France and 33145678901 gives
// Fixes France.
QString destinationName(const QString &international)
{
    if (!international.startsWith(QLatin1String("33")))
        return QStringLiteral("International");
    const QChar kind = international.at(2);
    if (kind == QLatin1Char('6') || kind == QLatin1Char('7'))
        return QStringLiteral("Mobiles France");
    return QStringLiteral("Fixes France");
}

// A moment in office hours, `daysBack` days before the reference, never after it.
QDateTime drawMoment(Rng &rng, const QDateTime &reference, int daysBack)
{
    // Takes the day daysBack days before the reference at a random hour from 8 on, with random
    // minutes and seconds. On day 0 a drawn time at or past the reference is replaced by one 5 to
    // 300 minutes earlier, which near midnight can fall on the day before.
    QDateTime moment(reference.date().addDays(-daysBack), QTime(rng.between(8, 19), rng.below(60), rng.below(60)));
    if (moment >= reference)
        moment = reference.addSecs(-60 * rng.between(5, 300));
    return moment;
}

// Draws count messages for one folder: read ones date 2 to 20 days back and unread ones 0 to 3,
// each with a duration between 4 and 14 and a recording synthesised for that length, stored as
// base64. caller_id is <+number>, preceded by the quoted name when there is one. Timestamps are
// stored as strings, so the sort parses them back to integers to put the newest first; count 0
// gives an empty array.
QJsonArray voicemailFolder(const AccountData &data, Rng &rng, int count, bool read)
{
    QVector<QJsonObject> messages;
    for (int i = 0; i < count; ++i) {
        const Correspondent who = drawCorrespondent(data, rng);
        const int duration = rng.between(4, 14);
        const QDateTime when = drawMoment(rng, data.generatedAt, read ? rng.between(2, 20) : rng.between(0, 3));
        const QString address = QStringLiteral("<+") + who.number + QLatin1Char('>');
        messages.append(QJsonObject{
            {QStringLiteral("_resource_type"), QStringLiteral("VoicemailMessage")},
            {QStringLiteral("caller_id"), who.name.isEmpty() ? address : QLatin1Char('"') + who.name + QStringLiteral("\" ") + address},
            {QStringLiteral("read"), read ? 1 : 0},
            {QStringLiteral("timestamp"), QString::number(when.toSecsSinceEpoch())},
            {QStringLiteral("duration"), QString::number(duration)},
            {QStringLiteral("wav_contents"), QString::fromLatin1(wav::voiceMessage(rng, duration).toBase64())},
        });
    }
    std::sort(messages.begin(), messages.end(), [](const QJsonObject &a, const QJsonObject &b) {
        return a.value(QStringLiteral("timestamp")).toString().toLongLong() > b.value(QStringLiteral("timestamp")).toString().toLongLong();
    });
    QJsonArray folder;
    for (const QJsonObject &message : messages)
        folder.append(message);
    return folder;
}

// Takes the vector by value, so sorting leaves the caller's vector untouched, orders by the
// numeric value of the string timestamp, largest first, then copies into a QJsonArray.
QJsonArray sortedNewestFirst(QVector<QJsonObject> messages)
{
    std::sort(messages.begin(), messages.end(), [](const QJsonObject &a, const QJsonObject &b) {
        return a.value(QStringLiteral("timestamp")).toString().toLongLong() > b.value(QStringLiteral("timestamp")).toString().toLongLong();
    });
    QJsonArray folder;
    for (const QJsonObject &message : messages)
        folder.append(message);
    return folder;
}

// One history entry waiting for the final sort: start repeats the record's start_time so the
// comparator need not read JSON, and incoming picks the list the record ends in.
struct Call
{
    QJsonObject record;
    qint64 start;
    bool incoming;
};

// Linear scan of every contact's international_numbers for an exact string match; strangerNumber
// runs it once per draw.
bool isDirectoryNumber(const AccountData &data, const QString &international)
{
    for (const DirectoryEntry &entry : data.directory.contacts) {
        if (entry.record.value(QStringLiteral("international_numbers")).toArray().contains(international))
            return true;
    }
    return false;
}

// A number that no contact of the directory owns.
QString strangerNumber(const AccountData &data, Rng &rng)
{
    // Redraws until no contact owns the number, so the showcase's unknown and blocked callers
    // never match a directory entry; the loop runs as long as drawNumber keeps yielding contact
    // numbers.
    QString number;
    do
        number = drawNumber(rng, 6);
    while (isDirectoryNumber(data, number));
    return number;
}

// One call of a line. `other` is the remote party's international number
// (empty for a withheld caller); `tag` goes after the callee's slash.
struct ShowcaseCall
{
    QDateTime start;
    bool incoming = false;
    QString other;
    int seconds = 0;
    QString tag;
    // False clears both presentation fields of the record, as for the caller who gave no
    // presentation.
    bool presentationGiven = true;
    QString presentationRaw;  // outgoing: what the line presented, empty for its own number
    // Formatted counterpart of presentationRaw; left empty, the record uses formatNumber of the
    // caller's raw number.
    QString presentation;
};

// Builds a CallDetailRecord in the same layout as generateHistory's, with csi as caller for
// outgoing calls and as callee for incoming ones. Outgoing seconds are billed rounded up to whole
// minutes: 64 s bills 120, 31 s bills 60, 0 bills 0. Incoming calls bill 0 and are named Appel
// entrant.
QJsonObject showcaseRecord(const ShowcaseCall &call, const QString &csi, int id)
{
    const QString callerRaw = call.incoming ? call.other : csi;
    const QString calleeRaw = call.incoming ? csi : call.other;
    QString callee = formatNumber(calleeRaw);
    if (!call.tag.isEmpty())
        callee += QLatin1Char('/') + call.tag;
    // Presentation defaults to the caller, which is the remote number for an incoming call and the
    // line's own csi for an outgoing one, unless the call sets its own, as the masked call does.
    QString presentationRaw = call.presentationRaw.isEmpty() ? callerRaw : call.presentationRaw;
    QString presentation = call.presentation.isEmpty() ? formatNumber(callerRaw) : call.presentation;
    if (!call.presentationGiven) {
        presentationRaw.clear();
        presentation.clear();
    }
    return QJsonObject{
        {QStringLiteral("_resource_type"), QStringLiteral("CallDetailRecord")},
        {QStringLiteral("call_id"), QStringLiteral("cdr-") + QString::number(id)},
        {QStringLiteral("start_time"), call.start.toSecsSinceEpoch()},
        {QStringLiteral("caller_raw"), callerRaw},
        {QStringLiteral("callee_raw"), calleeRaw},
        {QStringLiteral("caller"), formatNumber(callerRaw)},
        {QStringLiteral("callee"), callee},
        {QStringLiteral("caller_presentation_raw"), presentationRaw},
        {QStringLiteral("caller_presentation"), presentation},
        {QStringLiteral("quantity"), QString::number(call.seconds)},
        {QStringLiteral("quantity_billed"), QString::number(call.incoming ? 0 : (call.seconds + 59) / 60 * 60)},
        {QStringLiteral("destination_name"), call.incoming ? QStringLiteral("Appel entrant") : destinationName(calleeRaw)},
        {QStringLiteral("unit"), QStringLiteral("second")},
        {QStringLiteral("roaming"), 0},
        {QStringLiteral("translation_number"), QString()},
        {QStringLiteral("translation_number_raw"), QString()},
        {QStringLiteral("csi"), csi},
    };
}

// Calls every call-history screen has to show whatever the draw gives, on
// the first line with a blacklist: calls of today (a few minutes before the
// account's moment, never before its midnight) and of the days before,
// answered and missed, outgoing calls forwarded and to a voicemail box, a
// caller of no contact, a withheld caller, a caller without presentation, a
// masked outgoing presentation, and a caller blocked in the "+" form.
void addShowcaseCalls(AccountData &data, Rng &rng, QVector<Call> &all)
{
    // The showcase goes to the first line offering a blacklist, because one of its calls comes
    // from a number that line blocks; with no such line nothing is added.
    LineData *line = nullptr;
    for (LineData &candidate : data.lines) {
        if (candidate.offers(QStringLiteral("blacklist"))) {
            line = &candidate;
            break;
        }
    }
    if (!line)
        return;
    // First business contact with a number whose uid differs from the account holder's; when none
    // exists, known stays empty and the calls that would use it take a stranger instead.
    QString known;
    for (const DirectoryEntry &entry : data.directory.contacts) {
        const QJsonArray numbers = entry.record.value(QStringLiteral("international_numbers")).toArray();
        if (!entry.personal && !numbers.isEmpty() && entry.record.value(QStringLiteral("uid")) != data.me.value(QStringLiteral("uid"))) {
            known = numbers.at(0).toString();
            break;
        }
    }
    // The personal contact with an e-mail (the one with every field), called
    // twice, so that its card lists recent calls.
    QString personalNumber;
    for (const DirectoryEntry &entry : data.directory.contacts) {
        const QJsonArray numbers = entry.record.value(QStringLiteral("international_numbers")).toArray();
        if (entry.personal && !numbers.isEmpty() && !entry.record.value(QStringLiteral("email")).toString().isEmpty()) {
            personalNumber = numbers.at(0).toString();
            break;
        }
    }
    const QDateTime now = data.generatedAt;
    const QDateTime midnight(now.date(), QTime(0, 0));
    // today(step) is step times 30 seconds before now, but never before midnight. At 10:00,
    // today(4) is 09:58; at 00:01, it is clamped to 00:00, so these calls keep today's date.
    const auto today = [&](int step) { return std::max(midnight, now.addSecs(-30 * step)); };
    const auto daysBack = [&](int days, int hour, int minute) { return QDateTime(now.date().addDays(-days), QTime(hour, minute)); };
    const QString stranger = strangerNumber(data, rng);
    // The blocked number goes on the line's blacklist in + form, and the showcase then has it
    // call, unanswered, two days back.
    const QString blocked = strangerNumber(data, rng);
    line->blacklist.append(QLatin1Char('+') + blocked);

    // Fills the fields every showcase call needs; presentation fields keep their defaults unless
    // set afterwards, as for unpresented and masked.
    const auto call = [](const QDateTime &start, bool incoming, const QString &other, int seconds, const QString &tag) {
        ShowcaseCall made;
        made.start = start;
        made.incoming = incoming;
        made.other = other;
        made.seconds = seconds;
        made.tag = tag;
        return made;
    };
    ShowcaseCall unpresented = call(daysBack(1, 16, 47), true, strangerNumber(data, rng), 210, QString());
    unpresented.presentationGiven = false;
    ShowcaseCall masked = call(daysBack(3, 11, 30), false, known.isEmpty() ? stranger : known, 64, QString());
    masked.presentationRaw = QStringLiteral("hidden");
    masked.presentation = QStringLiteral("Numéro masqué");
    // The order here only settles ties, since generateHistory's stable sort keeps it among equal
    // start times. The today(4) call with an empty number is the withheld caller.
    QVector<ShowcaseCall> calls{
        call(today(1), true, stranger, 0, QString()),
        call(today(2), true, known.isEmpty() ? strangerNumber(data, rng) : known, 95, QString()),
        call(today(3), false, strangerNumber(data, rng), 42, QStringLiteral("forward")),
        call(today(4), true, QString(), 0, QString()),
        call(daysBack(1, 10, 12), false, strangerNumber(data, rng), 31, QStringLiteral("voicemail")),
        unpresented,
        call(daysBack(2, 9, 5), true, blocked, 0, QString()),
        masked,
    };
    // The two calls, one each way, are added only when such a personal contact exists.
    if (!personalNumber.isEmpty()) {
        calls.append(call(daysBack(1, 9, 40), true, personalNumber, 128, QString()));
        calls.append(call(daysBack(2, 17, 5), false, personalNumber, 0, QString()));
    }
    // Showcase ids start at 900000 while drawn calls count up from 100000, so the two ranges stay
    // apart while fewer than 800000 calls are drawn.
    int id = 900000;
    for (const ShowcaseCall &call : calls)
        all.append({showcaseRecord(call, line->csi(), id++), call.start.toSecsSinceEpoch(), call.incoming});
}

} // namespace

// Replaces the folders of the first line offering voicemails with count messages and then returns,
// so other lines keep theirs. One message in three (i = 0, 3, 6 and so on) is unread: count 10
// gives 4 unread and 6 read. Steps of 600 s per message, larger than the jitter, keep the moments
// in strictly falling order.
void generateLargeVoicemailBox(AccountData &data, Rng &rng, int count)
{
    for (LineData &line : data.lines) {
        if (!line.offers(QStringLiteral("voicemails")))
            continue;
        // One recording for all: synthesising hundreds would only slow the start.
        const QString wav = QString::fromLatin1(wav::voiceMessage(rng, 30).toBase64());
        QVector<QJsonObject> unread, read;
        for (int i = 0; i < count; ++i) {
            const Correspondent who = drawCorrespondent(data, rng);
            // Distinct moments, so each message has its own uid.
            const QDateTime when = data.generatedAt.addSecs(-600LL * (i + 1) - rng.below(300));
            const QString address = QStringLiteral("<+") + who.number + QLatin1Char('>');
            const bool isRead = i % 3 != 0;
            (isRead ? read : unread).append(QJsonObject{
                {QStringLiteral("_resource_type"), QStringLiteral("VoicemailMessage")},
                {QStringLiteral("caller_id"), who.name.isEmpty() ? address : QLatin1Char('"') + who.name + QStringLiteral("\" ") + address},
                {QStringLiteral("read"), isRead ? 1 : 0},
                {QStringLiteral("timestamp"), QString::number(when.toSecsSinceEpoch())},
                {QStringLiteral("duration"), QStringLiteral("30")},
                {QStringLiteral("wav_contents"), wav},
            });
        }
        line.unreadMessages = sortedNewestFirst(unread);
        line.readMessages = sortedNewestFirst(read);
        return;
    }
}

// Needs data.lines filled and data.generatedAt set; with no lines it adds neither calls nor
// voicemail. Records are appended to incomingCalls and outgoingCalls, not swapped in, and each
// voicemail line's folders are replaced.
void generateHistory(AccountData &data, Rng &rng, int calls)
{
    if (data.lines.isEmpty())
        return;
    QVector<Call> all;
    all.reserve(calls);
    for (int i = 0; i < calls; ++i) {
        const LineData &line = data.lines.at(rng.below(data.lines.size()));
        const QString csi = line.csi();
        const Correspondent other = drawCorrespondent(data, rng);
        // 55 percent of calls are incoming. Incoming calls are answered 75 percent of the time and
        // outgoing ones 85, and an unanswered call lasts 0 seconds.
        const bool incoming = rng.chance(55);
        const bool answered = rng.chance(incoming ? 75 : 85);
        const int seconds = answered ? rng.between(8, 900) : 0;
        // rng.below(28) days back spreads the history over the last four weeks.
        const QDateTime start = drawMoment(rng, data.generatedAt, rng.below(28));
        const QString callerRaw = incoming ? other.number : csi;
        const QString calleeRaw = incoming ? csi : other.number;
        QString callee = formatNumber(calleeRaw);
        // Only an unanswered incoming call on a voicemail line can get the Messagerie tag, and the
        // 60 percent draw is made only then. Any other incoming call, answered or not, including
        // one that lost that draw, gets the forward tag 8 percent of the time. Outgoing calls draw
        // nothing here.
        if (incoming && !answered && line.offers(QStringLiteral("voicemails")) && rng.chance(60))
            callee += QStringLiteral("/Messagerie");
        else if (incoming && rng.chance(8))
            callee += QStringLiteral("/forward");
        // Same layout as showcaseRecord, with the presentation always equal to the caller; ids run
        // from cdr-100000 upwards.
        QJsonObject record{
            {QStringLiteral("_resource_type"), QStringLiteral("CallDetailRecord")},
            {QStringLiteral("call_id"), QStringLiteral("cdr-") + QString::number(100000 + i)},
            {QStringLiteral("start_time"), start.toSecsSinceEpoch()},
            {QStringLiteral("caller_raw"), callerRaw},
            {QStringLiteral("callee_raw"), calleeRaw},
            {QStringLiteral("caller"), formatNumber(callerRaw)},
            {QStringLiteral("callee"), callee},
            {QStringLiteral("caller_presentation_raw"), callerRaw},
            {QStringLiteral("caller_presentation"), formatNumber(callerRaw)},
            {QStringLiteral("quantity"), QString::number(seconds)},
            {QStringLiteral("quantity_billed"), QString::number(incoming ? 0 : (seconds + 59) / 60 * 60)},
            {QStringLiteral("destination_name"), incoming ? QStringLiteral("Appel entrant") : destinationName(calleeRaw)},
            {QStringLiteral("unit"), QStringLiteral("second")},
            {QStringLiteral("roaming"), 0},
            {QStringLiteral("translation_number"), QString()},
            {QStringLiteral("translation_number_raw"), QString()},
            {QStringLiteral("csi"), csi},
        };
        all.append({record, start.toSecsSinceEpoch(), incoming});
    }
    // Drawn from a stream of their own, so that what follows is drawn as before.
    Rng showcaseRng(data.seed * 7919u + 4u);
    addShowcaseCalls(data, showcaseRng, all);
    // Stable sort, newest first, so equal start times keep drawn calls ahead of showcase ones.
    // Each record is then appended to the list of its direction, and both lists come out newest
    // first.
    std::stable_sort(all.begin(), all.end(), [](const Call &a, const Call &b) { return a.start > b.start; });
    for (const Call &call : all)
        (call.incoming ? data.incomingCalls : data.outgoingCalls).append(call.record);

    for (LineData &line : data.lines) {
        if (!line.offers(QStringLiteral("voicemails")))
            continue;
        // Unread folders get 2 to 4 recent messages and read ones 3 to 6 older ones; these draws
        // follow the history's on the main stream.
        line.unreadMessages = voicemailFolder(data, rng, rng.between(2, 4), false);
        line.readMessages = voicemailFolder(data, rng, rng.between(3, 6), true);
    }
}

} // namespace demo
