#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QMutex>
#include <QString>

// Every request the fake receives, in arrival order, for tests to assert on.
// Written from httplib's worker threads and from the Qt thread (websocket
// messages), read from the control API: every method locks.
class RequestLog
{
public:
    void record(const QString &method, const QString &path, const QString &query,
                const QJsonObject &headers, const QString &body);
    QJsonArray entries() const;  // [{method, path, query, headers, body}]
    void clear();

private:
    mutable QMutex m_mutex;
    QJsonArray m_entries;
};
