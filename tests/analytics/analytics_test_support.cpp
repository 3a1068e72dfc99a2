/*
 * Shared helpers for the analytics tests. They prepare a fresh settings profile, build a tracker
 * aimed at a loopback collector, read or load a tracker's queue through its QDataStream operators,
 * drop the queue-time item from field lists, and pin the tracker's clock. makeTracker reads the
 * collector's URL, so the collector should be listening first. PinnedClock replaces the clock for
 * its own lifetime and clears it again on destruction.
 */
#include "analytics_test_support.h"

#include "analytics_clock.h"
#include "test_native_objects.h"

#include <QCoreApplication>
#include <QDataStream>

#include <algorithm>

namespace analyticstest
{

void prepareProfile()
{
    veldo::test::useFreshProfile();
    QCoreApplication::setApplicationVersion(QStringLiteral("2.1.4"));
}

std::unique_ptr<AnalyticsClient> makeTracker(const LoopbackCollector &collector)
{
    // The environment is process-wide, so each call replaces the URL that an earlier call set.
    qputenv("VELDO_ANALYTICS_URL", collector.url().toUtf8());
    auto tracker = std::make_unique<AnalyticsClient>();
    tracker->setSendInterval(idleInterval);
    return tracker;
}

// Serializes the tracker and reads the bytes back as a plain string list, which exposes the queue
// as the stream operator lays it out.
QStringList queuedEntries(const AnalyticsClient &tracker)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << tracker;
    QDataStream in(bytes);
    QStringList entries;
    in >> entries;
    return entries;
}

void injectEntries(AnalyticsClient &tracker, const QStringList &entries)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << entries;
    QDataStream in(bytes);
    in >> tracker;
}

Items withoutQueueTime(Items items)
{
    items.erase(std::remove_if(items.begin(), items.end(),
                    [](const QPair<QString, QString> &item) { return item.first == QLatin1String("qt"); }),
        items.end());
    return items;
}

PinnedClock::PinnedClock(const QDateTime &start)
    : now(start)
{
    // The lambda captures this, so a test moves the tracker's time by assigning to now. The object
    // must outlive every tracker call made while it is pinned.
    veldo::analytics::setClock([this] { return now; });
}

PinnedClock::~PinnedClock()
{
    veldo::analytics::setClock({});
}

} // namespace analyticstest
