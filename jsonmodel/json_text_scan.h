#pragma once

#include <QByteArray>
#include <QJsonValue>
#include <QString>

namespace veldo::jsonmodel {

// What a stored JSON text is, found without building it: a large cache holds
// thousands of texts of which only the key is needed at load time.
struct JsonTextOutline {
    enum class Kind { Damaged, Object, OtherValue };
    Kind kind = Kind::Damaged;
    // The value of the top-level object's member asked for; undefined when
    // the object has none.
    QJsonValue member = QJsonValue(QJsonValue::Undefined);
};

// Checks that `text` is exactly one well-formed JSON value and, when it is an
// object, reads its member `name` (the last one when repeated, as a parser
// keeps it).
JsonTextOutline outlineJsonText(const QByteArray &text, const QString &name);

} // namespace veldo::jsonmodel
