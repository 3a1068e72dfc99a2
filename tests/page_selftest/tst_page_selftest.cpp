// Starts the real main window signed out against the fake operator
// (offscreen), signs in by typing into the sign-in page, starts it a second
// time from the stored session, then
// places every page file compiled into the program where the program places
// it: stack pages on the page stack (with a demo line's uid when the page
// takes one), pages without the page contract in the full-window loader. Any
// QML warning or error printed meanwhile fails the page.
#include <QDirIterator>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlExpression>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

#include "analytics_client.h"
#include "fake_operator_env.h"
#include "test_native_objects.h"
#include "warning_collector.h"

namespace {
struct PageKind
{
    bool isStackPage = false;
    bool takesServiceUid = false;
};
} // namespace

class PageSelfTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void pages_data();
    void pages();
    void cleanupTestCase();

private:
    QVariant evaluate(const QString &script);
    PageKind kindOf(const QString &url);
    void settle(int milliseconds);
    void startProgram();
    void waitForHomePage();

    std::unique_ptr<QQmlApplicationEngine> m_engine;
    std::unique_ptr<veldo::test::WarningCollector> m_warnings;
    QObject *m_window = nullptr;
    QString m_serviceUid;
};

QVariant PageSelfTest::evaluate(const QString &script)
{
    QQmlExpression expression(qmlContext(m_window), m_window, script);
    const QVariant result = expression.evaluate();
    if (expression.hasError())
        qWarning("%s", qPrintable(expression.error().toString()));
    return result;
}

void PageSelfTest::settle(int milliseconds)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < milliseconds)
        QTest::qWait(20);
}

// What the page declares, read from an instance that is built but never
// completed: no binding or completion handler of it runs.
PageKind PageSelfTest::kindOf(const QString &url)
{
    QQmlComponent component(m_engine.get(), QUrl(url), QQmlComponent::PreferSynchronous);
    PageKind kind;
    std::unique_ptr<QObject> page(component.beginCreate(qmlContext(m_window)));
    if (!page)
        return kind;
    const QMetaObject *meta = page->metaObject();
    kind.isStackPage = meta->indexOfMethod("onCustomAction(QVariant,QVariant)") != -1;
    kind.takesServiceUid = meta->indexOfProperty("serviceUid") != -1;
    component.completeCreate();
    return kind;
}

void PageSelfTest::startProgram()
{
    m_engine = std::make_unique<QQmlApplicationEngine>();
    m_engine->addImportPath(QStringLiteral(VELDO_WEBVIEW_STUB_DIR));
    m_engine->addImportPath(QStringLiteral("qrc:/"));
    veldo::test::exposeNativeObjects(m_engine.get(), m_engine.get());
    m_engine->rootContext()->setContextProperty(QStringLiteral("qApp"), QCoreApplication::instance());
    m_engine->load(QUrl(QStringLiteral("qrc:/main.qml")));
    QVERIFY(!m_engine->rootObjects().isEmpty());
    m_window = m_engine->rootObjects().first();
}

void PageSelfTest::waitForHomePage()
{
    QTRY_VERIFY_WITH_TIMEOUT(
        evaluate(QStringLiteral("loader.item === null && currentItem !== null && currentItem.name === \"Home\""
                                " && !busyDialog.visible")).toBool(),
        30000);
    settle(1500);
}

