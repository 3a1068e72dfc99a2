#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVector>

#include <future>
#include <optional>

// Reads cached rows in a worker thread while the window is being built, so
// that the start-up load of a large directory waits on the disk in parallel
// with the interface instead of after it.
//
// Rows handed out are exactly what a read at that moment would give: they are
// dropped when any write reached the file since they were read.
class CacheReadAhead
{
public:
    CacheReadAhead(const QString &file, const QStringList &resourceTypes);
    // Waits for the worker: it must not outlive the program's database.
    ~CacheReadAhead();

    CacheReadAhead(const CacheReadAhead &) = delete;
    CacheReadAhead &operator=(const CacheReadAhead &) = delete;

    // The rows read ahead for `resourceType` in `file`, once; none when they
    // were not read ahead, or the file has changed since.
    std::optional<QVector<QByteArray>> take(const QString &file, const QString &resourceType);

private:
    struct Result {
        QByteArray fingerprint;
        QHash<QString, QVector<QByteArray>> rowsOfType;
    };

    const QString m_file;
    std::future<Result> m_pending;
    std::optional<Result> m_result;
};
