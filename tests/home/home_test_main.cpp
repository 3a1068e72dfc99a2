// The Qt Quick Test main of the home page tests: what the program's start-up
// gives the window (the native objects, the application object, the analytics
// type, the application version), on a fresh profile and, when a fixture runs
// one, against the fake operator.
#include <QtQuickTest>
#include <QCoreApplication>
#include <QQmlContext>
#include <QQmlEngine>

#include "analytics_client.h"
#include "fake_operator_env.h"
#include "test_native_objects.h"

namespace {
// Before main: the endpoints must point at the fake operator before anything reads them.
[[maybe_unused]] const bool fakeOperatorEnvironmentLoaded = !veldo::test::loadFakeOperatorEnvironment().isEmpty();
} // namespace

class HomeTestSetup : public QObject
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
        // Where screenshots go; empty when the run saves none.
        engine->rootContext()->setContextProperty(QStringLiteral("screenshotDirectory"),
            qEnvironmentVariable("VELDO_SCREENSHOT_DIR"));
    }
};

// One level of indirection so the test's name, not the macro's, is stringified.
#define VELDO_HOME_TEST_MAIN(name, setup) QUICK_TEST_MAIN_WITH_SETUP(name, setup)
VELDO_HOME_TEST_MAIN(VELDO_QUICK_TEST_NAME, HomeTestSetup)

#include "home_test_main.moc"
