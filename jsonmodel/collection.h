#pragma once

#include "json_list_model.h"

#include "sort_filter_stage.h"

#include <QAbstractListModel>
#include <QJSValue>
#include <QPointer>
#include <QQmlParserStatus>

#include <vector>

namespace veldo::jsonmodel {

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
// The rows shown are kept here as a list of source rows. Every change, of the
// source or of the filter or order, works out the new list and announces the
// difference: the first few runs of rows that come or go one by one (the
// rows on screen that stay keep their items), then the rest down to the
// unchanged last rows as one block, so that a search narrowing ten thousand
// rows costs the views a handful of changes, not thousands.
class Collection : public QAbstractListModel, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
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
    int count() const { return int(m_shown.size()); }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    void classBegin() override;
    void componentComplete() override;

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

private:
    // What to do once the rows are worked out again.
    enum class Change { Filter, Order };

    void updateModel();
    int resolvedSortRole() const;
    void resolveRowFilter();
    // The rows the stage accepts now, capped, announced as a change from
    // the rows shown. With Change::Order, rows may have changed places.
    void publish(Change change, int skipFirst = -1, int skipLast = -2);
    void resetRows();
    void connectSource();

    void sourceRowsInserted(int first, int last);
    void sourceRowsAboutToBeRemoved(int first, int last);
    void sourceRowsRemoved(int first, int last);
    void sourceDataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight, const QVector<int> &roles);

    SortFilterStage m_stage;
    QPointer<JsonListModel> m_source;
    QJSValue m_comparator;
    QJSValue m_filter;
    QJSValue m_nativeFilter;
    int m_maxCount = 0;
    int m_sortRole = 0;
    std::vector<int> m_shown; // source rows, in view order, at most m_maxCount
    bool m_complete = true;   // false while QML sets the properties
    bool m_publishing = false;
    int m_announcedCount = 0;
};

} // namespace veldo::jsonmodel
