/*
 * Runs the fake operator and copies its KEY=VALUE output lines into this process's environment,
 * reading standard output in chunks until the demo password line appears or a minute passes.
 */
#include "fake_operator_launcher.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QProcess>
#include <QString>
#include <QStringList>

namespace veldo::bench {

bool startFakeOperator(QProcess &fake, int contacts)
{
    // For example, 500 contacts gives the arguments "--contacts 500".
    return startFakeOperator(fake, QStringList { QStringLiteral("--contacts"), QString::number(contacts) });
}

bool startFakeOperator(QProcess &fake, const QStringList &arguments)
{
    fake.start(QStringLiteral(VELDO_FAKE_OPERATOR_PATH), arguments);
    if (!fake.waitForStarted(10000))
        return false;
    QElapsedTimer timer;
    timer.start();
    QByteArray pending;
    while (timer.elapsed() < 60000) {
        fake.waitForReadyRead(1000);
        // Output can stop mid-line; pending keeps the partial tail until its newline arrives.
        pending += fake.readAllStandardOutput();
        int end;
        while ((end = pending.indexOf('\n')) != -1) {
            const QByteArray line = pending.left(end).trimmed();
            pending.remove(0, end + 1);
            const int equals = line.indexOf('=');
            // Requiring equals > 0 skips lines that have no name before the "=".
            if (equals > 0)
                qputenv(line.left(equals).constData(), line.mid(equals + 1));
            // The last line it prints: everything else is set by now.
            if (line.startsWith("VELDO_DEMO_PASSWORD="))
                return true;
        }
    }
    return false;
}

} // namespace veldo::bench
