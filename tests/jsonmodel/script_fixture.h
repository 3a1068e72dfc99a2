/*
 * Provides test helpers. ScriptFixture owns one QML engine: it turns script literals into values,
 * and it publishes C++ objects as script globals so scripts can set their properties.
 * NotificationLog turns a model's insert, remove, change, reset and layout signals into short text
 * entries, kept in the order they arrive. Tests compare those entries with expected sequences.
 */
#pragma once

#include <QJSValue>
#include <QObject>
#include <QQmlEngine>
#include <QStringList>
#include <QTest>

// A script engine for building the items a list model receives, and a small
// recorder of model notifications in the order they arrive.
class ScriptFixture
{
public:
    QJSValue js(const QString &code)
    {
        // The parentheses make an object literal such as {id: 1} parse as an expression instead of
        // a block. Any script error aborts the whole run through qFatal.
        const QJSValue value = m_engine.evaluate(QStringLiteral("(") + code + QStringLiteral(")"));
        if (value.isError())
            qFatal("script fixture: %s", qPrintable(value.toString()));
        return value;
    }

    // Makes `object` reachable from scripts as `name`, and gives it its engine.
    void expose(QObject *object, const QString &name)
    {
        // C++ ownership keeps the engine's garbage collector from deleting the models, which the
        // tests free through unique_ptr or scope.
        QQmlEngine::setObjectOwnership(object, QQmlEngine::CppOwnership);
        m_engine.globalObject().setProperty(name, m_engine.newQObject(object));
    }

    QQmlEngine &engine() { return m_engine; }

private:
    QQmlEngine m_engine;
};

class NotificationLog : public QObject
{
public:
    explicit NotificationLog(QAbstractItemModel *model)
    {
        connect(model, &QAbstractItemModel::rowsInserted, this,
                [this](const QModelIndex &, int first, int last) { log("inserted", first, last); });
        connect(model, &QAbstractItemModel::rowsRemoved, this,
                [this](const QModelIndex &, int first, int last) { log("removed", first, last); });
        connect(model, &QAbstractItemModel::dataChanged, this,
                [this](const QModelIndex &from, const QModelIndex &to) { log("changed", from.row(), to.row()); });
        connect(model, &QAbstractItemModel::modelReset, this, [this] { entries << QStringLiteral("reset"); });
        connect(model, &QAbstractItemModel::layoutChanged, this, [this] { entries << QStringLiteral("layout"); });
    }

    void note(const QString &entry) { entries << entry; }

    QStringList entries;

private:
    void log(const char *what, int first, int last)
    {
        // Produces entries such as "inserted 3-4" or "removed 0-0".
        entries << QStringLiteral("%1 %2-%3").arg(QLatin1String(what)).arg(first).arg(last);
    }
};
