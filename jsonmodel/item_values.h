#pragma once

#include <QJSValue>
#include <QString>
#include <QStringList>

class QJSEngine;

namespace veldo::jsonmodel {

// Script values as they come from the web service, seen as list items: what
// identifies an item, which roles it offers, and how to copy it.

// Strings, numbers and dates stand for themselves: their text is their key and
// they show as the single role "modelData".
bool isScalarItem(const QJSValue &value);

enum class KeyStatus {
    Found,
    MissingIdProperty, // an object whose id property is absent, undefined or null
    Unusable,          // undefined, null, a boolean: nothing to tell two of them apart
};

// The key of an item: a scalar's own text, or the text of an object's
// `idAttribute` property.
KeyStatus itemKey(const QJSValue &item, const QString &idAttribute, QString *key);

// Appends the role names of `item` in discovery order: its own property names,
// and for nested objects (not arrays) "outer.inner" names, depth first. A
// scalar gives "modelData". Objects met again on the way down (a cycle) are
// not entered twice.
void collectRoles(const QJSValue &item, QStringList *roles);

// A copy that shares nothing with `value`: objects and arrays are rebuilt,
// dates copied, other values (and functions) returned as they are. Cycles in
// the original are cycles in the copy.
QJSValue deepCopy(QJSEngine *engine, const QJSValue &value);

} // namespace veldo::jsonmodel
