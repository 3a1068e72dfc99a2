#include "cache_table_reader.h"

#include <QCoreApplication>
#include <QQmlEngine>

// Runs while the application object is being built, before any engine exists,
// so every engine of the program (and of every test) can import the module.
static void registerStorageModule()
{
    const char *uri = "com.veldo.storage";
    qmlRegisterSingletonType<CacheTableReader>(uri, 1, 0, "CacheTableReader",
                                               [](QQmlEngine *engine, QJSEngine *) -> QObject * {
                                                   return new CacheTableReader(engine);
                                               });
    qmlProtectModule(uri, 1);
}

Q_COREAPP_STARTUP_FUNCTION(registerStorageModule)
