/*
 * Serves each line ("service") and its settings: the line account fields, forwarding profiles,
 * time rules, the blacklist and usage counters. Handlers get their line from withLine, which is
 * handed the request, the response and a section name, and edit it inside account.withData. The
 * validating helpers return an error text, or an empty string on success. They work on a copy (a
 * copied LineData, profile or rule), and the copy is stored only when no error came back, so a
 * refused write leaves the line as it was. Profile and time-rule identifiers come from per-line
 * counters that advance only when a creation succeeds.
 */
#include "account/demo_generator.h"
#include "account/directory_rules.h"
#include "account/line_views.h"
#include "rest_router.h"
#include "route_helpers.h"
#include "routes.h"

using namespace http;

namespace {

const QStringList kAccountLists{QStringLiteral("UCaaSVoIPAccount"), QStringLiteral("VoIPAccount"),
                                QStringLiteral("MobileAccount"), QStringLiteral("UCaaSMobileAccount")};

// The display form of a number as typed; a text that is no number stays as it is.
QString displayNumber(const QString &text)
{
    // toInternational gives an empty string for text that is not a number, and that text is then
    // returned unchanged; otherwise the number is shown in demo::formatNumber's form.
    const QString international = directory::toInternational(text);
    return international.isEmpty() ? text : demo::formatNumber(international);
}

QString rootOf(const httplib::Request &req)
{
    // The root used for links follows the request: kDevApiRoot when the path starts with it,
    // kApiRoot otherwise.
    const QString path = toQString(req.path);
    return path.startsWith(QLatin1String(kDevApiRoot)) ? QString::fromLatin1(kDevApiRoot) : QString::fromLatin1(kApiRoot);
}

// Applies the line settings the app changes; returns an error text, or empty.
QString updateLineSettings(AccountData &data, LineData &line, const QJsonObject &body)
{
    // Edits line.account in place and may return partway through the body, after some keys are
    // already applied; the caller passes a copy of the line, so a late error discards the earlier
    // changes too.
    QJsonObject &account = line.account;
    if (body.contains(QStringLiteral("presented_number"))) {
        const QJsonValue requested = body.value(QStringLiteral("presented_number"));
        // null asks the line to present its own number again.
        const QString raw = requested.isNull() ? account.value(QStringLiteral("csi")).toString() : requested.toString();
        QString formatted = requested.isNull() ? raw : QString();
        for (const QJsonValue &entry : account.value(QStringLiteral("presentable_numbers")).toArray()) {
            if (entry.toObject().value(QStringLiteral("raw")).toString() == raw)
                formatted = entry.toObject().value(QStringLiteral("formatted")).toString();
        }
        // Returning to the own number needs a csi.
        if (requested.isNull() && raw.isEmpty())
            return QStringLiteral("This line has no number of its own");
        if (formatted.isEmpty())
            return QStringLiteral("The number %1 cannot be presented by this line").arg(raw);
        account.insert(QStringLiteral("presented_number_raw"), raw);
        account.insert(QStringLiteral("presented_number"), formatted);
    }
    if (body.contains(QStringLiteral("incoming_acd_calls_allowed"))) {
        // Only a line with at least one queue csi accepts this flag, which is stored as 1 or 0.
        if (account.value(QStringLiteral("acd_csis")).toArray().isEmpty())
            return QStringLiteral("This line belongs to no queue");
        account.insert(QStringLiteral("incoming_acd_calls_allowed"), toBool(body.value(QStringLiteral("incoming_acd_calls_allowed"))) ? 1 : 0);
    }
    if (body.contains(QStringLiteral("sms_from"))) {
        const QString sender = body.value(QStringLiteral("sms_from")).toString();
        // An alphanumeric SMS sender holds at most 11 characters, letters first.
        if (sender.size() > 11 || (!sender.isEmpty() && !sender.at(0).isLetter()))
            return QStringLiteral("Invalid SMS sender: 11 characters at most, starting with a letter");
        account.insert(QStringLiteral("sms_from"), sender);
    }
    if (body.contains(QStringLiteral("music_on_hold_id"))) {
        // Only a line whose account already holds music_on_hold_id can change it.
        if (!account.contains(QStringLiteral("music_on_hold_id")))
            return QStringLiteral("This line has no music on hold");
        // The fallback -2 keeps an unreadable id apart from -1, and it then fails the lookup
        // unless an audio file has that id. Ids are matched as text against the files' id field.
        const int id = toInt(body.value(QStringLiteral("music_on_hold_id")), -2);
        // -1 takes the music off the line.
        if (id == -1) {
            account.insert(QStringLiteral("music_on_hold_id"), QJsonValue::Null);
        } else {
            if (indexOf(data.audioFiles, QStringLiteral("id"), QString::number(id)) < 0)
                return QStringLiteral("Unknown audio file");
            account.insert(QStringLiteral("music_on_hold_id"), id);
        }
    }
    return QString();
}

QString applyProfileFields(QJsonObject &profile, const QJsonObject &body, const LineData &line)
{
    // The default profile is the one whose identifier is "default".
    const bool isDefault = profile.value(QStringLiteral("identifier")).toString() == QLatin1String("default");
    // Body keys are visited in QJsonObject order, which is sorted by key; keys not named below are
    // ignored. An error stops the loop with earlier keys already applied, which is why callers
    // pass a copy.
    for (auto it = body.constBegin(); it != body.constEnd(); ++it) {
        const QString key = it.key();
        const QJsonValue value = it.value();
        if (key == QLatin1String("name")) {
            if (isDefault)
                return QStringLiteral("The default profile cannot be renamed");
            profile.insert(key, value.toString().trimmed());
        } else if (key == QLatin1String("backup_number")) {
            // Both the number as typed and its display form are kept.
            profile.insert(QStringLiteral("backup_number_raw"), value.toString());
            profile.insert(key, displayNumber(value.toString()));
        } else if (key == QLatin1String("forward_delay") || key == QLatin1String("follow_me_delay")) {
            // Unreadable values become -1; the accepted range is 0 to 300 inclusive, so 300 passes
            // and 301 is refused.
            const int seconds = toInt(value, -1);
            if (seconds < 0 || seconds > 300)
                return QStringLiteral("%1 must lie between 0 and 300 seconds").arg(key);
            profile.insert(key, seconds);
        } else if (key == QLatin1String("forward_when")) {
            const QString when = value.toString();
            if (when != QLatin1String("always") && when != QLatin1String("busy_or_unanswered"))
                return QStringLiteral("forward_when must be \"always\" or \"busy_or_unanswered\"");
            profile.insert(key, when);
        } else if (key == QLatin1String("forward_where")) {
            const QString where = value.toString().trimmed();
            if (where.isEmpty())
                return QStringLiteral("forward_where must not be empty");
            profile.insert(QStringLiteral("forward_where_raw"), where);
            // "voicemail" is shown through demo::displayTarget; any other target is shown as a
            // number.
            profile.insert(key, where == QLatin1String("voicemail") ? demo::displayTarget(where) : displayNumber(where));
        } else if (key == QLatin1String("forward_use_account_callerid_presentation")) {
            profile.insert(key, toBool(value) ? 1 : 0);
        } else if (key == QLatin1String("follow_me_number")) {
            // Requires the centrex feature. A null or empty value clears both fields; any other
            // value must be the raw number of one of the profile's available_follow_me_numbers.
            if (!line.hasFeature(QStringLiteral("centrex")))
                return QStringLiteral("Convergent ringing needs a centrex line");
            if (value.isNull() || value.toString().isEmpty()) {
                profile.insert(key, QJsonValue::Null);
                profile.insert(QStringLiteral("follow_me_number_raw"), QJsonValue::Null);
            } else {
                const QString raw = value.toString();
                if (indexOf(profile.value(QStringLiteral("available_follow_me_numbers")).toArray(), QStringLiteral("raw"), raw) < 0)
                    return QStringLiteral("The number %1 is not allowed for convergent ringing").arg(raw);
                profile.insert(QStringLiteral("follow_me_number_raw"), raw);
                profile.insert(key, demo::formatNumber(raw));
            }
        } else if (key == QLatin1String("forced")) {
            // forced is stored as a boolean, while forward_use_account_callerid_presentation above
            // is stored as 1 or 0.
            profile.insert(key, toBool(value));
        }
    }
    return QString();
}

QString applyTimeRuleFields(QJsonObject &rule, const QJsonObject &body, const LineData &line)
{
    // Inclusive bounds per key; a value that cannot be read becomes -1 and is refused.
    static const QList<std::tuple<const char *, int, int>> ranges{
        {"day_of_week_start", 1, 7}, {"day_of_week_end", 1, 7}, {"day_start", 1, 31},
        {"day_end", 1, 31}, {"month_start", 1, 12}, {"month_end", 1, 12}};
    for (const auto &range : ranges) {
        const QString key = QLatin1String(std::get<0>(range));
        if (!body.contains(key))
            continue;
        const int value = toInt(body.value(key), -1);
        if (value < std::get<1>(range) || value > std::get<2>(range))
            return QStringLiteral("%1 must lie between %2 and %3").arg(key).arg(std::get<1>(range)).arg(std::get<2>(range));
        rule.insert(key, value);
    }
    for (const char *key : {"start_time", "end_time"}) {
        if (!body.contains(QLatin1String(key)))
            continue;
        const QString text = body.value(QLatin1String(key)).toString();
        // Only the first five characters are read, so "08:30:00" is accepted and stored as
        // "08:30".
        const QTime time = QTime::fromString(text.left(5), QStringLiteral("HH:mm"));
        if (!time.isValid())
            return QStringLiteral("%1 must be written HH:mm").arg(QLatin1String(key));
        rule.insert(QLatin1String(key), time.toString(QStringLiteral("HH:mm")));
    }
    if (body.contains(QStringLiteral("all_day")))
        rule.insert(QStringLiteral("all_day"), toBool(body.value(QStringLiteral("all_day"))));
    if (body.contains(QStringLiteral("profile_identifier"))) {
        const QJsonValue value = body.value(QStringLiteral("profile_identifier"));
        // A numeric identifier is turned into text, so 3 and "3" name the same profile, and the
        // rule always stores it as text.
        const QString profile = value.isDouble() ? QString::number(value.toInt()) : value.toString();
        if (indexOf(line.profiles, QStringLiteral("identifier"), profile) < 0)
            return QStringLiteral("Unknown profile %1").arg(profile);
        rule.insert(QStringLiteral("profile_identifier"), profile);
    }
    return QString();
}

} // namespace

