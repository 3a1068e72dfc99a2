#include "collection.h"

#include "sort_filter_stage.h"

namespace veldo::jsonmodel {

Collection::Collection(QObject *parent)
    : QSortFilterProxyModel(parent)
    , m_stage(new SortFilterStage(this))
{
    m_stage->sort(0, Qt::AscendingOrder);
    setSourceModel(m_stage);

    // Connected after setSourceModel, so these run once this proxy has
    // taken in the inner change.
    connect(m_stage, &QAbstractItemModel::rowsAboutToBeInserted, this, &Collection::holdCount);
    connect(m_stage, &QAbstractItemModel::rowsAboutToBeRemoved, this, &Collection::holdCount);
    connect(m_stage, &QAbstractItemModel::rowsInserted, this, &Collection::applyCap);
    connect(m_stage, &QAbstractItemModel::rowsRemoved, this, &Collection::applyCap);
    connect(m_stage, &QAbstractItemModel::layoutChanged, this, &Collection::applyCap);
    connect(m_stage, &QAbstractItemModel::modelReset, this, &Collection::applyCap);

    connect(this, &QAbstractItemModel::rowsInserted, this, &Collection::emitCountChanged);
    connect(this, &QAbstractItemModel::rowsRemoved, this, &Collection::emitCountChanged);
    connect(this, &QAbstractItemModel::modelReset, this, &Collection::emitCountChanged);
    // A filter change that moved rows in many places arrives as a layout change.
    connect(this, &QAbstractItemModel::layoutChanged, this, [this] {
        if (count() != m_countBeforeLayout)
            emitCountChanged();
    });
    connect(this, &QAbstractItemModel::layoutAboutToBeChanged, this, [this] { m_countBeforeLayout = count(); });
}

Collection::~Collection() = default;

bool Collection::filterAcceptsRow(int sourceRow, const QModelIndex &) const
{
    return m_maxCount <= 0 || sourceRow < m_maxCount;
}

void Collection::holdCount()
{
    if (m_maxCount > 0)
        m_countHeld = true;
}

void Collection::applyCap()
{
    if (m_maxCount <= 0)
        return;
    // Rows pushed past the cap by an insertion above them, or pulled under
    // it by a removal, are taken out or brought in here.
    invalidateFilter();
    if (m_countHeld) {
        m_countHeld = false;
        emitCountChanged();
    }
}

void Collection::emitCountChanged()
{
    if (!m_countHeld)
        emit countChanged(count());
}

bool Collection::descendingSort() const
{
    return m_stage->sortOrder() == Qt::DescendingOrder;
}

bool Collection::caseSensitiveSort() const
{
    return m_stage->sortCaseSensitivity() == Qt::CaseSensitive;
}

bool Collection::localeAwareSort() const
{
    return m_stage->isSortLocaleAware();
}

QJSValue Collection::at(int row) const
{
    if (!m_source || row < 0 || row >= rowCount())
        return QJSValue(QJSValue::UndefinedValue);
    const QModelIndex sourceIndex = m_stage->mapToSource(mapToSource(index(row, 0)));
    return m_source->at(sourceIndex.row());
}

void Collection::reSort()
{
    sortAgain();
}

void Collection::reFilter()
{
    resolveRowFilter();
    m_stage->refilter();
}

void Collection::resolveRowFilter()
{
    if (!m_nativeFilter.isCallable() || !m_source) {
        m_stage->setRowFilter(std::nullopt);
        return;
    }
    QJSValue describe = m_nativeFilter;
    const QJSValue description = describe.call({m_filter});
    if (description.isError()) {
        qWarning("Collection native filter failed: %s", qPrintable(description.toString()));
        m_stage->setRowFilter(std::nullopt);
        return;
    }
    RowFilter rowFilter = RowFilter::fromDescription(description, m_source);
    if (rowFilter.isValid())
        m_stage->setRowFilter(std::move(rowFilter));
    else
        m_stage->setRowFilter(std::nullopt);
}

void Collection::setNativeFilter(const QJSValue &nativeFilter)
{
    if (m_nativeFilter.strictlyEquals(nativeFilter))
        return;
    m_nativeFilter = nativeFilter;
    reFilter();
    emit nativeFilterChanged();
}

void Collection::setMaxCount(int maxCount)
{
    if (m_maxCount != maxCount) {
        m_maxCount = maxCount;
        m_countHeld = true;
        invalidateFilter();
        m_countHeld = false;
    }
    emit maxCountChanged(m_maxCount);
    emitCountChanged();
}

void Collection::setComparator(const QJSValue &comparator)
{
    if (m_comparator.strictlyEquals(comparator))
        return;
    m_comparator = comparator;
    m_stage->setComparator(comparator);
    updateModel();
    // A role comparator sorts through the sort role set above; a script one
    // has to be applied to the rows already shown.
    if (comparator.isCallable())
        sortAgain();
    else if (!comparator.isString())
        m_stage->invalidate(); // back to the source order
    emit comparatorChanged(m_comparator);
}

void Collection::setFilter(const QJSValue &filter)
{
    if (m_filter.strictlyEquals(filter))
        return;
    m_filter = filter;
    m_stage->setFilter(filter);
    reFilter();
    emit filterChanged(m_filter);
}

void Collection::setModel(JsonListModel *model)
{
    if (model == m_source)
        return;
    if (m_source)
        disconnect(m_source, nullptr, this, nullptr);
    m_source = model;
    resolveRowFilter();
    m_stage->setSourceModel(model);
    updateModel();
    if (model) {
        connect(model, &JsonListModel::rolesChanged, this, &Collection::rolesChanged);
        connect(model, &JsonListModel::countChanged, this, &Collection::emitCountChanged);
        connect(model, &QObject::destroyed, this, [this] {
            // Announce the rows gone; the inner proxy alone would keep stale ones.
            m_stage->setSourceModel(nullptr);
            emit modelChanged(nullptr);
        });
    }
    emit modelChanged(model);
}

void Collection::setCaseSensitiveSort(bool caseSensitiveSort)
{
    if (caseSensitiveSort == this->caseSensitiveSort())
        return;
    m_stage->setSortCaseSensitivity(caseSensitiveSort ? Qt::CaseSensitive : Qt::CaseInsensitive);
    emit caseSensitiveSortChanged(caseSensitiveSort);
}

void Collection::setLocaleAwareSort(bool localeAwareSort)
{
    if (localeAwareSort == this->localeAwareSort())
        return;
    m_stage->setSortLocaleAware(localeAwareSort);
    emit localeAwareSortChanged(localeAwareSort);
}

void Collection::setDescendingSort(bool descendingSort)
{
    if (descendingSort == this->descendingSort())
        return;
    m_stage->sort(0, descendingSort ? Qt::DescendingOrder : Qt::AscendingOrder);
    emit descendingSortChanged(descendingSort);
}

void Collection::rolesChanged()
{
    // A role comparator may name a role the source has only now discovered.
    updateModel();
}

void Collection::updateModel()
{
    if (!m_source)
        return;
    // Role 0 is one the source never answers: rows keep the source order.
    const int role = m_comparator.isString() ? m_source->getRole(m_comparator.toString()) : 0;
    m_stage->setSortRole(role);
}

void Collection::sortAgain()
{
    if (m_stage->dynamicSortFilter())
        m_stage->setDynamicSortFilter(true); // sorts again with the current settings
    else
        m_stage->sort(0, m_stage->sortOrder());
}

} // namespace veldo::jsonmodel
