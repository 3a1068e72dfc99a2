/*
 * Runs the tracker under a plain core application with no screens and checks that a screen view is
 * still posted. The hit keeps its sr key with an empty value and carries the screen name in cd.
 */
#include "analytics_client.h"
#include "analytics_test_support.h"
#include "loopback_collector.h"

#include <QGuiApplication>
#include <QtTest>

using namespace analyticstest;

// A core application has no screens: the tracker must still work.
class TestAnalyticsCore : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { prepareProfile(); }

    void postsWithoutAScreen()
    {
        // Guards the premise: QTEST_GUILESS_MAIN must have created a QCoreApplication, not a GUI
        // one.
        QVERIFY(!qobject_cast<QGuiApplication *>(QCoreApplication::instance()));
        LoopbackCollector collector;
        QVERIFY(collector.listen());
        auto tracker = makeTracker(collector);
        tracker->sendScreenView("Accueil");
        tracker->startSending();
        QTRY_COMPARE(collector.requestCount(), 1);
        const CollectedRequest &request = collector.requests().constFirst();
        QCOMPARE(request.count("sr"), 1);
        QCOMPARE(request.value("sr"), QString());
        QCOMPARE(request.value("cd"), QStringLiteral("Accueil"));
    }
};

QTEST_GUILESS_MAIN(TestAnalyticsCore)
#include "tst_analytics_core.moc"
