#pragma once

#include <QString>

#include <QCommandLineOption>

class QCommandLineParser;
class QGuiApplication;
class QObject;
class QProcess;
class QQmlApplicationEngine;

namespace veldo::bench {

// Draws offscreen with the software renderer, as the tests do, unless the
// environment chose otherwise. Call it before the application object exists.
void useOffscreenRendering();

// A whole-number option "--name N" with its default.
QCommandLineOption countOption(const QString &name, const QString &description, int defaultValue);

// The whole-number value of the command line option `name`, at least `minimum`.
int intOption(const QCommandLineParser &parser, const QString &name, int minimum);

// The program's window, loaded in `engine` on a fresh profile and signed in
// as the demo user, against the fake operator the environment names
// (VELDO_API_ROOT), or else against one started in `fake` with `contacts`
// contacts. Null, after saying why, when a step failed.
QObject *loadSignedInWindow(QQmlApplicationEngine &engine, QGuiApplication &app, QProcess &fake, int contacts);

} // namespace veldo::bench
