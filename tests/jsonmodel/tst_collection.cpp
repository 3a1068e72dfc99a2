/*
 * Tests Collection, a sorted, filtered and capped view over a JsonListModel, driving both from C++
 * and from scripts. newView exposes the source and view to scripts as source and view, and
 * attaches fatal model testers before any rows arrive, so every later notification is checked for
 * consistency. Assertions read the view in two ways: through at() and each item's properties, and
 * through data() with the source's role numbers; both must give the same order. Most cases use the
 * four calls() records, whose startTime and name values give distinct numeric, case-sensitive and
 * case-insensitive orders.
 */
#include "collection.h"
#include "json_list_model.h"
#include "script_fixture.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

using veldo::jsonmodel::Collection;
using veldo::jsonmodel::JsonListModel;

class TestCollection : public QObject
{
    Q_OBJECT

private:
    // One engine serves every test function; each newView rebinds the globals source and view to
    // the newest objects.
    ScriptFixture fx;

    struct View {
        // Declared before collection, so the collection is destroyed first and never outlives its
        // source within a View.
        std::unique_ptr<JsonListModel> source;
        std::unique_ptr<Collection> collection;
    };

    // A source and a collection over it, both under the model tester.
    View newView(const QString &items = QString())
    {
        View view{std::make_unique<JsonListModel>(), std::make_unique<Collection>()};
        fx.expose(view.source.get(), QStringLiteral("source"));
        fx.expose(view.collection.get(), QStringLiteral("view"));
        const auto fatal = QAbstractItemModelTester::FailureReportingMode::Fatal;
        // Each tester is parented to the model it watches and is deleted with it; Fatal mode
        // aborts on the first inconsistent signal.
        new QAbstractItemModelTester(view.source.get(), fatal, view.source.get());
        new QAbstractItemModelTester(view.collection.get(), fatal, view.collection.get());
        // The model is set before rows are added, so the initial items reach the view through
        // insertion notifications.
        view.collection->setModel(view.source.get());
        if (!items.isEmpty())
            view.source->add(fx.js(items));
        return view;
    }

    // Reads one field of each visible row in view order. Values become text, so numeric ids
    // compare as strings such as "10".
    static QStringList shown(const Collection &collection, const QString &field = QStringLiteral("id"))
    {
        QStringList values;
        for (int row = 0; row < collection.rowCount(); ++row)
            values << collection.at(row).property(field).toString();
        return values;
    }

    // What a view reads: the role values row by row, through the item-model API.
    static QStringList shownByRole(const Collection &collection, const JsonListModel &source, const QString &role)
    {
        QStringList values;
        for (int row = 0; row < collection.rowCount(); ++row)
            values << collection.data(collection.index(row, 0), source.getRole(role)).toString();
        return values;
    }

    static const char *calls()
    {
        // Worked orders: by startTime ascending the order is c(50), a(200), d(700), b(1000).
        // Case-sensitive by name puts capitals first (Ann, Dan, bob, cy), giving b, d, a, c.
        // Ignoring case gives Ann, bob, cy, Dan, which is b, a, c, d.
        return "[{id: 'a', startTime: 200, name: 'bob'}, {id: 'b', startTime: 1000, name: 'Ann'},"
               " {id: 'c', startTime: 50, name: 'cy'}, {id: 'd', startTime: 700, name: 'Dan'}]";
    }

private slots:
    void roleComparatorSorts_data()
    {
        QTest::addColumn<QString>("role");
        QTest::addColumn<bool>("descending");
        QTest::addColumn<bool>("caseSensitive");
        QTest::addColumn<QStringList>("order");
        QTest::newRow("numbers, newest first") << "startTime" << true << true << QStringList{"b", "d", "a", "c"};
        QTest::newRow("numbers ascending") << "startTime" << false << true << QStringList{"c", "a", "d", "b"};
        QTest::newRow("text, capitals first") << "name" << false << true << QStringList{"b", "d", "a", "c"};
        QTest::newRow("text ignoring case") << "name" << false << false << QStringList{"b", "a", "c", "d"};
    }
    void roleComparatorSorts()
    {
        QFETCH(QString, role);
        QFETCH(bool, descending);
        QFETCH(bool, caseSensitive);
        QFETCH(QStringList, order);
        View view = newView(calls());
        // Case-sensitive sorting is the default, so only the "ignoring case" row actually changes
        // the setting.
        QVERIFY(view.collection->caseSensitiveSort());
        view.collection->setCaseSensitiveSort(caseSensitive);
        view.collection->setComparator(role);
        view.collection->setDescendingSort(descending);
        QCOMPARE(shown(*view.collection), order);
        QCOMPARE(shownByRole(*view.collection, *view.source, QStringLiteral("id")), order);

        // Rows arriving later take their place at once.
        view.source->add(fx.js("{id: 'e', startTime: 500, name: 'Eve'}"));
        // The new row e has startTime 500 and name Eve, and its place differs per data row.
        QCOMPARE(view.collection->count(), 5);
        QCOMPARE(shown(*view.collection, role).size(), 5);
        const QStringList values = shown(*view.collection, role);
        // Neighbouring pairs are checked instead of an exact list. Numbers compare in the
        // requested direction. Names compare ascending, which holds because no name row is
        // descending.
        for (int i = 1; i < values.size(); ++i) {
            const QJSValue a = view.collection->at(i - 1).property(role);
            const QJSValue b = view.collection->at(i).property(role);
            const bool ordered = role == QLatin1String("startTime")
                ? (descending ? a.toNumber() >= b.toNumber() : a.toNumber() <= b.toNumber())
                : QString::compare(a.toString(), b.toString(), caseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive) <= 0;
            QVERIFY2(ordered, qPrintable(values.join(',')));
        }
    }

