/*
 * Works out the parts of a line that depend on the current moment, from its stored JSON time rules
 * and profiles. ruleApplies is the one test of a rule against a moment. timeRulesView and
 * activeProfileIdentifier both walk line.timeRules in stored order, so the same first matching
 * rule decides both. accountView copies the stored account, adds hypermedia links, and asks for
 * the active profile only when the line offers profiles.
 */
#include "line_views.h"

#include "account_data.h"

namespace lines {

namespace {

// Both ends are inclusive. When start is greater than end the range wraps, so start 11 and end 2
// accept 11, 12, 1 and 2 and reject 5.
bool inRange(int value, int start, int end)
{
    // Ranges may wrap: months 12 to 1, weekdays 6 to 2.
    return start <= end ? (value >= start && value <= end) : (value >= start || value <= end);
}

// Returns minutes since midnight, so "07:45" gives 465. Empty or malformed text gives -1, which
// ruleApplies treats as a failed time test.
int minutesOf(const QString &text)
{
    const QTime time = QTime::fromString(text, QStringLiteral("HH:mm"));
    return time.isValid() ? time.hour() * 60 + time.minute() : -1;
}

} // namespace

bool ruleApplies(const QJsonObject &rule, const QDateTime &now)
{
    const QDate date = now.date();
    // A missing key falls back to the full range (months 1 to 12, days 1 to 31, QDate weekdays 1
    // Monday to 7 Sunday), so a rule with no date keys matches every date.
    if (!inRange(date.month(), rule.value(QStringLiteral("month_start")).toInt(1), rule.value(QStringLiteral("month_end")).toInt(12)))
        return false;
    if (!inRange(date.day(), rule.value(QStringLiteral("day_start")).toInt(1), rule.value(QStringLiteral("day_end")).toInt(31)))
        return false;
    if (!inRange(date.dayOfWeek(), rule.value(QStringLiteral("day_of_week_start")).toInt(1), rule.value(QStringLiteral("day_of_week_end")).toInt(7)))
        return false;
    // all_day skips the clock test entirely, so start_time and end_time are ignored for such
    // rules.
    if (rule.value(QStringLiteral("all_day")).toBool())
        return true;
    const int minute = now.time().hour() * 60 + now.time().minute();
    const int start = minutesOf(rule.value(QStringLiteral("start_time")).toString());
    const int end = minutesOf(rule.value(QStringLiteral("end_time")).toString());
    // The window is half-open: a 09:00 to 17:00 rule matches 16:59 but not 17:00. A missing or
    // unparsable time makes the rule fail here.
    return start >= 0 && end >= 0 && minute >= start && minute < end;
}

QJsonArray timeRulesView(const LineData &line, const QDateTime &now)
{
    // The first rule in priority order that applies is the one in force.
    QJsonArray rules;
    bool found = false;
    for (const QJsonValue &value : line.timeRules) {
        QJsonObject rule = value.toObject();
        // Once a rule has been found, ruleApplies is not called again, so every later rule is
        // marked inactive even if it would match.
        const bool active = !found && ruleApplies(rule, now);
        found = found || active;
        rule.insert(QStringLiteral("active"), active);
        rules.append(rule);
    }
    return rules;
}

QString activeProfileIdentifier(const LineData &line, const QDateTime &now)
{
    for (const QJsonValue &value : line.profiles) {
        const QJsonValue forced = value.toObject().value(QStringLiteral("forced"));
        // The flag may be stored as a bool or a number, so both forms are tested. The first forced
        // profile in list order wins over all time rules.
        if (forced.toBool() || forced.toInt() != 0)
            return value.toObject().value(QStringLiteral("identifier")).toString();
    }
    for (const QJsonValue &value : line.timeRules) {
        // The first applying rule decides, even if it has no profile_identifier; in that case the
        // result is an empty string and "default" is not reached.
        if (ruleApplies(value.toObject(), now))
            return value.toObject().value(QStringLiteral("profile_identifier")).toString();
    }
    return QStringLiteral("default");
}

QJsonObject accountView(const LineData &line, const QString &apiRoot, const QDateTime &now)
{
    QJsonObject view = line.account;
    const QString self = apiRoot + QStringLiteral("/services/") + line.csi();
    // With apiRoot "/api" and a sub-resource named "metrics", the links are /api/services/<csi>
    // and /api/services/<csi>/metrics. Any stored "_links" in the account is replaced.
    QJsonObject links{{QStringLiteral("self"), QJsonObject{{QStringLiteral("href"), self}}}};
    for (const QString &name : line.subResources)
        links.insert(name, QJsonObject{{QStringLiteral("href"), self + QLatin1Char('/') + name}});
    view.insert(QStringLiteral("_links"), links);
    if (line.offers(QStringLiteral("profiles")))
        view.insert(QStringLiteral("active_profile_identifier"), activeProfileIdentifier(line, now));
    return view;
}

} // namespace lines
