#pragma once

#include <QJSValue>
#include <QJsonValue>
#include <QString>
#include <QVector>

namespace veldo::jsonmodel {

// One field of a list item, read once for native filtering and kept with
// the row until its item changes. A path names a property ("email") or,
// through lists and objects, the properties of their elements
// ("numbers.number": the `number` of every element of `numbers`).
struct FieldValue {
    enum class Type { Undefined, Null, Bool, Number, String, Array, Object };

    Type type = Type::Undefined; // of the value the path's first step reaches
    bool truthy = false;         // as a script `if (value)` would see it
    int length = 0;              // elements, for a list
    QString scalarText;          // the text of a string, number or boolean
    // The texts the path leads to (one for a scalar, one per element of a
    // list), with their diacritics removed, and those in the form compared
    // when case is ignored. Absent or empty texts are left out.
    QVector<QString> plainTexts;
    QVector<QString> foldedTexts;

    static FieldValue fromScript(const QJSValue &item, const QStringList &path);
    static FieldValue fromJson(const QJsonValue &item, const QStringList &path);
    // A value on its own, for comparisons.
    static FieldValue fromScriptValue(const QJSValue &value);

    // Strict script equality with `other`, for scalars (objects and lists
    // equal nothing that was built apart from them).
    bool strictlyEquals(const FieldValue &other) const;
};

} // namespace veldo::jsonmodel