    void descendingToggleResortsAtOnce()
    {
        View view = newView(calls());
        QSignalSpy spy(view.collection.get(), &Collection::descendingSortChanged);
        view.collection->setComparator(QStringLiteral("startTime"));
        view.collection->setDescendingSort(true);
        QCOMPARE(shown(*view.collection), (QStringList{"b", "d", "a", "c"}));
        view.collection->setDescendingSort(false);
        view.collection->setDescendingSort(false);
        // The two emissions are true, then false; the repeated false is no change and emits
        // nothing.
        QCOMPARE(spy.count(), 2);
        QVERIFY(!view.collection->descendingSort());
        QCOMPARE(shown(*view.collection), (QStringList{"c", "a", "d", "b"}));
    }

    // Without a comparator, or among equal values, the source order holds,
    // also for rows added later and in descending order.
    void sourceOrderKeptWhereNothingDecides_data()
    {
        QTest::addColumn<QString>("comparator");
        QTest::addColumn<bool>("descending");
        QTest::addColumn<QStringList>("order");
        QTest::newRow("no comparator") << "" << false << QStringList{"1", "2", "3", "4", "5"};
        // With no comparator there is nothing to reverse, so descending keeps the source order.
        QTest::newRow("no comparator, descending") << "" << true << QStringList{"1", "2", "3", "4", "5"};
        // A role that no item has behaves like no comparator.
        QTest::newRow("unknown role") << "nothing" << false << QStringList{"1", "2", "3", "4", "5"};
        // Group a (ids 2, 4) comes before group b (ids 1, 3, 5), each group kept in source order.
        QTest::newRow("ties, ascending") << "group" << false << QStringList{"2", "4", "1", "3", "5"};
        // Descending puts group b first, but the members of each group stay in source order and
        // are not reversed.
        QTest::newRow("ties, descending") << "group" << true << QStringList{"1", "3", "5", "2", "4"};
    }
    void sourceOrderKeptWhereNothingDecides()
    {
        QFETCH(QString, comparator);
        QFETCH(bool, descending);
        QFETCH(QStringList, order);
        View view = newView();
        if (!comparator.isEmpty())
            view.collection->setComparator(comparator);
        view.collection->setDescendingSort(descending);
        // Rows arrive in three adds, so later rows must be inserted among the existing ones
        // without breaking the tie order.
        view.source->add(fx.js("[{id: 1, group: 'b'}, {id: 2, group: 'a'}, {id: 3, group: 'b'}]"));
        view.source->add(fx.js("{id: 4, group: 'a'}"));
        view.source->add(fx.js("{id: 5, group: 'b'}"));
        QCOMPARE(shown(*view.collection), order);
    }

    void roleComparatorWaitsForTheRole()
    {
        View view = newView();
        // The comparator names startTime while the source has no roles yet. The expected order
        // shows it takes effect once rows carrying that role arrive.
        view.collection->setComparator(QStringLiteral("startTime"));
        view.collection->setDescendingSort(true);
        view.source->add(fx.js(calls()));
        QCOMPARE(shown(*view.collection), (QStringList{"b", "d", "a", "c"}));
    }

