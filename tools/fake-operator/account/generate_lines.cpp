/*
 * Builds the account's six lines from a fixed table of specs, along with the account-wide audio
 * files they refer to. generateLines first stores music-on-hold and greeting recordings through
 * audioFile, which hands out ids from data.nextAudioFileId, and draws two queue numbers shared by
 * the Centrex lines. Then, for each spec, it fills a LineData with the account record and, for
 * each sub-resource the spec links, with forwarding profiles, time rules, usage counters, a
 * blacklist or voicemail settings. Lines are appended to data.lines in table order, the list
 * generateHistory draws its calls from.
 */
#include "account_data.h"
#include "core/rng.h"
#include "demo_generator.h"
#include "name_lists.h"
#include "wav.h"

namespace demo {

namespace {

// One row of the line table: listName becomes the account's resource type, features its features
// array and links the line's sub-resources. An empty name is replaced by Poste or Mobile plus the
// holder's first name.
struct LineSpec
{
    const char *listName;
    const char *category;
    const char *name;
    const char *offer;
    QStringList features;
    QStringList links;
    bool musicOnHold;
    // How many of the two shared queue numbers the line takes, the first ones first; it must stay
    // at most 2.
    int queues;
    // Passed to drawNumber when drawing the line's csi.
    int firstDigit;
};

// A usage counter of the current month. An empty `id` leaves the field out,
// as for the counters the app has no name of its own for; `renews` false
// leaves out the end of the period.
QJsonObject usageCounter(const QString &id, const QString &unit, double total, double used, const QString &description,
                         const QDateTime &now, bool renews = true)
{
    // The period runs from 00:00 on the first of the current month to one second before the next
    // month's first, so in a 30-day month end_ts falls on the 30th at 23:59:59.
    const QDateTime start(QDate(now.date().year(), now.date().month(), 1), QTime(0, 0));
    const QDateTime end = start.addMonths(1).addSecs(-1);
    // A negative total gives remaining -1; otherwise remaining is total minus used, so 1000 min
    // with 300 used leaves 700. The last use is set 5 hours before now and the last update 10
    // minutes before.
    QJsonObject counter{
        {QStringLiteral("_resource_type"), QStringLiteral("UsageStatistics")},
        {QStringLiteral("unit"), unit},
        {QStringLiteral("total"), total},
        {QStringLiteral("used"), used},
        {QStringLiteral("remaining"), total < 0 ? -1.0 : total - used},
        {QStringLiteral("description"), description},
        {QStringLiteral("last_usage_ts"), now.addSecs(-3600 * 5).toSecsSinceEpoch()},
        {QStringLiteral("last_update_ts"), now.addSecs(-600).toSecsSinceEpoch()},
        {QStringLiteral("start_ts"), start.toSecsSinceEpoch()},
    };
    if (!id.isEmpty())
        counter.insert(QStringLiteral("id"), id);
    if (renews)
        counter.insert(QStringLiteral("end_ts"), end.toSecsSinceEpoch());
    return counter;
}

// Forwarding profile record: whereRaw and backupRaw are stored raw and also shown through
// displayTarget and formatNumber, with delay as forward_delay; forced and the caller-id
// presentation flag are always off.
QJsonObject profile(const QString &identifier, const QString &name, const QString &when, const QString &whereRaw,
                    int delay, const QString &backupRaw)
{
    return QJsonObject{
        {QStringLiteral("_resource_type"), QStringLiteral("VoIPAccountProfile")},
        {QStringLiteral("identifier"), identifier},
        {QStringLiteral("forced"), false},
        {QStringLiteral("name"), name},
        {QStringLiteral("backup_number"), formatNumber(backupRaw)},
        {QStringLiteral("backup_number_raw"), backupRaw},
        {QStringLiteral("forward_delay"), delay},
        {QStringLiteral("forward_use_account_callerid_presentation"), 0},
        {QStringLiteral("forward_when"), when},
        {QStringLiteral("forward_where"), displayTarget(whereRaw)},
        {QStringLiteral("forward_where_raw"), whereRaw},
    };
}

// Time rule pointing at a profile by its identifier; the day-of-week and month ranges come from
// the caller, while day_start 1 and day_end 31 let every day of the month match.
QJsonObject timeRule(int identifier, const QString &profileIdentifier, int dowStart, int dowEnd, int monthStart,
                     int monthEnd, bool allDay, const QString &start, const QString &end)
{
    return QJsonObject{
        {QStringLiteral("_resource_type"), QStringLiteral("TimeRule")},
        {QStringLiteral("identifier"), identifier},
        {QStringLiteral("profile_identifier"), profileIdentifier},
        {QStringLiteral("day_of_week_start"), dowStart},
        {QStringLiteral("day_of_week_end"), dowEnd},
        {QStringLiteral("day_start"), 1},
        {QStringLiteral("day_end"), 31},
        {QStringLiteral("month_start"), monthStart},
        {QStringLiteral("month_end"), monthEnd},
        {QStringLiteral("all_day"), allDay},
        {QStringLiteral("start_time"), start},
        {QStringLiteral("end_time"), end},
    };
}

// Takes the next id from data.nextAudioFileId and advances it, appends the record to
// data.audioFiles and returns it, so callers read the new id from the result.
QJsonObject audioFile(AccountData &data, const QString &name, const QString &type, const QByteArray &wavBytes)
{
    const int id = data.nextAudioFileId++;
    QJsonObject file{
        {QStringLiteral("_resource_type"), QStringLiteral("AudioFile")},
        {QStringLiteral("id"), id},
        {QStringLiteral("name"), name},
        {QStringLiteral("type"), type},
        {QStringLiteral("mime_type"), QStringLiteral("audio/wav")},
        {QStringLiteral("base64_contents"), QString::fromLatin1(wavBytes.toBase64())},
    };
    data.audioFiles.append(file);
    return file;
}

} // namespace

// Needs data.me, data.customer, data.login and data.generatedAt set. Lines and audio files are
// appended, so a second call adds six more lines and new files with fresh ids.
void generateLines(AccountData &data, Rng &rng)
{
    const QString given = data.me.value(QStringLiteral("first_name")).toString();
    // The full set of sub-resources, linked by the Accueil line and both Centrex Pro lines.
    const QStringList all{QStringLiteral("profiles"), QStringLiteral("timerules"), QStringLiteral("usage_stats"),
                          QStringLiteral("blacklist"), QStringLiteral("voicemails")};
    const QVector<LineSpec> specs{
        {"VoIPAccount", "landline", "Accueil", "Ligne fixe Pro",
         {QStringLiteral("voicemail"), QStringLiteral("call_forwarding"), QStringLiteral("sms")}, all, true, 0, 1},
        {"VoIPAccount", "landline", "Atelier", "Ligne fixe Essentiel",
         {QStringLiteral("call_forwarding")}, {QStringLiteral("profiles"), QStringLiteral("usage_stats")}, false, 0, 2},
        {"UCaaSVoIPAccount", "landline", "", "Centrex Pro",
         {QStringLiteral("centrex"), QStringLiteral("voicemail"), QStringLiteral("call_forwarding"), QStringLiteral("sms")},
         all, true, 2, 1},
        {"UCaaSVoIPAccount", "landline", "Poste commercial", "Centrex Pro",
         {QStringLiteral("centrex"), QStringLiteral("voicemail"), QStringLiteral("call_forwarding")}, all, true, 1, 1},
        {"MobileAccount", "mobile", "", "Forfait Mobile Pro 50 Go",
         {QStringLiteral("voicemail"), QStringLiteral("data"), QStringLiteral("sms")},
         {QStringLiteral("usage_stats"), QStringLiteral("blacklist"), QStringLiteral("voicemails")}, false, 0, 6},
        {"UCaaSMobileAccount", "mobile", "Mobile convergent", "Centrex Mobile",
         {QStringLiteral("centrex"), QStringLiteral("voicemail")},
         {QStringLiteral("profiles"), QStringLiteral("timerules"), QStringLiteral("usage_stats"), QStringLiteral("voicemails")},
         false, 0, 7},
    };

    // The account-wide audio: music on hold and voicemail greetings.
    QVector<int> musicIds;
    // Three music files whose ids the music-on-hold lines pick from at random.
    for (const QString &title : {QStringLiteral("Jazz doux"), QStringLiteral("Piano classique"), QStringLiteral("Attente standard")})
        musicIds.append(audioFile(data, title, QStringLiteral("music_on_hold"), wav::holdMusic(rng, 8)).value(QStringLiteral("id")).toInt());
    // The first answering and first recording file are the ones every line's voicemail settings
    // refer to.
    const int answering = audioFile(data, QStringLiteral("Annonce d'accueil"), QStringLiteral("answering"), wav::voiceMessage(rng, 4)).value(QStringLiteral("id")).toInt();
    audioFile(data, QStringLiteral("Annonce congés"), QStringLiteral("answering"), wav::voiceMessage(rng, 5));
    const int recording = audioFile(data, QStringLiteral("Absent pour le moment"), QStringLiteral("recording"), wav::voiceMessage(rng, 4)).value(QStringLiteral("id")).toInt();
    audioFile(data, QStringLiteral("Ligne occupée"), QStringLiteral("recording"), wav::voiceMessage(rng, 3));

    // Queue numbers shared by the lines: a spec with queues n takes the first n, so Centrex Pro
    // gets both and Poste commercial the first one.
    QStringList queues;
    for (int i = 0; i < 2; ++i)
        queues.append(drawNumber(rng, 1));
    const QDateTime now = data.generatedAt;

    // Short numbers go to Centrex lines only, counting up from 201 in table order, so the three
    // Centrex specs get 201, 202 and 203 and the others an empty string.
    int shortNumber = 201;
    for (const LineSpec &spec : specs) {
        LineData line;
        line.listName = QString::fromLatin1(spec.listName);
        line.subResources = spec.links;
        const QString csi = drawNumber(rng, spec.firstDigit);
        const bool centrex = spec.features.contains(QStringLiteral("centrex"));
        QString name = QString::fromUtf8(spec.name);
        // The category picks the prefix: a mobile spec gets Mobile, any other Poste.
        if (name.isEmpty())
            name = (QString::fromLatin1(spec.category) == QLatin1String("mobile") ? QStringLiteral("Mobile ") : QStringLiteral("Poste "))
                + given;

        // The line can present either its own number or the hidden entry, the same raw value the
        // showcase's masked call uses.
        QJsonArray presentable{QJsonObject{{QStringLiteral("raw"), csi}, {QStringLiteral("formatted"), formatNumber(csi)}},
                               QJsonObject{{QStringLiteral("raw"), QStringLiteral("hidden")}, {QStringLiteral("formatted"), QStringLiteral("Numéro masqué")}}};
        QJsonArray acd;
        for (int q = 0; q < spec.queues; ++q)
            acd.append(queues.at(q));

        line.account = QJsonObject{
            {QStringLiteral("_resource_type"), line.listName},
            {QStringLiteral("blocking_status"), QStringLiteral("unblocked")},
            {QStringLiteral("category"), QString::fromLatin1(spec.category)},
            {QStringLiteral("csi"), csi},
            {QStringLiteral("formatted_csi"), formatNumber(csi)},
            {QStringLiteral("name"), name},
            {QStringLiteral("offer_name"), QString::fromUtf8(spec.offer)},
            {QStringLiteral("options"), QJsonArray{QStringLiteral("Appels illimités France")}},
            {QStringLiteral("short_number"), centrex ? QString::number(shortNumber++) : QString()},
            {QStringLiteral("status"), QStringLiteral("active")},
            {QStringLiteral("presented_number"), formatNumber(csi)},
            {QStringLiteral("presented_number_raw"), csi},
            {QStringLiteral("presentable_numbers"), presentable},
            {QStringLiteral("features"), QJsonArray::fromStringList(spec.features)},
            {QStringLiteral("acd_csis"), acd},
            {QStringLiteral("incoming_acd_calls_allowed"), spec.queues > 0 ? 1 : 0},
        };
        // The SMS sender is the company name without spaces, cut to 11 characters; a name of 15
        // letters and two spaces keeps only its first 11 letters.
        if (spec.features.contains(QStringLiteral("sms")))
            line.account.insert(QStringLiteral("sms_from"), data.customer.value(QStringLiteral("company")).toString().remove(QLatin1Char(' ')).left(11));
        if (spec.musicOnHold) {
            // The id is drawn before the check below, so every music line, the unset one included,
            // uses one draw.
            const int musicId = musicIds.at(rng.below(musicIds.size()));
            // One line plays no music yet, as a line fresh from the operator does.
            const bool unset = spec.name == QByteArrayLiteral("Poste commercial");
            line.account.insert(QStringLiteral("music_on_hold_id"), unset ? QJsonValue(QJsonValue::Null) : QJsonValue(musicId));
        }

        if (spec.links.contains(QStringLiteral("profiles"))) {
            // One mobile number per line serves as the Bureau backup, as the Absent forward target
            // and, on Centrex lines, as the only follow-me number.
            const QString mobile = drawNumber(rng, 6);
            line.profiles.append(profile(QStringLiteral("default"), QString(), QStringLiteral("busy_or_unanswered"),
                                         QStringLiteral("voicemail"), 20, QString()));
            line.profiles.append(profile(QStringLiteral("1"), QStringLiteral("Bureau"), QStringLiteral("busy_or_unanswered"),
                                         QStringLiteral("voicemail"), 25, mobile));
            line.profiles.append(profile(QStringLiteral("2"), QStringLiteral("Absent"), QStringLiteral("always"),
                                         mobile, 0, QString()));
            line.profiles.append(profile(QStringLiteral("3"), QStringLiteral("Congés"), QStringLiteral("always"),
                                         QStringLiteral("voicemail"), 0, QString()));
            // New profiles continue from identifier 4, after default, 1, 2 and 3.
            line.nextProfileNumber = 4;
            if (centrex) {
                const QJsonArray followMe{QJsonObject{{QStringLiteral("raw"), mobile}, {QStringLiteral("formatted"), formatNumber(mobile)}}};
                // The profiles are held as JSON values, so each one is read out, extended and
                // written back. Only index 1, Bureau, gets the follow-me number with a 5-second
                // delay; the rest get null and 0.
                for (int p = 0; p < line.profiles.size(); ++p) {
                    QJsonObject record = line.profiles.at(p).toObject();
                    record.insert(QStringLiteral("available_follow_me_numbers"), followMe);
                    record.insert(QStringLiteral("follow_me_number"), p == 1 ? QJsonValue(formatNumber(mobile)) : QJsonValue::Null);
                    record.insert(QStringLiteral("follow_me_number_raw"), p == 1 ? QJsonValue(mobile) : QJsonValue::Null);
                    record.insert(QStringLiteral("follow_me_delay"), p == 1 ? 5 : 0);
                    line.profiles[p] = record;
                }
            }
        }
        if (spec.links.contains(QStringLiteral("timerules"))) {
            // Office hours, the weekend, and every other hour: whenever it is,
            // exactly one rule is in force, so the active profile is always a rule's.
            line.timeRules.append(timeRule(1, QStringLiteral("1"), 1, 5, 1, 12, false, QStringLiteral("08:30"), QStringLiteral("18:00")));
            line.timeRules.append(timeRule(2, QStringLiteral("2"), 6, 7, 1, 12, true, QStringLiteral("00:00"), QStringLiteral("23:59")));
            line.timeRules.append(timeRule(3, QStringLiteral("2"), 1, 7, 1, 12, true, QStringLiteral("00:00"), QStringLiteral("23:59")));
            // Rule 1 points at profile 1 and rules 2 and 3 at profile 2, which exist because both
            // specs with time rules also link profiles; new rules continue from 4.
            line.nextTimeRuleNumber = 4;
        }
        // Counters depend on the list name: the MobileAccount line gets four, both VoIPAccount
        // lines get two each, and the UCaaS lines get none.
        if (spec.links.contains(QStringLiteral("usage_stats"))) {
            const QString list = QString::fromLatin1(spec.listName);
            if (list == QLatin1String("MobileAccount")) {
                // The known roaming and fair-use counters, not in the order the
                // app shows them, and one of the web service's own naming.
                line.usageStats.append(usageCounter(QStringLiteral("cutoff_world"), QStringLiteral("Mo"), 50,
                                                    rng.between(0, 50), QStringLiteral("Roaming monde"), now));
                line.usageStats.append(usageCounter(QString(), QStringLiteral("second"), 7200, rng.between(300, 7000),
                                                    QStringLiteral("Appels vers l'international"), now, false));
                line.usageStats.append(usageCounter(QStringLiteral("fairuse_europe"), QStringLiteral("ko"), 50000000,
                                                    rng.between(3000000, 48000000), QStringLiteral("Internet mobile"), now));
                line.usageStats.append(usageCounter(QStringLiteral("cutoff_enlarged_europe"), QStringLiteral("Mo"), 1024,
                                                    rng.between(0, 1000), QStringLiteral("Roaming Europe élargie"), now));
            } else if (list == QLatin1String("VoIPAccount")) {
                line.usageStats.append(usageCounter(QString(), QStringLiteral("min"), 1000, rng.between(50, 990),
                                                    QStringLiteral("Appels vers les mobiles"), now));
                line.usageStats.append(usageCounter(QString(), QStringLiteral("min"), 60, rng.between(0, 59),
                                                    QStringLiteral("Appels vers l'international"), now));
            }
            // The other lines offer the list and hold no counter.
        }
        if (spec.links.contains(QStringLiteral("blacklist"))) {
            // Each blacklist starts with anonymous and two numbers in national form: mid(2) drops
            // the first two characters and a 0 goes in front, so 33812345678 becomes 0812345678.
            // The first is drawn with 8, the second with 9.
            line.blacklist.append(QStringLiteral("anonymous"));
            for (int b = 0; b < 2; ++b)
                line.blacklist.append(QLatin1Char('0') + drawNumber(rng, b == 0 ? 8 : 9).mid(2));
        }
        if (spec.links.contains(QStringLiteral("voicemails"))) {
            // The greetings point at the first answering and recording files stored above, and the
            // email field takes the account login.
            line.voicemailSettings = QJsonObject{
                {QStringLiteral("_resource_type"), QStringLiteral("Voicemail")},
                {QStringLiteral("name"), QStringLiteral("default")},
                {QStringLiteral("recording_enabled"), 1},
                {QStringLiteral("recording_audio_file_id_unavailable"), recording},
                {QStringLiteral("answering_audio_file_id"), answering},
                {QStringLiteral("email"), data.login},
                {QStringLiteral("instructions_enabled"), 1},
            };
        }
        // Centrex lines carry a firebase block that is disabled and has empty parameters.
        if (centrex)
            line.firebase = QJsonObject{{QStringLiteral("enabled"), false}, {QStringLiteral("parameters"), QJsonObject()}};
        data.lines.append(line);
    }
}

} // namespace demo
