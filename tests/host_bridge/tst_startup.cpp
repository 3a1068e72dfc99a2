/*
 * Tests start-up in two ways: the pure helpers hasSwitch and parseBuildDateTime are checked
 * against data tables, and whole runs of the built program are checked from outside. ProgramRun
 * starts the binary with HOME, TMPDIR and the XDG folders pointed into a fresh temporary folder,
 * so each run writes its own log file there and sees no other run's settings. The tests poll that
 * log with QTRY macros until the start-up report line shows up, then parse its JSON, match log
 * lines or read standard error. ProgramRun's destructor stops the process before its folder is
 * removed.
 */
#include "startup.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QtTest>

namespace
{

// One run of the real program in a profile and temporary folder of its own.
class ProgramRun
{
public:
    // Starting is asynchronous: the constructor returns at once, and callers poll the log or wait
    // on process() for results.
    explicit ProgramRun(const QStringList &arguments, const QMap<QString, QString> &environment = {})
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // logPath looks for the log directly in this folder, which is where both TMPDIR and HOME
        // point.
        env.insert(QStringLiteral("TMPDIR"), m_dir.path());
        env.insert(QStringLiteral("HOME"), m_dir.path());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_dir.filePath(QStringLiteral("config")));
        env.insert(QStringLiteral("XDG_CACHE_HOME"), m_dir.filePath(QStringLiteral("cache")));
        env.insert(QStringLiteral("XDG_DATA_HOME"), m_dir.filePath(QStringLiteral("data")));
        // Without it Qt warns while the application object is being made.
        env.remove(QStringLiteral("XDG_RUNTIME_DIR"));
        // Caller entries are inserted last, so they can override any of the variables set above.
        for (auto it = environment.begin(); it != environment.end(); ++it)
            env.insert(it.key(), it.value());
        m_process.setProcessEnvironment(env);
        // VELDO_BINARY must be defined as a string literal when the test is compiled, because
        // QStringLiteral needs a literal.
        m_process.start(QStringLiteral(VELDO_BINARY), arguments);
    }

    // Asks the process to end, waits up to 5 s, kills it if it is still running, then waits again.
    // The process is gone before m_dir deletes the folder it writes to.
    ~ProgramRun()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.terminate();
            if (!m_process.waitForFinished(5000))
                m_process.kill();
            m_process.waitForFinished(5000);
        }
    }

    QString logPath() const { return m_dir.filePath(QStringLiteral("orbiq.log")); }

    // A missing or unreadable log gives an empty list, which the polling loops read as not yet
    // written. SkipEmptyParts drops the empty piece left after the final newline.
    QStringList logLines() const
    {
        QFile file(logPath());
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            return {};
        return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    // The start-up report the program logs in debug mode once its window is loaded.
    QJsonObject startupReport() const
    {
        // Only the first line holding the marker is used. With no such line, or with JSON that
        // does not parse, the result is an empty object.
        for (const QString &line : logLines()) {
            const int start = line.indexOf(QLatin1String("Start-up: {"));
            if (start >= 0) {
                const int end = line.lastIndexOf(QLatin1Char('}'));
                // "Start-up: " is 10 characters, so start + 10 is the opening brace, and the
                // length end - start - 9 reaches the last closing brace inclusive. For "12:00:00
                // [debug] Start-up: {"a":1}": start is 17, the brace is at 27, end is 33, and the
                // length is 7.
                return QJsonDocument::fromJson(line.mid(start + 10, end - start - 9).toUtf8()).object();
            }
        }
        return {};
    }

    QProcess &process() { return m_process; }

private:
    // Declared before m_process, so it is destroyed after it.
    QTemporaryDir m_dir;
    QProcess m_process;
};

} // namespace

