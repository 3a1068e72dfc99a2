// The Qt Quick Test main of the statistics tests: what the program's start-up
// gives the window (the native objects, the application object, the analytics
// type, the application version), on a fresh profile, against the fake
// operator when the fixture runs one, with a switch for the network state.
#include <QtQuickTest>
#include <QApplication>
#include <QQmlContext>
#include <QQmlEngine>

#include "analytics_client.h"
#include "fake_operator_env.h"
#include "test_native_objects.h"

namespace {
// Before main: the endpoints must point at the fake operator before anything reads them.
[[maybe_unused]] const bool fakeOperatorEnvironmentLoaded = !veldo::test::loadFakeOperatorEnvironment().isEmpty();

// The network state as the platform bridge reads it: forced from the
// environment, which this sets, so a test can go offline and back.
class NetworkSwitch : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    Q_INVOKABLE void setOnline(bool online) { qputenv("VELDO_ONLINE", online ? "1" : "0"); }
};
} // namespace

class StatisticsTestSetup : public QObject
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
        QQmlContext *context = engine->rootContext();
        context->setContextProperty(QStringLiteral("qApp"), QCoreApplication::instance());
        context->setContextProperty(QStringLiteral("networkSwitch"), new NetworkSwitch(this));
        // Where the screen tests save their screenshots (empty: none are saved).
        context->setContextProperty(QStringLiteral("screenshotDirectory"), qEnvironmentVariable("VELDO_SCREENSHOT_DIR"));
    }
};

int main(int argc, char **argv)
{
    // Qt Charts lays its charts out in a widgets graphics scene: the test
    // runs in a widget application, made before Qt Quick Test makes its own.
    QApplication app(argc, argv);
    StatisticsTestSetup setup;
    return quick_test_main_with_setup(argc, argv, QT_STRINGIFY(VELDO_QUICK_TEST_NAME), nullptr, &setup);
}

#include "statistics_test_main.moc"
