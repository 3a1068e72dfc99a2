#include "sort_filter_stage.h"

#include "json_list_model.h"

namespace veldo::jsonmodel {

SortFilterStage::SortFilterStage(QObject *parent)
    : QSortFilterProxyModel(parent)
{
}

JsonListModel *SortFilterStage::listModel() const
{
    return qobject_cast<JsonListModel *>(sourceModel());
}

bool SortFilterStage::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    const JsonListModel *source = listModel();
    if (!m_filter.isCallable() || !source)
        return QSortFilterProxyModel::filterAcceptsRow(sourceRow, sourceParent);
    QJSValue filter = m_filter;
    const QJSValue keep = filter.call({source->at(sourceRow), QJSValue(sourceRow)});
    if (keep.isError()) {
        qWarning("Collection filter failed: %s", qPrintable(keep.toString()));
        return false;
    }
    return keep.toBool();
}

bool SortFilterStage::lessThan(const QModelIndex &left, const QModelIndex &right) const
{
    const JsonListModel *source = listModel();
    if (!m_comparator.isCallable() || !source)
        return QSortFilterProxyModel::lessThan(left, right);
    QJSValue comparator = m_comparator;
    const QJSValue before = comparator.call({source->at(left.row()), source->at(right.row())});
    if (before.isError()) {
        qWarning("Collection comparator failed: %s", qPrintable(before.toString()));
        return false;
    }
    return before.toBool();
}

} // namespace veldo::jsonmodel
