/*
 * Keeps an append-only list of received requests as JSON objects. entries() returns the whole
 * array by value, and clear() replaces it with an empty one.
 */
#include "request_log.h"

#include <QMutexLocker>

void RequestLog::record(const QString &method, const QString &path, const QString &query,
                        const QJsonObject &headers, const QString &body)
{
    // The entry is built before locking, so the lock covers only the append.
    const QJsonObject entry{
        {QStringLiteral("method"), method},
        {QStringLiteral("path"), path},
        {QStringLiteral("query"), query},
        {QStringLiteral("headers"), headers},
        {QStringLiteral("body"), body},
    };
    QMutexLocker lock(&m_mutex);
    m_entries.append(entry);
}

QJsonArray RequestLog::entries() const
{
    QMutexLocker lock(&m_mutex);
    return m_entries;
}

void RequestLog::clear()
{
    QMutexLocker lock(&m_mutex);
    m_entries = QJsonArray();
}
