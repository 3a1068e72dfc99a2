// The directory synchronisation of the application state against a fake
// operator holding a large directory:
//   1. the first synchronisation, from an empty database to a filled
//      Veldo.contacts (refresh mode MIXED);
//   2. the start-up load of the same directory from the local cache (MIXED,
//      a new engine over the database the first phase filled).
// Each phase runs in a process of its own so that its peak memory (VmHWM) is
// its own. Prints the times, the peaks and their ratio to the goals.
//
//   bench_directory_sync [--contacts N]
#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>

#include <memory>

#include "fake_operator_launcher.h"
#include "test_native_objects.h"

namespace {

// Goals used by report and main: each phase's time is compared with its own goal, and both phases'
// memory peaks with the one memory goal.
const double syncGoalMs = 3000;
const double cacheGoalMs = 1000;
const double memoryGoalMb = 250;

// Each child runs this document. run("sync") signs in, stores both tokens through Storage, then
// synchronises. Any other phase name goes straight to synchronise, relying on what the sync phase
// stored in the shared database. Every path that ends sets done, so the C++ wait can stop.
// elapsedMs is measured in JavaScript, from the getContacts call to its callback.
const char *const phaseDocument = R"(
import QtQml 2.12
import "qrc:/singletons"
import "qrc:/js/storage.js" as Storage

QtObject {
    property bool done: false
    property string error: ""
    property real elapsedMs: 0
    property int contacts: 0

    function signIn(login, password, then) {
        Veldo.manager.clientId = nativeTools.getOAuth2ClientId();
        Veldo.manager.clientSecret = nativeTools.getOAuth2ClientSecret();
        Veldo.manager.login(login, password, function (err, data) {
            if (err) {
                error = "sign-in: " + err.message;
                done = true;
                return;
            }
            Storage.setParam("refresh_token", data.refresh_token);
            Storage.setParam("access_token", data.access_token);
            then();
        });
    }

    function synchronise() {
        var start = Date.now();
        Veldo.getContacts(function (err) {
            elapsedMs = Date.now() - start;
            if (err)
                error = String(err);
            contacts = Veldo.contacts.count;
            done = true;
        }, this, Veldo.refreshModeEnum.MIXED);
    }

    function run(phase, login, password) {
        if (phase === "sync")
            signIn(login, password, synchronise);
        else
            synchronise();
    }
}
)";

// Reads VmHWM, the process's peak resident memory, from the Linux /proc status file. It converts
// kB to MB, so 204800 kB gives 200.0. Returns -1 when the file cannot be opened or the line is
// absent.
double peakMemoryMb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QString text = QString::fromLatin1(status.readAll());
    const QRegularExpressionMatch match = QRegularExpression(QStringLiteral("VmHWM:\\s+(\\d+) kB")).match(text);
    return match.hasMatch() ? match.captured(1).toDouble() / 1024.0 : -1;
}

// One phase in this process: prints "elapsed_ms contacts peak_mb".
int runPhase(QGuiApplication &app, const QString &phase, const QString &storage)
{
    veldo::test::useFreshProfile();
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    veldo::test::exposeNativeObjects(&engine, &engine);
    // Pointing offline storage at the shared folder lets the cache phase, a separate process, open
    // the database the sync phase filled.
    engine.setOfflineStoragePath(storage);
    QQmlComponent component(&engine);
    component.setData(phaseDocument, QUrl(QStringLiteral("qrc:/bench_directory_sync.qml")));
    std::unique_ptr<QObject> runner(component.create());
    if (!runner) {
        QTextStream(stderr) << component.errorString() << '\n';
        return 1;
    }
    // The arguments are passed as QVariant because the QML function's parameters are untyped.
    QMetaObject::invokeMethod(runner.get(), "run", Q_ARG(QVariant, phase),
                              Q_ARG(QVariant, qEnvironmentVariable("VELDO_DEMO_LOGIN")),
                              Q_ARG(QVariant, qEnvironmentVariable("VELDO_DEMO_PASSWORD")));
    QElapsedTimer guard;
    guard.start();
    // The QML callbacks run only while events are processed here. The loop waits up to 50 ms per
    // turn and stops after 120 s, which is reported as a time-out.
    while (!runner->property("done").toBool() && guard.elapsed() < 120000)
        app.processEvents(QEventLoop::WaitForMoreEvents, 50);
    const QString error = runner->property("error").toString();
    if (!runner->property("done").toBool() || !error.isEmpty()) {
        QTextStream(stderr) << "phase " << phase << " failed: " << (error.isEmpty() ? "time-out" : error) << '\n';
        return 1;
    }
    // This single line is what runChild parses: exactly three space-separated numbers. For that
    // reason, log messages in a phase go to stderr, never stdout.
    QTextStream(stdout) << runner->property("elapsedMs").toDouble() << ' ' << runner->property("contacts").toInt()
                        << ' ' << peakMemoryMb() << '\n';
    return 0;
}