void PageSelfTest::initTestCase()
{
    veldo::test::loadFakeOperatorEnvironment();
    QVERIFY2(!qEnvironmentVariable("VELDO_FAKE_OPERATOR_URL").isEmpty(), "runs against the fake operator");
    veldo::test::useFreshProfile();
    QCoreApplication::setApplicationVersion(QStringLiteral("2.1.4"));
    qmlRegisterType<AnalyticsClient>("analytics", 0, 1, "Tracker");

    m_warnings = std::make_unique<veldo::test::WarningCollector>();

    // A first start on a fresh profile: signed out, the sign-in page.
    startProgram();
    QTRY_VERIFY_WITH_TIMEOUT(evaluate(QStringLiteral("loader.status === Loader.Ready && loader.item !== null")).toBool(), 15000);
    settle(1000);
    QStringList warnings = m_warnings->warnings();
    QVERIFY2(warnings.isEmpty(), qPrintable(QStringLiteral("signed-out start:\n") + warnings.join(QLatin1Char('\n'))));

    // The demo credentials typed into the sign-in page, as a user would.
    auto *window = qobject_cast<QQuickWindow *>(m_window);
    QVERIFY(window);
    for (const auto &field : { std::make_pair(QStringLiteral("emailTextField"), qEnvironmentVariable("VELDO_DEMO_LOGIN")),
             std::make_pair(QStringLiteral("passwordTextField"), qEnvironmentVariable("VELDO_DEMO_PASSWORD")) }) {
        auto *input = m_window->findChild<QQuickItem *>(field.first);
        QVERIFY2(input, qPrintable(field.first));
        input->forceActiveFocus();
        for (const QChar c : field.second)
            QTest::keyClick(window, c.toLatin1());
        QCOMPARE(input->property("text").toString(), field.second);
    }
    QTest::keyClick(window, Qt::Key_Return);
    waitForHomePage();
    warnings = m_warnings->warnings();
    QVERIFY2(warnings.isEmpty(), qPrintable(QStringLiteral("typed sign-in:\n") + warnings.join(QLatin1Char('\n'))));

    // A second start, signed in from the stored token and the cache.
    m_window = nullptr;
    m_engine.reset();
    startProgram();
    waitForHomePage();
    warnings = m_warnings->warnings();
    QVERIFY2(warnings.isEmpty(), qPrintable(QStringLiteral("second start:\n") + warnings.join(QLatin1Char('\n'))));
    m_serviceUid = evaluate(QStringLiteral("Veldo.services.count > 0 ? Veldo.services.at(0).uid : \"\"")).toString();
    QVERIFY2(!m_serviceUid.isEmpty(), "the demo account has lines");
}

void PageSelfTest::pages_data()
{
    QTest::addColumn<QString>("url");
    QStringList urls;
    QDirIterator it(QStringLiteral(":/pages"), { QStringLiteral("*.qml") });
    while (it.hasNext())
        urls << QStringLiteral("qrc") + it.next();
    urls.sort();
    QVERIFY2(!urls.isEmpty(), "no page in the resources");
    for (const QString &url : qAsConst(urls))
        QTest::newRow(qPrintable(url.section(QLatin1Char('/'), -1))) << url;
}

void PageSelfTest::pages()
{
    QFETCH(QString, url);
    m_warnings->clear();
    const PageKind kind = kindOf(url);
    if (kind.isStackPage) {
        const QString properties = kind.takesServiceUid
            ? QStringLiteral("{ serviceUid: \"%1\" }").arg(m_serviceUid)
            : QStringLiteral("{}");
        evaluate(QStringLiteral("stackView.push(\"%1\", %2)").arg(url, properties));
        QCOMPARE(evaluate(QStringLiteral("String(currentItem)")).toString().isEmpty(), false);
        settle(700);
    } else {
        // Shown over everything, as the sign-in pages are.
        evaluate(QStringLiteral("loader.setSource(\"%1\", {})").arg(url));
        QCOMPARE(evaluate(QStringLiteral("loader.status === Loader.Ready")).toBool(), true);
        settle(700);
    }
    const QStringList warnings = m_warnings->warnings();
    // Back to the home page, whose own messages were checked when it first showed.
    if (kind.isStackPage)
        evaluate(QStringLiteral("stackView.pop(null)"));
    else
        evaluate(QStringLiteral("loader.source = \"\"; toolbar.visible = true; navBar.visible = true"));
    settle(200);
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(QLatin1Char('\n'))));
}

void PageSelfTest::cleanupTestCase()
{
    m_warnings.reset();
    m_engine.reset();
}

QTEST_MAIN(PageSelfTest)
#include "tst_page_selftest.moc"
