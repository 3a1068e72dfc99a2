#include "cache_rows.h"

#include <QAtomicInt>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace {

// A connection name of its own per read, so that reads never share (or
// close) a connection of the engine's local storage or of another read.
QString uniqueConnectionName()
{
    static QAtomicInt counter;
    return QStringLiteral("veldo-cache-reader-%1").arg(counter.fetchAndAddRelaxed(1));
}

} // namespace

QVector<QByteArray> readCacheRows(const QString &file, const QString &resourceType)
{
    QVector<QByteArray> rows;
    if (!QFileInfo::exists(file))
        return rows;

    const QString connection = uniqueConnectionName();
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        database.setDatabaseName(file);
        database.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (!database.open()) {
            qWarning("Cannot read the cache: %s", qPrintable(database.lastError().text()));
        } else {
            QSqlQuery query(database);
            query.setForwardOnly(true);
            // As a blob, the text comes back as its stored UTF-8 bytes, which
            // the JSON parser reads directly: no round trip through UTF-16.
            query.prepare(QStringLiteral("SELECT CAST(json AS BLOB) FROM Cache WHERE resource_type=?"));
            query.addBindValue(resourceType);
            if (!query.exec())
                qWarning("Cannot read the cache: %s", qPrintable(query.lastError().text()));
            while (query.next()) {
                const QVariant text = query.value(0);
                // The whole-table text the script layer used to build skipped
                // NULL rows too.
                if (!text.isNull())
                    rows.append(text.toByteArray());
            }
        }
    }
    QSqlDatabase::removeDatabase(connection);
    return rows;
}

QByteArray cacheFileFingerprint(const QString &file)
{
    QFile database(file);
    if (!database.open(QIODevice::ReadOnly))
        return {};
    // Bytes 24 to 27 of the header: the file change counter, raised by every
    // committed write.
    const QByteArray header = database.read(28);
    const QFileInfo info(file);
    return header.mid(24) + '/' + QByteArray::number(info.size()) + '/'
        + QByteArray::number(info.lastModified().toMSecsSinceEpoch());
}
