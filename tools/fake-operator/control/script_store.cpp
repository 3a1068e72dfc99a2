/*
 * Holds the replies tests queue for upcoming requests and hands them out as requests arrive. parse
 * turns a control body into a Script and validates it, and add queues it. take finds the first
 * queued script matching a request and consumes one of its uses. For a drop, take also records the
 * request's method and path, so a resend of that request within a second is dropped too. Every
 * method touching the lists locks the one mutex, since worker threads call take concurrently.
 */
#include "script_store.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QMutexLocker>

// Builds a local Script and copies it into *script only after every check passes, so on error the
// caller's Script is left untouched.
QString ScriptStore::parse(const QJsonObject &body, Script *script)
{
    Script s;
    s.method = body.value(QStringLiteral("method")).toString().toUpper();
    // Methods are upper-cased, so "get" in the body matches a GET request. "*" is stored as empty,
    // which take treats as any method.
    if (s.method == QLatin1String("*"))
        s.method.clear();
    s.path = body.value(QStringLiteral("path")).toString();
    if (!s.path.startsWith(QLatin1Char('/')))
        return QStringLiteral("path must start with /");
    // A missing or non-numeric status reads as 0, meaning keep the normal reply. Otherwise it must
    // lie in 100..599, so 99 and 600 are both refused.
    s.status = body.value(QStringLiteral("status")).toInt(0);
    if (s.status != 0 && (s.status < 100 || s.status > 599))
        return QStringLiteral("status must be an HTTP status");
    s.reason = body.value(QStringLiteral("reason")).toString();
    const QJsonValue replyBody = body.value(QStringLiteral("body"));
    // A string body is sent as UTF-8 plain text, and an object or array is re-serialised as
    // compact JSON. Any other JSON type leaves the body empty and the content type unset.
    if (replyBody.isString()) {
        s.body = replyBody.toString().toUtf8();
        s.contentType = QStringLiteral("text/plain; charset=utf-8");
    } else if (replyBody.isObject() || replyBody.isArray()) {
        s.body = replyBody.isObject() ? QJsonDocument(replyBody.toObject()).toJson(QJsonDocument::Compact)
                                      : QJsonDocument(replyBody.toArray()).toJson(QJsonDocument::Compact);
        s.contentType = QStringLiteral("application/json");
    }
    // An explicit content_type wins over the type chosen from the body, even when there is no
    // body.
    if (body.contains(QStringLiteral("content_type")))
        s.contentType = body.value(QStringLiteral("content_type")).toString();
    s.headers = body.value(QStringLiteral("headers")).toObject();
    s.delayMs = body.value(QStringLiteral("delay")).toInt(0);
    if (s.delayMs < 0 || s.delayMs > 600000)
        return QStringLiteral("delay must lie between 0 and 600000 ms");
    s.drop = body.value(QStringLiteral("drop")).toBool(false);
    // times defaults to 1. Zero or a negative count is refused, because take removes a script only
    // when its count falls to exactly 0.
    s.times = body.value(QStringLiteral("times")).toInt(1);
    if (s.times < 1)
        return QStringLiteral("times must be at least 1");
    // A status of 0 with no drop and no delay would change nothing, so such a script is refused.
    if (s.status == 0 && !s.drop && s.delayMs == 0)
        return QStringLiteral("a script needs a status, a delay or drop");
    *script = s;
    return QString();
}

void ScriptStore::add(const Script &script)
{
    QMutexLocker lock(&m_mutex);
    m_scripts.append(script);
}

bool ScriptStore::take(const QString &method, const QString &path, const QStringList &roots, Script *script)
{
    QMutexLocker lock(&m_mutex);
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    // Pending follow-up drops are checked first. The loop walks backwards so that removing entry i
    // leaves the indices still to visit unchanged, and expired entries are purged on the way.
    for (int i = m_dropping.size() - 1; i >= 0; --i) {
        if (m_dropping.at(i).untilMs < now) {
            m_dropping.remove(i);
        } else if (m_dropping.at(i).method == method && m_dropping.at(i).path == path) {
            // remaining starts at 1, so each entry drops exactly one more request and then goes
            // away.
            if (--m_dropping[i].remaining == 0)
                m_dropping.remove(i);
            *script = Script();
            script->drop = true;
            return true;
        }
    }
    // Scripts are tried in the order they were added, so the oldest matching one wins.
    for (int i = 0; i < m_scripts.size(); ++i) {
        Script &s = m_scripts[i];
        if (!s.method.isEmpty() && s.method != method)
            continue;
        // A path ending in "*" answers every path it begins.
        const bool prefix = s.path.endsWith(QLatin1Char('*'));
        const QString scripted = prefix ? s.path.chopped(1) : s.path;
        // With roots {"/api/v1"}, a script for "/calls*" matches "/calls/7" and "/api/v1/calls/7".
        // A script for "/calls" without the star matches only "/calls" or "/api/v1/calls" exactly.
        bool matches = prefix ? path.startsWith(scripted) : scripted == path;
        for (const QString &root : roots)
            matches = matches || (prefix ? path.startsWith(root + scripted) : root + scripted == path);
        if (!matches)
            continue;
        *script = s;
        if (s.drop)
            m_dropping.append({method, path, now + 1000, 1});
        // The decrement changes the stored script through the reference. The copy already in
        // *script keeps the count from before.
        if (--s.times == 0)
            m_scripts.remove(i);
        return true;
    }
    return false;
}

QJsonArray ScriptStore::pending() const
{
    QMutexLocker lock(&m_mutex);
    QJsonArray list;
    for (const Script &s : m_scripts) {
        list.append(QJsonObject{
            {QStringLiteral("method"), s.method},
            {QStringLiteral("path"), s.path},
            {QStringLiteral("status"), s.status},
            {QStringLiteral("reason"), s.reason},
            {QStringLiteral("delay"), s.delayMs},
            {QStringLiteral("drop"), s.drop},
            {QStringLiteral("times"), s.times},
        });
    }
    return list;
}

void ScriptStore::clear()
{
    QMutexLocker lock(&m_mutex);
    m_scripts.clear();
    m_dropping.clear();
}
