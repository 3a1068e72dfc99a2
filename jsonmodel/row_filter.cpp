/*
 * Turns a script-built filter description into a RowFilter, then decides per row from the field
 * values the list model caches. fromDescription registers every path the filter reads as one field
 * set with the model and keeps indexes into that set. accepts() and acceptAll() fetch the set's
 * values for one row or for every row and pass them to acceptsFields(). Searched text is tested in
 * one of three ways chosen once: a run of character sets without a regex engine, a compiled
 * QRegularExpression, or a case-folded substring test. A description that is not understood leaves
 * the filter invalid, and an invalid filter accepts no row.
 */
#include "row_filter.h"

#include "json_list_model.h"
#include "text_folding.h"

#include <QJSValueIterator>
#include <QVarLengthArray>

namespace veldo::jsonmodel {

namespace {

// Reads a script array as texts through its length property, converting each element with
// toString; a value without a usable length gives an empty list.
QStringList textList(const QJSValue &array)
{
    QStringList list;
    const quint32 length = array.property(QStringLiteral("length")).toUInt();
    for (quint32 i = 0; i < length; ++i)
        list.append(array.property(i).toString());
    return list;
}

// The sets of a pattern that is nothing but sets of plain characters, in
// the form compared; none when the pattern is anything else.
std::vector<std::bitset<0x10000>> characterSets(const QString &source, bool ignoreCase)
{
    // Accepts one or more bracketed sets whose contents hold none of ], \, ^, - or [, so no
    // negation, range, escape or nesting needs handling; "[2ABC][6MNO]" passes, "[a-z]" does not.
    static const QRegularExpression setsOnly(QStringLiteral("^(\\[[^\\]\\\\^\\-\\[]+\\])+$"));
    std::vector<std::bitset<0x10000>> sets;
    if (!setsOnly.match(source).hasMatch())
        return sets;
    // Strips the outer brackets and splits at "][", so "[2ABC][6MNO]" yields "2ABC" and "6MNO",
    // one bitset each, indexed by UTF-16 code unit.
    for (const QStringRef &piece : source.midRef(1, source.size() - 2).split(QStringLiteral("]["))) {
        // Folding the set's letters here lets them be compared against the row's folded text, so
        // both cases of a letter meet on the same code unit.
        const QString letters = ignoreCase ? foldCase(piece) : piece.toString();
        sets.emplace_back();
        for (const QChar ch : letters)
            sets.back().set(ch.unicode());
    }
    return sets;
}

} // namespace

// A non-object description, a missing model or an unknown kind leaves the filter invalid. Path
// order matters: searched fields take indexes 0..n-1, and required and lookup paths are appended
// only when not already present, so each index names exactly one slot of the registered set.
RowFilter RowFilter::fromDescription(const QJSValue &description, JsonListModel *model)
{
    RowFilter filter;
    if (!description.isObject() || !model)
        return filter;
    const QString kind = description.property(QStringLiteral("kind")).toString();
    if (kind == QLatin1String("none")) {
        filter.m_kind = Kind::None;
        filter.m_valid = true;
    } else if (kind == QLatin1String("equals")) {
        filter.m_kind = Kind::Equals;
        // Equals reads a single path, so acceptsFields always finds its value in slot 0.
        filter.m_setId = model->registerFieldSet({description.property(QStringLiteral("field")).toString()});
        filter.m_setSize = 1;
        const QJSValue values = description.property(QStringLiteral("values"));
        const quint32 length = values.property(QStringLiteral("length")).toUInt();
        for (quint32 i = 0; i < length; ++i)
            filter.m_values.append(FieldValue::fromScriptValue(values.property(i)));
        filter.m_valid = true;
    } else if (kind == QLatin1String("search")) {
        filter.m_kind = Kind::Search;
        QStringList paths = textList(description.property(QStringLiteral("fields")));
        for (int i = 0; i < paths.size(); ++i)
            filter.m_searched.append(i);
        // With fields ["name","email"] and required ["email","photo"], paths become name, email,
        // photo and m_required holds 1 and 2.
        for (const QString &path : textList(description.property(QStringLiteral("required")))) {
            int at = paths.indexOf(path);
            if (at < 0) {
                at = paths.size();
                paths.append(path);
            }
            filter.m_required.append(at);
        }
        const QJSValue lookupField = description.property(QStringLiteral("lookupField"));
        if (lookupField.isString()) {
            filter.m_lookupIndex = paths.indexOf(lookupField.toString());
            if (filter.m_lookupIndex < 0) {
                filter.m_lookupIndex = paths.size();
                paths.append(lookupField.toString());
            }
            // Each lookup key maps to its text with diacritics removed and to that text
            // case-folded, the two forms matchesText takes.
            QJSValueIterator it(description.property(QStringLiteral("lookupTexts")));
            while (it.hasNext()) {
                it.next();
                const QString plain = removeDiacritics(it.value().toString());
                filter.m_lookupTexts.insert(it.name(), {plain, foldCase(plain)});
            }
        }
        const QJSValue regex = description.property(QStringLiteral("regex"));
        const QString source = regex.property(QStringLiteral("source")).toString();
        const bool ignoreCase = regex.property(QStringLiteral("ignoreCase")).toBool();
        // "(?:)" is the source a script RegExp reports for an empty pattern; no mode is set here,
        // so matchesText falls through to a contains test with an empty m_foldedText.
        if (regex.isObject() && source == QLatin1String("(?:)")) {
            // The empty pattern: every text contains the empty text.
        } else if (regex.isObject() && !(filter.m_classes = characterSets(source, ignoreCase)).empty()) {
            filter.m_classesIgnoreCase = ignoreCase;
        } else if (regex.isObject()) {
            // Only the ignoreCase and multiline flags of the script pattern carry over; no other
            // flag is read.
            filter.m_useRegex = true;
            QRegularExpression::PatternOptions options = QRegularExpression::NoPatternOption;
            if (regex.property(QStringLiteral("ignoreCase")).toBool())
                options |= QRegularExpression::CaseInsensitiveOption;
            if (regex.property(QStringLiteral("multiline")).toBool())
                options |= QRegularExpression::MultilineOption;
            filter.m_regex = QRegularExpression(regex.property(QStringLiteral("source")).toString(), options);
            // An invalid pattern returns before m_valid is set, so isValid() reports false and
            // accepts() rejects every row.
            if (!filter.m_regex.isValid()) {
                qWarning("Search pattern not understood: %s", qPrintable(filter.m_regex.errorString()));
                return filter;
            }
            filter.m_regex.optimize();
        } else {
            // The text is folded once here so each row needs only a contains test against its
            // already folded texts.
            filter.m_foldedText = foldCase(description.property(QStringLiteral("text")).toString());
        }
        // Registered only after every required and lookup path has been appended, so m_setSize
        // equals the number of slots readFields fills.
        filter.m_setId = model->registerFieldSet(paths);
        filter.m_setSize = paths.size();
        filter.m_valid = true;
    }
    return filter;
}

// Slides a window as wide as the number of sets: "[2ABC][6MNO]" over "XAN" fails at start 0
// because 'X' is in no first set, and succeeds at start 1 with 'A' then 'N'.
bool RowFilter::matchesClasses(const QString &text) const
{
    const int length = int(m_classes.size());
    const QChar *units = text.constData();
    for (int start = 0; start + length <= text.size(); ++start) {
        int k = 0;
        while (k < length && m_classes[size_t(k)].test(units[start + k].unicode()))
            ++k;
        if (k == length)
            return true;
    }
    return false;
}

// Tries the modes in the order fromDescription chose them. The regex runs on the plain text
// because its own option handles case.
bool RowFilter::matchesText(const QString &plain, const QString &folded) const
{
    if (!m_classes.empty())
        return matchesClasses(m_classesIgnoreCase ? folded : plain);
    if (m_useRegex)
        return m_regex.match(plain).hasMatch();
    return folded.contains(m_foldedText);
}

// Invalid and None filters reject, as does a row the model cannot read. Up to 16 field pointers
// fit on the stack without allocating.
bool RowFilter::accepts(const JsonListModel &model, int row) const
{
    if (!m_valid || m_kind == Kind::None)
        return false;
    QVarLengthArray<const FieldValue *, 16> fields(m_setSize);
    if (!model.readFields(row, m_setId, fields.data()))
        return false;
    return acceptsFields(fields.constData());
}

// Every row starts rejected; a row visitFields does not report, or one beyond the row count taken
// at the start, stays 0.
void RowFilter::acceptAll(const JsonListModel &model, std::vector<char> &accepted) const
{
    accepted.assign(size_t(model.rowCount()), 0);
    if (!m_valid || m_kind == Kind::None)
        return;
    model.visitFields(m_setId, [this, &accepted](int row, const FieldValue *const *fields) {
        if (size_t(row) < accepted.size())
            accepted[size_t(row)] = acceptsFields(fields) ? 1 : 0;
    });
}

// fields holds one pointer per slot of the registered set, in the path order fromDescription
// built.
bool RowFilter::acceptsFields(const FieldValue *const *fields) const
{
    if (m_kind == Kind::Equals) {
        const FieldValue &value = *fields[0];
        for (const FieldValue &wanted : m_values) {
            if (value.strictlyEquals(wanted))
                return true;
        }
        return false;
    }
    // Every required field must be truthy; an empty list is rejected too, even though a script
    // treats an empty array as truthy.
    for (const int required : m_required) {
        const FieldValue &value = *fields[required];
        if (!value.truthy || (value.type == FieldValue::Type::Array && value.length == 0))
            return false;
    }
    // The first searched text that matches accepts the row; plainTexts and foldedTexts run in
    // parallel, one pair per text.
    for (const int searched : m_searched) {
        const FieldValue &value = *fields[searched];
        for (int i = 0; i < value.plainTexts.size(); ++i) {
            if (matchesText(value.plainTexts.at(i), value.foldedTexts.at(i)))
                return true;
        }
    }
    // Uses the row's scalar text as a key into lookupTexts; an unknown key or an empty mapped text
    // never matches.
    if (m_lookupIndex >= 0) {
        const auto found = m_lookupTexts.constFind(fields[m_lookupIndex]->scalarText);
        if (found != m_lookupTexts.constEnd() && !found->first.isEmpty()
            && matchesText(found->first, found->second))
            return true;
    }
    return false;
}

} // namespace veldo::jsonmodel
