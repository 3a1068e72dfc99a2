// The contact lists of the real window over a large directory, offscreen:
// signed in against a fake operator (the VELDO_* lines it prints, taken from
// the environment; without them one is started with 10,000 contacts), the
// directory loaded, then
//   search-keystroke-median / -max  typing "m", "ma", "mar", "é", "zzz" and
//                                    erasing, each until the list and its
//                                    visible rows are drawn again;
//   folder-switch-max                root, a sub-folder, the breadcrumb back,
//                                    home, each until drawn;
//   directory-page-open / search-page-open  from the request to the first frame.
// Prints "<name> <value> ms" lines.
//
//   veldo-bench-contact-view [--rounds N]
#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlExpression>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTextStream>
#include <QTimer>

#include <algorithm>
#include <memory>

#include "analytics_client.h"
#include "fake_operator_launcher.h"
#include "test_native_objects.h"

namespace {

QTextStream out(stdout);

const char *const signInDocument = R"(
import QtQml 2.12
import "qrc:/singletons"
import "qrc:/js/storage.js" as Storage

QtObject {
    property bool done: false
    property string error: ""

    function signIn(login, password) {
        Veldo.manager.clientId = nativeTools.getOAuth2ClientId();
        Veldo.manager.clientSecret = nativeTools.getOAuth2ClientSecret();
        Veldo.manager.login(login, password, function (err, data) {
            if (err)
                error = "sign-in: " + err.message;
            else
                Storage.setParam("refresh_token", data.refresh_token);
            done = true;
        });
    }
}
)";

class Bench
{
public:
    explicit Bench(QQmlApplicationEngine &engine, QObject *window)
        : m_engine(engine)
        , m_window(window)
        , m_quickWindow(qobject_cast<QQuickWindow *>(window))
    {
    }

    QVariant eval(const QString &script)
    {
        QQmlExpression expression(qmlContext(m_window), m_window, script);
        const QVariant result = expression.evaluate();
        if (expression.hasError())
            qWarning("%s", qPrintable(expression.error().toString()));
        return result;
    }

    bool waitFor(const QString &condition, int timeoutMs)
    {
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < timeoutMs) {
            if (eval(condition).toBool())
                return true;
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        }
        return false;
    }

    // Until the window has drawn a frame with what the last change asked for.
    void waitFrame()
    {
        bool swapped = false;
        const auto connection = QObject::connect(m_quickWindow, &QQuickWindow::frameSwapped, [&swapped] {
            swapped = true;
        });
        m_quickWindow->update();
        QElapsedTimer timer;
        timer.start();
        while (!swapped && timer.elapsed() < 2000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        QObject::disconnect(connection);
    }

    // Runs `script`, then waits for the frame: milliseconds.
    double timed(const QString &script)
    {
        QElapsedTimer timer;
        timer.start();
        eval(script);
        waitFrame();
        return timer.nsecsElapsed() / 1e6;
    }

    void settle(int ms)
    {
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < ms)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }

private:
    QQmlApplicationEngine &m_engine;
    QObject *m_window;
    QQuickWindow *m_quickWindow;
};

void print(const char *name, double value)
{
    out << name << ' ' << QString::number(value, 'f', 1) << " ms\n";
    out.flush();
}

