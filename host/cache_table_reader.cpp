/*
 * Loads cached JSON rows from the engine's local-storage database into a JsonListModel.
 * replaceModelRows prefers rows that a CacheReadAhead already holds for the same file and resource
 * type, and otherwise reads them now with readCacheRows. readAhead must be called first for that
 * shortcut to apply.
 */
#include "cache_table_reader.h"

#include "cache_read_ahead.h"
#include "cache_rows.h"
#include "json_list_model.h"

#include <QQmlEngine>

CacheTableReader::CacheTableReader(QQmlEngine *engine, QObject *parent)
    : QObject(parent)
    , m_engine(engine)
{
}

CacheTableReader::~CacheTableReader() = default;

bool CacheTableReader::replaceModelRows(QObject *model, const QString &databaseName, const QString &resourceType)
{
    auto *listModel = qobject_cast<veldo::jsonmodel::JsonListModel *>(model);
    if (!listModel) {
        qWarning("The cache is read into list models only");
        return false;
    }
    const QString file = databaseFile(databaseName);
    std::optional<QVector<QByteArray>> rows;
    if (m_readAhead)
        rows = m_readAhead->take(file, resourceType);
    // When there is no read-ahead, or its take gives an empty optional, the rows are read
    // synchronously instead.
    listModel->replaceWithJsonTexts(rows ? *rows : readCacheRows(file, resourceType));
    return true;
}

void CacheTableReader::readAhead(const QString &databaseName, const QStringList &resourceTypes)
{
    // Assigning destroys any earlier read-ahead object.
    m_readAhead = std::make_unique<CacheReadAhead>(databaseFile(databaseName), resourceTypes);
}

QString CacheTableReader::databaseFile(const QString &databaseName) const
{
    // The local storage names its file after the database, with this suffix.
    return m_engine->offlineStorageDatabaseFilePath(databaseName) + QStringLiteral(".sqlite");
}
