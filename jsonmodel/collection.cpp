#include "collection.h"

#include <algorithm>

namespace veldo::jsonmodel {

namespace {

// Up to this many runs of rows coming or going are announced one by one;
// the rest of a change goes as one block, which costs the views less.
constexpr size_t kMaxAnnouncedRuns = 16;

// Which entries of `sequence` (distinct numbers) form a longest increasing
// subsequence: the rows that can stay where they are while the others move.
std::vector<char> longestIncreasing(const std::vector<int> &sequence)
{
    std::vector<int> tails;                  // index in sequence of the last of each length
    std::vector<int> previous(sequence.size(), -1);
    for (size_t i = 0; i < sequence.size(); ++i) {
        const auto at = std::lower_bound(tails.begin(), tails.end(), sequence[i],
                                         [&sequence](int index, int value) { return sequence[size_t(index)] < value; });
        if (at != tails.begin())
            previous[i] = *(at - 1);
        if (at == tails.end())
            tails.push_back(int(i));
        else
            *at = int(i);
    }
    std::vector<char> member(sequence.size(), 0);
    for (int i = tails.empty() ? -1 : tails.back(); i >= 0; i = previous[size_t(i)])
        member[size_t(i)] = 1;
    return member;
}

} // namespace

Collection::Collection(QObject *parent)
    : QAbstractListModel(parent)
{
    connect(this, &QAbstractItemModel::rowsInserted, this, &Collection::emitCountChanged);
    connect(this, &QAbstractItemModel::rowsRemoved, this, &Collection::emitCountChanged);
    connect(this, &QAbstractItemModel::modelReset, this, &Collection::emitCountChanged);
}

Collection::~Collection() = default;

int Collection::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_shown.size());
}

QVariant Collection::data(const QModelIndex &index, int role) const
{
    if (!m_source || !index.isValid() || index.row() >= int(m_shown.size()))
        return {};
    const int sourceRow = m_shown[size_t(index.row())];
    if (sourceRow < 0 || sourceRow >= m_source->rowCount())
        return {};
    return m_source->data(m_source->index(sourceRow, 0), role);
}

QHash<int, QByteArray> Collection::roleNames() const
{
    return m_source ? m_source->roleNames() : QHash<int, QByteArray>();
}

void Collection::classBegin()
{
    m_complete = false;
}

// The properties are all set: the rows are worked out once, not at each.
void Collection::componentComplete()
{
    m_complete = true;
    resetRows();
}

// Only a new count is announced.
void Collection::emitCountChanged()
{
    if (m_publishing)
        return;
    const int rows = count();
    if (rows == m_announcedCount)
        return;
    m_announcedCount = rows;
    emit countChanged(rows);
}

bool Collection::descendingSort() const
{
    return m_stage.descending();
}

bool Collection::caseSensitiveSort() const
{
    return m_stage.caseSensitivity() == Qt::CaseSensitive;
}

bool Collection::localeAwareSort() const
{
    return m_stage.localeAware();
}

QJSValue Collection::at(int row) const
{
    if (!m_source || row < 0 || row >= count())
        return QJSValue(QJSValue::UndefinedValue);
    return m_source->at(m_shown[size_t(row)]);
}

void Collection::reSort()
{
    m_stage.resort();
    publish(Change::Order);
}

void Collection::reFilter()
{
    if (!m_complete)
        return;
    resolveRowFilter();
    m_stage.refilter();
    publish(Change::Filter);
}

void Collection::resolveRowFilter()
{
    if (!m_nativeFilter.isCallable() || !m_source) {
        m_stage.setRowFilter(std::nullopt);
        return;
    }
    QJSValue describe = m_nativeFilter;
    const QJSValue description = describe.call({m_filter});
    if (description.isError()) {
        qWarning("Collection native filter failed: %s", qPrintable(description.toString()));
        m_stage.setRowFilter(std::nullopt);
        return;
    }
    RowFilter rowFilter = RowFilter::fromDescription(description, m_source);
    if (rowFilter.isValid())
        m_stage.setRowFilter(std::move(rowFilter));
    else
        m_stage.setRowFilter(std::nullopt);
}

void Collection::resetRows()
{
    if (!m_complete)
        return;
    beginResetModel();
    m_sortRole = resolvedSortRole();
    m_stage.setComparator(m_comparator, m_sortRole);
    resolveRowFilter();
    m_stage.setSource(m_source);
    m_shown = m_source ? m_stage.acceptedRows() : std::vector<int>();
    if (m_maxCount > 0 && m_shown.size() > size_t(m_maxCount))
        m_shown.resize(size_t(m_maxCount));
    endResetModel();
}