class TestStartup : public QObject
{
    Q_OBJECT

private slots:
    // Only the exact whole argument counts. A suffix, a "=value", a prefix, other letter case or
    // no switch at all must each leave debug off.
    void switchesMatchWholeArguments_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("debug");
        QTest::newRow("exact") << QStringList { "veldo", "--veldo-debug" } << true;
        QTest::newRow("among others") << QStringList { "veldo", "-x", "--veldo-debug", "y" } << true;
        QTest::newRow("extra characters") << QStringList { "veldo", "--veldo-debugx" } << false;
        QTest::newRow("with a value") << QStringList { "veldo", "--veldo-debug=1" } << false;
        QTest::newRow("leading characters") << QStringList { "veldo", "x--veldo-debug" } << false;
        QTest::newRow("other case") << QStringList { "veldo", "--Veldo-Debug" } << false;
        QTest::newRow("absent") << QStringList { "veldo" } << false;
    }

    void switchesMatchWholeArguments()
    {
        QFETCH(QStringList, arguments);
        QFETCH(bool, debug);
        // The list includes the program name at index 0, as a real argument list would.
        QCOMPARE(hasSwitch(arguments, QStringLiteral("--veldo-debug")), debug);
    }

    // The rows use the layouts of the preprocessor's __DATE__ and __TIME__: "Mmm dd yyyy" with a
    // one-digit day padded by a blank, and "hh:mm:ss".
    void buildStamp_data()
    {
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("time");
        QTest::addColumn<QDateTime>("expected");
        QTest::newRow("two-digit day") << "Dec 28 2018"
                                       << "14:04:39" << QDateTime(QDate(2018, 12, 28), QTime(14, 4, 39));
        QTest::newRow("day padded with a blank")
            << "Jan  2 2025"
            << "07:08:09" << QDateTime(QDate(2025, 1, 2), QTime(7, 8, 9));
        // Text in any other layout must yield an invalid QDateTime rather than a guess.
        QTest::newRow("not a stamp") << "2025-01-02"
                                     << "7h08" << QDateTime();
    }

    void buildStamp()
    {
        QFETCH(QString, date);
        QFETCH(QString, time);
        QFETCH(QDateTime, expected);
        const QDateTime parsed = parseBuildDateTime(date, time);
        // Values are compared only when a valid result is expected. An unparsable pair just has to
        // come back invalid.
        QCOMPARE(parsed.isValid(), expected.isValid());
        if (expected.isValid())
            QCOMPARE(parsed, expected);
    }

    // What the user interface finds when the main window loads.
    void debugRunExposesHostToUserInterface()
    {
        ProgramRun run({ QStringLiteral("--veldo-debug") });
        // Start-up may take up to 30 s. The report is read again on the next line because the QTRY
        // macro does not keep the value it polled.
        QTRY_VERIFY_WITH_TIMEOUT(!run.startupReport().isEmpty(), 30000);
        const QJsonObject report = run.startupReport();
        QCOMPARE(report.value(QStringLiteral("version")).toString(), QStringLiteral("2.1.4"));
        QCOMPARE(report.value(QStringLiteral("organization")).toString(), QStringLiteral("Veldo"));
        QCOMPARE(report.value(QStringLiteral("name")).toString(), QStringLiteral("Veldo Orbiq"));

        // contextProperties maps each name given to the user interface to the class name of its
        // object. Only the names listed below are checked; other entries are ignored.
        const QJsonObject properties = report.value(QStringLiteral("contextProperties")).toObject();
        const QList<QPair<QString, QString>> expected {
            { "themeManager", "ThemeManager" },
            { "languageManager", "LanguageManager" },
            { "fsHelper", "FSHelper" },
            { "nativeTools", "NativeTools" },
            { "debugLog", "DebugLog" },
            { "qApp", "QApplication" },
            { "httpTransport", "HttpTransport" },
            { "endpoints", "veldo::Endpoints" },
        };
        for (const auto &property : expected)
            QCOMPARE(properties.value(property.first).toString(), property.second);

        // The build time must parse as ISO with milliseconds and be no later than the binary's
        // modification time plus 60 s of slack.
        const QDateTime built = QDateTime::fromString(
            properties.value(QStringLiteral("buildDateTime")).toString(), Qt::ISODateWithMs);
        QVERIFY(built.isValid());
        QVERIFY(built <= QFileInfo(QStringLiteral(VELDO_BINARY)).lastModified().addSecs(60));

        // Every line in the file has the program's pattern; the tray is asked for.
        QTRY_VERIFY(run.logLines().filter(QStringLiteral("System tray available")).size() == 1);
        // Each line must start with a time, a space, a level in brackets and a space, such as
        // "07:08:09 [info] ".
        const QRegularExpression pattern(
            QStringLiteral("^\\d\\d:\\d\\d:\\d\\d \\[(debug|info|warning|critical)\\] "));
        // QVERIFY2 prints the line that fails to match.
        for (const QString &line : run.logLines())
            QVERIFY2(pattern.match(line).hasMatch(), qPrintable(line));

        // A warning from before the switch took effect went out as usual, but
        // not into the debug log.
        const QString earlyWarning = QStringLiteral("XDG_RUNTIME_DIR not set");
        QString standardError;
        // readAllStandardError drains the buffer on each call, so text from every poll is
        // appended. Without the +=, a warning read in an earlier poll would be lost.
        QTRY_VERIFY((standardError += QString::fromLocal8Bit(run.process().readAllStandardError()))
                        .contains(earlyWarning));
        // The same warning must not appear in the log file, because it was written before debug
        // logging took over.
        QVERIFY(run.logLines().filter(earlyWarning).isEmpty());
    }

    void addressBookFileMakesTheDeviceBridge()
    {
        // The path does not exist, yet the run is expected to pick the device bridge class.
        // Setting the variable is what the test checks.
        ProgramRun run({ QStringLiteral("--veldo-debug") },
            { { QStringLiteral("VELDO_ADDRESS_BOOK"), QStringLiteral("/nonexistent/book.vcf") } });
        QTRY_VERIFY_WITH_TIMEOUT(!run.startupReport().isEmpty(), 30000);
        QCOMPARE(run.startupReport()
                     .value(QStringLiteral("contextProperties"))
                     .toObject()
                     .value(QStringLiteral("nativeTools"))
                     .toString(),
            QStringLiteral("DarwinNativeTools"));
    }

    // The exact switch gives no tray question. A switch with a suffix is ignored, so the tray is
    // asked about once.
    void systraySwitch_data()
    {
        QTest::addColumn<QString>("argument");
        QTest::addColumn<int>("trayQuestions");
        QTest::newRow("no tray") << "--veldo-no-systray" << 0;
        QTest::newRow("extra characters have no effect") << "--veldo-no-systray2" << 1;
    }

    void systraySwitch()
    {
        QFETCH(QString, argument);
        QFETCH(int, trayQuestions);
        ProgramRun run({ QStringLiteral("--veldo-debug"), argument });
        QTRY_VERIFY_WITH_TIMEOUT(!run.startupReport().isEmpty(), 30000);
        // The tray is offered right after the report; give it the time to log.
        QTest::qWait(500);
        // Counting lines, not just finding one, also catches the tray being asked about twice.
        QCOMPARE(run.logLines().filter(QStringLiteral("System tray available")).size(), trayQuestions);
    }

    // A debug switch with extra characters leaves debug mode off: nothing is
    // logged to the file, while a run started at the same time with the
    // real switch has long written its report.
    void debugSwitchWithExtraCharactersHasNoEffect()
    {
        // Both runs start together, so the debug run acts as a clock: once its report is written
        // and a further second has passed, the plain run has had as long to log.
        ProgramRun plain({ QStringLiteral("--veldo-debug-please") });
        ProgramRun debug({ QStringLiteral("--veldo-debug") });
        QTRY_VERIFY_WITH_TIMEOUT(!debug.startupReport().isEmpty(), 30000);
        QTest::qWait(1000);
        // Checking that the plain run is still running shows that the missing log means debug is
        // off, not that the program has stopped.
        QCOMPARE(plain.process().state(), QProcess::Running);
        QVERIFY(!QFile::exists(plain.logPath()));
    }

    void mainWindowThatCannotLoadEndsTheProgram()
    {
        // A QtQuick module that cannot load hides the real one from main.qml.
        QTemporaryDir imports;
        QVERIFY(QDir(imports.path()).mkpath(QStringLiteral("QtQuick.2")));
        QFile qmldir(imports.filePath(QStringLiteral("QtQuick.2/qmldir")));
        QVERIFY(qmldir.open(QIODevice::WriteOnly));
        // The qmldir declares module QtQuick and a plugin library that does not exist, so
        // importing QtQuick fails.
        qmldir.write("module QtQuick\nplugin missingquickplugin\n");
        qmldir.close();

        // No debug switch is given, so the failure is read from standard error, not the log.
        // imports is declared before run, so the process is stopped before this folder is removed.
        ProgramRun run({}, { { QStringLiteral("QML2_IMPORT_PATH"), imports.path() } });
        QVERIFY(run.process().waitForFinished(30000));
        // A normal exit with a non-zero code means the program ended itself with an error rather
        // than crashing.
        QCOMPARE(run.process().exitStatus(), QProcess::NormalExit);
        QVERIFY(run.process().exitCode() != 0);
        QVERIFY(QString::fromLocal8Bit(run.process().readAllStandardError())
                    .contains(QStringLiteral("Cannot load the main window")));
    }
};

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
