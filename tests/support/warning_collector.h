#pragma once

#include <QMutex>
#include <QStringList>
#include <QtGlobal>

namespace veldo::test {

// While it lives, keeps every message Qt prints above the info level (QML
// warnings and errors among them) and still passes each message on to the
// handler installed before it. One at a time.
class WarningCollector
{
public:
    WarningCollector();
    ~WarningCollector();
    WarningCollector(const WarningCollector &) = delete;
    WarningCollector &operator=(const WarningCollector &) = delete;

    QStringList warnings() const;
    void clear();

private:
    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &message);

    // Messages may come from any thread.
    mutable QMutex m_mutex;
    QStringList m_warnings;
};

} // namespace veldo::test
