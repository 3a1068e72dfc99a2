/*
 * Checks the form fields of each kind of hit and their order. It also checks how the client and
 * user IDs are kept in settings and reused by later trackers, that setters notify only on change,
 * the constructor defaults, and that arbitrary text survives form encoding. Each test builds its
 * own collector and a tracker aimed at it, queues hits, then calls startSending and waits until
 * the collector has recorded the requests. commonFields rebuilds the prefix every hit should
 * carry. init clears the stored user ID, so each test starts without one.
 */
#include "analytics_client.h"
#include "analytics_test_support.h"
#include "loopback_collector.h"

#include <QGuiApplication>
#include <QMetaProperty>
#include <QRegularExpression>
#include <QScreen>
#include <QSettings>
#include <QSignalSpy>
#include <QtTest>

#include <functional>

using namespace analyticstest;

using HitAction = std::function<void(AnalyticsClient &)>;
// Needed so a std::function can travel through a QTest data column.
Q_DECLARE_METATYPE(HitAction)
Q_DECLARE_METATYPE(analyticstest::Items)

namespace
{
// Settings keys under which the tracker keeps its client and user IDs. The tests read, write and
// clear them directly.
const QString cidKey = QStringLiteral("AnalyticsClient-cid");
const QString uidKey = QStringLiteral("AnalyticsClient-uid");

// Builds the items every hit starts with, in the order the tracker writes them. uid appears only
// when a user ID is set, and then sits between cid and t. The screen size comes from the primary
// screen, so this needs a GUI application.
Items commonFields(const AnalyticsClient &tracker, const QString &type)
{
    const QSize screen = QGuiApplication::primaryScreen()->size();
    Items items { { "v", "1" }, { "ds", "app" }, { "tid", tracker.trackingID() },
        { "cid", QSettings().value(cidKey).toString() } };
    if (!tracker.userID().isEmpty())
        items.append({ "uid", tracker.userID() });
    items << QPair<QString, QString> { "t", type } << QPair<QString, QString> { "ul", tracker.language() }
          << QPair<QString, QString> { "vp", tracker.viewportSize() }
          << QPair<QString, QString> { "sr",
                 QStringLiteral("%1x%2").arg(screen.width()).arg(screen.height()) };
    return items;
}

// The application name and version items. The version is the one prepareProfile sets.
const Items appItems { { "an", "Veldo Orbiq Tests" }, { "av", "2.1.4" } };

// Posts whatever the tracker holds and returns the fields of the last request.
Items postAndCollect(AnalyticsClient &tracker, LoopbackCollector &collector, int expectedRequests = 1)
{
    // The tracker was made with idleInterval, so without this call nothing would be posted during
    // the test.
    tracker.startSending();
    // On timeout a single marker item holding the request count is returned. A comparison against
    // the expected fields then fails and shows that count, instead of calling last() on an empty
    // list.
    if (!QTest::qWaitFor([&] { return collector.requestCount() >= expectedRequests; }, 5000))
        return Items { { "timeout", QString::number(collector.requestCount()) } };
    return collector.requests().last().fields;
}
} // namespace

