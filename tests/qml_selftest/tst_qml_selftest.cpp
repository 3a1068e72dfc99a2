// Compiles every QML document and script module compiled into the program, so a
// typo in a page that no other test opens still fails the suite.
#include <QDirIterator>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QtTest>

#include "analytics_client.h"
#include "startup.h"
#include "test_native_objects.h"
#include "warning_collector.h"

namespace {
bool isSingleton(const QString &url)
{
    QFile file(url.mid(3));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    return file.readAll().contains("pragma Singleton");
}
} // namespace

class QmlSelfTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        veldo::test::useFreshProfile();
        // Registered by the program's start-up; the main window imports it.
        qmlRegisterType<AnalyticsClient>("analytics", 0, 1, "Tracker");
    }

    void compiles_data()
    {
        QTest::addColumn<QString>("url");
        QDirIterator it(QStringLiteral(":/"), QDirIterator::Subdirectories);
        QStringList urls;
        while (it.hasNext()) {
            const QString path = it.next();
            // Qt's own resources live under :/qt-project.org and :/qpdf etc.
            if (path.startsWith(QLatin1String(":/qt-project.org")) || path.startsWith(QLatin1String(":/qt/")))
                continue;
            if (path.endsWith(QLatin1String(".qml")) || path.endsWith(QLatin1String(".js")))
                urls << QStringLiteral("qrc") + path;
        }
        urls.sort();
        QVERIFY2(urls.contains(QStringLiteral("qrc:/main.qml")), "the main window is not in the resources");
        for (const QString &url : qAsConst(urls))
            QTest::newRow(qPrintable(url)) << url;
    }

    void compiles()
    {
        QFETCH(QString, url);
        QQmlEngine engine;
        engine.addImportPath(QStringLiteral("qrc:/"));
        veldo::test::exposeNativeObjects(&engine, &engine);
        QQmlComponent component(&engine);
        QStringList warnings;
        {
            veldo::test::WarningCollector collector;
            if (url.endsWith(QLatin1String(".js"))) {
                // A script module is only compiled when something imports it.
                const QByteArray importer = "import QtQml 2.12\nimport \"" + url.toUtf8()
                    + "\" as Module\nQtObject {}\n";
                component.setData(importer, QUrl(QStringLiteral("qrc:/selftest_importer.qml")));
                QScopedPointer<QObject> instance(component.create());
                QVERIFY2(instance, qPrintable(component.errorString()));
            } else if (isSingleton(url)) {
                // A singleton cannot be loaded as a document: it is created the
                // first time a document of its folder's module uses it.
                const QFileInfo file(url.mid(3));
                const QByteArray importer = "import QtQml 2.12\nimport \"qrc" + file.path().toUtf8()
                    + "\"\nQtObject { property var instance: " + file.baseName().toUtf8() + " }\n";
                component.setData(importer, QUrl(QStringLiteral("qrc:/selftest_importer.qml")));
                QScopedPointer<QObject> instance(component.create());
                QVERIFY2(instance, qPrintable(component.errorString()));
                QVERIFY2(instance->property("instance").value<QObject *>(), qPrintable(url));
            } else {
                component.loadUrl(QUrl(url), QQmlComponent::PreferSynchronous);
            }
            warnings = collector.warnings();
        }
        QVERIFY2(!component.isError(), qPrintable(component.errorString()));
        QVERIFY2(component.isReady(), qPrintable(url));
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(QLatin1Char('\n'))));
    }
};

int main(int argc, char *argv[])
{
    // Pages with a web view need the web engine set up before the application
    // object, as the program's start-up does.
    initializeWebView();
    QApplication app(argc, argv);
    QmlSelfTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_qml_selftest.moc"
