#pragma once

#include "analytics_client.h"
#include "loopback_collector.h"

#include <QDateTime>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <memory>

namespace analyticstest
{

using Items = QList<QPair<QString, QString>>;

// Long enough that no tick comes during a test unless the test asks for it.
constexpr int idleInterval = 600000;

// The text form of a queue time in the stream operators.
inline const QString streamTimeFormat = QStringLiteral("yyyy,MM,dd-hh:mm::ss:zzz");

// A fresh settings profile and the application identity the hits carry.
void prepareProfile();

// A tracker posting to `collector`, idle until the test starts sending.
std::unique_ptr<AnalyticsClient> makeTracker(const LoopbackCollector &collector);

// The queue as the stream operator writes it, and a queue read back into a tracker.
QStringList queuedEntries(const AnalyticsClient &tracker);
void injectEntries(AnalyticsClient &tracker, const QStringList &entries);

Items withoutQueueTime(Items items);

// Pins the tracker's "now" for the life of the object.
class PinnedClock
{
public:
    explicit PinnedClock(const QDateTime &start);
    ~PinnedClock();
    PinnedClock(const PinnedClock &) = delete;
    PinnedClock &operator=(const PinnedClock &) = delete;

    QDateTime now;
};

} // namespace analyticstest
