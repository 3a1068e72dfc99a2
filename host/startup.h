#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <memory>

class LanguageManager;
class NativeTools;
class QQmlApplicationEngine;
class QQmlEngine;

// The start-up steps of the program that are more than one call.

// Whether one of `arguments` is exactly `name` (a longer argument that starts
// with it does not count).
bool hasSwitch(const QStringList &arguments, const QString &name);

// Sets up the web view module. Its web engine must be initialised before the
// application object exists; when the process runs as root the engine's
// sandbox cannot start, so it is turned off for this process only.
void initializeWebView();

// Removes the rendering overrides a parent process may have left in the
// environment.
void clearRenderingEnvironment();

// The build stamp (the compiler's date "Mmm dd yyyy" and time "hh:mm:ss") as
// a date-time; invalid when the texts do not have that form.
QDateTime parseBuildDateTime(const QString &date, const QString &time);

// The platform bridge of this platform. A device address book is read from
// the vCard file named by VELDO_ADDRESS_BOOK; without one the bridge has none
// and offers the sample book.
std::unique_ptr<NativeTools> createPlatformBridge();

// The program's QML engine, speaking French whatever the system's language:
// `languageManager` switches to "fr_FR" first, so that the engine's own
// translators (its window's qml_<language> catalogue and Qt's own texts) are
// those of the language shown, never of the system's. A catalogue for the
// system's language installed by the engine would be searched before the
// language manager's and show its texts in place of the French ones.
std::unique_ptr<QQmlApplicationEngine> createApplicationEngine(LanguageManager &languageManager);

// Starts reading the cached directory (contacts and folders) in a worker
// thread, so that the window, which loads it from the cache on a second
// start, finds it read.
void readDirectoryCacheAhead(QQmlEngine &engine);

// In debug mode, logs one line "Start-up: " + JSON of what the user
// interface sees: the application's version, organisation and name, and each
// context property (its class, or the date for buildDateTime; null when
// missing). Support reads it in the debug log.
void logStartupReport(QQmlEngine &engine);
