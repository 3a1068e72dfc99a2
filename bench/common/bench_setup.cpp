/*
 * Provides helpers shared by the benchmarks: environment defaults for offscreen drawing, integer
 * command-line options with a floor, and the sequence that brings the program's window up signed
 * in. loadSignedInWindow orders its steps so that the operator's environment, a fresh profile, the
 * QML type and the context objects all exist, and sign-in is done, before main.qml loads.
 */
#include "bench_setup.h"

#include "analytics_client.h"
#include "fake_operator_launcher.h"
#include "test_native_objects.h"
#include "window_bench.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickStyle>

#include <algorithm>

namespace veldo::bench {

void useOffscreenRendering()
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (!qEnvironmentVariableIsSet("QT_QUICK_BACKEND"))
        qputenv("QT_QUICK_BACKEND", "software");
}

QCommandLineOption countOption(const QString &name, const QString &description, int defaultValue)
{
    return QCommandLineOption(name, description, QStringLiteral("N"), QString::number(defaultValue));
}

int intOption(const QCommandLineParser &parser, const QString &name, int minimum)
{
    // A missing or unparsable value gives 0 from toInt and is then raised to the floor, e.g.
    // "--runs abc" with minimum 1 gives 1.
    return std::max(minimum, parser.value(name).toInt());
}

QObject *loadSignedInWindow(QQmlApplicationEngine &engine, QGuiApplication &app, QProcess &fake, int contacts)
{
    // An API root already in the environment means an operator is running elsewhere, so none is
    // started.
    if (qEnvironmentVariableIsEmpty("VELDO_API_ROOT") && !startFakeOperator(fake, contacts)) {
        qCritical("the fake operator did not start");
        return nullptr;
    }
    veldo::test::useFreshProfile();
    QCoreApplication::setApplicationVersion(QStringLiteral("2.1.4"));
    // Registered before any QML loads, so QML can create it as Tracker from module analytics 0.1.
    qmlRegisterType<AnalyticsClient>("analytics", 0, 1, "Tracker");
    QQuickStyle::setStyle(QStringLiteral("Material"));
    veldo::test::exposeNativeObjects(&engine, &app);
    engine.rootContext()->setContextProperty(QStringLiteral("qApp"), &app);

    // Signs in through the same engine before main.qml loads, so the stored token is there when
    // the window starts.
    const QString signInError = signInDemoUser(engine);
    if (!signInError.isEmpty()) {
        qCritical("%s", qPrintable(signInError));
        return nullptr;
    }
    engine.load(QUrl(QStringLiteral("qrc:/main.qml")));
    if (engine.rootObjects().isEmpty()) {
        qCritical("the window did not load");
        return nullptr;
    }
    return engine.rootObjects().first();
}

} // namespace veldo::bench
