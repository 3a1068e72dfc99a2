/*
 * Implements the start-up steps that main calls in a fixed order. Web view setup changes the
 * process environment before the application object exists. The QML engine is created only after
 * the language manager has switched to French. The directory cache read and the debug report both
 * run against the engine's root context: the first before main.qml loads, the second after. The
 * platform bridge is chosen from the address book file that Endpoints reports.
 */
#include "startup.h"

#include "cache_table_reader.h"
#include "darwin_native_tools.h"
#include "debug_log.h"
#include "endpoints.h"
#include "language_manager.h"
#include "native_tools.h"
#include "vcard_contact_store.h"

#include <QLocale>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlExpression>
#include <QtWebView>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

bool hasSwitch(const QStringList &arguments, const QString &name)
{
    // This is an exact, case-sensitive match on whole arguments.
    return arguments.contains(name);
}

void initializeWebView()
{
    // The variable has to be in the environment before initialize() reads it.
    qputenv("QT_MAC_USE_NATIVE_WEBVIEW", "1");
#ifdef Q_OS_UNIX
    // An effective user id of 0 means the process runs as root, even when started through a setuid
    // binary.
    if (geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
#endif
    QtWebView::initialize();
}

void clearRenderingEnvironment()
{
    qunsetenv("QT_MAC_WANTS_LAYER");
    qunsetenv("QSG_RENDER_LOOP");
}

QDateTime parseBuildDateTime(const QString &date, const QString &time)
{
    // simplified() collapses the double space before a single-digit day, so the single "d" in the
    // format matches both forms.
    const QString stamp = (date + QLatin1Char(' ') + time).simplified();
    // The en_US locale keeps the month abbreviations English whatever the system locale. "hh"
    // without AP reads the hour as 0 to 23.
    return QLocale(QStringLiteral("en_US")).toDateTime(stamp, QStringLiteral("MMM d yyyy hh:mm:ss"));
}

std::unique_ptr<NativeTools> createPlatformBridge()
{
    const QString addressBook = veldo::Endpoints::addressBookFile();
    // With no file named, the base bridge serves its sample book.
    if (addressBook.isEmpty())
        return std::make_unique<NativeTools>();
    return std::make_unique<DarwinNativeTools>(std::make_unique<VCardContactStore>(addressBook));
}

std::unique_ptr<QQmlApplicationEngine> createApplicationEngine(LanguageManager &languageManager)
{
    const QString language = QStringLiteral("fr_FR");
    languageManager.changeLanguage(language);
    auto engine = std::make_unique<QQmlApplicationEngine>();
    engine->setUiLanguage(language);
    return engine;
}

void readDirectoryCacheAhead(QQmlEngine &engine)
{
    // An unregistered type gives -1, for which singletonInstance returns null.
    const int type = qmlTypeId("com.veldo.storage", 1, 0, "CacheTableReader");
    auto *reader = engine.singletonInstance<CacheTableReader *>(type);
    if (!reader)
        return;
    // The database and resource types of the script layer's storage module
    // (storage.js) and directory load (directory_sync.js).
    reader->readAhead(QStringLiteral("VeldoStorage"), { QStringLiteral("contact"), QStringLiteral("branch") });
}

void logStartupReport(QQmlEngine &engine)
{
    if (!debugLog || !debugLog->isEnabled())
        return;
    // The same names that main publishes as context properties.
    static const QStringList names { QStringLiteral("themeManager"), QStringLiteral("languageManager"),
        QStringLiteral("buildDateTime"), QStringLiteral("fsHelper"), QStringLiteral("nativeTools"),
        QStringLiteral("debugLog"), QStringLiteral("qApp"), QStringLiteral("httpTransport"),
        QStringLiteral("endpoints") };
    QStringList properties;
    for (const QString &name : names) {
        // The typeof test turns a missing property into null instead of a ReferenceError that
        // would abort the whole report.
        properties << QStringLiteral("%1: describe(typeof %1 === \"undefined\" ? null : %1)").arg(name);
    }
    // describe cuts each object's text at its first "(", so "ClassName(0x…)" becomes "ClassName".
    // Dates become ISO text, or "invalid date".
    const QString script
        = QStringLiteral("(function() {"
                         "  function describe(value) {"
                         "    if (value === null || value === undefined) return null;"
                         "    if (value instanceof Date)"
                         "      return isNaN(value.getTime()) ? \"invalid date\" : value.toISOString();"
                         "    return String(value).replace(/\\(.*$/, \"\");"
                         "  }"
                         "  return JSON.stringify({ version: Qt.application.version,"
                         "    organization: Qt.application.organization, name: Qt.application.name,"
                         "    contextProperties: { %1 } });"
                         "})()")
              .arg(properties.join(QStringLiteral(", ")));
    // Evaluated in the root context with no scope object, so every context property is visible by
    // name.
    QQmlExpression expression(engine.rootContext(), nullptr, script);
    const QString report = expression.evaluate().toString();
    if (expression.hasError())
        qWarning() << "Start-up report failed:" << expression.error().toString();
    else
        qDebug().noquote() << "Start-up:" << report;
}
