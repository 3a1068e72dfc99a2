#include "theme_manager.h"

#include <QFile>
#include <QJsonDocument>
#include <QtDebug>

ThemeManager::ThemeManager(QObject *parent)
    : QObject(parent)
{
}

QJsonObject ThemeManager::getTheme()
{
    return m_theme;
}

void ThemeManager::installThemeFromFile(QString filename)
{
    QFile file(filename);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return;
    installThemeFromData(file.readAll(), QStringLiteral("Invalid json theme in file ") + filename);
}

void ThemeManager::installThemeFromString(QString jsonData)
{
    installThemeFromData(jsonData.toUtf8(), QStringLiteral("Invalid json theme in data"));
}

void ThemeManager::installThemeFromData(const QByteArray &data, const QString &invalidWarning)
{
    const QJsonDocument document = QJsonDocument::fromJson(data);
    if (document.isNull()) {
        qWarning().noquote() << invalidWarning;
        return;
    }
    // A document whose top level is an array has an empty object: nothing is
    // merged, but listeners still hear about the install.
    mergeTheme(document.object());
}

void ThemeManager::mergeTheme(const QJsonObject &object)
{
    for (auto it = object.constBegin(); it != object.constEnd(); ++it)
        m_theme.insert(it.key(), it.value());
    emit themeChanged();
}
