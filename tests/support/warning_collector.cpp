/*
 * Sends every Qt message through one static handler while a collector lives. The constructor
 * registers the instance in file-scope state and chains the handler that was installed before it.
 * The handler records warnings, criticals and fatals under the collector's mutex, and the
 * destructor puts the earlier handler back.
 */
#include "warning_collector.h"

namespace veldo::test {

namespace {
WarningCollector *activeCollector = nullptr;
QtMessageHandler activePrevious = nullptr;
} // namespace

WarningCollector::WarningCollector()
{
    Q_ASSERT(!activeCollector);
    activeCollector = this;
    activePrevious = qInstallMessageHandler(&WarningCollector::handle);
}

WarningCollector::~WarningCollector()
{
    qInstallMessageHandler(activePrevious);
    activeCollector = nullptr;
    activePrevious = nullptr;
}

QStringList WarningCollector::warnings() const
{
    QMutexLocker lock(&m_mutex);
    return m_warnings;
}

void WarningCollector::clear()
{
    QMutexLocker lock(&m_mutex);
    m_warnings.clear();
}

void WarningCollector::handle(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // Debug and info messages are never stored, but they still reach the earlier handler below.
    if (activeCollector && type != QtDebugMsg && type != QtInfoMsg) {
        QMutexLocker lock(&activeCollector->m_mutex);
        activeCollector->m_warnings << message;
    }
    if (activePrevious)
        activePrevious(type, context, message);
}

} // namespace veldo::test
