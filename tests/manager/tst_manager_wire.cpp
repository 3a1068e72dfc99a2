/*
 * Checks what the manager script sends over the real HTTP transport and what it writes to the log,
 * against a local raw server that returns one fixed token response. For each test, init starts a
 * fresh server, points the API and OAuth roots at it through the environment, and builds a QML
 * engine whose root object holds `manager`, an `outcomes` list and `record(promise)`. run
 * evaluates script in that object's scope and polls `outcomes` until enough promises have settled.
 * The tests then read the requests the server recorded, or the messages captured by a chained
 * message handler.
 */
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlExpression>
#include <QTemporaryDir>
#include <QtTest>

#include "endpoints.h"
#include "http_transport.h"
#include "raw_http_server.h"

namespace {

// A function-local static, so the list exists before the first message arrives and lives for the
// whole run.
QStringList &capturedMessages()
{
    static QStringList messages;
    return messages;
}

QtMessageHandler previousHandler = nullptr;

// Keeps each message, then passes it on to the handler it replaced, so the messages still show in
// the test output.
void captureMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    capturedMessages() << message;
    if (previousHandler)
        previousHandler(type, context, message);
}

} // namespace

// The REST client script over the real transport, seen from the wire: what a
// real server receives, byte for byte, and what the log shows of it.
class TestManagerWire : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void authorisedWriteOnTheWire();
    void secretsStayOutOfTheLog();

private:
    // Runs a script expression in the scope of the test object (which holds
    // `manager` and `record(promise)`), then waits for `count` outcomes.
    QVariantList run(const QString &expression, int count);

    // Used as the engine's offline storage path, so Storage.js state stays inside a temporary
    // directory that lives as long as the test object.
    QTemporaryDir m_storage;
    RawHttpServer *m_server = nullptr;
    std::unique_ptr<QQmlEngine> m_engine;
    QObject *m_root = nullptr;
};

void TestManagerWire::init()
{
    m_server = new RawHttpServer(this);
    QVERIFY(m_server->listen());
    // The Content-Length of 67 matches the body exactly: `{"access_token":…,"refresh_token":…}`
    // counts 67 bytes.
    m_server->setResponse("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nConnection: close\r\n"
                          "Content-Length: 67\r\n\r\n"
                          "{\"access_token\":\"secret-access-token\",\"refresh_token\":\"secret-ref\"}");
    // Set before the engine and its context objects are created, so both roots lead to the local
    // server's port.
    qputenv("VELDO_API_ROOT", m_server->url(QStringLiteral("/manager/1.0")).toUtf8());
    qputenv("VELDO_OAUTH_URL", m_server->url(QStringLiteral("/oauth2")).toUtf8());

    m_engine = std::make_unique<QQmlEngine>();
    m_engine->setOfflineStoragePath(m_storage.path());
    m_engine->rootContext()->setContextProperty(QStringLiteral("httpTransport"), new HttpTransport(m_engine.get()));
    m_engine->rootContext()->setContextProperty(QStringLiteral("endpoints"), new veldo::Endpoints(m_engine.get()));
    QQmlComponent component(m_engine.get());
    component.setData("import QtQml 2.15\n"
                      "import \"qrc:/js/manager.js\" as ManagerJs\n"
                      "import \"qrc:/js/storage.js\" as Storage\n"
                      "QtObject {\n"
                      "    property var manager: new ManagerJs.Manager(httpTransport, endpoints)\n"
                      "    property var outcomes: []\n"
                      "    function record(promise) {\n"
                      "        promise.then(function (v) { outcomes.push(JSON.stringify(v)); },\n"
                      "                     function (e) { outcomes.push('error ' + e.message); });\n"
                      "    }\n"
                      "}\n",
                      QUrl(QStringLiteral("qrc:/tests/manager_wire.qml")));
    m_root = component.create();
    QVERIFY2(m_root, qPrintable(component.errorString()));
    // Parented to the engine, so resetting the engine in cleanup deletes the root too.
    m_root->setParent(m_engine.get());
    // Removing the stored access token means any authorised call has to refresh first; a count of
    // 0 makes run return without waiting.
    run(QStringLiteral("Storage.removeParam('access_token'); manager.clientId = 'desk'; manager.clientSecret = 'sec'"), 0);
}

void TestManagerWire::cleanup()
{
    // The engine goes first, taking the transport and script objects with it; then the server is
    // deleted, so the next init starts with an empty request list.
    m_engine.reset();
    delete m_server;
    qunsetenv("VELDO_API_ROOT");
    qunsetenv("VELDO_OAUTH_URL");
}