    void scriptComparatorSortsAndReSorts()
    {
        View view = newView(calls());
        QSignalSpy spy(view.collection.get(), &Collection::comparatorChanged);
        // A script comparator returns whether a sorts before b. With key startTime it gives c, a,
        // d, b, and the assignment emits comparatorChanged once.
        fx.engine().evaluate("var key = 'startTime'; view.comparator = function(a, b) { return a[key] < b[key]; }");
        QCOMPARE(spy.count(), 1);
        QCOMPARE(shown(*view.collection), (QStringList{"c", "a", "d", "b"}));

        // The comparator reads outside state: only reSort applies its change.
        fx.engine().evaluate("key = 'name'");
        QCOMPARE(shown(*view.collection), (QStringList{"c", "a", "d", "b"}));
        view.collection->reSort();
        // The script's < compares text by code unit, so capitals come first: Ann < Dan < bob < cy,
        // giving b, d, a, c.
        QCOMPARE(shown(*view.collection), (QStringList{"b", "d", "a", "c"}));

        view.collection->setDescendingSort(true);
        // Descending reverses the script comparator's order too: b, d, a, c becomes c, a, d, b.
        QCOMPARE(shown(*view.collection), (QStringList{"c", "a", "d", "b"}));

        // Cleared, the view is back to the source order.
        view.collection->setComparator(QJSValue());
        QCOMPARE(shown(*view.collection), (QStringList{"a", "b", "c", "d"}));
    }

    void filterKeepsAcceptedRows()
    {
        View view = newView(calls());
        QSignalSpy filterSpy(view.collection.get(), &Collection::filterChanged);
        QSignalSpy countSpy(view.collection.get(), &Collection::countChanged);
        // The filter receives each item and its source row. The rows array records the calls,
        // showing one call per source row, 0 to 3. With limit 300 only a (200) and c (50) pass.
        fx.engine().evaluate("var limit = 300; var rows = [];"
                             "var keep = function(item, row) { rows.push(row); return item.startTime < limit; };"
                             "view.filter = keep;");
        QCOMPARE(filterSpy.count(), 1);
        QCOMPARE(shown(*view.collection), (QStringList{"a", "c"}));
        QCOMPARE(fx.engine().evaluate("rows.join(',')").toString(), QStringLiteral("0,1,2,3"));
        // countChanged carries the new count as its first argument, and last() is the latest
        // emission.
        QCOMPARE(countSpy.last().first().toInt(), 2);

        // Same function again: nothing runs. State changes show after reFilter.
        fx.engine().evaluate("rows = []; limit = 800; view.filter = keep;");
        QCOMPARE(filterSpy.count(), 1);
        QCOMPARE(fx.engine().evaluate("rows.length").toInt(), 0);
        QCOMPARE(view.collection->count(), 2);
        view.collection->reFilter();
        QCOMPARE(shown(*view.collection), (QStringList{"a", "c", "d"}));
        QCOMPARE(countSpy.last().first().toInt(), 3);
    }

    // A record changed in place is tested again: a call leaves the ringing
    // view and enters the answered one.
    void changedRecordsAreFilteredAndPlacedAgain()
    {
        // Two collections share one source and have opposite connectDate filters. answered needs
        // its own tester because newView only watches the view it creates.
        View ringing = newView();
        Collection answered;
        new QAbstractItemModelTester(&answered, QAbstractItemModelTester::FailureReportingMode::Fatal, &answered);
        answered.setModel(ringing.source.get());
        fx.expose(&answered, QStringLiteral("answered"));
        fx.engine().evaluate("view.filter = function(c) { return c.connectDate === 0; };"
                             "answered.filter = function(c) { return c.connectDate > 0; };"
                             "view.comparator = 'setupDate'; answered.comparator = 'setupDate';");
        // Call 3 (connectDate 6) starts in answered. Calls 1 and 2 ring, ordered by setupDate 10
        // then 20.
        ringing.source->add(fx.js("[{id: 1, setupDate: 10, connectDate: 0}, {id: 2, setupDate: 20, connectDate: 0},"
                                  " {id: 3, setupDate: 5, connectDate: 6}]"));
        QCOMPARE(shown(*ringing.collection), (QStringList{"1", "2"}));
        QCOMPARE(shown(answered), QStringList{"3"});

        // Adding key 2 again updates its source row in place. The change moves it out of ringing
        // and into answered, after call 3 because 5 < 20.
        ringing.source->add(fx.js("{id: 2, setupDate: 20, connectDate: 25}"));
        QCOMPARE(shown(*ringing.collection), QStringList{"1"});
        QCOMPARE(shown(answered), (QStringList{"3", "2"}));

        // Call 1's setupDate grows to 30, so it is placed after call 2 by the new value, not by
        // its old position.
        ringing.source->add(fx.js("{id: 1, setupDate: 30, connectDate: 31}"));
        QCOMPARE(shown(*ringing.collection), QStringList{});
        QCOMPARE(shown(answered), (QStringList{"3", "2", "1"}));

        // remove takes the bare key, and the removal reaches every collection over the source.
        ringing.source->remove(fx.js("2"));
        QCOMPARE(shown(answered), (QStringList{"3", "1"}));
    }

