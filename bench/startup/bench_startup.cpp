// Start-up of the real program, side by side with a floor:
//   - the program `veldo`, signed in (a stored refresh token) against a fake
//     operator holding 10,000 contacts, on its second start (the directory is
//     already in its local cache): from process start to the first frame of
//     the home page, and the process's peak memory;
//   - the floor: a minimal Material ApplicationWindow with a 50-row list, run
//     by this same program: from process start to its first frame.
// They are started in alternating pairs (8 by default), so that a change of
// the machine's load weighs on both alike; the medians, the ratio of the
// medians, the range of the pairs' ratios and the goals are printed.
//
//   bench_startup [--contacts N] [--runs N]
#include <QCommandLineParser>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <memory>
#include <unistd.h>

#include "bench_setup.h"
#include "fake_operator_launcher.h"
#include "window_bench.h"
#include "test_native_objects.h"

namespace {

const double ratioGoal = 4.0;
const double memoryGoalMb = 150;
const char *const homeMarker = "Home page drawn";
const char *const floorMarker = "Floor drawn";

const char *const floorDocument = R"(
import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Controls.Material 2.15

ApplicationWindow {
    width: 360
    height: 640
    visible: true
    header: ToolBar {
        Label { text: "Floor"; anchors.centerIn: parent }
    }
    ListView {
        anchors.fill: parent
        model: 50
        delegate: ItemDelegate {
            width: ListView.view.width
            text: "Row " + modelData
        }
    }
}
)";


double peakMemoryMb(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QString text = QString::fromLatin1(status.readAll());
    const QRegularExpressionMatch match = QRegularExpression(QStringLiteral("VmHWM:\\s+(\\d+) kB")).match(text);
    return match.hasMatch() ? match.captured(1).toDouble() / 1024.0 : -1;
}

// The processor time the process has used so far, all its threads: a figure
// that a busy machine disturbs far less than the elapsed time.
double cpuTimeMs(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray text = stat.readAll();
    // The command name in parentheses may hold spaces: count from after it.
    const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
    if (fields.size() < 13)
        return -1;
    const double ticks = fields.at(11).toDouble() + fields.at(12).toDouble(); // utime, stime
    return ticks * 1000.0 / sysconf(_SC_CLK_TCK);
}

struct Run {
    double elapsedMs = -1;
    double peakMb = -1;
    double cpuMs = -1;
};

// Starts a process and waits for a line holding `marker` on its error output.
// The process is stopped `lingerMs` after the marker (or at the time-out).
Run runUntil(const QString &program, const QStringList &arguments, const QByteArray &marker, int lingerMs = 0,
             int timeoutMs = 120000)
{
    QProcess process;
    // Both markers come on the error output: waiting on it returns the moment
    // a line arrives, which is then timed by this program's own clock.
    process.setReadChannel(QProcess::StandardError);
    QElapsedTimer timer;
    timer.start();
    process.start(program, arguments);
    Run run;
    if (!process.waitForStarted(10000))
        return run;
    QByteArray seen;
    while (timer.elapsed() < timeoutMs && process.state() == QProcess::Running) {
        process.waitForReadyRead(1000);
        seen += process.readAllStandardError();
        if (seen.contains(marker)) {
            run.elapsedMs = timer.nsecsElapsed() / 1e6;
            run.peakMb = peakMemoryMb(process.processId());
            run.cpuMs = cpuTimeMs(process.processId());
            break;
        }
    }
    if (lingerMs > 0) {
        QElapsedTimer linger;
        linger.start();
        while (linger.elapsed() < lingerMs && process.state() == QProcess::Running)
            process.waitForReadyRead(100);
    }
    if (run.elapsedMs < 0 && timeoutMs == 120000)
        QTextStream(stderr) << "no \"" << marker << "\" from " << program << ":\n" << seen.right(2000) << '\n';
    process.terminate();
    if (!process.waitForFinished(5000))
        process.kill();
    return run;
}

// The floor, in this process: prints the marker at its first frame.
int runFloor(QGuiApplication &app)
{
    QQuickStyle::setStyle(QStringLiteral("Material"));
    QQmlApplicationEngine engine;
    engine.loadData(floorDocument);
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().value(0));
    if (!window)
        return 1;
    QObject::connect(window, &QQuickWindow::frameSwapped, &app, [] {
        static bool drawn = false;
        if (!drawn)
            QTextStream(stderr) << floorMarker << Qt::endl;
        drawn = true;
    }, Qt::QueuedConnection);
    return QGuiApplication::exec();
}

// Signs the demo user in into the database of the program's profile.
bool storeRefreshToken(const QString &offlineStoragePath)
{
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    veldo::test::exposeNativeObjects(&engine, &engine);
    engine.setOfflineStoragePath(offlineStoragePath);
    const QString error = veldo::bench::signInDemoUser(engine);
    if (!error.isEmpty())
        QTextStream(stderr) << error << '\n';
    return error.isEmpty();
}