void Collection::publish(Change change, int skipFirst, int skipLast)
{
    if (!m_complete)
        return;
    std::vector<int> next = m_source ? m_stage.acceptedRows(skipFirst, skipLast) : std::vector<int>();
    if (m_maxCount > 0 && next.size() > size_t(m_maxCount))
        next.resize(size_t(m_maxCount));
    const std::vector<int> &shown = m_shown;

    // Rows shown before and after keep their place when they keep their
    // order among themselves; after a filter change alone they all do.
    int sourceCount = 0;
    for (const int row : shown)
        sourceCount = std::max(sourceCount, row + 1);
    for (const int row : next)
        sourceCount = std::max(sourceCount, row + 1);
    std::vector<int> place(size_t(sourceCount), -1); // in next
    for (size_t i = 0; i < next.size(); ++i)
        place[size_t(next[i])] = int(i);
    std::vector<char> kept(size_t(sourceCount), 0);
    if (change == Change::Filter) {
        for (const int row : shown) {
            if (place[size_t(row)] >= 0)
                kept[size_t(row)] = 1;
        }
    } else {
        std::vector<int> staying;
        std::vector<int> places;
        for (const int row : shown) {
            if (place[size_t(row)] >= 0) {
                staying.push_back(row);
                places.push_back(place[size_t(row)]);
            }
        }
        const std::vector<char> member = longestIncreasing(places);
        for (size_t i = 0; i < staying.size(); ++i)
            kept[size_t(staying[i])] = member[i];
    }

    // The runs that come and go, top to bottom, at their place in the list
    // as it is when each is announced. Past a few runs, the rest of the list
    // down to the rows that stay at its end is replaced as one block: the
    // rows on screen, at the top, keep their items where they stay.
    struct Run {
        bool insert;
        int at;
        size_t first;
        size_t end;
    };
    std::vector<Run> runs;
    size_t i = 0;
    size_t j = 0;
    int at = 0;
    while (i < shown.size() || j < next.size()) {
        if (runs.size() == kMaxAnnouncedRuns) {
            size_t bottom = 0;
            while (i + bottom < shown.size() && j + bottom < next.size()
                   && shown[shown.size() - 1 - bottom] == next[next.size() - 1 - bottom])
                ++bottom;
            if (shown.size() > i + bottom)
                runs.push_back({false, at, i, shown.size() - bottom});
            if (next.size() > j + bottom)
                runs.push_back({true, at, j, next.size() - bottom});
            break;
        }
        if (i < shown.size() && !kept[size_t(shown[i])]) {
            const size_t first = i;
            while (i < shown.size() && !kept[size_t(shown[i])])
                ++i;
            runs.push_back({false, at, first, i});
        } else if (j < next.size() && !kept[size_t(next[j])]) {
            const size_t first = j;
            while (j < next.size() && !kept[size_t(next[j])])
                ++j;
            runs.push_back({true, at, first, j});
            at += int(j - first);
        } else {
            ++i;
            ++j;
            ++at;
        }
    }
    if (runs.empty())
        return;

    // Views see the runs one by one, the count only once all are in: under
    // a cap, a row coming in above can briefly push one more than the cap.
    m_publishing = true;
    for (const Run &run : runs) {
        const int length = int(run.end - run.first);
        if (run.insert) {
            beginInsertRows(QModelIndex(), run.at, run.at + length - 1);
            m_shown.insert(m_shown.begin() + run.at, next.begin() + std::ptrdiff_t(run.first),
                           next.begin() + std::ptrdiff_t(run.end));
            endInsertRows();
        } else {
            beginRemoveRows(QModelIndex(), run.at, run.at + length - 1);
            m_shown.erase(m_shown.begin() + run.at, m_shown.begin() + run.at + length);
            endRemoveRows();
        }
    }
    m_publishing = false;
    emitCountChanged();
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
        publish(Change::Filter);
    }
    emit maxCountChanged(m_maxCount);
}

void Collection::setComparator(const QJSValue &comparator)
{
    if (m_comparator.strictlyEquals(comparator))
        return;
    m_comparator = comparator;
    m_sortRole = resolvedSortRole();
    m_stage.setComparator(m_comparator, m_sortRole);
    publish(Change::Order);
    emit comparatorChanged(m_comparator);
}

