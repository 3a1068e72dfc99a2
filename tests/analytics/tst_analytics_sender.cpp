/*
 * Checks the sending side of the tracker. It covers the request line and headers, connection
 * reuse, how the status decides whether a hit leaves the queue, the four-hour age limit, the
 * stream format of the queue, damaged input on reading, one cycle at a time, and the choice of
 * network manager. Queues are inspected and loaded through the stream operators, where the
 * serialized list alternates each hit's query string with its queue time in streamTimeFormat.
 * PinnedClock fixes "now" so queue times compare exactly. Retries are forced by lowering the send
 * interval from idleInterval.
 */
#include "analytics_client.h"
#include "analytics_test_support.h"
#include "loopback_collector.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QtTest>

using namespace analyticstest;

Q_DECLARE_METATYPE(analyticstest::Items)

namespace
{
// Fixed start time for pinned-clock tests. fourHours is 4 × 3600000 ms, the age limit that expiry
// probes.
const QDateTime base(QDate(2024, 5, 14), QTime(10, 0));
constexpr qint64 fourHours = 14400000;

// Keeps the even entries of the serialized queue, which are the queries, and drops their times.
QStringList queuedQueries(const AnalyticsClient &tracker)
{
    const QStringList entries = queuedEntries(tracker);
    QStringList queries;
    for (int i = 0; i < entries.size(); i += 2)
        queries << entries.at(i);
    return queries;
}

// One value per recorded request, empty where a request lacks the key, so the list size equals the
// request count.
QStringList valuesOf(const LoopbackCollector &collector, const QString &key)
{
    QStringList values;
    for (const CollectedRequest &request : collector.requests())
        values << request.value(key);
    return values;
}
} // namespace