QVariantList TestManagerWire::run(const QString &expression, int count)
{
    QQmlExpression script(qmlContext(m_root), m_root, expression);
    script.evaluate();
    if (script.hasError())
        qWarning() << script.error().toString();
    // Re-read on each poll, because the property returns a copy of the list.
    const auto outcomes = [this]() { return m_root->property("outcomes").toList(); };
    // With count 0 this is true at once; on a timeout it only warns and returns what it has, and
    // the callers' size checks then fail.
    if (!QTest::qWaitFor([&]() { return outcomes().size() >= count; }, 10000))
        qWarning() << "timed out waiting for" << count << "outcomes";
    return outcomes();
}

void TestManagerWire::authorisedWriteOnTheWire()
{
    const QVariantList outcomes = run(QStringLiteral("manager.refreshToken = 'r-1';"
                                                     "record(manager.updateServicePromise('06 12/3', {presented_number: 'é'}))"),
                                      1);
    QCOMPARE(outcomes.size(), 1);
    QVERIFY2(!outcomes.first().toString().startsWith(QStringLiteral("error")), qPrintable(outcomes.first().toString()));
    // Two requests because no access token is stored: the refresh-token exchange comes first, then
    // the write.
    QCOMPARE(m_server->requests().size(), 2);

    const QByteArray token = m_server->requests().at(0);
    QCOMPARE(RawHttpServer::headerLines(token).first().trimmed(), QByteArray("POST /oauth2//token.php HTTP/1.1"));
    QCOMPARE(RawHttpServer::body(token),
             QByteArray("client_id=desk&client_secret=sec&grant_type=refresh_token&refresh_token=r-1"));

    const QByteArray call = m_server->requests().at(1);
    const QList<QByteArray> lines = RawHttpServer::headerLines(call);
    // The uid travels as a single path segment: '06 12/3' becomes 06%2012%2F3, with the space as
    // %20 and the slash as %2F.
    QCOMPARE(lines.first().trimmed(), QByteArray("POST /manager/1.0/services/06%2012%2F3 HTTP/1.1"));
    QList<QByteArray> ours;
    for (const QByteArray &line : lines.mid(1)) {
        // Header names are lower-cased so the comparison ignores case; headers other than these
        // four, such as Host, are left out.
        const QByteArray name = line.left(line.indexOf(':')).toLower();
        if (name == "authorization" || name == "user-agent" || name == "content-type" || name == "content-length")
            ours.append(name + line.mid(line.indexOf(':')).trimmed());
    }
    // 'é' takes two bytes in UTF-8, so the 24-character body is 25 bytes, and the expected
    // Content-Length has to come from the encoded size.
    const QByteArray body = QStringLiteral("{\"presented_number\":\"é\"}").toUtf8();
    QCOMPARE(ours, (QList<QByteArray>{"authorization: Bearer secret-access-token", "user-agent: OrbiqV2",
                                      "content-type: application/json",
                                      "content-length: " + QByteArray::number(body.size())}));
    QCOMPARE(RawHttpServer::body(call), body);
}

void TestManagerWire::secretsStayOutOfTheLog()
{
    capturedMessages().clear();
    // Installed only around the script run and restored right after it, so the later checks' own
    // output is not captured.
    previousHandler = qInstallMessageHandler(captureMessage);
    const QVariantList outcomes =
        run(QStringLiteral("manager.debug = true;"
                           "manager.login('marie@example.com', 'hunter22', function (err, data) {"
                           "    manager.accessToken = null;"
                           "    record(manager.getCsiTokenPromise('0612'));"
                           "})"),
            1);
    qInstallMessageHandler(previousHandler);
    QCOMPARE(outcomes.size(), 1);

    const QString log = capturedMessages().join(QLatin1Char('\n'));
    // The log does speak of the token, so the capture works...
    QVERIFY2(log.contains(QStringLiteral("AccessToken: secr")), qPrintable(log));
    QVERIFY2(log.contains(QStringLiteral("[Manager WS] Sending POST to")), qPrintable(log));
    // ...but never shows a whole one, nor the password.
    for (const char *secret : {"secret-access-token", "secret-ref", "hunter22"})
        QVERIFY2(!log.contains(QLatin1String(secret)), secret);
}

QTEST_MAIN(TestManagerWire)
#include "tst_manager_wire.moc"
