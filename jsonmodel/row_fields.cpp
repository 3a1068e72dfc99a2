/*
 * Builds the FieldValue records that native filters and sorting read. For a path, the value at its
 * first step is described by type, truthiness and scalar text. Every string, number or true
 * boolean reached by following the remaining steps, through arrays of objects along the way, is
 * kept both without diacritics and case-folded. Two parallel sets of helpers do this for script
 * values and for QJsonValues from stored text, and numberText() makes the JSON side write numbers
 * in the same form as the script side. strictlyEquals() compares two descriptions as script strict
 * equality compares scalars.
 */
#include "row_fields.h"

#include "text_folding.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QLocale>

namespace veldo::jsonmodel {

namespace {

// A number's text as a script would write it, for the integers and plain
// decimals that records hold.
QString numberText(double value)
{
    // Whole values under 1e18 print as integers: 1e17 gives `100000000000000000`, where the 'g'
    // format would give `1e+17`.
    if (value == double(qint64(value)) && qAbs(value) < 1e18)
        return QString::number(qint64(value));
    // Other values, such as 0.1, get the shortest digits that read back to the same double.
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

void addText(FieldValue *field, const QString &text)
{
    // An empty string adds no entry at all.
    if (text.isEmpty())
        return;
    // Most texts have nothing to fold: they share the one buffer then, which
    // matters when every contact's texts are kept.
    QString plain = removeDiacritics(text);
    if (plain == text)
        plain = text;
    // Case folding starts from the diacritic-free text, not from the original.
    QString folded = foldCase(plain);
    if (folded == plain)
        folded = plain;
    // Both lists grow together, so entry i of each comes from the same source text.
    field->foldedTexts.append(std::move(folded));
    field->plainTexts.append(std::move(plain));
}

// Script values.
void describeScript(const QJSValue &value, FieldValue *field)
{
    if (value.isUndefined()) {
        field->type = FieldValue::Type::Undefined;
    } else if (value.isNull()) {
        field->type = FieldValue::Type::Null;
    } else if (value.isBool()) {
        field->type = FieldValue::Type::Bool;
        field->truthy = value.toBool();
        field->scalarText = value.toString();
    } else if (value.isNumber()) {
        field->type = FieldValue::Type::Number;
        // toBool() makes 0 and NaN false and every other number true.
        field->truthy = value.toBool();
        field->scalarText = value.toString();
    } else if (value.isString()) {
        field->type = FieldValue::Type::String;
        field->scalarText = value.toString();
        field->truthy = !field->scalarText.isEmpty();
    } else if (value.isArray()) {
        field->type = FieldValue::Type::Array;
        field->truthy = true;
        // Only arrays set `length`; every other type leaves it as it was.
        field->length = int(value.property(QStringLiteral("length")).toUInt());
    } else {
        field->type = FieldValue::Type::Object;
        field->truthy = true;
    }
}

void collectScriptTexts(const QJSValue &value, const QStringList &path, int step, FieldValue *field)
{
    if (step == path.size()) {
        // At the path's end only strings, numbers and true booleans add text; false, null,
        // undefined, arrays and objects add none.
        if (value.isString() || value.isNumber())
            addText(field, value.toString());
        else if (value.isBool() && value.toBool())
            addText(field, value.toString());
        return;
    }
    // Arrays are flattened: each object element is followed with the same step, so path
    // `tags.name` over two tagged objects collects both names. Elements that are not objects are
    // skipped.
    if (value.isArray()) {
        const quint32 length = value.property(QStringLiteral("length")).toUInt();
        for (quint32 i = 0; i < length; ++i) {
            const QJSValue element = value.property(i);
            if (element.isObject())
                collectScriptTexts(element.property(path.at(step)), path, step + 1, field);
        }
    } else if (value.isObject()) {
        collectScriptTexts(value.property(path.at(step)), path, step + 1, field);
    }
}

// The same for values read from a stored JSON text.
void describeJson(const QJsonValue &value, FieldValue *field)
{
    switch (value.type()) {
    case QJsonValue::Undefined:
        field->type = FieldValue::Type::Undefined;
        break;
    case QJsonValue::Null:
        field->type = FieldValue::Type::Null;
        break;
    case QJsonValue::Bool:
        field->type = FieldValue::Type::Bool;
        field->truthy = value.toBool();
        field->scalarText = value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
        break;
    case QJsonValue::Double:
        field->type = FieldValue::Type::Number;
        // Any nonzero number counts as true, matching the script side.
        field->truthy = value.toDouble() != 0.0;
        // numberText() makes this text match what describeScript() gets from toString() for the
        // same number.
        field->scalarText = numberText(value.toDouble());
        break;
    case QJsonValue::String:
        field->type = FieldValue::Type::String;
        field->scalarText = value.toString();
        field->truthy = !field->scalarText.isEmpty();
        break;
    case QJsonValue::Array:
        field->type = FieldValue::Type::Array;
        field->truthy = true;
        field->length = value.toArray().size();
        break;
    case QJsonValue::Object:
        field->type = FieldValue::Type::Object;
        field->truthy = true;
        break;
    }
}

void collectJsonTexts(const QJsonValue &value, const QStringList &path, int step, FieldValue *field)
{
    if (step == path.size()) {
        if (value.isString())
            addText(field, value.toString());
        else if (value.isDouble())
            addText(field, numberText(value.toDouble()));
        else if (value.isBool() && value.toBool())
            addText(field, QStringLiteral("true"));
        return;
    }
    if (value.isArray()) {
        const QJsonArray array = value.toArray();
        for (const QJsonValue &element : array) {
            if (element.isObject())
                collectJsonTexts(element.toObject().value(path.at(step)), path, step + 1, field);
        }
    } else if (value.isObject()) {
        collectJsonTexts(value.toObject().value(path.at(step)), path, step + 1, field);
    }
}

} // namespace

FieldValue FieldValue::fromScript(const QJSValue &item, const QStringList &path)
{
    FieldValue field;
    // For path `a.b`, type, truthiness and scalar text describe `a`, while the texts come from
    // `a.b`. For a one-step path both come from the same value.
    const QJSValue first = item.property(path.first());
    describeScript(first, &field);
    collectScriptTexts(first, path, 1, &field);
    return field;
}

FieldValue FieldValue::fromJson(const QJsonValue &item, const QStringList &path)
{
    FieldValue field;
    // A non-object item gives an empty object here, so the first step then reads as Undefined.
    const QJsonValue first = item.toObject().value(path.first());
    describeJson(first, &field);
    collectJsonTexts(first, path, 1, &field);
    return field;
}

// Only the description is filled in; no texts are collected.
FieldValue FieldValue::fromScriptValue(const QJSValue &value)
{
    FieldValue field;
    describeScript(value, &field);
    return field;
}

bool FieldValue::strictlyEquals(const FieldValue &other) const
{
    if (type != other.type)
        return false;
    switch (type) {
    case Type::Undefined:
    case Type::Null:
        return true;
    case Type::Bool:
    case Type::String:
        return scalarText == other.scalarText;
    case Type::Number:
        // Numbers compare by text, and NaN never equals NaN, as in script.
        return scalarText == other.scalarText && scalarText != QLatin1String("NaN");
    case Type::Array:
    case Type::Object:
        // Arrays and objects are never equal, even with the same contents, since a FieldValue
        // keeps no identity to compare.
        return false;
    }
    return false;
}

} // namespace veldo::jsonmodel
