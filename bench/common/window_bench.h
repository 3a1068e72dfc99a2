#pragma once

#include <QString>
#include <QVariant>
#include <QVector>

class QObject;
class QQmlEngine;
class QQuickWindow;
class QTextStream;

namespace veldo::bench {

// Signs the demo user (VELDO_DEMO_LOGIN, VELDO_DEMO_PASSWORD) in with the real
// client and stores the refresh token in the engine's database, so that the
// window loaded next starts signed in. An empty text, or what went wrong.
QString signInDemoUser(QQmlEngine &engine);

// Drives the program's window from a benchmark: scripts evaluated in its
// context, conditions waited for, and changes timed to the frame that shows them.
class WindowBench
{
public:
    explicit WindowBench(QObject *window);

    QVariant eval(const QString &script) const;
    bool waitFor(const QString &condition, int timeoutMs) const;
    // Until the window has drawn a frame with what the last change asked for.
    void waitFrame() const;
    // Runs `script`, then waits for the frame: milliseconds.
    double timed(const QString &script) const;
    static void settle(int ms);

private:
    QObject *m_window;
    QQuickWindow *m_quickWindow;
};

// "name value ms" on standard output, as the benchmarks print their figures.
void printMs(QTextStream &out, const char *name, double value);
void printMs(const char *name, double value);
double median(QVector<double> values);

} // namespace veldo::bench
