#include "theme_manager.h"

#include <QFile>
#include <QJsonDocument>
#include <QtDebug>

namespace {

// The brandings' texts reach translation through theme values, which lupdate
// cannot see; naming them here keeps their catalogue entries alive.
[[maybe_unused]] const char *const brandingTexts[] = {
    QT_TRANSLATE_NOOP("VeldoVariableContext", "Veldo Orbiq"),
    QT_TRANSLATE_NOOP("VeldoVariableContext", "Zarvo"),
    QT_TRANSLATE_NOOP("VeldoVariableContext", "Mentions légales Veldo[...]"),
    QT_TRANSLATE_NOOP("VeldoVariableContext", "Mentions légales WQ[...]"),
    QT_TRANSLATE_NOOP("VeldoVariableContext", "Description conférence Veldo[...]%1 %2 %3 %4 %5"),
    QT_TRANSLATE_NOOP("VeldoVariableContext", "Description conférence WQ[...]%1 %2 %3 %4 %5"),
};

} // namespace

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