class TestAnalyticsHits : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { prepareProfile(); }

    // Clears the stored user ID before each test function, so a value set by one test does not add
    // uid to the next test's hits.
    void init()
    {
        QSettings settings;
        settings.remove(uidKey);
    }

    void hitFieldsInOrder_data()
    {
        QTest::addColumn<HitAction>("send");
        QTest::addColumn<QString>("type");
        QTest::addColumn<Items>("ownItems");

        // An event's items are the app items followed by the event's own items.
        const auto event = [](const Items &tail) { return appItems + tail; };

        // For screen views, cd comes before the app items, unlike events and exceptions.
        QTest::newRow("screen view") << HitAction([](AnalyticsClient &t) { t.sendScreenView("Accueil"); })
                                     << "screenview" << (Items { { "cd", "Accueil" } } + appItems);
        QTest::newRow("app view is a screen view")
            << HitAction([](AnalyticsClient &t) { t.sendAppView("Accueil"); }) << "screenview"
            << (Items { { "cd", "Accueil" } } + appItems);
        // QVariantMap iterates in key order, so "a" comes before "b" whatever order they are
        // written in. The custom items follow the type's items and the app items.
        QTest::newRow("custom values in key order, after the type's items")
            << HitAction([](AnalyticsClient &t) {
                   t.sendScreenView("Accueil", QVariantMap { { "b", "2" }, { "a", 1 } });
               })
            << "screenview"
            << (Items { { "cd", "Accueil" } } + appItems + Items { { "a", "1" }, { "b", "2" } });
        QTest::newRow("event, category and action only")
            << HitAction([](AnalyticsClient &t) { t.sendEvent("UI", "open"); }) << "event"
            << event({ { "ec", "UI" }, { "ea", "open" } });
        // An empty label adds no el, while a value of 0 is still sent as ev=0.
        QTest::newRow("event, empty label and value zero")
            << HitAction([](AnalyticsClient &t) { t.sendEvent("UI", "open", "", 0); }) << "event"
            << event({ { "ec", "UI" }, { "ea", "open" }, { "ev", "0" } });
        // A custom key equal to a standard one is appended as a second ec instead of replacing the
        // first. Custom items keep key order, so cd1 comes before ec.
        QTest::newRow("event, label, value, custom key repeating a standard one")
            << HitAction([](AnalyticsClient &t) {
                   t.sendEvent("UI", "open", "menu", 12.5, QVariantMap { { "ec", "dup" }, { "cd1", "x" } });
               })
            << "event"
            << event({ { "ec", "UI" }, { "ea", "open" }, { "el", "menu" }, { "ev", "12.5" }, { "cd1", "x" },
                   { "ec", "dup" } });
        // A null QVariant value sends no ev item at all.
        QTest::newRow("event, null value is no value") << HitAction([](AnalyticsClient &t) {
            t.sendEvent("UI", "open", "menu", QVariant::fromValue(nullptr));
        }) << "event" << event({ { "ec", "UI" }, { "ea", "open" }, { "el", "menu" } });
        // Exceptions put the app items before exd and exf. fatal defaults to true, which is
        // written as 1.
        QTest::newRow("exception, fatal by default")
            << HitAction([](AnalyticsClient &t) { t.sendException("boom"); }) << "exception"
            << (appItems + Items { { "exd", "boom" }, { "exf", "1" } });
        QTest::newRow("exception, not fatal, with custom value") << HitAction([](AnalyticsClient &t) {
            t.sendException("boom", false, QVariantMap { { "cd2", "p" } });
        }) << "exception" << (appItems + Items { { "exd", "boom" }, { "exf", "0" }, { "cd2", "p" } });
        // utl is written before utt even though the time is passed before the label.
        QTest::newRow("timing, label before time")
            << HitAction([](AnalyticsClient &t) { t.sendTiming("Chargement", "contacts", 1234, "froid"); })
            << "timing"
            << (appItems
                   + Items { { "utc", "Chargement" }, { "utv", "contacts" }, { "utl", "froid" },
                       { "utt", "1234" } });
        // With no label and an invalid time, neither utl nor utt is sent.
        QTest::newRow("timing, empty label and unset time")
            << HitAction([](AnalyticsClient &t) { t.sendTiming("Chargement", "contacts", QVariant()); })
            << "timing" << (appItems + Items { { "utc", "Chargement" }, { "utv", "contacts" } });
        // Unlike an unset time, 0 is a set time and is sent.
        QTest::newRow("timing, time zero is sent")
            << HitAction([](AnalyticsClient &t) { t.sendTiming("Chargement", "contacts", 0); }) << "timing"
            << (appItems + Items { { "utc", "Chargement" }, { "utv", "contacts" }, { "utt", "0" } });
        // Session hits are events that also carry sc.
        QTest::newRow("session start")
            << HitAction([](AnalyticsClient &t) { t.startSession(); }) << "event"
            << event({ { "ec", "Session" }, { "ea", "Start" }, { "sc", "start" } });
        QTest::newRow("session end") << HitAction([](AnalyticsClient &t) { t.endSession(); }) << "event"
                                     << event({ { "ec", "Session" }, { "ea", "End" }, { "sc", "end" } });
    }

    void hitFieldsInOrder()
    {
        QFETCH(HitAction, send);
        QFETCH(QString, type);
        QFETCH(Items, ownItems);

        // Pinned so that no time passes between queueing and posting, which makes qt exactly 0.
        PinnedClock clock(QDateTime(QDate(2024, 5, 14), QTime(10, 0)));
        LoopbackCollector collector;
        QVERIFY(collector.listen());
        auto tracker = makeTracker(collector);
        // Fixed values so that the tid and ul items are known.
        tracker->setTrackingID("UA-000-1");
        tracker->setLanguage("fr");

        send(*tracker);
        // Nothing leaves from inside the call.
        QCOMPARE(collector.requestCount(), 0);
        // Expected body: the common prefix, then the row's items, then qt as the last item.
        const Items expected = commonFields(*tracker, type) + ownItems + Items { { "qt", "0" } };
        QCOMPARE(postAndCollect(*tracker, collector), expected);
    }

    void emptyCommonValuesAreStillSent()
    {
        LoopbackCollector collector;
        QVERIFY(collector.listen());
        auto tracker = makeTracker(collector);
        tracker->sendScreenView("Accueil");
        postAndCollect(*tracker, collector);
        const CollectedRequest &request = collector.requests().constFirst();
        // An unset tracking ID or viewport is "tid=" and "vp=", never a bare key.
        QVERIFY2(request.body.contains("&tid=&"), request.body);
        QVERIFY2(request.body.contains("&vp=&"), request.body);
        // The first four keys keep their order even when some values are empty.
        QCOMPARE(request.keys().mid(0, 4), QStringList({ "v", "ds", "tid", "cid" }));
    }

    void identifiersPersistBetweenRuns()
    {
        // Removing the stored client ID makes the first tracker generate a new one.
        QSettings().remove(cidKey);
        // A braced, lower-case, version-4 UUID.
        const QRegularExpression bracedUuid(
            "^\\{[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}\\}$");

        LoopbackCollector collector;
        QVERIFY(collector.listen());
        QString firstCid;
        {
            auto tracker = makeTracker(collector);
            QVERIFY(tracker->userID().isEmpty());
            tracker->sendScreenView("A");
            postAndCollect(*tracker, collector, 1);
            const CollectedRequest &request = collector.requests().last();
            firstCid = request.value("cid");
            QVERIFY2(bracedUuid.match(firstCid).hasMatch(), qPrintable(firstCid));
            // The generated client ID is stored under cidKey.
            QCOMPARE(QSettings().value(cidKey).toString(), firstCid);
            QCOMPARE(request.count("uid"), 0);

            // setUserID writes to settings at once. The next hit then places uid between cid and
            // t.
            tracker->setUserID("u-42");
            QCOMPARE(QSettings().value(uidKey).toString(), QStringLiteral("u-42"));
            tracker->sendScreenView("B");
            postAndCollect(*tracker, collector, 2);
            QCOMPARE(collector.requests().last().keys().mid(0, 6),
                QStringList({ "v", "ds", "tid", "cid", "uid", "t" }));
            QCOMPARE(collector.requests().last().value("uid"), QStringLiteral("u-42"));
        }
        {
            // The next start sends both identifiers from its first hit on.
            auto tracker = makeTracker(collector);
            // A new tracker picks up the stored user ID without being told.
            QCOMPARE(tracker->userID(), QStringLiteral("u-42"));
            tracker->sendScreenView("C");
            postAndCollect(*tracker, collector, 3);
            QCOMPARE(collector.requests().last().value("cid"), firstCid);
            QCOMPARE(collector.requests().last().value("uid"), QStringLiteral("u-42"));

            // Clearing the user ID keeps the settings key, now holding an empty string, and later
            // hits drop uid.
            tracker->setUserID(QString());
            QVERIFY(QSettings().contains(uidKey));
            QCOMPARE(QSettings().value(uidKey).toString(), QString());
            tracker->sendScreenView("D");
            postAndCollect(*tracker, collector, 4);
            QCOMPARE(collector.requests().last().count("uid"), 0);
        }
        {
            // With the key removed again, the next tracker generates a client ID that differs from
            // the first.
            QSettings().remove(cidKey);
            auto tracker = makeTracker(collector);
            tracker->sendScreenView("E");
            postAndCollect(*tracker, collector, 5);
            const QString newCid = collector.requests().last().value("cid");
            QVERIFY(bracedUuid.match(newCid).hasMatch());
            QVERIFY(newCid != firstCid);
        }
    }

    // Each row names a property with a notify signal and a value that differs from a fresh
    // tracker's default.
    void settersCompareBeforeSet_data()
    {
        QTest::addColumn<QByteArray>("property");
        QTest::addColumn<QVariant>("value");
        QTest::newRow("logLevel") << QByteArray("logLevel") << QVariant::fromValue(AnalyticsClient::Debug);
        QTest::newRow("viewportSize") << QByteArray("viewportSize") << QVariant("360x640");
        QTest::newRow("language") << QByteArray("language") << QVariant("en");
        QTest::newRow("trackingID") << QByteArray("trackingID") << QVariant("UA-000-1");
        QTest::newRow("userID") << QByteArray("userID") << QVariant("u-7");
        QTest::newRow("sendInterval") << QByteArray("sendInterval") << QVariant(5000);
    }

    void settersCompareBeforeSet()
    {
        QFETCH(QByteArray, property);
        QFETCH(QVariant, value);

        AnalyticsClient tracker;
        const QMetaObject *meta = tracker.metaObject();
        // The property is looked up by name, so one test covers every setter. The spy connects to
        // its notify signal through a SIGNAL-style string, which needs the leading "2".
        const QMetaProperty metaProperty = meta->property(meta->indexOfProperty(property));
        QVERIFY(metaProperty.isValid() && metaProperty.hasNotifySignal());
        QSignalSpy notified(
            &tracker, QByteArray("2" + metaProperty.notifySignal().methodSignature()).constData());
        QVERIFY(notified.isValid());

        // The value must differ from the default, so that the first set counts as a change.
        QVERIFY(tracker.property(property) != value);
        QVERIFY(tracker.setProperty(property, value));
        QCOMPARE(notified.count(), 1);
        QCOMPARE(tracker.property(property), value);

        // Setting the same value again emits nothing and stores nothing.
        QSettings().setValue(uidKey, "written behind the tracker's back");
        // The settings value written just before would be overwritten if a setter stored without
        // comparing first. For the userID row that store would replace it with "u-7".
        QVERIFY(tracker.setProperty(property, value));
        QCOMPARE(notified.count(), 1);
        QCOMPARE(QSettings().value(uidKey).toString(), QStringLiteral("written behind the tracker's back"));
    }

    // A tracker built with a tracking ID keeps the other defaults: Error log level, a 30000 ms
    // interval, and not sending.
    void trackingIdConstructor()
    {
        AnalyticsClient withId(QStringLiteral("UA-000-9"));
        QCOMPARE(withId.trackingID(), QStringLiteral("UA-000-9"));
        QCOMPARE(withId.logLevel(), AnalyticsClient::Error);
        QCOMPARE(withId.sendInterval(), 30000);
        QVERIFY(!withId.isSending());
    }

    // Texts with characters form encoding must escape: '+', blanks, '&', '=', '%' including
    // sequences that look already encoded, non-ASCII text and URL delimiters.
    void valuesArriveIntact_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("plus sign") << QStringLiteral("a+b");
        QTest::newRow("blank") << QStringLiteral("a b");
        QTest::newRow("form delimiters") << QStringLiteral("1+1=2 & co");
        QTest::newRow("percent signs") << QStringLiteral("100% %41 %zz");
        QTest::newRow("non-ASCII") << QStringLiteral("Étienne € \U0001F600");
        QTest::newRow("URL delimiters") << QStringLiteral("#frag ?q /p");
    }

    void valuesArriveIntact()
    {
        QFETCH(QString, text);
        LoopbackCollector collector;
        QVERIFY(collector.listen());
        auto tracker = makeTracker(collector);
        // The same text is used as action, label, custom key and custom value.
        tracker->sendEvent("UI", text, text, QVariant(), QVariantMap { { text, text } });
        postAndCollect(*tracker, collector);
        const CollectedRequest &request = collector.requests().constFirst();
        QCOMPARE(request.value("ea"), text);
        QCOMPARE(request.value("el"), text);
        QCOMPARE(request.value(text), text);
        // No '+' may appear in the raw body, because the collector decodes '+' as a blank. So
        // blanks and plus signs must both arrive percent-encoded.
        QVERIFY2(!request.body.contains('+'), request.body);
    }
};

QTEST_MAIN(TestAnalyticsHits)
#include "tst_analytics_hits.moc"
