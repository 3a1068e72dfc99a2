/*
 * Registers two QML types for the CTI tests: FakeOperatorProcess and MessageRecorder.
 * FakeOperatorProcess runs the program named by an environment variable and reads `KEY=VALUE`
 * lines from its standard output. It keeps them as its environment and takes the ports from two of
 * the URLs. MessageRecorder swaps in a process-wide Qt message handler. Because that handler is a
 * static function with no context, the active recorder and the handler it replaced sit in two
 * function-local statics. The recorder passes every message on to the handler it replaced.
 */
#include "cti_test_helpers.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QPointer>
#include <QThread>
#include <QUrl>
#include <QtQml>

namespace {

QPointer<MessageRecorder> &activeRecorder()
{
    // A QPointer reads as null once the recorder is destroyed, so handle() never dereferences a
    // deleted object.
    static QPointer<MessageRecorder> recorder;
    return recorder;
}

QtMessageHandler &previousHandler()
{
    // Read by the static handle() to forward each message; kept apart from the member copy because
    // handle() has no `this`.
    static QtMessageHandler handler = nullptr;
    return handler;
}

void registerTypes()
{
    qmlRegisterType<FakeOperatorProcess>("VeldoCtiTest", 1, 0, "FakeOperatorProcess");
    qmlRegisterType<MessageRecorder>("VeldoCtiTest", 1, 0, "MessageRecorder");
}

} // namespace

// Runs registerTypes when the QCoreApplication is constructed, before any QML file is loaded, so
// the types are available to every test file.
Q_COREAPP_STARTUP_FUNCTION(registerTypes)

FakeOperatorProcess::FakeOperatorProcess(QObject *parent) : QObject(parent)
{
    // Standard output alone carries the environment lines; with separate channels, stderr output
    // cannot get mixed into them.
    m_process.setProcessChannelMode(QProcess::SeparateChannels);
}

FakeOperatorProcess::~FakeOperatorProcess()
{
    // Stops any child still running on destruction (terminate, then kill), so a finished test
    // leaves no child process behind.
    stop();
}

bool FakeOperatorProcess::isRunning() const
{
    return m_process.state() != QProcess::NotRunning;
}

bool FakeOperatorProcess::start(int httpPort, int ctiPort)
{
    // The ports of a run that just ended may take a moment to be free again.
    const QDeadlineTimer deadline(10000);
    // Retries the whole start, output parsing included, 200 ms apart; the deadline is checked only
    // between attempts, so one slow attempt can run past 10 s.
    while (!startOnce(httpPort, ctiPort)) {
        // With both ports at 0 the program picks free ports, so a failure cannot be a port still
        // held, and retrying would not help.
        if (deadline.hasExpired() || (httpPort == 0 && ctiPort == 0))
            return false;
        QThread::msleep(200);
    }
    return true;
}