double median(QVector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? 0 : values.at(values.size() / 2);
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    QGuiApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    parser.addOption({QStringLiteral("rounds"), QStringLiteral("Typing rounds."), QStringLiteral("N"),
                      QStringLiteral("3")});
    parser.process(app);
    const int rounds = std::max(1, parser.value(QStringLiteral("rounds")).toInt());

    QProcess fake;
    if (qEnvironmentVariableIsEmpty("VELDO_API_ROOT") && !veldo::bench::startFakeOperator(fake, 10000)) {
        qCritical("the fake operator did not start");
        return 1;
    }
    veldo::test::useFreshProfile();
    QCoreApplication::setApplicationVersion(QStringLiteral("2.1.4"));
    qmlRegisterType<AnalyticsClient>("analytics", 0, 1, "Tracker");
    QQuickStyle::setStyle(QStringLiteral("Material"));

    QQmlApplicationEngine engine;
    veldo::test::exposeNativeObjects(&engine, &app);
    engine.rootContext()->setContextProperty(QStringLiteral("qApp"), &app);

    QQmlComponent signIn(&engine);
    signIn.setData(signInDocument, QUrl(QStringLiteral("qrc:/bench_contact_view_sign_in.qml")));
    std::unique_ptr<QObject> signer(signIn.create());
    if (!signer) {
        qCritical("%s", qPrintable(signIn.errorString()));
        return 1;
    }
    QMetaObject::invokeMethod(signer.get(), "signIn", Q_ARG(QVariant, qEnvironmentVariable("VELDO_DEMO_LOGIN")),
                              Q_ARG(QVariant, qEnvironmentVariable("VELDO_DEMO_PASSWORD")));
    while (!signer->property("done").toBool())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    if (!signer->property("error").toString().isEmpty()) {
        qCritical("%s", qPrintable(signer->property("error").toString()));
        return 1;
    }

    engine.load(QUrl(QStringLiteral("qrc:/main.qml")));
    if (engine.rootObjects().isEmpty())
        return 1;
    Bench bench(engine, engine.rootObjects().first());
    if (!bench.waitFor(QStringLiteral("currentItem !== null && currentItem.name === 'Home' && !busyDialog.visible"
                                      " && Veldo.contacts.count > 1000"), 120000)) {
        qCritical("the directory did not load");
        return 1;
    }
    bench.settle(1000);
    out << "contacts " << bench.eval(QStringLiteral("Veldo.contacts.count")).toInt() << "\n";

    // The directory page, through the tab bar.
    QElapsedTimer timer;
    timer.start();
    bench.eval(QStringLiteral("navBar.contentChildren[2].clicked()"));
    bench.waitFor(QStringLiteral("currentItem !== null && currentItem.name === 'Directory'"), 10000);
    bench.waitFrame();
    print("directory-page-open", timer.nsecsElapsed() / 1e6);
    bench.settle(500);

    // Folder switches in the company tab.
    const QString pane = QStringLiteral("(function () { var p = currentItem;"
                                        " function find(i) { if (i.objectName === 'professionalPane') return i;"
                                        " for (var k = 0; k < i.children.length; k++) { var f = find(i.children[k]);"
                                        " if (f) return f; } return null; } return find(p); })()");
    bench.eval(QStringLiteral("currentItem.header.currentIndex = currentItem.header.count - 1"));
    bench.settle(300);
    const QString firstSub = bench.eval(QStringLiteral("(function () { for (var i = 0; i < Veldo.branches.count; i++) {"
                                                      " var b = Veldo.branches.at(i);"
                                                      " if (b.parentBranchUid === 'root') return b.uid; } return ''; })()"))
                                 .toString();
    QVector<double> switches;
    switches << bench.timed(pane + QStringLiteral(".updateCurrentBranch('root')"));
    switches << bench.timed(pane + QStringLiteral(".updateCurrentBranch('%1')").arg(firstSub));
    switches << bench.timed(pane + QStringLiteral(".updateCurrentBranch('root')"));
    switches << bench.timed(pane + QStringLiteral(".updateCurrentBranch(null)"));
    print("folder-switch-max", *std::max_element(switches.begin(), switches.end()));

    // The search page, through the tool bar's search action.
    timer.restart();
    bench.eval(QStringLiteral("onCustomAction('search', {})"));
    bench.waitFor(QStringLiteral("currentItem !== null && currentItem.name === 'Search'"), 10000);
    bench.waitFrame();
    print("search-page-open", timer.nsecsElapsed() / 1e6);
    bench.settle(800);

    const QStringList typed{"m", "ma", "mar", "ma", "m", "", "é", "", "z", "zz", "zzz", "zz", "z", ""};
    QVector<double> keystrokes;
    for (int round = 0; round < rounds; ++round) {
        for (const QString &text : typed)
            keystrokes << bench.timed(QStringLiteral("toolbar.searchText = '%1'").arg(text));
    }
    if (qEnvironmentVariableIsSet("VELDO_BENCH_DETAIL")) {
        for (const QString &text : typed) {
            QElapsedTimer filterTimer;
            filterTimer.start();
            bench.eval(QStringLiteral("currentItem.search('%1')").arg(text));
            const double filterMs = filterTimer.nsecsElapsed() / 1e6;
            QElapsedTimer frameTimer;
            frameTimer.start();
            bench.waitFrame();
            out << "  '" << text << "' filter " << filterMs << " ms, frame " << frameTimer.nsecsElapsed() / 1e6 << " ms\n";
        }
    }
    print("search-keystroke-median", median(keystrokes));
    print("search-keystroke-max", *std::max_element(keystrokes.begin(), keystrokes.end()));
    out << "keystrokes " << keystrokes.size() << ", over one frame (16 ms): "
        << std::count_if(keystrokes.begin(), keystrokes.end(), [](double ms) { return ms > 16.0; }) << "\n";

    engine.rootObjects().first()->deleteLater();
    if (fake.state() != QProcess::NotRunning) {
        fake.terminate();
        fake.waitForFinished(5000);
    }
    return 0;
}
