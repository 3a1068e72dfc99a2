/*
 * Checks the debug-log message handler, which drops or forwards messages while the log is off and,
 * while it is on, formats each one with Qt's message pattern into an in-memory text and optionally
 * a log file under TMPDIR. The test installs `myMessageOutput` once for the whole run and points
 * `oldMessageHandler` at a recorder, so every forwarded message can be inspected. `init` and
 * `cleanup` create and delete the global `debugLog` around each test, so no test sees another's
 * text, file or enabled flags. Tests then drive the handler through `qDebug`/`qWarning` or direct
 * calls and compare the text, the file, the `debugLogChanged` count and what was forwarded.
 */
#include "debug_log.h"

#include <QFile>
#include <QMutex>
#include <QMutexLocker>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <memory>
#include <vector>

namespace {

// One message as it reached the previous handler: its type and unformatted text.
struct Received
{
    QtMsgType type;
    QString message;
};

// Guards `received`, because the concurrency test forwards messages from four threads at once.
QMutex receivedMutex;
QList<Received> received;

// Stands in for the handler that was installed before ours (Qt's output).
void recordingHandler(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    const QMutexLocker lock(&receivedMutex);
    received.append({type, message});
}

// Returns everything recorded so far and leaves the list empty, so each test reads only its own
// messages.
QList<Received> takeReceived()
{
    const QMutexLocker lock(&receivedMutex);
    return std::exchange(received, {});
}

// Every field of this pattern shows up in the expected log lines: the time, the type in brackets,
// the text, then file:line and function.
const QString pattern = QStringLiteral("%{time HH:mm:ss} [%{type}] %{message} %{file}:%{line} %{function}");

} // namespace

class DebugLogTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void offDropsDebugAndPassesOthers_data();
    void offDropsDebugAndPassesOthers();
    void onFormatsIntoTextAndFile_data();
    void onFormatsIntoTextAndFile();
    void unwritableFileKeepsTextAndSignal();
    void receiverReadsTheLogOnChange();
    void textFromAPosition_data();
    void textFromAPosition();
    void concurrentLinesNeverInterleave();

private:
    QString readLogFile() const;

    // Holds the log file; it is removed with all its contents when the test object goes away.
    QTemporaryDir m_tmp;
    // Qt's handler from before the run, put back in `cleanupTestCase`.
    QtMessageHandler m_testHandler = nullptr;
};

void DebugLogTest::initTestCase()
{
    QVERIFY(m_tmp.isValid());
    // The log file lives in the temporary directory; keep ours apart.
    qputenv("TMPDIR", QFile::encodeName(m_tmp.path()));
    // The path follows TMPDIR when it is queried, which `unwritableFileKeepsTextAndSignal` relies
    // on when it moves TMPDIR for a single message.
    QCOMPARE(DebugLog::logFilePath(), m_tmp.path() + QStringLiteral("/orbiq.log"));
    qSetMessagePattern(pattern);
    // Installed once for all tests; the earlier handler is kept so it can be put back at the end.
    m_testHandler = qInstallMessageHandler(myMessageOutput);
}

void DebugLogTest::init()
{
    debugLog = new DebugLog;
    // Forwarded messages go to the recorder instead of the console, so tests can count them.
    oldMessageHandler = recordingHandler;
    // Each test starts with no log file, so checks for the file's absence and the append check
    // start from a known state.
    QFile::remove(DebugLog::logFilePath());
    // Drops anything recorded while setting up.
    takeReceived();
}

void DebugLogTest::cleanup()
{
    // Points forwarding at the recorder again before the log is destroyed.
    oldMessageHandler = recordingHandler;
    // The global is cleared before the object is deleted, so a message reaching the handler during
    // or after the delete finds null instead of freed memory.
    DebugLog *log = std::exchange(debugLog, nullptr);
    delete log;
}

void DebugLogTest::cleanupTestCase()
{
    qInstallMessageHandler(m_testHandler);
    qSetMessagePattern(QString());
}

QString DebugLogTest::readLogFile() const
{
    QFile file(DebugLog::logFilePath());
    // A missing file reads as an empty string, just like an empty file.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return QString();
    return QString::fromUtf8(file.readAll());
}

void DebugLogTest::offDropsDebugAndPassesOthers_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("passedOn");
    QTest::newRow("debug") << int(QtDebugMsg) << false;
    QTest::newRow("info") << int(QtInfoMsg) << true;
    QTest::newRow("warning") << int(QtWarningMsg) << true;
    QTest::newRow("critical") << int(QtCriticalMsg) << true;
}

