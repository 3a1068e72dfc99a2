// The language the program shows whatever the system's language: French until
// the user chooses another, through the same engine start-up as the program.
// CTest runs it under several system locales (LANG, LC_ALL).
#include "language_manager.h"
#include "startup.h"

#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QtTest>

class FoundationLanguageTest : public QObject
{
    Q_OBJECT

private slots:
    void frenchWhateverTheSystemLocale()
    {
        LanguageManager languageManager;
        const auto engine = createApplicationEngine(languageManager);
        engine->rootContext()->setContextProperty(QStringLiteral("languageManager"), &languageManager);
        // At the root of the resources, as the window is: the engine looks
        // for its catalogues in qrc:/i18n/.
        engine->load(QUrl(QStringLiteral("qrc:/language_probe.qml")));
        QCOMPARE(engine->rootObjects().size(), 1);
        QObject *probe = engine->rootObjects().first();
        QCOMPARE(probe->property("loading").toString(), QStringLiteral("Chargement des services et des contacts"));
        QCOMPARE(QLocale().name(), QStringLiteral("fr_FR"));

        // English once chosen, French again when chosen back.
        languageManager.changeLanguage(QStringLiteral("en"));
        QCOMPARE(probe->property("loading").toString(), QStringLiteral("Loading services and contacts"));
        QCOMPARE(QCoreApplication::translate("Veldo", "Envoi SMS impossible : "), QStringLiteral("SMS failed : "));
        languageManager.changeLanguage(QStringLiteral("fr_FR"));
        QCOMPARE(probe->property("loading").toString(), QStringLiteral("Chargement des services et des contacts"));
    }
};

QTEST_MAIN(FoundationLanguageTest)
#include "tst_session_language.moc"
