#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>

class CacheReadAhead;
class QQmlEngine;

// Reads the cached JSON objects of the local database into list models,
// natively. The start-up load of a large directory was dominated by turning
// every stored text into a script object, and by one joined text of the whole
// table (which also set the program's peak memory): here the rows' UTF-8
// texts go to the model as they are, and the model makes a row's script
// object only when something reads it.
//
// The database is the one the script layer opens through the engine's local
// storage: the same file, read by a connection of its own, read-only.
class CacheTableReader : public QObject
{
    Q_OBJECT

public:
    explicit CacheTableReader(QQmlEngine *engine, QObject *parent = nullptr);
    ~CacheTableReader() override;

    // Replaces the rows of `model` (a JsonListModel) with every cached object
    // of `resourceType`, in table order, from the database the engine's local
    // storage knows as `databaseName`. Rows whose text is not JSON are left
    // out with a warning, so one damaged row cannot stop the whole load; an
    // absent database or table gives no rows. False when `model` is not a
    // list model.
    Q_INVOKABLE bool replaceModelRows(QObject *model, const QString &databaseName,
                                      const QString &resourceType);

    // Starts reading the rows of `resourceTypes` in a worker thread; the
    // next replaceModelRows() of each type takes them if nothing was written
    // since.
    void readAhead(const QString &databaseName, const QStringList &resourceTypes);

private:
    QString databaseFile(const QString &databaseName) const;

    QQmlEngine *m_engine;
    std::unique_ptr<CacheReadAhead> m_readAhead;
};