void Collection::setFilter(const QJSValue &filter)
{
    if (m_filter.strictlyEquals(filter))
        return;
    m_filter = filter;
    m_stage.setFilter(filter);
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
    connectSource();
    resetRows();
    emit modelChanged(model);
}

void Collection::connectSource()
{
    JsonListModel *model = m_source;
    if (!model)
        return;
    connect(model, &JsonListModel::rolesChanged, this, &Collection::rolesChanged);
    connect(model, &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex &, int first, int last) { sourceRowsInserted(first, last); });
    connect(model, &QAbstractItemModel::rowsAboutToBeRemoved, this,
            [this](const QModelIndex &, int first, int last) { sourceRowsAboutToBeRemoved(first, last); });
    connect(model, &QAbstractItemModel::rowsRemoved, this,
            [this](const QModelIndex &, int first, int last) { sourceRowsRemoved(first, last); });
    connect(model, &QAbstractItemModel::dataChanged, this, &Collection::sourceDataChanged);
    connect(model, &QAbstractItemModel::modelReset, this, &Collection::resetRows);
    connect(model, &QAbstractItemModel::layoutChanged, this, &Collection::resetRows);
    connect(model, &QObject::destroyed, this, [this] {
        // The rows go with their source.
        m_source = nullptr;
        resetRows();
        emit modelChanged(nullptr);
    });
}

void Collection::sourceRowsInserted(int first, int last)
{
    const int added = last - first + 1;
    for (int &row : m_shown) {
        if (row >= first)
            row += added;
    }
    if (!m_complete)
        return;
    m_stage.rowsInserted(first, added);
    publish(Change::Filter);
}

// The rows leave the view while the source still has them.
void Collection::sourceRowsAboutToBeRemoved(int first, int last)
{
    publish(Change::Filter, first, last);
}

void Collection::sourceRowsRemoved(int first, int last)
{
    const int removed = last - first + 1;
    for (int &row : m_shown) {
        if (row > last)
            row -= removed;
    }
    if (m_complete)
        m_stage.rowsRemoved(first, removed);
}

void Collection::sourceDataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight,
                                   const QVector<int> &roles)
{
    if (!m_complete || !topLeft.isValid() || !bottomRight.isValid())
        return;
    const int first = topLeft.row();
    const int last = bottomRight.row();
    // Rows that stay where they were are told their item changed; rows that
    // moved came in as new.
    std::vector<int> before;
    for (const int row : m_shown) {
        if (row >= first && row <= last)
            before.push_back(row);
    }
    m_stage.rowsChanged(first, last);
    publish(Change::Order);
    int runStart = -1;
    for (int place = 0; place <= int(m_shown.size()); ++place) {
        const bool changed = place < int(m_shown.size()) && m_shown[size_t(place)] >= first
            && m_shown[size_t(place)] <= last
            && std::find(before.begin(), before.end(), m_shown[size_t(place)]) != before.end();
        if (changed && runStart < 0)
            runStart = place;
        if (!changed && runStart >= 0) {
            emit dataChanged(index(runStart, 0), index(place - 1, 0), roles);
            runStart = -1;
        }
    }
}

void Collection::setCaseSensitiveSort(bool caseSensitiveSort)
{
    if (caseSensitiveSort == this->caseSensitiveSort())
        return;
    m_stage.setCaseSensitivity(caseSensitiveSort ? Qt::CaseSensitive : Qt::CaseInsensitive);
    publish(Change::Order);
    emit caseSensitiveSortChanged(caseSensitiveSort);
}

void Collection::setLocaleAwareSort(bool localeAwareSort)
{
    if (localeAwareSort == this->localeAwareSort())
        return;
    m_stage.setLocaleAware(localeAwareSort);
    publish(Change::Order);
    emit localeAwareSortChanged(localeAwareSort);
}

void Collection::setDescendingSort(bool descendingSort)
{
    if (descendingSort == this->descendingSort())
        return;
    m_stage.setDescending(descendingSort);
    publish(Change::Order);
    emit descendingSortChanged(descendingSort);
}

void Collection::rolesChanged()
{
    // A role comparator may name a role the source has only now discovered.
    updateModel();
}

int Collection::resolvedSortRole() const
{
    // Role 0 is one the source never answers: rows keep the source order.
    return m_source && m_comparator.isString() ? m_source->getRole(m_comparator.toString()) : 0;
}

void Collection::updateModel()
{
    const int role = resolvedSortRole();
    if (role == m_sortRole)
        return;
    m_sortRole = role;
    m_stage.setComparator(m_comparator, role);
    publish(Change::Order);
}

} // namespace veldo::jsonmodel
