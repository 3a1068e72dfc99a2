#pragma once

#include "json_list_model.h"

#include <QJSValue>
#include <QPointer>
#include <QSortFilterProxyModel>

namespace veldo::jsonmodel {

class SortFilterStage;

// The sorted, filtered view of a JsonListModel that lists show. Rows are
// ordered by a role named in `comparator` or by a script comparator (a, b)
// returning true when a goes first, kept when the script `filter` (item, row)
// says so, and at most `maxCount` of them are shown (0: all).
//
// A view whose filter functions have native equivalents sets `nativeFilter`
// to a function called with the current `filter` each time the rows are
// filtered again; it returns the RowFilter description that stands for it,
// or null to have the script filter called for every row.
//
// Sorting and filtering happen in an inner proxy; this one only caps it, so
// that a capped view still announces every row it gains or loses and a view
// never holds more rows than the cap.
class Collection : public QSortFilterProxyModel
{
    Q_OBJECT
    Q_PROPERTY(QJSValue comparator READ comparator WRITE setComparator NOTIFY comparatorChanged)
    Q_PROPERTY(QJSValue filter READ filter WRITE setFilter NOTIFY filterChanged)
    Q_PROPERTY(QJSValue nativeFilter READ nativeFilter WRITE setNativeFilter NOTIFY nativeFilterChanged)
    Q_PROPERTY(int maxCount READ maxCount WRITE setMaxCount NOTIFY maxCountChanged)
    Q_PROPERTY(bool descendingSort READ descendingSort WRITE setDescendingSort NOTIFY descendingSortChanged)
    Q_PROPERTY(bool caseSensitiveSort READ caseSensitiveSort WRITE setCaseSensitiveSort NOTIFY
                   caseSensitiveSortChanged)
    Q_PROPERTY(bool localeAwareSort READ localeAwareSort WRITE setLocaleAwareSort NOTIFY localeAwareSortChanged)
    Q_PROPERTY(veldo::jsonmodel::JsonListModel *model READ model WRITE setModel NOTIFY modelChanged)
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    explicit Collection(QObject *parent = nullptr);
    ~Collection() override;

    QJSValue comparator() const { return m_comparator; }
    QJSValue filter() const { return m_filter; }
    QJSValue nativeFilter() const { return m_nativeFilter; }
    int maxCount() const { return m_maxCount; }
    bool descendingSort() const;
    bool caseSensitiveSort() const;
    bool localeAwareSort() const;
    veldo::jsonmodel::JsonListModel *model() const { return m_source; }
    int count() const { return rowCount(); }

    // The item shown at a row of this view; undefined outside the view.
    Q_INVOKABLE QJSValue at(int row) const;
    Q_INVOKABLE void reSort();
    Q_INVOKABLE void reFilter();
    Q_INVOKABLE void setMaxCount(int maxCount);

public slots:
    void setComparator(const QJSValue &comparator);
    void setFilter(const QJSValue &filter);
    void setNativeFilter(const QJSValue &nativeFilter);
    void setModel(veldo::jsonmodel::JsonListModel *model);
    void setCaseSensitiveSort(bool caseSensitiveSort);
    void setLocaleAwareSort(bool localeAwareSort);
    void setDescendingSort(bool descendingSort);
    void rolesChanged();
    void emitCountChanged();

signals:
    void comparatorChanged(const QJSValue &comparator);
    void filterChanged(const QJSValue &filter);
    void nativeFilterChanged();
    void maxCountChanged(int maxCount);
    void modelChanged(veldo::jsonmodel::JsonListModel *model);
    void caseSensitiveSortChanged(bool caseSensitiveSort);
    void localeAwareSortChanged(bool localeAwareSort);
    void descendingSortChanged(bool descendingSort);
    void countChanged(int count);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;

private:
    void updateModel();
    void sortAgain();
    void holdCount();
    void applyCap();
    void resolveRowFilter();

    SortFilterStage *m_stage; // owned as a QObject child
    QPointer<JsonListModel> m_source;
    QJSValue m_comparator;
    QJSValue m_filter;
    QJSValue m_nativeFilter;
    int m_maxCount = 0;
    // While the inner proxy changes under a cap, rows briefly exceed it;
    // the count is announced once the cap is restored.
    bool m_countHeld = false;
    int m_countBeforeLayout = 0; // a re-sort keeps the count: nothing to announce

};

} // namespace veldo::jsonmodel
