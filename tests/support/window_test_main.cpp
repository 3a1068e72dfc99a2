// The Qt Quick Test main of the tests of the real window: what the program's
// start-up gives it (the native objects, the application object, the analytics
// type, the application version), on a fresh profile and, when the fixture
// runs one, against the fake operator.
#include <QtQuickTest>
#include <QCoreApplication>
#include <QQmlContext>
#include <QQmlEngine>

#include "analytics_client.h"
#include "debug_log.h"
#include "fake_operator_env.h"
#include "test_native_objects.h"

namespace {
// Before main: the endpoints must point at the fake operator before anything reads them.
[[maybe_unused]] const bool fakeOperatorEnvironmentLoaded = !veldo::test::loadFakeOperatorEnvironment().isEmpty();
} // namespace

class WindowTestSetup : public QObject
{
    Q_OBJECT
public slots:
    void applicationAvailable()
    {
        veldo::test::useFreshProfile();
        QCoreApplication::setApplicationVersion(QStringLiteral("2.1.4"));
        qmlRegisterType<AnalyticsClient>("analytics", 0, 1, "Tracker");
    }
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        veldo::test::exposeNativeObjects(engine, this);
        engine->rootContext()->setContextProperty(QStringLiteral("qApp"), QCoreApplication::instance());
        // Where the screen tests save their screenshots (empty: none are saved).
        engine->rootContext()->setContextProperty(QStringLiteral("screenshotDirectory"),
            qEnvironmentVariable("VELDO_SCREENSHOT_DIR"));
        // As started with the debug switch: the log collects, nothing is written to a file.
        if (qEnvironmentVariableIsSet("VELDO_TEST_DEBUG_SWITCH")) {
            auto *log = new DebugLog(this);
            log->setEnabled(true);
            engine->rootContext()->setContextProperty(QStringLiteral("debugLog"), log);
        }
    }
};

// One level of indirection so the test's name, not the macro's, is stringified.
#define VELDO_WINDOW_TEST_MAIN(name, setup) QUICK_TEST_MAIN_WITH_SETUP(name, setup)
VELDO_WINDOW_TEST_MAIN(VELDO_QUICK_TEST_NAME, WindowTestSetup)

#include "window_test_main.moc"
