#pragma once

#include "row_fields.h"

#include <QHash>
#include <QJSValue>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QVector>

#include <bitset>
#include <vector>

namespace veldo::jsonmodel {

class JsonListModel;

// A filter a Collection runs natively over its list model's cached fields,
// in place of calling a script function for every row. It is made from a
// plain description that the view's script computes once per filtering:
//
//   {kind: "none"}                                  no row
//   {kind: "equals", field, values: [...]}          field strictly equal to one of values
//   {kind: "search", fields: [...], text | regex: {source, ignoreCase, multiline},
//    required: [...], lookupField, lookupTexts: {key: text}}
//
// "search" keeps a row when every path of `required` is truthy (a list: not
// empty) and one non-empty text of `fields` (or the text `lookupTexts` gives
// for the row's `lookupField`) contains `text` ignoring case the way a script
// "i" pattern does, or matches `regex`. Texts are compared with their
// diacritics removed; `text` is given without them already.
class RowFilter
{
public:
    enum class Kind { None, Equals, Search };

    static RowFilter fromDescription(const QJSValue &description, JsonListModel *model);

    bool accepts(const JsonListModel &model, int row) const;
    // accepts() for every row of the model, into `accepted` (one per row).
    void acceptAll(const JsonListModel &model, std::vector<char> &accepted) const;
    bool isValid() const { return m_valid; }

private:
    bool matchesText(const QString &plain, const QString &folded) const;
    bool matchesClasses(const QString &text) const;
    bool acceptsFields(const FieldValue *const *fields) const;

    bool m_valid = false;
    Kind m_kind = Kind::None;
    int m_setId = -1;
    int m_setSize = 0;
    // Equals
    QVector<FieldValue> m_values;
    // Search: indexes into the field set
    QVector<int> m_searched;
    QVector<int> m_required;
    int m_lookupIndex = -1;
    QHash<QString, std::pair<QString, QString>> m_lookupTexts; // key: plain, folded
    bool m_useRegex = false;
    QString m_foldedText;
    QRegularExpression m_regex;
    // A pattern made only of character sets ("[2ABC][6MNO]", the dialer's
    // keys) is matched here, a set per code unit, without a regex engine.
    std::vector<std::bitset<0x10000>> m_classes;
    bool m_classesIgnoreCase = false;
};

} // namespace veldo::jsonmodel
