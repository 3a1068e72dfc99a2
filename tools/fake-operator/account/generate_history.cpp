#include "account_data.h"
#include "core/rng.h"
#include "demo_generator.h"
#include "wav.h"

#include <algorithm>

namespace demo {

namespace {

struct Correspondent
{
    QString name;
    QString number;  // international form
};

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
    QDateTime moment(reference.date().addDays(-daysBack), QTime(rng.between(8, 19), rng.below(60), rng.below(60)));
    if (moment >= reference)
        moment = reference.addSecs(-60 * rng.between(5, 300));
    return moment;
}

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

} // namespace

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

void generateHistory(AccountData &data, Rng &rng, int calls)
{
    if (data.lines.isEmpty())
        return;
    struct Call
    {
        QJsonObject record;
        qint64 start;
        bool incoming;
    };
    QVector<Call> all;
    all.reserve(calls);
    for (int i = 0; i < calls; ++i) {
        const LineData &line = data.lines.at(rng.below(data.lines.size()));
        const QString csi = line.csi();
        const Correspondent other = drawCorrespondent(data, rng);
        const bool incoming = rng.chance(55);
        const bool answered = rng.chance(incoming ? 75 : 85);
        const int seconds = answered ? rng.between(8, 900) : 0;
        const QDateTime start = drawMoment(rng, data.generatedAt, rng.below(28));
        const QString callerRaw = incoming ? other.number : csi;
        const QString calleeRaw = incoming ? csi : other.number;
        QString callee = formatNumber(calleeRaw);
        if (incoming && !answered && line.offers(QStringLiteral("voicemails")) && rng.chance(60))
            callee += QStringLiteral("/Messagerie");
        else if (incoming && rng.chance(8))
            callee += QStringLiteral("/forward");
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
    std::stable_sort(all.begin(), all.end(), [](const Call &a, const Call &b) { return a.start > b.start; });
    for (const Call &call : all)
        (call.incoming ? data.incomingCalls : data.outgoingCalls).append(call.record);

    for (LineData &line : data.lines) {
        if (!line.offers(QStringLiteral("voicemails")))
            continue;
        line.unreadMessages = voicemailFolder(data, rng, rng.between(2, 4), false);
        line.readMessages = voicemailFolder(data, rng, rng.between(3, 6), true);
    }
}

} // namespace demo
