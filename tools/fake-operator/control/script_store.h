#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QMutex>
#include <QString>
#include <QVector>

// Replies that tests script in advance: the next request(s) matching a method
// and a path get this status, reason and body, after a delay, or have their
// connection dropped. Used from every httplib worker thread.
class ScriptStore
{
public:
    struct Script
    {
        QString method;        // empty: any method
        QString path;          // full path, or a path under either API root; a final "*" matches any rest
        int status = 0;        // 0: serve the normal reply (after the delay)
        QString reason;        // sent as X-Status-Reason
        QByteArray body;
        QString contentType;
        QJsonObject headers;
        int delayMs = 0;
        bool drop = false;
        int times = 1;         // how many requests it answers
    };

    // Parses a script from its control-API body; returns an error text, empty on success.
    static QString parse(const QJsonObject &body, Script *script);

    void add(const Script &script);
    // The first script matching the request, consumed once; false when none matches.
    // HTTP clients resend a request whose connection closed before any reply
    // (Qt's network stack once), so a drop also drops the next request of the
    // same method and path when it arrives within a second.
    bool take(const QString &method, const QString &path, const QStringList &roots, Script *script);
    QJsonArray pending() const;
    void clear();

private:
    struct Dropping
    {
        QString method;
        QString path;
        qint64 untilMs;
        int remaining;
    };

    mutable QMutex m_mutex;
    QVector<Script> m_scripts;
    QVector<Dropping> m_dropping;
};
