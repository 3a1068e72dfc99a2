/*
 * Reads script values as list items. A string, number or date is keyed by its own text and offers
 * only the modelData role. An object is keyed by the text of its id property and offers every
 * property name, with dotted names for nested plain objects. Role collection and deep copying both
 * walk the object tree depth first, keeping a vector of the objects being entered; a cycle shows
 * up as a value already on that vector. Each object is pushed before its members are walked and
 * popped after, so a child shared by two siblings is walked once under each of them.
 */
#include "item_values.h"

#include <QDateTime>
#include <QJSEngine>
#include <QJSValueIterator>
#include <QVector>

#include <utility>

namespace veldo::jsonmodel {

namespace {

const QString kModelDataRole = QStringLiteral("modelData");

bool isOnPath(const QVector<QJSValue> &path, const QJSValue &value)
{
    // Uses identity, not likeness: strictlyEquals on two objects is true only when they are the
    // same object.
    for (const QJSValue &seen : path) {
        if (seen.strictlyEquals(value))
            return true;
    }
    return false;
}

void collectObjectRoles(const QJSValue &object, const QString &prefix, QVector<QJSValue> *path,
                        QStringList *roles)
{
    path->append(object);
    QJSValueIterator it(object);
    while (it.hasNext()) {
        it.next();
        const QString name = prefix + it.name();
        roles->append(name);
        const QJSValue child = it.value();
        // Arrays, functions and objects already being entered are named but not walked into; for
        // example {a: {b: 1}, c: [1]} gives "a", "a.b", "c".
        if (child.isObject() && !child.isArray() && !child.isCallable() && !isOnPath(*path, child))
            collectObjectRoles(child, name + QLatin1Char('.'), path, roles);
    }
    // Popped so that a sibling holding the same object is still walked.
    path->removeLast();
}

QJSValue copyValue(QJSEngine *engine, const QJSValue &value,
                   QVector<std::pair<QJSValue, QJSValue>> *path)
{
    // A date is remade from its QDateTime, so the copy gets its own Date object.
    if (value.isDate())
        return engine->toScriptValue(value.toDateTime());
    // Functions, wrapped QObjects and variants are returned as they are, not rebuilt.
    if (!value.isObject() || value.isCallable() || value.isQObject() || value.isVariant())
        return value;
    // An object met again on the way down is a cycle: the copy already begun for it is returned,
    // so the copy loops the same way.
    for (const auto &entry : std::as_const(*path)) {
        if (entry.first.strictlyEquals(value))
            return entry.second;
    }
    QJSValue copy;
    if (value.isArray())
        copy = engine->newArray(value.property(QStringLiteral("length")).toUInt());
    else
        copy = engine->newObject();
    path->append({value, copy});
    QJSValueIterator it(value);
    while (it.hasNext()) {
        it.next();
        copy.setProperty(it.name(), copyValue(engine, it.value(), path));
    }
    path->removeLast();
    return copy;
}

} // namespace

bool isScalarItem(const QJSValue &value)
{
    return value.isString() || value.isNumber() || value.isDate();
}

KeyStatus itemKey(const QJSValue &item, const QString &idAttribute, QString *key)
{
    if (isScalarItem(item)) {
        *key = item.toString();
        return KeyStatus::Found;
    }
    if (item.isObject()) {
        const QJSValue id = item.property(idAttribute);
        // An id of undefined or null would file every such object under the
        // same text, silently merging unrelated records.
        if (id.isUndefined() || id.isNull())
            return KeyStatus::MissingIdProperty;
        *key = id.toString();
        return KeyStatus::Found;
    }
    return KeyStatus::Unusable;
}

void collectRoles(const QJSValue &item, QStringList *roles)
{
    if (isScalarItem(item)) {
        roles->append(kModelDataRole);
        return;
    }
    if (!item.isObject())
        return;
    QVector<QJSValue> path;
    collectObjectRoles(item, QString(), &path, roles);
}

QJSValue deepCopy(QJSEngine *engine, const QJSValue &value)
{
    QVector<std::pair<QJSValue, QJSValue>> path;
    return copyValue(engine, value, &path);
}

} // namespace veldo::jsonmodel
