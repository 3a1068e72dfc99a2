/*
 * Keeps, for each source row, a filter answer and a lazily read sort key, and sometimes the full
 * view order of all source rows. The source's changes must be forwarded through rowsInserted,
 * rowsRemoved and rowsChanged so these per-row vectors keep the source's length and their row
 * numbers stay current. acceptedRows builds the visible list: in source order when nothing sorts,
 * from the kept order when it is known, and otherwise by sorting just the accepted rows or by
 * building the full order first. Setters that change how rows compare only drop the order; keys
 * and order are rebuilt on the next request.
 */
#include "sort_filter_stage.h"

#include "json_list_model.h"

#include <QDateTime>

#include <algorithm>

namespace veldo::jsonmodel {

namespace {

// Below this share of the source, the accepted rows are sorted on their own
// rather than read from the order of all rows.
constexpr int kFewRowsDivisor = 8;
// Rows changed or added at once beyond which the whole order is worked out
// again rather than each row placed in it.
constexpr int kMaxPlacedRows = 64;

// Only these numeric metatypes count as numbers; bool, char and every other type fall to the later
// branches of variantLessThan.
bool isNumber(const QVariant &value)
{
    switch (value.userType()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
        return true;
    default:
        return false;
    }
}

// The order item views give role values: absent last, numbers and times by
// value, anything else as text.
bool variantLessThan(const QVariant &left, const QVariant &right, Qt::CaseSensitivity sensitivity,
                     bool localeAware)
{
    if (left.userType() == QMetaType::UnknownType)
        return false;
    if (right.userType() == QMetaType::UnknownType)
        return true;
    if (isNumber(left))
        return left.toDouble() < right.toDouble();
    switch (left.userType()) {
    case QMetaType::QDate:
        return left.toDate() < right.toDate();
    case QMetaType::QTime:
        return left.toTime() < right.toTime();
    case QMetaType::QDateTime:
        return left.toDateTime() < right.toDateTime();
    default:
        break;
    }
    if (localeAware)
        return left.toString().localeAwareCompare(right.toString()) < 0;
    return left.toString().compare(right.toString(), sensitivity) < 0;
}

} // namespace

// A new source makes both keys and filter answers stale, so reset sizes both vectors to the new
// row count.
void SortFilterStage::setSource(JsonListModel *source)
{
    m_source = source;
    reset();
}

void SortFilterStage::setComparator(const QJSValue &comparator, int sortRole)
{
    m_comparator = comparator;
    // A callable comparator takes precedence: role 0 leaves keyOf unused, and sorts() stays true
    // through the comparator.
    m_sortRole = comparator.isCallable() ? 0 : sortRole;
    resort();
}

void SortFilterStage::setDescending(bool descending)
{
    // Keys do not depend on direction, so only the order is dropped; lessThan swaps its arguments
    // when descending.
    m_descending = descending;
    m_orderKnown = false;
}

void SortFilterStage::setCaseSensitivity(Qt::CaseSensitivity sensitivity)
{
    m_sensitivity = sensitivity;
    m_orderKnown = false;
}

void SortFilterStage::setLocaleAware(bool localeAware)
{
    m_localeAware = localeAware;
    m_orderKnown = false;
}

void SortFilterStage::reset()
{
    resort();
    refilter();
}

// The native filter fills m_accepted itself; otherwise evaluate runs for each row, calling the
// script filter once per row. The kept order is left as it is, since it holds every source row,
// accepted or not.
void SortFilterStage::refilter()
{
    const int count = m_source ? m_source->rowCount() : 0;
    if (m_source && m_rowFilter) {
        m_rowFilter->acceptAll(*m_source, m_accepted);
        return;
    }
    m_accepted.assign(size_t(count), 0);
    for (int row = 0; row < count; ++row)
        m_accepted[size_t(row)] = evaluate(row) ? 1 : 0;
}

// Empties every key so keyOf reads each one again, and drops the order so the next acceptedRows
// rebuilds it.
void SortFilterStage::resort()
{
    const int count = m_source ? m_source->rowCount() : 0;
    m_keys.assign(size_t(count), SortKey());
    m_order.clear();
    m_orderKnown = false;
}

// New rows get filter answers at once but keys only when first compared. With order [2,0,1] and
// two rows inserted at 1, the shift gives [4,0,3], then rows 1 and 2 are placed by binary search.
void SortFilterStage::rowsInserted(int first, int count)
{
    const auto at = size_t(first);
    // Growing the vectors first keeps them aligned with the source's row numbers before evaluate
    // reads the new rows.
    m_accepted.insert(m_accepted.begin() + std::ptrdiff_t(at), size_t(count), 0);
    m_keys.insert(m_keys.begin() + std::ptrdiff_t(at), size_t(count), SortKey());
    for (int row = first; row < first + count; ++row)
        m_accepted[size_t(row)] = evaluate(row) ? 1 : 0;
    if (!m_orderKnown)
        return;
    for (int &row : m_order) {
        if (row >= first)
            row += count;
    }
    // More than 64 new rows are left to one rebuild on the next request instead of being placed
    // one by one.
    if (count > kMaxPlacedRows) {
        m_orderKnown = false;
        return;
    }
    // placeInOrder needs m_order sorted by goesBefore, which still holds because the shift kept
    // every old row in its relative place.
    for (int row = first; row < first + count; ++row)
        placeInOrder(row);
}

// Row numbers are those before removal: removed rows leave the order and later rows shift down by
// count, so removing rows 1..2 turns [3,1,0,2] into [1,0].
void SortFilterStage::rowsRemoved(int first, int count)
{
    const auto from = m_accepted.begin() + first;
    m_accepted.erase(from, from + count);
    m_keys.erase(m_keys.begin() + first, m_keys.begin() + first + count);
    if (!m_orderKnown)
        return;
    const int last = first + count - 1;
    m_order.erase(std::remove_if(m_order.begin(), m_order.end(),
                                 [first, last](int row) { return row >= first && row <= last; }),
                  m_order.end());
    for (int &row : m_order) {
        if (row > last)
            row -= count;
    }
}

// The range is trimmed to the vectors' length, and an empty range returns at once. Changed rows
// lose their cached key and, when sorting, are taken out of the order and placed again, since
// their sort value may have moved.
void SortFilterStage::rowsChanged(int first, int last)
{
    const int count = int(m_accepted.size());
    first = std::max(first, 0);
    last = std::min(last, count - 1);
    if (first > last)
        return;
    for (int row = first; row <= last; ++row) {
        m_accepted[size_t(row)] = evaluate(row) ? 1 : 0;
        m_keys[size_t(row)] = SortKey();
    }
    if (!m_orderKnown || !sorts())
        return;
    if (last - first + 1 > kMaxPlacedRows) {
        m_orderKnown = false;
        return;
    }
    m_order.erase(std::remove_if(m_order.begin(), m_order.end(),
                                 [first, last](int row) { return row >= first && row <= last; }),
                  m_order.end());
    for (int row = first; row <= last; ++row)
        placeInOrder(row);
}

// The default skip range is empty: no row is below -1, and every row is above -2, so no row is
// skipped.
std::vector<int> SortFilterStage::acceptedRows(int skipFirst, int skipLast)
{
    const int count = int(m_accepted.size());
    const auto wanted = [this, skipFirst, skipLast](int row) {
        return m_accepted[size_t(row)] != 0 && (row < skipFirst || row > skipLast);
    };
    std::vector<int> rows;
    if (!sorts() || m_orderKnown) {
        if (!sorts()) {
            for (int row = 0; row < count; ++row) {
                if (wanted(row))
                    rows.push_back(row);
            }
        } else {
            for (const int row : m_order) {
                if (wanted(row))
                    rows.push_back(row);
            }
        }
        return rows;
    }
    for (int row = 0; row < count; ++row) {
        if (wanted(row))
            rows.push_back(row);
    }
    // With 1000 source rows, 100 accepted rows (100*8 = 800 < 1000) are sorted on their own, while
    // 200 accepted rows (1600) lead to building the full order.
    if (int(rows.size()) * kFewRowsDivisor < count) {
        sortRows(rows);
        return rows;
    }
    // The full order covers every source row, accepted or not, and is kept, so a later, wider
    // filter only walks it.
    buildOrder();
    rows.clear();
    for (const int row : m_order) {
        if (wanted(row))
            rows.push_back(row);
    }
    return rows;
}

// With no source, or with neither a native nor a callable script filter, every row is accepted.
// The script filter receives the item and its row number; an error is logged and rejects the row.
bool SortFilterStage::evaluate(int row) const
{
    if (!m_source)
        return true;
    if (m_rowFilter)
        return m_rowFilter->accepts(*m_source, row);
    if (!m_filter.isCallable())
        return true;
    QJSValue filter = m_filter;
    const QJSValue keep = filter.call({m_source->at(row), QJSValue(row)});
    if (keep.isError()) {
        qWarning("Collection filter failed: %s", qPrintable(keep.toString()));
        return false;
    }
    return keep.toBool();
}

// Reads a row's sort value from the source on first comparison only; string values also keep their
// text so two texts compare without converting through QVariant each time.
const SortFilterStage::SortKey &SortFilterStage::keyOf(int row)
{
    SortKey &key = m_keys[size_t(row)];
    if (!key.known) {
        key.value = m_source->sortValue(row, m_sortRole);
        key.isText = key.value.userType() == QMetaType::QString;
        if (key.isText)
            key.text = key.value.toString();
        key.known = true;
    }
    return key;
}

// Descending swaps the operands so the same comparison reverses. A script comparator answers
// whether left goes first; an error answers false, so the pair compares as equal.
bool SortFilterStage::lessThan(int left, int right)
{
    if (m_descending)
        std::swap(left, right);
    if (m_comparator.isCallable()) {
        QJSValue comparator = m_comparator;
        const QJSValue before = comparator.call({m_source->at(left), m_source->at(right)});
        if (before.isError()) {
            qWarning("Collection comparator failed: %s", qPrintable(before.toString()));
            return false;
        }
        return before.toBool();
    }
    const SortKey &leftKey = keyOf(left);
    const SortKey &rightKey = keyOf(right);
    // Two texts compare directly; mixed or non-text values go through variantLessThan with the
    // same case and locale settings.
    if (leftKey.isText && rightKey.isText) {
        if (m_localeAware)
            return leftKey.text.localeAwareCompare(rightKey.text) < 0;
        return leftKey.text.compare(rightKey.text, m_sensitivity) < 0;
    }
    return variantLessThan(leftKey.value, rightKey.value, m_sensitivity, m_localeAware);
}

// Breaking ties by source row gives a strict order, so rows placed by binary search land where the
// stable sort in buildOrder would put them: equal rows in source order.
bool SortFilterStage::goesBefore(int left, int right)
{
    if (lessThan(left, right))
        return true;
    return !lessThan(right, left) && left < right;
}

// When nothing sorts, rows keep the source order they came in.
void SortFilterStage::sortRows(std::vector<int> &rows)
{
    if (!sorts() || !m_source)
        return;
    // The rows come in source order: a stable sort keeps it among equals.
    std::stable_sort(rows.begin(), rows.end(), [this](int left, int right) { return lessThan(left, right); });
}

// Starts from all rows in source order so the stable sort leaves ties in source order, then marks
// the order known so later changes patch it instead of rebuilding it.
void SortFilterStage::buildOrder()
{
    if (m_orderKnown)
        return;
    const int count = int(m_accepted.size());
    m_order.resize(size_t(count));
    for (int row = 0; row < count; ++row)
        m_order[size_t(row)] = row;
    sortRows(m_order);
    m_orderKnown = true;
}

// Inserts before the first placed row that does not go before the new one; with equal keys and
// rows 1 and 5 placed, row 3 lands between them.
void SortFilterStage::placeInOrder(int row)
{
    const auto at = std::lower_bound(m_order.begin(), m_order.end(), row,
                                     [this](int placed, int added) { return goesBefore(placed, added); });
    m_order.insert(at, row);
}

} // namespace veldo::jsonmodel