void registerLineRoutes(RestRouter &router, FakeServices &services)
{
    Account &account = *services.account;

    router.get("/services", [&account](const httplib::Request &req, httplib::Response &res) {
        const QString root = rootOf(req);
        account.withData([&](AccountData &data) {
            // One timestamp serves every line in the reply, so all views are computed for the same
            // moment.
            const QDateTime now = QDateTime::currentDateTime();
            QJsonObject lists;
            for (const LineData &line : data.lines) {
                // Lines are grouped under their listName; a name not seen yet starts from an empty
                // array.
                QJsonArray list = lists.value(line.listName).toArray();
                list.append(lines::accountView(line, root, now));
                lists.insert(line.listName, list);
            }
            QJsonObject reply{{QStringLiteral("_links"), QJsonObject{{QStringLiteral("self"), demo::makeLink(selfHref(req))}}},
                              {QStringLiteral("total"), data.lines.size()}};
            // With no lines, _embedded is left out and total is 0.
            if (!lists.isEmpty())
                reply.insert(QStringLiteral("_embedded"), lists);
            sendJson(res, reply);
        });
    });
    router.get(R"(/services/([^/]+))", [&account](const httplib::Request &req, httplib::Response &res) {
        const QString root = rootOf(req);
        // An empty section name is passed for the line's own resource.
        withLine(account, req, res, QString(), [&](AccountData &, LineData &line) {
            sendJson(res, lines::accountView(line, root, QDateTime::currentDateTime()));
        });
    });
    router.post(R"(/services/([^/]+))", [&account](const httplib::Request &req, httplib::Response &res) {
        const QString root = rootOf(req);
        withLine(account, req, res, QString(), [&](AccountData &data, LineData &line) {
            // Settings are applied to a copy, which replaces the line only when no error came
            // back.
            LineData changed = line;
            const QString error = updateLineSettings(data, changed, bodyObject(req));
            if (!error.isEmpty()) {
                sendError(res, 400, error);
                return;
            }
            line = changed;
            sendJson(res, lines::accountView(line, root, QDateTime::currentDateTime()));
        });
    });

    // Forwarding profiles.
    router.get(R"(/services/([^/]+)/profiles)", [&account](const httplib::Request &req, httplib::Response &res) {
        withLine(account, req, res, QStringLiteral("profiles"), [&](AccountData &, LineData &line) {
            sendJson(res, embedded(QStringLiteral("VoIPAccountProfile"), line.profiles, selfHref(req)));
        });
    });
    router.post(R"(/services/([^/]+)/profiles)", [&account](const httplib::Request &req, httplib::Response &res) {
        withLine(account, req, res, QStringLiteral("profiles"), [&](AccountData &, LineData &line) {
            // A new profile starts as a copy of the line's default settings.
            QJsonObject profile = line.profiles.isEmpty() ? QJsonObject() : line.profiles.at(0).toObject();
            profile.insert(QStringLiteral("_resource_type"), QStringLiteral("VoIPAccountProfile"));
            profile.insert(QStringLiteral("identifier"), QString::number(line.nextProfileNumber));
            profile.insert(QStringLiteral("name"), QString());
            profile.insert(QStringLiteral("forced"), false);
            if (!profile.contains(QStringLiteral("forward_when"))) {
                profile.insert(QStringLiteral("forward_when"), QStringLiteral("busy_or_unanswered"));
                profile.insert(QStringLiteral("forward_where"), QStringLiteral("voicemail"));
                profile.insert(QStringLiteral("forward_where_raw"), QStringLiteral("voicemail"));
                profile.insert(QStringLiteral("forward_delay"), 20);
                profile.insert(QStringLiteral("forward_use_account_callerid_presentation"), 0);
                profile.insert(QStringLiteral("backup_number"), QString());
                profile.insert(QStringLiteral("backup_number_raw"), QString());
            }
            // The client's fields are applied over those defaults.
            const QString error = applyProfileFields(profile, bodyObject(req), line);
            if (!error.isEmpty()) {
                sendError(res, 400, error);
                return;
            }
            // The counter advances only when the profile is accepted, so refused creations use up
            // no identifier.
            ++line.nextProfileNumber;
            line.profiles.append(profile);
            sendJson(res, profile);
        });
    });
    router.post(R"(/services/([^/]+)/profiles/([^/]+))", [&account](const httplib::Request &req, httplib::Response &res) {
        withLine(account, req, res, QStringLiteral("profiles"), [&](AccountData &, LineData &line) {
            const int index = indexOf(line.profiles, QStringLiteral("identifier"), match(req, 2));
            if (index < 0) {
                sendError(res, 404, QStringLiteral("Unknown profile %1").arg(match(req, 2)));
                return;
            }
            QJsonObject profile = line.profiles.at(index).toObject();
            const QJsonObject body = bodyObject(req);
            const QString error = applyProfileFields(profile, body, line);
            if (!error.isEmpty()) {
                sendError(res, 400, error);
                return;
            }
            // One profile at most is forced on a line.
            if (profile.value(QStringLiteral("forced")).toBool()) {
                for (int i = 0; i < line.profiles.size(); ++i) {
                    QJsonObject other = line.profiles.at(i).toObject();
                    other.insert(QStringLiteral("forced"), false);
                    line.profiles[i] = other;
                }
            }
            line.profiles[index] = profile;
            sendJson(res, profile);
        });
    });
    router.del(R"(/services/([^/]+)/profiles/([^/]+))", [&account](const httplib::Request &req, httplib::Response &res) {
        withLine(account, req, res, QStringLiteral("profiles"), [&](AccountData &, LineData &line) {
            const QString id = match(req, 2);
            const int index = indexOf(line.profiles, QStringLiteral("identifier"), id);
            if (index < 0) {
                sendError(res, 404, QStringLiteral("Unknown profile %1").arg(id));
                return;
            }
            // The default profile is found first, so it gets 403 rather than 404.
            if (id == QLatin1String("default")) {
                sendError(res, 403, QStringLiteral("The default profile cannot be deleted"));
                return;
            }
            line.profiles.removeAt(index);
            // The rules that switched this profile on go with it.
            for (int i = line.timeRules.size() - 1; i >= 0; --i) {
                if (line.timeRules.at(i).toObject().value(QStringLiteral("profile_identifier")).toString() == id)
                    line.timeRules.removeAt(i);
            }
            res.status = 200;
        });
    });

    // Time rules, kept in priority order.
    router.get(R"(/services/([^/]+)/timerules)", [&account](const httplib::Request &req, httplib::Response &res) {
        withLine(account, req, res, QStringLiteral("timerules"), [&](AccountData &, LineData &line) {
            sendJson(res, embedded(QStringLiteral("TimeRule"), lines::timeRulesView(line, QDateTime::currentDateTime()), selfHref(req)));
        });
    });
    router.post(R"(/services/([^/]+)/timerules)", [&account](const httplib::Request &req, httplib::Response &res) {
        withLine(account, req, res, QStringLiteral("timerules"), [&](AccountData &, LineData &line) {
            const QJsonObject body = bodyObject(req);
            // profile_identifier is required; every other field starts at a rule that covers every
            // day of the year, all day.
            if (!body.contains(QStringLiteral("profile_identifier"))) {
                sendError(res, 400, QStringLiteral("profile_identifier is required"));
                return;
            }
            QJsonObject rule{
                {QStringLiteral("_resource_type"), QStringLiteral("TimeRule")},
                {QStringLiteral("identifier"), line.nextTimeRuleNumber},
                {QStringLiteral("day_of_week_start"), 1}, {QStringLiteral("day_of_week_end"), 7},
                {QStringLiteral("day_start"), 1}, {QStringLiteral("day_end"), 31},
                {QStringLiteral("month_start"), 1}, {QStringLiteral("month_end"), 12},
                {QStringLiteral("all_day"), true},
                {QStringLiteral("start_time"), QStringLiteral("00:00")}, {QStringLiteral("end_time"), QStringLiteral("23:59")},
            };
            const QString error = applyTimeRuleFields(rule, body, line);
            if (!error.isEmpty()) {
                sendError(res, 400, error);
                return;
            }
            // The counter advances only when the rule is accepted.
            ++line.nextTimeRuleNumber;
            line.timeRules.append(rule);
            sendJson(res, rule);
        });
    });
    router.post(R"(/services/([^/]+)/timerules/([^/]+))", [&account](const httplib::Request &req, httplib::Response &res) {
        withLine(account, req, res, QStringLiteral("timerules"), [&](AccountData &, LineData &line) {
            const int index = indexOf(line.timeRules, QStringLiteral("identifier"), match(req, 2));
            if (index < 0) {
                sendError(res, 404, QStringLiteral("Unknown time rule %1").arg(match(req, 2)));
                return;
            }
            QJsonObject rule = line.timeRules.at(index).toObject();
            const QJsonObject body = bodyObject(req);
            // The rule takes the place of the rule whose identifier is given;
            // checked first, so that a refused write changes nothing.
            int target = index;
            // priority names the identifier of the rule whose place this one takes; an unreadable
            // value becomes -1 and is refused unless a rule has that identifier.
            if (body.contains(QStringLiteral("priority"))) {
                const int priority = toInt(body.value(QStringLiteral("priority")), -1);
                target = indexOf(line.timeRules, QStringLiteral("identifier"), QString::number(priority));
                if (target < 0) {
                    sendError(res, 400, QStringLiteral("Unknown priority %1").arg(priority));
                    return;
                }
            }
            const QString error = applyTimeRuleFields(rule, body, line);
            if (!error.isEmpty()) {
                sendError(res, 400, error);
                return;
            }
            // Removing before inserting shifts later positions: with rules 1, 2, 3, moving rule 3
            // to priority 1 gives 3, 1, 2, while moving rule 1 to priority 3 (target 2) gives 2,
            // 3, 1.
            line.timeRules.removeAt(index);
            line.timeRules.insert(target, rule);
            sendJson(res, rule);
        });
    });
    router.del(R"(/services/([^/]+)/timerules/([^/]+))", [&account](const httplib::Request &req, httplib::Response &res) {
        withLine(account, req, res, QStringLiteral("timerules"), [&](AccountData &, LineData &line) {
            const int index = indexOf(line.timeRules, QStringLiteral("identifier"), match(req, 2));
            if (index < 0) {
                sendError(res, 404, QStringLiteral("Unknown time rule %1").arg(match(req, 2)));
                return;
            }
            // Deleting a rule leaves the profiles untouched.
            line.timeRules.removeAt(index);
            res.status = 200;
        });
    });

    // Blacklist and usage counters.
    router.get(R"(/services/([^/]+)/blacklist)", [&account](const httplib::Request &req, httplib::Response &res) {
        withLine(account, req, res, QStringLiteral("blacklist"), [&](AccountData &, LineData &line) {
            QJsonArray numbers;
            for (const QString &number : line.blacklist)
                numbers.append(QJsonObject{{QStringLiteral("_resource_type"), QStringLiteral("Number")}, {QStringLiteral("number"), number}});
            sendJson(res, embedded(QStringLiteral("Number"), numbers, selfHref(req)));
        });
    });
    router.post(R"(/services/([^/]+)/blacklist)", [&account](const httplib::Request &req, httplib::Response &res) {
        withLine(account, req, res, QStringLiteral("blacklist"), [&](AccountData &, LineData &line) {
            const QJsonValue numbers = bodyObject(req).value(QStringLiteral("numbers"));
            // Only a JSON body can carry a list, since form fields are strings.
            if (!numbers.isArray()) {
                sendError(res, 400, QStringLiteral("numbers must be a list of numbers"));
                return;
            }
            QStringList list;
            for (const QJsonValue &number : numbers.toArray()) {
                const QString text = number.toString().trimmed();
                // A non-string entry reads as empty and refuses the whole list, so the stored
                // blacklist stays as it was.
                if (text.isEmpty()) {
                    sendError(res, 400, QStringLiteral("numbers must be a list of numbers"));
                    return;
                }
                list.append(text);
            }
            // Anonymous calls aside, a line blocks 20 numbers at most.
            if (list.size() - list.count(QStringLiteral("anonymous")) > 20) {
                sendError(res, 400, QStringLiteral("A blacklist holds 20 numbers at most"));
                return;
            }
            // The posted list replaces the whole blacklist.
            line.blacklist = list;
            sendJson(res, QJsonObject{{QStringLiteral("numbers"), QJsonArray::fromStringList(list)}});
        });
    });
    router.get(R"(/services/([^/]+)/usage_stats)", [&account](const httplib::Request &req, httplib::Response &res) {
        withLine(account, req, res, QStringLiteral("usage_stats"), [&](AccountData &, LineData &line) {
            // The stored counters are sent as they are.
            sendJson(res, embedded(QStringLiteral("UsageStatistics"), line.usageStats, selfHref(req)));
        });
    });
}
