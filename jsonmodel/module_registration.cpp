#include "collection.h"
#include "json_list_model.h"

#include <QCoreApplication>
#include <QQmlEngine>

// Runs while the application object is being built, before any engine exists,
// so every engine of the program (and of every test) can import the module.
static void registerJsonModelModule()
{
    const char *uri = "com.veldo.jsonmodel";
    qmlRegisterType<veldo::jsonmodel::JsonListModel>(uri, 1, 0, "JsonListModel");
    qmlRegisterType<veldo::jsonmodel::Collection>(uri, 1, 0, "Collection");
    qmlProtectModule(uri, 1);
}

Q_COREAPP_STARTUP_FUNCTION(registerJsonModelModule)