class TestAnalyticsSender : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        prepareProfile();
        // Registered for the QML tracker built at the end of networkManagerChoice.
        qmlRegisterType<AnalyticsClient>("analytics", 0, 1, "Tracker");
    }

    void requestShapeAndConnection_data()
    {
        QTest::addColumn<int>("hits");
        QTest::addColumn<QStringList>("connection");
        // A single hit asks the server to close. With a backlog, every request but the last keeps
        // the connection alive.
        QTest::newRow("one hit") << 1 << QStringList { "close" };
        QTest::newRow("backlog") << 3 << QStringList { "keep-alive", "keep-alive", "close" };
    }

    void requestShapeAndConnection()
    {
        QFETCH(int, hits);
        QFETCH(QStringList, connection);

        LoopbackCollector collector;
        QVERIFY(collector.listen());
        auto tracker = makeTracker(collector);
        for (int i = 0; i < hits; ++i)
            tracker->sendScreenView(QString::number(i));
        tracker->startSending();
        QTRY_COMPARE(collector.requestCount(), hits);

        // The user agent pairs the application name and version with a platform part, then the
        // client's own name and the Qt version.
        const QRegularExpression userAgent(
            "^Veldo Orbiq Tests/2\\.1\\.4 \\((Macintosh; Mac OS |iPhone; iOS |Unknown)[^;]*; [^)]+\\) "
            "AnalyticsClient/1\\.0 \\(Qt/5\\.9\\.6\\)$");
        QStringList seenConnection;
        for (const CollectedRequest &request : collector.requests()) {
            QCOMPARE(request.requestLine, QByteArray("POST /collect HTTP/1.1"));
            QCOMPARE(request.header("Content-Type"), QByteArray("application/x-www-form-urlencoded"));
            // Content-Length must match the body the collector cut, so no byte is left over or
            // missing.
            QCOMPARE(request.header("Content-Length").toInt(), request.body.size());
            QVERIFY2(userAgent.match(QString::fromUtf8(request.header("User-Agent"))).hasMatch(),
                request.header("User-Agent"));
            QCOMPARE(request.count("qt"), 1);
            // qt appears exactly once and is always the last field.
            QCOMPARE(request.keys().constLast(), QStringLiteral("qt"));
            seenConnection << QString::fromLatin1(request.header("Connection"));
        }
        QCOMPARE(seenConnection, connection);
        QCOMPARE(valuesOf(collector, "cd").size(), hits);
        // Oldest first, and a backlog drains over one connection.
        for (int i = 0; i < hits; ++i) {
            // Request i carries screen name i. Connection 1 shows that every request used the
            // first TCP connection.
            QCOMPARE(collector.requests().at(i).value("cd"), QString::number(i));
            QCOMPARE(collector.requests().at(i).connection, 1);
        }
    }

    void statuses_data()
    {
        QTest::addColumn<int>("status"); // 0: the connection is refused
        QTest::addColumn<bool>("accepted");
        QTest::newRow("200") << 200 << true;
        QTest::newRow("204") << 204 << true;
        QTest::newRow("299") << 299 << true;
        QTest::newRow("199") << 199 << false;
        QTest::newRow("300") << 300 << false;
        QTest::newRow("500") << 500 << false;
        // Status 0 is never answered. Instead the collector stops listening, so the tracker's
        // connection is refused.
        QTest::newRow("refused connection") << 0 << false;
    }

    void statuses()
    {
        QFETCH(int, status);
        QFETCH(bool, accepted);

        // Pinned so that the retried hit's qt equals exactly the second added below.
        PinnedClock clock(base);
        LoopbackCollector collector;
        QVERIFY(collector.listen());
        auto tracker = makeTracker(collector);
        tracker->sendScreenView("A");
        tracker->sendScreenView("B");
        // The spy is attached after queueing and before starting, so a single cycle shows as one
        // true followed by one false.
        QSignalSpy sending(tracker.get(), &AnalyticsClient::isSendingChanged);
        if (status == 0)
            collector.stopListening();
        else
            collector.scriptStatuses({ status });

        tracker->startSending();
        QTRY_COMPARE(sending.count(), 2);
        QCOMPARE(sending.at(0).at(0).toBool(), true);
        QCOMPARE(sending.at(1).at(0).toBool(), false);

        if (accepted) {
            // One cycle drains the queue while the service accepts.
            QCOMPARE(valuesOf(collector, "cd"), QStringList({ "A", "B" }));
            QCOMPARE(queuedQueries(*tracker), QStringList());
            return;
        }

        // A refused connection records no request, while a rejected status records one. In both
        // cases both hits stay queued.
        const int attempts = status == 0 ? 0 : 1;
        QCOMPARE(collector.requestCount(), attempts);
        QCOMPARE(queuedQueries(*tracker).size(), 2);

        // The head is tried again at the next tick, a second older.
        clock.now = clock.now.addMSecs(1000);
        // listen reuses the earlier port, so the URL the tracker holds works again.
        if (status == 0)
            QVERIFY(collector.listen());
        // A 50 ms interval brings the next tick within the wait. Two more requests are expected:
        // the head A, then B.
        tracker->setSendInterval(50);
        QTRY_COMPARE(collector.requestCount(), attempts + 2);

        const CollectedRequest &retry = collector.requests().at(attempts);
        QCOMPARE(retry.value("cd"), QStringLiteral("A"));
        // Traced: A was first tried at the pinned start with qt 0. It is retried after the clock
        // moved 1000 ms, so qt is 1000. That is the only item that differs between the two
        // attempts.
        QCOMPARE(retry.value("qt"), QStringLiteral("1000"));
        QCOMPARE(retry.count("qt"), 1);
        if (attempts == 1) {
            const CollectedRequest &first = collector.requests().constFirst();
            QCOMPARE(first.value("qt"), QStringLiteral("0"));
            QCOMPARE(withoutQueueTime(retry.fields), withoutQueueTime(first.fields));
        }
        QCOMPARE(collector.requests().constLast().value("cd"), QStringLiteral("B"));
        QTRY_COMPARE(queuedQueries(*tracker), QStringList());
    }

    void expiry_data()
    {
        // At exactly four hours the hit is still posted, with qt 14400000. One millisecond older,
        // it is dropped.
        QTest::addColumn<qint64>("age");
        QTest::addColumn<bool>("posted");
        QTest::newRow("exactly four hours") << fourHours << true;
        QTest::newRow("one millisecond more") << fourHours + 1 << false;
    }

    void expiry()
    {
        QFETCH(qint64, age);
        QFETCH(bool, posted);

        PinnedClock clock(base);
        LoopbackCollector collector;
        QVERIFY(collector.listen());
        auto tracker = makeTracker(collector);
        // Loads one hit whose queue time lies age milliseconds before the pinned now.
        injectEntries(*tracker, { "v=1&t=event&ec=Old", base.addMSecs(-age).toString(streamTimeFormat) });
        QCOMPARE(queuedQueries(*tracker).size(), 1);

        tracker->startSending();
        if (!posted) {
            // Dropped on the spot, before any request could leave.
            QCOMPARE(queuedQueries(*tracker), QStringList());
            // The cycle ends at once, and a short wait confirms that no request arrives later.
            QVERIFY(!tracker->isSending());
            QTest::qWait(100);
            QCOMPARE(collector.requestCount(), 0);
            return;
        }
        QTRY_COMPARE(collector.requestCount(), 1);
        const Items expected { { "v", "1" }, { "t", "event" }, { "ec", "Old" },
            { "qt", QString::number(age) } };
        QCOMPARE(collector.requests().constFirst().fields, expected);
    }

    void longStaleBacklogIsDroppedInOneCycle()
    {
        PinnedClock clock(base);
        LoopbackCollector collector;
        QVERIFY(collector.listen());
        auto tracker = makeTracker(collector);

        // Enough stale hits that dropping them one nested call each would
        // overflow the stack.
        const QString staleTime = base.addMSecs(-fourHours - 1).toString(streamTimeFormat);
        QStringList entries;
        // 200000 stale hits and one fresh hit 5 ms old. Only the fresh hit may reach the
        // collector, with qt 5.
        const int staleCount = 200000;
        // Each hit takes two entries, a query and a time, plus two for the fresh hit.
        entries.reserve(2 * staleCount + 2);
        for (int i = 0; i < staleCount; ++i)
            entries << QStringLiteral("v=1&ec=Old") << staleTime;
        entries << QStringLiteral("v=1&ec=Fresh") << base.addMSecs(-5).toString(streamTimeFormat);
        injectEntries(*tracker, entries);

        tracker->startSending();
        QTRY_COMPARE(collector.requestCount(), 1);
        QCOMPARE(collector.requests().constFirst().value("ec"), QStringLiteral("Fresh"));
        QCOMPARE(collector.requests().constFirst().value("qt"), QStringLiteral("5"));
        QTRY_COMPARE(queuedQueries(*tracker), QStringList());
    }

    void streamRoundTripIsExact()
    {
        // The millisecond part of 7 checks that the time format keeps milliseconds zero-padded to
        // three digits.
        PinnedClock clock(QDateTime(QDate(2024, 3, 9), QTime(23, 59, 58, 7)));
        LoopbackCollector first;
        LoopbackCollector second;
        QVERIFY(first.listen());
        QVERIFY(second.listen());
        auto writer = makeTracker(first);
        writer->setUserID("u-1");
        // Values with '+', blanks, '&', '=', '%' and '#' check that queries survive the round trip
        // unchanged.
        writer->sendEvent("UI", "a+b c", "é&=%41", 7, QVariantMap { { "k", "v#1" } });
        clock.now = clock.now.addMSecs(1234);
        writer->sendScreenView("Écran 2");
        clock.now = clock.now.addMSecs(3600001);
        writer->sendTiming("T", "v", 15);

        const QStringList entries = queuedEntries(*writer);
        // Three hits make six entries. Entry 1 is the first hit's queue time.
        QCOMPARE(entries.size(), 6);
        QCOMPARE(entries.at(1), QStringLiteral("2024,03,09-23:59::58:007"));

        auto reader = makeTracker(second);
        injectEntries(*reader, entries);
        // Writing the read queue back gives the same list, so reading neither loses nor alters an
        // entry.
        QCOMPARE(queuedEntries(*reader), entries);

        // Same hits, same order, same times to the millisecond: the posts are
        // byte for byte the same.
        clock.now = clock.now.addMSecs(5000);
        writer->startSending();
        reader->startSending();
        QTRY_COMPARE(first.requestCount(), 3);
        QTRY_COMPARE(second.requestCount(), 3);
        for (int i = 0; i < 3; ++i)
            QCOMPARE(second.requests().at(i).body, first.requests().at(i).body);
        // Traced: the event was queued at the start, the screen view 1234 ms later, and the timing
        // 3600001 ms after that. Posting 5000 ms after the timing gives 3606235, 3605001 and 5000.
        QCOMPARE(valuesOf(second, "qt"), QStringList({ "3606235", "3605001", "5000" }));
        QCOMPARE(second.requests().constFirst().value("ea"), QStringLiteral("a+b c"));
    }

    void readingStopsAtDamagedPairs_data()
    {
        // A query and its time form a pair. The rows show that a damaged pair is not queued and
        // that reading stops there, so later pairs are lost too.
        const QString t = QStringLiteral("2024,05,14-09:00::00:000");
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QStringList>("queued");
        QTest::newRow("complete pairs")
            << QStringList { "ec=Un", t, "ec=Deux", t } << QStringList { "ec=Un", "ec=Deux" };
        // An empty time discards even the query it belongs to, and nothing after it is read.
        QTest::newRow("empty time stops reading")
            << QStringList { "ec=Un", "", "ec=Deux", t } << QStringList {};
        QTest::newRow("empty query stops reading")
            << QStringList { "ec=Un", t, "", t, "ec=Trois", t } << QStringList { "ec=Un" };
        // An odd count leaves a query with no time, and that query is not queued.
        QTest::newRow("lone last entry ignored")
            << QStringList { "ec=Un", t, "ec=Deux" } << QStringList { "ec=Un" };
        QTest::newRow("unreadable time stops reading")
            << QStringList { "ec=Un", "hier", "ec=Deux", t } << QStringList {};
    }

    void readingStopsAtDamagedPairs()
    {
        QFETCH(QStringList, entries);
        QFETCH(QStringList, queued);

        LoopbackCollector collector;
        QVERIFY(collector.listen());
        auto tracker = makeTracker(collector);
        tracker->sendScreenView("Déjà");
        const QStringList before = queuedQueries(*tracker);
        // The hit queued first shows that reading appends to the existing queue, even when it
        // stops early.
        injectEntries(*tracker, entries);
        // Read hits go behind the ones already queued.
        QCOMPARE(queuedQueries(*tracker), before + queued);
    }

    void endSessionImmediatelyPostsAtOnce()
    {
        LoopbackCollector collector;
        QVERIFY(collector.listen());
        auto tracker = makeTracker(collector);
        // With true, the end-of-session hit is posted at once, even though the send interval is
        // idleInterval.
        tracker->endSession(true);
        QTRY_COMPARE(collector.requestCount(), 1);
        QCOMPARE(collector.requests().constFirst().value("ea"), QStringLiteral("End"));
        QCOMPARE(collector.requests().constFirst().value("sc"), QStringLiteral("end"));
    }

    void oneCycleAtATime()
    {
        LoopbackCollector collector;
        QVERIFY(collector.listen());
        auto tracker = makeTracker(collector);
        QSignalSpy sending(tracker.get(), &AnalyticsClient::isSendingChanged);

        // An empty queue leaves the sender idle and silent.
        tracker->startSending();
        // No isSendingChanged signal is emitted when there is nothing to send.
        QCOMPARE(sending.count(), 0);
        QVERIFY(!tracker->isSending());

        tracker->sendScreenView("A");
        tracker->startSending();
        // isSending becomes true before startSending returns.
        QVERIFY(tracker->isSending());
        QCOMPARE(sending.count(), 1);

        // Asking again mid-cycle, directly or through the session end, starts
        // no second post: the new hit goes in its turn.
        tracker->startSending();
        tracker->endSession(true);
        // Only one true/false pair is seen, and both hits go out in queue order within that single
        // cycle.
        QTRY_COMPARE(sending.count(), 2);
        QCOMPARE(sending.at(1).at(0).toBool(), false);
        QCOMPARE(valuesOf(collector, "t"), QStringList({ "screenview", "event" }));
        QCOMPARE(collector.requests().constLast().value("ea"), QStringLiteral("End"));
    }

    void networkManagerChoice()
    {
        LoopbackCollector collector;
        QVERIFY(collector.listen());
        auto tracker = makeTracker(collector);
        // No manager exists until the first send creates one.
        QCOMPARE(tracker->networkAccessManager(), nullptr);

        tracker->sendScreenView("A");
        tracker->startSending();
        QTRY_COMPARE(collector.requestCount(), 1);
        const QPointer<QNetworkAccessManager> created = tracker->networkAccessManager();
        QVERIFY(created);

        QNetworkAccessManager external;
        // QNetworkReply* must be registered before the spy can record the argument of finished.
        qRegisterMetaType<QNetworkReply *>();
        QSignalSpy finished(&external, &QNetworkAccessManager::finished);
        tracker->setNetworkAccessManager(&external);
        QCOMPARE(tracker->networkAccessManager(), &external);
        tracker->sendScreenView("B");
        tracker->startSending();
        QTRY_COMPARE(collector.requestCount(), 2);
        // The external manager carried the second post.
        QTRY_COMPARE(finished.count(), 1);

        // A manager the tracker's owner parented to it goes when replaced;
        // the one the sender made for itself stays.
        const QPointer<QNetworkAccessManager> owned = new QNetworkAccessManager(tracker.get());
        tracker->setNetworkAccessManager(owned);
        tracker->setNetworkAccessManager(&external);
        // QPointer becomes null once the manager is deleted. QTRY allows that deletion to be
        // deferred.
        QTRY_VERIFY(owned.isNull());
        QVERIFY(created);

        QQmlEngine engine;
        QQmlComponent component(&engine);
        // A tracker created from QML starts out with its engine's network manager.
        component.setData("import analytics 0.1\nTracker {}\n", QUrl());
        const std::unique_ptr<QObject> object(component.create());
        const auto *qmlTracker = qobject_cast<AnalyticsClient *>(object.get());
        QVERIFY2(qmlTracker, qPrintable(component.errorString()));
        QCOMPARE(qmlTracker->networkAccessManager(), engine.networkAccessManager());
    }
};

QTEST_MAIN(TestAnalyticsSender)
#include "tst_analytics_sender.moc"
