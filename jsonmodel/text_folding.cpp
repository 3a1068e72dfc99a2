/*
 * Builds one lookup table per UTF-16 code unit, once, and uses it for both text forms.
 * removeDiacritics replaces non-ASCII units that have a base text, and foldCase maps each unit to
 * its folded form. Both work one code unit at a time.
 */
#include "text_folding.h"

#include "diacritics_table.h"

#include <array>
#include <memory>

namespace veldo::jsonmodel {

namespace {

// One entry per code unit: the base it folds to (empty when it stays), and
// its case-insensitive form. Built once, at the first search of the program.
struct FoldingTable {
    std::array<QString, 0x10000> bases;
    std::array<char16_t, 0x10000> upper{};

    // A unit keeps its upper case only when that is a single unit and does not carry a non-ASCII
    // unit into ASCII; otherwise it folds to itself.
    FoldingTable()
    {
        for (const diacritics::Folding &folding : diacritics::kFoldings)
            bases[folding.letter] = QString::fromLatin1(folding.base);
        for (char32_t unit = 0; unit < 0x10000; ++unit) {
            const QString upperText = QString(QChar(char16_t(unit))).toUpper();
            char16_t folded = char16_t(unit);
            if (upperText.size() == 1) {
                const char16_t candidate = upperText.at(0).unicode();
                if (!(unit >= 128 && candidate < 128))
                    folded = candidate;
            }
            upper[unit] = folded;
        }
    }
};

const FoldingTable &table()
{
    // A function-local static is initialised once on first use, a thread-safe step under C++
    // rules, and the large table lives on the heap.
    static const auto instance = std::make_unique<FoldingTable>();
    return *instance;
}

} // namespace

QString removeDiacritics(QStringView text)
{
    const FoldingTable &folding = table();
    QString result;
    result.reserve(text.size());
    for (const QChar ch : text) {
        // Units up to 0x7E are never looked up, so ASCII stays as is; a base can be two letters,
        // so the result may outgrow the reserved size.
        const QString &base = ch.unicode() > 0x7E ? folding.bases[ch.unicode()] : QString();
        if (base.isEmpty())
            result.append(ch);
        else
            result.append(base);
    }
    return result;
}

QString foldCase(QStringView text)
{
    const FoldingTable &folding = table();
    // foldCase maps one unit to one unit, so the result has the input's length and is written in
    // place.
    QString result(text.size(), Qt::Uninitialized);
    QChar *out = result.data();
    for (const QChar ch : text)
        *out++ = QChar(folding.upper[ch.unicode()]);
    return result;
}

} // namespace veldo::jsonmodel
