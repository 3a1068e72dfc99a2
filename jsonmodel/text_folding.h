#pragma once

#include <QString>
#include <QStringView>

namespace veldo::jsonmodel {

// Text forms that contact search compares, the same as the script layer's:
// removeDiacritics() folds accented and look-alike Latin letters with the
// table of qml/js/diacritics.js (a code unit at a time, ASCII untouched, a
// ligature becoming two letters), and foldCase() gives each code unit the
// form a case-insensitive script regular expression compares (its upper
// case when that is one code unit and does not turn a non-ASCII unit into
// an ASCII one; itself otherwise).
QString removeDiacritics(QStringView text);
QString foldCase(QStringView text);

} // namespace veldo::jsonmodel
