#include "language_manager.h"

#include <QCoreApplication>
#include <QLocale>

LanguageManager::LanguageManager(QObject *parent)
    : QObject(parent)
    , m_appTranslator(new QTranslator(this))
    , m_qtTranslator(new QTranslator(this))
{
}

QString LanguageManager::getEmptyString() const
{
    return QString();
}

void LanguageManager::changeLanguage(QString locale)
{
    const QString directory = QStringLiteral(":/i18n/");
    // Installing a translator twice would list it twice in the application, so
    // each is taken out before it is loaded again. A locale without files
    // leaves the translator empty and the texts in their French source form.
    QCoreApplication::removeTranslator(m_appTranslator);
    QCoreApplication::removeTranslator(m_qtTranslator);
    (void)m_appTranslator->load(QStringLiteral("qml_") + locale, directory);
    QCoreApplication::installTranslator(m_appTranslator);
    (void)m_qtTranslator->load(QStringLiteral("qt_lconvert_") + locale, directory);
    QCoreApplication::installTranslator(m_qtTranslator);
    QLocale::setDefault(QLocale(locale));
    emit languageChanged();
}
