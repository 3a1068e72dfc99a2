#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <memory>

class NativeTools;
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

// In debug mode, logs one line "Start-up: " + JSON of what the user
// interface sees: the application's version, organisation and name, and each
// context property (its class, or the date for buildDateTime; null when
// missing). Support reads it in the debug log.
void logStartupReport(QQmlEngine &engine);