// In the default state a debug message vanishes completely, while every other type is forwarded
// unchanged; none of them adds text, emits a signal or creates the file.
void DebugLogTest::offDropsDebugAndPassesOthers()
{
    QFETCH(int, type);
    QFETCH(bool, passedOn);
    QSignalSpy changed(debugLog, &DebugLog::debugLogChanged);

    // A context with made-up file, line and function, since the call bypasses the Qt macros that
    // would normally fill it.
    const QMessageLogContext context("file.cpp", 12, "void f()", "default");
    myMessageOutput(QtMsgType(type), context, QStringLiteral("quiet please"));

    const QList<Received> got = takeReceived();
    QCOMPARE(got.size(), passedOn ? 1 : 0);
    if (passedOn) {
        QCOMPARE(int(got.first().type), type);
        QCOMPARE(got.first().message, QStringLiteral("quiet please"));
    }
    QVERIFY(debugLog->getDebugLog().isEmpty());
    QCOMPARE(changed.count(), 0);
    QVERIFY(!QFile::exists(DebugLog::logFilePath()));
}

void DebugLogTest::onFormatsIntoTextAndFile_data()
{
    QTest::addColumn<bool>("debugMessage");
    QTest::newRow("warning") << false;
    QTest::newRow("debug") << true;
}

void DebugLogTest::onFormatsIntoTextAndFile()
{
    QFETCH(bool, debugMessage);
    debugLog->setEnabled(true);
    debugLog->setFileWritingEnabled(true);
    QSignalSpy changed(debugLog, &DebugLog::debugLogChanged);

    // Earlier runs' lines stay in the file: it is appended to, never truncated.
    {
        QFile file(DebugLog::logFilePath());
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Text));
        file.write("from an earlier run\n");
    }

    // `__LINE__` sits on the same line as the logging call, so it equals the `%{line}` the pattern
    // prints.
    int line = 0;
    if (debugMessage) {
        line = __LINE__; qDebug("first %d", 1);
    } else {
        line = __LINE__; qWarning("first %d", 1);
    }
    qWarning() << "second";

    const QString type = debugMessage ? QStringLiteral("debug") : QStringLiteral("warning");
    // `\S*` before the file name accepts any directory prefix the build puts into `%{file}`.
    const QRegularExpression first(QStringLiteral("^\\d\\d:\\d\\d:\\d\\d \\[%1\\] first 1 \\S*tst_debug_log\\.cpp:%2 DebugLogTest::onFormatsIntoTextAndFile$")
                                       .arg(type)
                                       .arg(line));
    const QStringList lines = debugLog->getDebugLog().split(QLatin1Char('\n'));
    // Splitting "a\nb\n" on line feeds gives three parts, the last one empty.
    QCOMPARE(lines.size(), 3); // two lines, each ended by one line feed
    QVERIFY2(first.match(lines.at(0)).hasMatch(), qPrintable(lines.at(0)));
    QVERIFY2(lines.at(1).contains(QStringLiteral(" [warning] second ")), qPrintable(lines.at(1)));
    QVERIFY(lines.at(2).isEmpty());
    // One change signal per appended line.
    QCOMPARE(changed.count(), 2);

    // The file holds the line written beforehand followed by exactly the in-memory text, so
    // writing appends with the same formatting.
    QCOMPARE(readLogFile(), QStringLiteral("from an earlier run\n") + debugLog->getDebugLog());

    // The previous handler gets the raw message for every type, debug included.
    const QList<Received> got = takeReceived();
    QCOMPARE(got.size(), 2);
    QCOMPARE(got.at(0).message, QStringLiteral("first 1"));
    QCOMPARE(int(got.at(0).type), int(debugMessage ? QtDebugMsg : QtWarningMsg));
    QCOMPARE(got.at(1).message, QStringLiteral("second"));
}

void DebugLogTest::unwritableFileKeepsTextAndSignal()
{
    debugLog->setEnabled(true);
    debugLog->setFileWritingEnabled(true);
    QSignalSpy changed(debugLog, &DebugLog::debugLogChanged);
    // A folder that does not exist, so opening the log file inside it must fail.
    const QString missing = m_tmp.path() + QStringLiteral("/gone");
    qputenv("TMPDIR", QFile::encodeName(missing));

    qWarning("nowhere to write");
    // TMPDIR is restored before any check, so a failing check cannot leave later tests writing to
    // the missing folder.
    qputenv("TMPDIR", QFile::encodeName(m_tmp.path()));

    QVERIFY(debugLog->getDebugLog().contains(QStringLiteral("[warning] nowhere to write ")));
    QCOMPARE(changed.count(), 1);
    // Logging does not create the missing folder.
    QVERIFY(!QFile::exists(missing));
    // The handler says nothing of its own about the failure.
    const QList<Received> got = takeReceived();
    QCOMPARE(got.size(), 1);
    QCOMPARE(got.first().message, QStringLiteral("nowhere to write"));
}