// One phase's results, as parsed from a child's output line.
struct Figures {
    double elapsedMs = 0;
    int contacts = 0;
    double peakMb = 0;
};

// Reruns this same executable with --phase and --storage, so each phase gets a new process and its
// own VmHWM. The child's stderr is forwarded, and its stdout is kept for parsing. Returns false if
// the child runs past 180 s, exits non-zero, or prints anything other than three fields.
bool runChild(const QString &phase, const QString &storage, Figures *figures)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(),
                { QStringLiteral("--phase"), phase, QStringLiteral("--storage"), storage });
    // 180 s leaves room for the child's own 120 s wait plus its start-up.
    if (!child.waitForFinished(180000) || child.exitCode() != 0)
        return false;
    const QStringList parts = QString::fromLatin1(child.readAllStandardOutput()).trimmed().split(QLatin1Char(' '));
    if (parts.size() != 3)
        return false;
    figures->elapsedMs = parts[0].toDouble();
    figures->contacts = parts[1].toInt();
    figures->peakMb = parts[2].toDouble();
    return true;
}

// A ratio below 1 means the goal was met. For example, 2400 ms against 3000 ms prints 0.80, and
// 180 MB against 250 MB prints 0.72.
void report(QTextStream &out, const char *name, const Figures &f, double goalMs)
{
    out << name << ": " << f.elapsedMs << " ms for " << f.contacts << " contacts (goal " << goalMs
        << " ms, ratio " << QString::number(f.elapsedMs / goalMs, 'f', 2) << "), peak memory "
        << QString::number(f.peakMb, 'f', 1) << " MB (goal " << memoryGoalMb << " MB, ratio "
        << QString::number(f.peakMb / memoryGoalMb, 'f', 2) << ")\n";
}

} // namespace

int main(int argc, char *argv[])
{
    // Set without condition, replacing any platform already in the environment. The children
    // inherit it.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addOption({ QStringLiteral("contacts"), QStringLiteral("Directory size."), QStringLiteral("N"),
                       QStringLiteral("10000") });
    parser.addOption({ QStringLiteral("phase"), QStringLiteral("Internal: run one phase."), QStringLiteral("name") });
    parser.addOption({ QStringLiteral("storage"), QStringLiteral("Internal: database folder."),
                       QStringLiteral("path") });
    parser.addHelpOption();
    parser.process(app);

    // Only the children take this branch. The parent never sets --phase, so it goes on to start
    // the operator and the two children.
    if (parser.isSet(QStringLiteral("phase"))) {
        // Quiet: the synchronisation logs a few lines per request.
        qSetMessagePattern(QString());
        // QtDebugMsg is the only type below QtWarningMsg, so debug messages are dropped. Every
        // other type is written to stderr as the bare message.
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &message) {
            if (type >= QtWarningMsg)
                QTextStream(stderr) << message << '\n';
        });
        return runPhase(app, parser.value(QStringLiteral("phase")), parser.value(QStringLiteral("storage")));
    }

    const int contacts = parser.value(QStringLiteral("contacts")).toInt();
    QProcess fake;
    if (!veldo::bench::startFakeOperator(fake, contacts)) {
        QTextStream(stderr) << "the fake operator did not start\n";
        return 1;
    }
    // Both children use this folder, which is removed when storage goes out of scope. The && means
    // the cache phase runs only after a successful sync phase.
    QTemporaryDir storage;
    Figures sync;
    Figures cache;
    const bool ok = runChild(QStringLiteral("sync"), storage.path(), &sync)
                    && runChild(QStringLiteral("cache"), storage.path(), &cache);
    // The fake operator is stopped whether or not a phase failed.
    fake.terminate();
    fake.waitForFinished(5000);
    if (!ok) {
        QTextStream(stderr) << "a phase failed\n";
        return 1;
    }
    QTextStream out(stdout);
    out << "Directory synchronisation, " << contacts << " contacts on the fake operator\n";
    report(out, "first synchronisation (empty database)", sync, syncGoalMs);
    report(out, "start-up load from the local cache (MIXED)", cache, cacheGoalMs);
    // The verdict needs all four comparisons to hold. Missing a goal still exits with 0; only a
    // failed phase returns 1.
    const bool met = sync.elapsedMs < syncGoalMs && cache.elapsedMs < cacheGoalMs && sync.peakMb < memoryGoalMb
                     && cache.peakMb < memoryGoalMb;
    out << (met ? "all goals met\n" : "GOALS MISSED\n");
    return 0;
}