    void atFollowsTheViewOrder()
    {
        View view = newView();
        // at() on an empty view gives undefined.
        QVERIFY(view.collection->at(0).isUndefined());
        view.source->add(fx.js(calls()));
        // Without d, descending startTime gives b(1000), a(200), c(50). So row 2 is c, and row 3
        // lies past the end.
        fx.engine().evaluate("view.filter = function(item) { return item.id !== 'd'; }; view.comparator = 'startTime';"
                             "view.descendingSort = true;");
        QCOMPARE(view.collection->at(0).property("id").toString(), QStringLiteral("b"));
        QCOMPARE(fx.engine().evaluate("view.at(2).id").toString(), QStringLiteral("c"));
        QVERIFY(view.collection->at(3).isUndefined());
        QVERIFY(view.collection->at(-1).isUndefined());
    }

    void maxCountCapsRowsConsistently()
    {
        View view = newView();
        view.collection->setComparator(QStringLiteral("n"));
        view.collection->setDescendingSort(true);
        // Ten items with n from 0 to 90, sorted descending so that a cap keeps the largest.
        view.source->add(fx.js("[0,1,2,3,4,5,6,7,8,9].map(function(i) { return {id: i, n: i * 10}; })"));
        QCOMPARE(view.collection->count(), 10);

        QSignalSpy maxSpy(view.collection.get(), &Collection::maxCountChanged);
        QSignalSpy countSpy(view.collection.get(), &Collection::countChanged);
        QSignalSpy removed(view.collection.get(), &QAbstractItemModel::rowsRemoved);
        // Capping to 3 drops seven rows in a single rowsRemoved, keeping 9, 8 and 7.
        view.collection->setMaxCount(3);
        QCOMPARE(maxSpy.count(), 1);
        QCOMPARE(view.collection->count(), 3);
        QCOMPARE(removed.count(), 1); // views are told the rows went away
        QCOMPARE(shown(*view.collection), (QStringList{"9", "8", "7"}));

        // A row sorting first pushes the last one out; removing it pulls the next one in.
        view.source->add(fx.js("{id: 10, n: 1000}"));
        // Id 10 with n 1000 sorts first and pushes 7 out.
        QCOMPARE(shown(*view.collection), (QStringList{"10", "9", "8"}));
        // Removing 9 frees a slot, and 7 (n 70) comes back in.
        view.source->remove(fx.js("9"));
        QCOMPARE(shown(*view.collection), (QStringList{"10", "8", "7"}));
        // Updating 8 to n -1 moves it below the cap, so 6 (n 60) fills the third slot.
        view.source->add(fx.js("{id: 8, n: -1}"));
        QCOMPARE(shown(*view.collection), (QStringList{"10", "7", "6"}));
        // Id 11 with n -5 sorts last and stays hidden, so the count remains 3.
        view.source->add(fx.js("{id: 11, n: -5}"));
        QCOMPARE(view.collection->count(), 3);
        // No countChanged emission in this sequence may exceed the cap, even for a moment.
        for (const QList<QVariant> &emission : countSpy)
            QVERIFY2(emission.first().toInt() <= 3, "count announced above the cap");

        // Zero lifts the cap. Ids 0 to 8 (9 was removed) plus 10 and 11 make eleven rows.
        view.collection->setMaxCount(0);
        QCOMPARE(view.collection->count(), 11);
        view.source->clear();
        QCOMPARE(view.collection->count(), 0);
    }

