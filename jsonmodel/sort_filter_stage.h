#pragma once

#include <QJSValue>
#include <QSortFilterProxyModel>

namespace veldo::jsonmodel {

class JsonListModel;

// The sorting and filtering half of a Collection: a proxy over the list model
// that orders rows with a script comparator (or by the sort role) and keeps
// the rows a script filter accepts. The Collection shows it, capped.
class SortFilterStage : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    explicit SortFilterStage(QObject *parent = nullptr);

    void setComparator(const QJSValue &comparator) { m_comparator = comparator; }
    void setFilter(const QJSValue &filter) { m_filter = filter; }
    void refilter() { invalidateFilter(); }

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;
    bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;

private:
    JsonListModel *listModel() const;

    QJSValue m_comparator;
    QJSValue m_filter;
};

} // namespace veldo::jsonmodel
