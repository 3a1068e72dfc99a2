#pragma once

#include <QObject>

class QQmlEngine;

namespace veldo::test {

// Gives a QML engine under test what the program's start-up gives the real
// one: its own temporary offline storage and settings, and the native context
// objects. Objects are parented to `owner`.
void exposeNativeObjects(QQmlEngine *engine, QObject *owner);

// Points QSettings and QStandardPaths at a fresh temporary profile, so no run
// sees another run's settings, cache or database. Call before the engine exists.
void useFreshProfile();

} // namespace veldo::test
