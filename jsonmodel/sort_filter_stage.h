#pragma once

#include "json_list_model.h"
#include "row_filter.h"

#include <QJSValue>
#include <QPointer>
#include <QString>
#include <QVariant>

#include <optional>
#include <vector>

namespace veldo::jsonmodel {


// The sorting and filtering half of a Collection, without any notification:
// which source rows the filter keeps (a script function, or a native
// RowFilter standing for it) and the order of the source rows (by a role or
// a script comparator; ties keep the source order).
//
// The order of all source rows is worked out only when many rows are shown
// and then kept while the source changes, so that a filter that widens back
// to every row costs a walk, not a sort; a filter that keeps a few rows sorts
// only those.
class SortFilterStage
{
public:
    void setSource(JsonListModel *source);
    void setComparator(const QJSValue &comparator, int sortRole);
    void setDescending(bool descending);
    void setCaseSensitivity(Qt::CaseSensitivity sensitivity);
    void setLocaleAware(bool localeAware);
    void setFilter(const QJSValue &filter) { m_filter = filter; }
    void setRowFilter(std::optional<RowFilter> rowFilter) { m_rowFilter = std::move(rowFilter); }

    bool descending() const { return m_descending; }
    Qt::CaseSensitivity caseSensitivity() const { return m_sensitivity; }
    bool localeAware() const { return m_localeAware; }
    bool sorts() const { return m_comparator.isCallable() || m_sortRole > 0; }

    // Everything read again from the source: filter answers and sort keys.
    void reset();
    // The filter asked again for every row; the order is kept.
    void refilter();
    // Sort keys read again; the order is worked out again when next needed.
    void resort();
    // The source gained rows first..first+count-1 (numbers after the change).
    void rowsInserted(int first, int count);
    // The source lost rows first..first+count-1 (numbers before the change).
    void rowsRemoved(int first, int count);
    // The items of rows first..last changed: filtered and placed again.
    void rowsChanged(int first, int last);

    // The accepted source rows in view order, leaving out the source rows
    // from skipFirst to skipLast (about to go).
    std::vector<int> acceptedRows(int skipFirst = -1, int skipLast = -2);

private:
    struct SortKey {
        bool known = false;
        bool isText = false;
        QString text;
        QVariant value;
    };

    bool evaluate(int row) const;
    const SortKey &keyOf(int row);
    bool lessThan(int left, int right);      // left goes first, by the comparator alone
    bool goesBefore(int left, int right);    // the same, ties broken by source order
    void sortRows(std::vector<int> &rows);
    void buildOrder();
    void placeInOrder(int row);

    QPointer<JsonListModel> m_source;
    QJSValue m_comparator;
    int m_sortRole = 0;
    bool m_descending = false;
    Qt::CaseSensitivity m_sensitivity = Qt::CaseSensitive;
    bool m_localeAware = false;
    QJSValue m_filter;
    std::optional<RowFilter> m_rowFilter;

    std::vector<char> m_accepted;  // by source row
    std::vector<SortKey> m_keys;   // by source row, read when first compared
    std::vector<int> m_order;      // every source row, in view order, when m_orderKnown
    bool m_orderKnown = false;
};

} // namespace veldo::jsonmodel
