// The Qt Quick Test main of the settings and information pages: what the
// program's start-up gives the real window (native objects, application
// object, analytics type, version), on a fresh profile and against the fake
// operator. With VELDO_TEST_DEBUG_SWITCH set, the debug log is on, as with
// the program's debug switch, and collects the messages written while a test
// captures them, so that the debug page has a live log to show. Built with
// VELDO_TEST_WEB_ENGINE, it also starts the web engine before the
// application object, as the program does, for the real web view.
#include <QtQuickTest>
#include <QCoreApplication>
#include <QQmlContext>
#include <QQmlEngine>

#include "analytics_client.h"
#include "debug_log.h"
#include "fake_operator_env.h"
#include "startup.h"
#include "test_native_objects.h"

namespace {
// Before main: the endpoints must point at the fake operator before anything reads them.
[[maybe_unused]] const bool fakeOperatorEnvironmentLoaded = !veldo::test::loadFakeOperatorEnvironment().isEmpty();

#ifdef VELDO_TEST_WEB_ENGINE
// The web engine must be set up before the application object exists.
[[maybe_unused]] const bool webEngineReady = [] {
    initializeWebView();
    return true;
}();
#endif
} // namespace

// Puts the program's message handler in front of the test logger's, which
// each test case installs anew: `messageCapture.start()` from a test.
class MessageCapture : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    ~MessageCapture() override { stop(); }

    Q_INVOKABLE void start()
    {
        stop();
        oldMessageHandler = qInstallMessageHandler(myMessageOutput);
        m_capturing = true;
    }
    Q_INVOKABLE void stop()
    {
        if (!m_capturing)
            return;
        qInstallMessageHandler(oldMessageHandler);
        oldMessageHandler = nullptr;
        m_capturing = false;
    }

private:
    bool m_capturing = false;
};

class SettingsTestSetup : public QObject
{
    Q_OBJECT
public slots:
    void applicationAvailable()
    {
        veldo::test::useFreshProfile();
        QCoreApplication::setApplicationVersion(QStringLiteral("2.1.4"));
        qmlRegisterType<AnalyticsClient>("analytics", 0, 1, "Tracker");
        // The program's one log, fed by the message handler for the whole run.
        debugLog = new DebugLog(this);
        debugLog->setEnabled(qEnvironmentVariableIsSet("VELDO_TEST_DEBUG_SWITCH"));
    }
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        veldo::test::exposeNativeObjects(engine, this);
        QQmlContext *context = engine->rootContext();
        context->setContextProperty(QStringLiteral("qApp"), QCoreApplication::instance());
        context->setContextProperty(QStringLiteral("debugLog"), debugLog);
        context->setContextProperty(QStringLiteral("messageCapture"), new MessageCapture(engine));
        // Where the screen tests save their screenshots (empty: none are saved).
        context->setContextProperty(QStringLiteral("screenshotDirectory"), qEnvironmentVariable("VELDO_SCREENSHOT_DIR"));
    }
    void cleanupTestCase() { debugLog = nullptr; }
};

// One level of indirection so the test's name, not the macro's, is stringified.
#define VELDO_SETTINGS_TEST_MAIN(name, setup) QUICK_TEST_MAIN_WITH_SETUP(name, setup)
VELDO_SETTINGS_TEST_MAIN(VELDO_QUICK_TEST_NAME, SettingsTestSetup)

#include "settings_test_main.moc"
