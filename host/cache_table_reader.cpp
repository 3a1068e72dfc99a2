#include "cache_table_reader.h"

#include "json_list_model.h"

#include <QAtomicInt>
#include <QFileInfo>
#include <QQmlEngine>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

namespace {

// A connection name of its own per read, so that reads never share (or
// close) a connection of the engine's local storage or of another read.
QString uniqueConnectionName()
{
    static QAtomicInt counter;
    return QStringLiteral("veldo-cache-reader-%1").arg(counter.fetchAndAddRelaxed(1));
}

} // namespace

CacheTableReader::CacheTableReader(QQmlEngine *engine, QObject *parent)
    : QObject(parent)
    , m_engine(engine)
{
}

CacheTableReader::~CacheTableReader() = default;

bool CacheTableReader::replaceModelRows(QObject *model, const QString &databaseName,
                                        const QString &resourceType) const
{
    auto *listModel = qobject_cast<veldo::jsonmodel::JsonListModel *>(model);
    if (!listModel) {
        qWarning("The cache is read into list models only");
        return false;
    }
    listModel->replaceWithJsonTexts(readRows(databaseName, resourceType));
    return true;
}

QVector<QByteArray> CacheTableReader::readRows(const QString &databaseName, const QString &resourceType) const
{
    QVector<QByteArray> rows;
    // The local storage names its file after the database, with this suffix.
    const QString file = m_engine->offlineStorageDatabaseFilePath(databaseName) + QStringLiteral(".sqlite");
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
