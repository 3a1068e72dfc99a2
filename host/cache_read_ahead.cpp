/*
 * Starts a worker at construction that reads each listed type's rows from the cache file between
 * two fingerprints of it, and keeps the fingerprint only when both match. take later collects that
 * result once, then hands out a type's rows only while the file's fingerprint still equals the
 * stored one.
 */
#include "cache_read_ahead.h"

#include "cache_rows.h"

CacheReadAhead::CacheReadAhead(const QString &file, const QStringList &resourceTypes)
    : m_file(file)
{
    m_pending = std::async(std::launch::async, [file, resourceTypes] {
        Result result;
        const QByteArray before = cacheFileFingerprint(file);
        // An unreadable file gives an empty result, so every take answers none.
        if (before.isEmpty())
            return result;
        for (const QString &type : resourceTypes)
            result.rowsOfType.insert(type, readCacheRows(file, type));
        // A write between the reads could have left the types out of step.
        if (cacheFileFingerprint(file) != before)
            result.rowsOfType.clear();
        else
            result.fingerprint = before;
        return result;
    });
}

CacheReadAhead::~CacheReadAhead()
{
    if (m_pending.valid())
        m_pending.wait();
}

std::optional<QVector<QByteArray>> CacheReadAhead::take(const QString &file, const QString &resourceType)
{
    if (file != m_file)
        return std::nullopt;
    // get() can run only once and leaves the future invalid, so later takes reuse m_result.
    if (m_pending.valid())
        m_result = m_pending.get();
    if (!m_result || !m_result->rowsOfType.contains(resourceType))
        return std::nullopt;
    // The rows leave the hash, so a second take of the same type gives none.
    QVector<QByteArray> rows = m_result->rowsOfType.take(resourceType);
    if (cacheFileFingerprint(file) != m_result->fingerprint)
        return std::nullopt;
    return rows;
}