// The folder that holds the program's "Databases" once it has run.
QString findOfflineStorage(const QString &profile)
{
    QDirIterator it(profile, { QStringLiteral("Databases") }, QDir::Dirs, QDirIterator::Subdirectories);
    return it.hasNext() ? QFileInfo(it.next()).path() : QString();
}

using veldo::bench::median;

} // namespace

int main(int argc, char *argv[])
{
    veldo::bench::useOffscreenRendering();
    QGuiApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addOption(veldo::bench::countOption(QStringLiteral("contacts"), QStringLiteral("Directory size."), 10000));
    parser.addOption(veldo::bench::countOption(QStringLiteral("runs"), QStringLiteral("Starts of each."), 8));
    parser.addOption({ QStringLiteral("floor"), QStringLiteral("Internal: run the floor window.") });
    parser.addHelpOption();
    parser.process(app);
    if (parser.isSet(QStringLiteral("floor")))
        return runFloor(app);

    // One profile for every start of the program: its database, its settings
    // and its QML disk cache, as on a user's machine.
    QTemporaryDir profile;
    for (const char *name : { "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME" })
        qputenv(name, QFile::encodeName(profile.path() + QLatin1Char('/') + QLatin1String(name)));
    qputenv("HOME", QFile::encodeName(profile.path()));

    const int contacts = parser.value(QStringLiteral("contacts")).toInt();
    const int runs = veldo::bench::intOption(parser, QStringLiteral("runs"), 1);
    QProcess fake;
    if (!veldo::bench::startFakeOperator(fake, contacts)) {
        QTextStream(stderr) << "the fake operator did not start\n";
        return 1;
    }
    const QString program = QStringLiteral(VELDO_PROGRAM_PATH);
    const QStringList programArguments { QStringLiteral("--veldo-no-systray") };

    // A first start signed out makes the program's database; the demo user
    // is signed in there; a second start loads the account and fills the
    // cache (the background synchronisation included).
    runUntil(program, programArguments, homeMarker, 0, 4000);
    const QString storage = findOfflineStorage(profile.path());
    bool ok = !storage.isEmpty() && storeRefreshToken(storage);
    ok = ok && runUntil(program, programArguments, homeMarker, 15000).elapsedMs > 0;

    QVector<double> programMs, programMb, programCpuMs, floorMs, floorMb, floorCpuMs;
    for (int i = 0; ok && i < runs; ++i) {
        const Run run = runUntil(program, programArguments, homeMarker);
        const Run floor = runUntil(QCoreApplication::applicationFilePath(), { QStringLiteral("--floor") }, floorMarker);
        ok = run.elapsedMs > 0 && floor.elapsedMs > 0;
        programMs << run.elapsedMs;
        programMb << run.peakMb;
        programCpuMs << run.cpuMs;
        floorMs << floor.elapsedMs;
        floorMb << floor.peakMb;
        floorCpuMs << floor.cpuMs;
    }
    fake.terminate();
    fake.waitForFinished(5000);
    if (!ok) {
        QTextStream(stderr) << "a start failed\n";
        return 1;
    }
    const double ratio = median(programMs) / median(floorMs);
    QVector<double> pairRatios;
    for (int i = 0; i < programMs.size(); ++i)
        pairRatios << programMs.at(i) / floorMs.at(i);
    std::sort(pairRatios.begin(), pairRatios.end());
    QTextStream out(stdout);
    out << "Start-up to the first frame, median of " << runs << " starts (" << contacts
        << " contacts, second start, directory cached)\n";
    out << "program (home page): " << QString::number(median(programMs), 'f', 0) << " ms, peak memory "
        << QString::number(median(programMb), 'f', 1) << " MiB (goal " << memoryGoalMb << " MiB)\n";
    out << "floor (Material window, 50 rows): " << QString::number(median(floorMs), 'f', 0) << " ms, peak memory "
        << QString::number(median(floorMb), 'f', 1) << " MiB\n";
    out << "processor time to the first frame: program " << QString::number(median(programCpuMs), 'f', 0)
        << " ms, floor " << QString::number(median(floorCpuMs), 'f', 0) << " ms\n";
    out << "ratio of the medians " << QString::number(ratio, 'f', 2) << " (goal at most " << ratioGoal
        << "); pairs from " << QString::number(pairRatios.first(), 'f', 2) << " to "
        << QString::number(pairRatios.last(), 'f', 2) << "\n";
    out << (ratio <= ratioGoal && median(programMb) < memoryGoalMb ? "all goals met\n" : "GOALS MISSED\n");
    return 0;
}
