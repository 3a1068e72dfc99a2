#pragma once

#include "row_filter.h"

#include <QJSValue>
#include <QSortFilterProxyModel>

#include <optional>
#include <vector>

namespace veldo::jsonmodel {

class JsonListModel;

// The sorting and filtering half of a Collection: a proxy over the list model
// that orders rows with a script comparator (or by the sort role) and keeps
// the rows a script filter, or a native RowFilter standing for it, accepts.
// The Collection shows it, capped.
class SortFilterStage : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    explicit SortFilterStage(QObject *parent = nullptr);

    void setComparator(const QJSValue &comparator) { m_comparator = comparator; }
    void setFilter(const QJSValue &filter) { m_filter = filter; }
    void setRowFilter(std::optional<RowFilter> rowFilter) { m_rowFilter = std::move(rowFilter); }
    // Filters every row again. A change that touches rows in many places
    // reaches the views as one layout change rather than one insertion or
    // removal per run of rows; no change at all reaches them as nothing.
    void refilter();

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;
    bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;

private:
    JsonListModel *listModel() const;
    bool evaluate(int sourceRow) const;

    QJSValue m_comparator;
    QJSValue m_filter;
    std::optional<RowFilter> m_rowFilter;
    // While refilter() hands its answers to the proxy machinery.
    const std::vector<char> *m_decided = nullptr;
};

} // namespace veldo::jsonmodel
