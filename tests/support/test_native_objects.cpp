#include "test_native_objects.h"

#include <QCoreApplication>
#include <QDir>
#include <QQmlContext>
#include <QQmlEngine>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace veldo::test {

namespace {
QTemporaryDir &profileDir()
{
    static QTemporaryDir dir;
    return dir;
}
} // namespace

void useFreshProfile()
{
    const QString root = profileDir().path();
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(root + QStringLiteral("/config")));
    qputenv("XDG_CACHE_HOME", QFile::encodeName(root + QStringLiteral("/cache")));
    qputenv("XDG_DATA_HOME", QFile::encodeName(root + QStringLiteral("/data")));
    qputenv("HOME", QFile::encodeName(root));
    QCoreApplication::setOrganizationName(QStringLiteral("Veldo"));
    QCoreApplication::setApplicationName(QStringLiteral("Veldo Orbiq Tests"));
}

void exposeNativeObjects(QQmlEngine *engine, QObject *owner)
{
    Q_UNUSED(owner)
    engine->setOfflineStoragePath(profileDir().path() + QStringLiteral("/storage"));
}

} // namespace veldo::test
