/*
 * Tests LanguageManager, which switches the app's translations from catalogues compiled into the
 * resources. Each row starts in one language, switches to another through the meta-object system,
 * and checks the app texts, Qt's own texts and the default QLocale. For a language with no
 * catalogue, the source texts show for the app's strings and Qt's built-in texts show for Qt's
 * strings.
 */
#include "language_manager.h"

#include <QCoreApplication>
#include <QFile>
#include <QLocale>
#include <QSignalSpy>
#include <QtTest>

namespace {

QString legalNotice()
{
    // `translate` returns the source text unchanged when no loaded catalogue translates it, which
    // is what the German row expects.
    return QCoreApplication::translate("VeldoVariableContext", "Mentions légales Veldo[...]");
}

} // namespace

class LanguageManagerTest : public QObject
{
    Q_OBJECT

private slots:
    void catalogsAreCompiledIn();
    void changeLanguage_data();
    void changeLanguage();
};

void LanguageManagerTest::catalogsAreCompiledIn()
{
    // The four catalogues must exist as resources under `:/i18n/`.
    for (const char *name : {"qml_fr.qm", "qml_en.qm", "qt_lconvert_fr.qm", "qt_lconvert_en.qm"})
        QVERIFY2(QFile::exists(QStringLiteral(":/i18n/") + QLatin1String(name)), name);
}

void LanguageManagerTest::changeLanguage_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("legalNoticeStart");
    QTest::addColumn<QString>("appName");
    QTest::addColumn<QString>("qtCancel");

    QTest::newRow("French") << QStringLiteral("fr_FR") << QStringLiteral("Orbiq est édité par Veldo.") << QStringLiteral("Orbiq")
                            << QStringLiteral("Annuler");
    QTest::newRow("English") << QStringLiteral("en_US") << QStringLiteral("Orbiq is published by Veldo.") << QStringLiteral("Orbiq")
                             << QStringLiteral("Cancel");
    // No catalogue for German: the French source texts show.
    QTest::newRow("German") << QStringLiteral("de_DE") << QStringLiteral("Mentions légales Veldo[...]")
                            << QStringLiteral("Veldo Orbiq") << QStringLiteral("Cancel");
}

void LanguageManagerTest::changeLanguage()
{
    QFETCH(QString, locale);
    QFETCH(QString, legalNoticeStart);
    QFETCH(QString, appName);
    QFETCH(QString, qtCancel);

    LanguageManager manager;
    // Start from another language, so that each row proves its own switch.
    manager.changeLanguage(locale == QLatin1String("en_US") ? QStringLiteral("fr_FR") : QStringLiteral("en_US"));
    QSignalSpy changed(&manager, &LanguageManager::languageChanged);

    // Called by name, so the test fails if `changeLanguage` cannot be invoked through the
    // meta-object system.
    QMetaObject::invokeMethod(&manager, "changeLanguage", Q_ARG(QString, locale));

    QCOMPARE(changed.count(), 1);
    QVERIFY2(legalNotice().startsWith(legalNoticeStart), qPrintable(legalNotice()));
    QCOMPARE(QCoreApplication::translate("VeldoVariableContext", "Veldo Orbiq"), appName);
    // Qt's own texts come from the lconvert catalogue.
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), qtCancel);
    // The switch also changes the default QLocale.
    QCOMPARE(QLocale().name(), locale);
    // `emptyString` reads empty in every language.
    QCOMPARE(manager.property("emptyString").toString(), QString());
}

QTEST_MAIN(LanguageManagerTest)
#include "tst_language_manager.moc"