bool FakeOperatorProcess::startOnce(int httpPort, int ctiPort)
{
    // Read again on every attempt; without it there is nothing to start and the call fails
    // straight away.
    const QString program = qEnvironmentVariable("VELDO_FAKE_OPERATOR_PROGRAM");
    if (program.isEmpty()) {
        qWarning("FakeOperatorProcess: VELDO_FAKE_OPERATOR_PROGRAM is not set");
        return false;
    }
    // Starting on top of a running child would leave that child orphaned and its ports held.
    if (isRunning())
        stop();
    // Cleared first so that a failed attempt leaves an empty environment instead of the previous
    // run's values.
    m_environment.clear();
    m_process.start(program, {QStringLiteral("--port"), QString::number(httpPort), QStringLiteral("--cti-port"),
                              QString::number(ctiPort)});
    if (!m_process.waitForStarted(10000))
        return false;

    QByteArray output;
    const QDeadlineTimer deadline(30000);
    // Reads until the password line has arrived and the buffer ends on a newline, so the last line
    // is never parsed half-written.
    while (!output.contains("VELDO_DEMO_PASSWORD=") || !output.endsWith('\n')) {
        // Gives up if the 30 s pass or the program exits before it has printed the lines, killing
        // it so a half-started child does not hold the ports.
        if (deadline.hasExpired() || m_process.state() == QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(5000);
            return false;
        }
        // Short waits keep the deadline and exit checks within about 100 ms.
        m_process.waitForReadyRead(100);
        output += m_process.readAllStandardOutput();
    }
    // Each line splits at its first `=`, so values may contain further `=`; a line without a key
    // (eq ≤ 0) is skipped.
    for (const QByteArray &raw : output.split('\n')) {
        const QByteArray line = raw.trimmed();
        const int eq = line.indexOf('=');
        if (eq > 0)
            m_environment.insert(QString::fromUtf8(line.left(eq)), QString::fromUtf8(line.mid(eq + 1)));
    }
    // The ports are taken from the URLs the program printed, not from the arguments, so a request
    // for port 0 gives the port actually used; QUrl::port() yields -1 when a URL has no port.
    m_httpPort = QUrl(m_environment.value(QStringLiteral("VELDO_FAKE_OPERATOR_URL")).toString()).port();
    m_ctiPort = QUrl(m_environment.value(QStringLiteral("VELDO_CTI_URL")).toString()).port();
    // One signal covers all four properties, so QML bindings on any of them update.
    emit changed();
    return true;
}

bool FakeOperatorProcess::stop()
{
    if (!isRunning())
        return true;
    // On Unix this sends SIGTERM, giving the program up to 10 s to exit on its own before it is
    // killed.
    m_process.terminate();
    bool clean = m_process.waitForFinished(10000);
    if (!clean) {
        m_process.kill();
        m_process.waitForFinished(5000);
    }
    emit changed();
    // True only when it exited within the time allowed; false means kill() was needed.
    return clean;
}

MessageRecorder::MessageRecorder(QObject *parent) : QObject(parent)
{
}

MessageRecorder::~MessageRecorder()
{
    stop();
}

void MessageRecorder::start()
{
    // Clearing before the guard means a second start() still forgets earlier messages while the
    // handler stays in place.
    clear();
    // Installing twice would make the saved previous handler this class's own handler, and
    // handle() would then call itself without end.
    if (m_installed)
        return;
    activeRecorder() = this;
    // Keeps the handler being replaced, such as the one Qt Quick Test installs, so stop() can
    // restore it and handle() can forward to it.
    m_previous = qInstallMessageHandler(&MessageRecorder::handle);
    previousHandler() = m_previous;
    m_installed = true;
}

void MessageRecorder::stop()
{
    if (!m_installed)
        return;
    // Puts back the handler from start() and clears both statics, so a late message is neither
    // recorded nor forwarded twice.
    qInstallMessageHandler(m_previous);
    activeRecorder() = nullptr;
    previousHandler() = nullptr;
    m_installed = false;
}

QStringList MessageRecorder::messages() const
{
    QMutexLocker lock(&m_mutex);
    return m_messages;
}

void MessageRecorder::clear()
{
    QMutexLocker lock(&m_mutex);
    m_messages.clear();
}

QStringList MessageRecorder::containing(const QString &text) const
{
    QMutexLocker lock(&m_mutex);
    QStringList found;
    for (const QString &message : m_messages) {
        if (message.contains(text))
            found << message;
    }
    return found;
}

void MessageRecorder::handle(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (MessageRecorder *recorder = activeRecorder().data()) {
        // Messages may be logged from any thread, so appending to the list is done under the
        // recorder's mutex.
        QMutexLocker lock(&recorder->m_mutex);
        recorder->m_messages << message;
    }
    // Forwarding keeps messages visible to the handler installed before, so test output still
    // shows them.
    if (QtMessageHandler previous = previousHandler())
        previous(type, context, message);
}
