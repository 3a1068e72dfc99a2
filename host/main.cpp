/*
 * Starts the desktop program. It installs the debug log as the message handler and sets up the web
 * view, both before the application object exists. It then builds the QML engine (already switched
 * to French), the platform bridge and the helper objects, and publishes each one as a context
 * property. Only after that does it load main.qml and run the event loop. Every context property
 * must be set before engine->load, or the first bindings would find it undefined.
 */
#include "analytics_client.h"
#include "debug_log.h"
#include "endpoints.h"
#include "fs_helper.h"
#include "http_transport.h"
#include "language_manager.h"
#include "native_tools.h"
#include "startup.h"
#include "theme_manager.h"

#include <QApplication>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickStyle>
#include <QtQml>

int main(int argc, char *argv[])
{
    // Never deleted: messages can arrive until the process ends.
    debugLog = new DebugLog();
    qSetMessagePattern(QStringLiteral("%{time HH:mm:ss} [%{type}] %{message} %{file}:%{line} %{function}"));
    oldMessageHandler = qInstallMessageHandler(myMessageOutput);

    // Qt reads this attribute only when the application object is constructed, so it has to be set
    // before it.
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QCoreApplication::setApplicationVersion(QStringLiteral("2.1.4"));
    initializeWebView();

    QApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (hasSwitch(arguments, QStringLiteral("--veldo-debug"))) {
        debugLog->setEnabled(true);
        debugLog->setFileWritingEnabled(true);
    }

    qmlRegisterType<AnalyticsClient>("analytics", 0, 1, "Tracker");
    clearRenderingEnvironment();

    LanguageManager languageManager;
    auto engine = createApplicationEngine(languageManager);
    // The style has to be chosen before main.qml loads any Qt Quick Controls.
    QQuickStyle::setStyle(QStringLiteral("Material"));
    QQmlContext *context = engine->rootContext();

    const std::unique_ptr<NativeTools> nativeTools = createPlatformBridge();
    nativeTools->init();

    ThemeManager themeManager;
    nativeTools->setThemeManager(&themeManager);
    context->setContextProperty(QStringLiteral("themeManager"), &themeManager);
    themeManager.installThemeFromFile(QStringLiteral(":/themes/base_theme.json"));
    themeManager.installThemeFromFile(QStringLiteral(":/themes/wq_theme.json"));
    themeManager.installThemeFromFile(QStringLiteral(":/themes/veldo_theme.json"));

    context->setContextProperty(QStringLiteral("languageManager"), &languageManager);
    nativeTools->setLanguageManager(&languageManager);

    // This reads the theme only after all three files are installed, so the name comes from the
    // theme in effect after the last install.
    QCoreApplication::setApplicationName(
        themeManager.getTheme().value(QStringLiteral("applicationName")).toString());
    QCoreApplication::setOrganizationName(QStringLiteral("Veldo"));
    nativeTools->setApp(&app);

    // The base bridge always answers true. A false answer ends this process with status 0 unless
    // the switch is given.
    if (!nativeTools->handleSingleInstance()
        && !hasSwitch(arguments, QStringLiteral("--veldo-no-single-instance")))
        return 0;

    // __DATE__ pads a single-digit day with a space, and parseBuildDateTime copes with that.
    const QDateTime buildDateTime = parseBuildDateTime(QStringLiteral(__DATE__), QStringLiteral(__TIME__));
    context->setContextProperty(QStringLiteral("buildDateTime"), buildDateTime);

    FSHelper fsHelper;
    context->setContextProperty(QStringLiteral("fsHelper"), &fsHelper);
    nativeTools->setFsHelper(&fsHelper);

    context->setContextProperty(QStringLiteral("nativeTools"), nativeTools.get());
    context->setContextProperty(QStringLiteral("debugLog"), debugLog);
    context->setContextProperty(QStringLiteral("qApp"), &app);
    HttpTransport httpTransport;
    context->setContextProperty(QStringLiteral("httpTransport"), &httpTransport);
    veldo::Endpoints endpoints;
    context->setContextProperty(QStringLiteral("endpoints"), &endpoints);

    // The read-ahead starts before the window loads, so it runs while main.qml is being built.
    readDirectoryCacheAhead(*engine);
    engine->load(QUrl(QStringLiteral("qrc:/main.qml")));
    // No root object means main.qml failed to load or create.
    if (engine->rootObjects().isEmpty()) {
        qCritical("Cannot load the main window (qrc:/main.qml)");
        return 1;
    }
    logStartupReport(*engine);
    if (!hasSwitch(arguments, QStringLiteral("--veldo-no-systray")))
        nativeTools->addSystemTrayIfAvailable(engine->rootObjects().first());

    const int status = QApplication::exec();
    // The engine goes first, so that no binding outlives the objects it reads.
    engine.reset();
    return status;
}
