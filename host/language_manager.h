#pragma once

#include <QObject>
#include <QString>
#include <QTranslator>

// Switches the application's translation and Qt's own at run time. QML
// bindings append `emptyString` to translated texts so that they are
// evaluated again whenever the language changes.
class LanguageManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString emptyString READ getEmptyString NOTIFY languageChanged)

public:
    explicit LanguageManager(QObject *parent = nullptr);

    QString getEmptyString() const;

    Q_INVOKABLE void changeLanguage(QString locale);

signals:
    void languageChanged();

private:
    // Children of the manager, reused by every change of language.
    QTranslator *m_appTranslator;
    QTranslator *m_qtTranslator;
};
