#include "sort_filter_stage.h"

#include "json_list_model.h"

namespace veldo::jsonmodel {

namespace {

// Above this many separate runs of rows coming or going, one layout change
// costs the views less than the runs announced one by one.
constexpr int kMaxIncrementalRuns = 4;

// The order QSortFilterProxyModel gives role values, for the types records hold.
bool variantLessThan(const QVariant &left, const QVariant &right, Qt::CaseSensitivity sensitivity,
                     bool localeAware, bool *decided)
{
    *decided = true;
    if (left.userType() == QMetaType::UnknownType)
        return false;
    if (right.userType() == QMetaType::UnknownType)
        return true;
    if (left.userType() == QMetaType::QString && right.userType() == QMetaType::QString) {
        const QString leftText = left.toString();
        const QString rightText = right.toString();
        if (localeAware)
            return leftText.localeAwareCompare(rightText) < 0;
        return leftText.compare(rightText, sensitivity) < 0;
    }
    *decided = false;
    return false;
}

} // namespace

SortFilterStage::SortFilterStage(QObject *parent)
    : QSortFilterProxyModel(parent)
{
}

JsonListModel *SortFilterStage::listModel() const
{
    return qobject_cast<JsonListModel *>(sourceModel());
}

bool SortFilterStage::evaluate(int sourceRow) const
{
    const JsonListModel *source = listModel();
    if (!source)
        return true;
    if (m_rowFilter)
        return m_rowFilter->accepts(*source, sourceRow);
    if (!m_filter.isCallable())
        return true;
    QJSValue filter = m_filter;
    const QJSValue keep = filter.call({source->at(sourceRow), QJSValue(sourceRow)});
    if (keep.isError()) {
        qWarning("Collection filter failed: %s", qPrintable(keep.toString()));
        return false;
    }
    return keep.toBool();
}

bool SortFilterStage::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    if (m_decided && sourceRow >= 0 && size_t(sourceRow) < m_decided->size())
        return (*m_decided)[size_t(sourceRow)] != 0;
    if (!listModel())
        return QSortFilterProxyModel::filterAcceptsRow(sourceRow, sourceParent);
    return evaluate(sourceRow);
}

void SortFilterStage::refilter()
{
    const JsonListModel *source = listModel();
    if (!source) {
        invalidateFilter();
        return;
    }
    const int sourceCount = source->rowCount();
    std::vector<char> accepted(size_t(sourceCount), 0);
    for (int row = 0; row < sourceCount; ++row)
        accepted[size_t(row)] = evaluate(row) ? 1 : 0;

    std::vector<char> shown(size_t(sourceCount), 0);
    const int proxyCount = rowCount();
    for (int row = 0; row < proxyCount; ++row) {
        const int sourceRow = mapToSource(index(row, 0)).row();
        if (sourceRow >= 0 && sourceRow < sourceCount)
            shown[size_t(sourceRow)] = 1;
    }
    // Runs of rows that come or go, in source order: the proxy announces
    // about one insertion or removal for each.
    int runs = 0;
    char previous = 0;
    for (int row = 0; row < sourceCount; ++row) {
        const char change = accepted[size_t(row)] == shown[size_t(row)] ? 0 : (accepted[size_t(row)] ? 1 : 2);
        if (change != 0 && change != previous)
            ++runs;
        previous = change;
    }
    if (runs == 0)
        return;

    m_decided = &accepted;
    if (runs > kMaxIncrementalRuns)
        invalidate();
    else
        invalidateFilter();
    rowCount(); // the mapping is rebuilt lazily: while the answers are at hand
    m_decided = nullptr;
}

bool SortFilterStage::lessThan(const QModelIndex &left, const QModelIndex &right) const
{
    const JsonListModel *source = listModel();
    if (!source)
        return QSortFilterProxyModel::lessThan(left, right);
    if (!m_comparator.isCallable()) {
        bool decided = false;
        const bool before = variantLessThan(source->sortValue(left.row(), sortRole()),
                                            source->sortValue(right.row(), sortRole()), sortCaseSensitivity(),
                                            isSortLocaleAware(), &decided);
        return decided ? before : QSortFilterProxyModel::lessThan(left, right);
    }
    QJSValue comparator = m_comparator;
    const QJSValue before = comparator.call({source->at(left.row()), source->at(right.row())});
    if (before.isError()) {
        qWarning("Collection comparator failed: %s", qPrintable(before.toString()));
        return false;
    }
    return before.toBool();
}

} // namespace veldo::jsonmodel