void DebugLogTest::receiverReadsTheLogOnChange()
{
    // Receivers on the emitting thread (the debug page's binding) read the text
    // while handling the change; the signal must come after the lock is released.
    debugLog->setEnabled(true);
    QString seen;
    // A direct connection runs the lambda inside the emit itself, so it reads the text at the
    // moment of the signal.
    connect(debugLog, &DebugLog::debugLogChanged, this, [&seen] { seen = debugLog->getDebugLog(); }, Qt::DirectConnection);

    qWarning("trigger");

    QVERIFY(seen.contains(QStringLiteral("[warning] trigger")));
    // What the receiver read equals the final text, so the line was already in place when the
    // signal fired.
    QCOMPARE(seen, debugLog->getDebugLog());
}

void DebugLogTest::textFromAPosition_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("expected");
    // The two lines make "one\ntwo\n", eight characters: position 4 starts "two", and 8 is the
    // end.
    QTest::newRow("before the start") << -5 << QStringLiteral("one\ntwo\n");
    QTest::newRow("start") << 0 << QStringLiteral("one\ntwo\n");
    QTest::newRow("second line") << 4 << QStringLiteral("two\n");
    QTest::newRow("end") << 8 << QString();
    QTest::newRow("past the end") << 50 << QString();
}

void DebugLogTest::textFromAPosition()
{
    QFETCH(int, position);
    QFETCH(QString, expected);
    // `appendLine` is called without `setEnabled`; the test expects these lines to be stored
    // anyway.
    debugLog->appendLine(QStringLiteral("one"));
    debugLog->appendLine(QStringLiteral("two"));

    const QString part = debugLog->debugLogFrom(position);
    QCOMPARE(part, expected);
    // What a reader holds stays as read while the log grows.
    debugLog->appendLine(QStringLiteral("three"));
    QCOMPARE(part, expected);
    // After "three\n" is added the text is 14 characters long. From 8 the result is "three\n", and
    // from 50 it is still empty; a negative start reads from 0.
    QCOMPARE(debugLog->debugLogFrom(qMax(0, position)), QString(expected + (position <= 8 ? QStringLiteral("three\n") : QString())));
}

void DebugLogTest::concurrentLinesNeverInterleave()
{
    debugLog->setEnabled(true);
    debugLog->setFileWritingEnabled(true);
    constexpr int threadCount = 4;
    // 4 threads × 200 lines gives 800 lines, written to the text and the file at the same time.
    constexpr int linesPerThread = 200;
    // Long payloads make a torn write show up as a mangled line.
    const QString payload = QString(300, QLatin1Char('x'));

    std::vector<std::unique_ptr<QThread>> threads;
    for (int t = 0; t < threadCount; ++t) {
        // `payload` is captured by reference; it stays alive because every thread is waited for
        // before the function returns.
        threads.emplace_back(QThread::create([t, &payload] {
            for (int i = 0; i < linesPerThread; ++i)
                qWarning("thread %d line %d %s end", t, i, qPrintable(payload));
        }));
    }
    for (auto &thread : threads)
        thread->start();
    for (auto &thread : threads)
        QVERIFY(thread->wait(60000));

    // A line is well formed only if all 300 x's and the trailing " end" survive between the header
    // and file:line.
    const QRegularExpression wellFormed(QStringLiteral("^\\d\\d:\\d\\d:\\d\\d \\[warning\\] thread (\\d) line (\\d+) x{300} end \\S+:\\d+ \\S.*$"));
    const auto check = [&](const QString &text, const char *where) {
        const QStringList lines = text.split(QLatin1Char('\n'));
        // 800 lines, each ending in a line feed, split into 801 parts, the last one empty.
        QCOMPARE(lines.size(), threadCount * linesPerThread + 1);
        QVERIFY(lines.last().isEmpty());
        QVector<int> nextLine(threadCount, 0);
        for (int i = 0; i < lines.size() - 1; ++i) {
            const auto match = wellFormed.match(lines.at(i));
            QVERIFY2(match.hasMatch(), qPrintable(QStringLiteral("%1 line %2: %3").arg(QLatin1String(where)).arg(i).arg(lines.at(i))));
            // Each thread's own lines keep their order.
            const int thread = match.captured(1).toInt();
            // Lines from different threads may interleave as whole lines, but each thread's line
            // numbers must appear as 0, 1, 2 … in turn.
            QCOMPARE(match.captured(2).toInt(), nextLine[thread]++);
        }
    };
    check(debugLog->getDebugLog(), "text");
    check(readLogFile(), "file");
    // Each message is forwarded exactly once, whatever thread logged it.
    QCOMPARE(takeReceived().size(), threadCount * linesPerThread);
}

QTEST_GUILESS_MAIN(DebugLogTest)
#include "tst_debug_log.moc"