    void switchingSourceForgetsTheOldOne()
    {
        View view = newView(calls());
        JsonListModel other;
        fx.expose(&other, QStringLiteral("other"));
        other.add(fx.js("[{id: 'x', startTime: 1}]"));
        QSignalSpy modelSpy(view.collection.get(), &Collection::modelChanged);
        // Setting the same model twice emits modelChanged only once.
        view.collection->setModel(&other);
        view.collection->setModel(&other);
        QCOMPARE(modelSpy.count(), 1);
        QCOMPARE(view.collection->model(), &other);
        QCOMPARE(shown(*view.collection), QStringList{"x"});

        view.collection->setComparator(QStringLiteral("startTime"));
        QSignalSpy countSpy(view.collection.get(), &Collection::countChanged);
        // After the switch, changes to the old source must not reach the view, not even a row that
        // brings a new role.
        view.source->add(fx.js("{id: 'e', startTime: 5, brandNewRole: 1}"));
        view.source->clear();
        QCOMPARE(countSpy.count(), 0);
        QCOMPARE(shown(*view.collection), QStringList{"x"});

        // A null model empties the view, and at() then gives undefined.
        view.collection->setModel(nullptr);
        QCOMPARE(view.collection->count(), 0);
        QVERIFY(view.collection->at(0).isUndefined());
    }

    void sourceDestroyedLeavesAnEmptyView()
    {
        Collection collection;
        QSignalSpy modelSpy(&collection, &Collection::modelChanged);
        {
            // The source lives only in this block. Its destruction detaches it from the
            // collection, as the null model() and the second modelChanged show.
            JsonListModel source;
            fx.expose(&source, QStringLiteral("doomed"));
            source.add(fx.js("[{id: 1}, {id: 2}]"));
            collection.setModel(&source);
            QCOMPARE(collection.count(), 2);
        }
        QCOMPARE(collection.model(), nullptr);
        QCOMPARE(collection.count(), 0);
        QCOMPARE(modelSpy.count(), 2);
    }

    // Every change of the source, through a sorted, filtered, capped view.
    void staysConsistentThroughEveryChange()
    {
        View view = newView();
        // The filter drops multiples of 3, the comparator sorts ascending by n, and the cap is 4.
        // Items 1 to 8 leave 1, 2, 4, 5, 7, 8 after filtering, and the cap shows 1, 2, 4, 5.
        fx.engine().evaluate("view.filter = function(item) { return item.n % 3 !== 0; };"
                             "view.comparator = function(a, b) { return a.n < b.n; }; view.maxCount = 4;");
        NotificationLog log(view.collection.get());
        view.source->add(fx.js("[1,2,3,4,5,6,7,8].map(function(i) { return {id: i, n: i}; })"));
        QCOMPARE(shown(*view.collection, QStringLiteral("n")), (QStringList{"1", "2", "4", "5"}));
        // replace keeps only ids 2 (n 20), 4, 9 (n 0.5) and 7. All of them pass the filter (0.5 %
        // 3 is 0.5) and sort as 0.5, 4, 7, 20.
        view.source->replace(fx.js("[{id: 2, n: 20}, {id: 4, n: 4}, {id: 9, n: 0.5}, {id: 7, n: 7}]"));
        QCOMPARE(shown(*view.collection, QStringLiteral("n")), (QStringList{"0.5", "4", "7", "20"}));
        // 3.5 passes the filter and takes second place, pushing 20 past the cap. Its extra member
        // also adds a role to the source.
        view.source->add(fx.js("{id: 10, n: 3.5, extra: 'new role'}"));
        QCOMPARE(shown(*view.collection, QStringLiteral("n")), (QStringList{"0.5", "3.5", "4", "7"}));
        // Removing 4 lets 20 back within the cap.
        view.source->remove(fx.js("4"));
        QCOMPARE(shown(*view.collection, QStringLiteral("n")), (QStringList{"0.5", "3.5", "7", "20"}));
        view.source->clear();
        QCOMPARE(view.collection->count(), 0);
        // Only non-emptiness of the log is checked here; the fatal testers from newView validate
        // each notification.
        QVERIFY(!log.entries.isEmpty());
    }

    void failingScriptsWarnInsteadOfBreakingTheView()
    {
        View view = newView("[{id: 1}, {id: 2}]");
        // Two warnings are expected, matching the two source rows the throwing filter runs on. The
        // expected count of 0 shows each throwing row is left out.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Collection filter failed: .*boom"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Collection filter failed: .*boom"));
        fx.engine().evaluate("view.filter = function(item) { throw new Error('boom'); };");
        QCOMPARE(view.collection->count(), 0);
    }
};

QTEST_MAIN(TestCollection)
#include "tst_collection.moc"
