/*
 * Drives the transport from script exactly as the REST client calls it: a method, a URL, header
 * pairs, a body, a time-out in milliseconds and a completion callback. Each test gets a fresh
 * engine, transport and raw server from init, and exchange runs one send and waits for the
 * callback. The raw server shows what reached the wire: the request line, header order, the byte
 * count of the body. Its canned replies show what the script side gets back: status, status text,
 * headers, body, and the time-out and error fields.
 */
#include <QJSEngine>
#include <QQmlEngine>
#include <QTcpServer>
#include <QtTest>

#include "http_transport.h"
#include "raw_http_server.h"

// The native half of the REST client: what reaches the wire and what comes
// back to the script side.
class TestHttpTransport : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void writesHeadersInTheGivenOrder();
    void getAndDeleteSendNoBody_data();
    void getAndDeleteSendNoBody();
    void errorReplyKeepsItsHeaders();
    void timeoutAbortsOnce();
    void closedPortIsANetworkFailure();

private:
    // Sends through the transport from script, as the REST client does, and
    // waits for the single completion.
    QJSValue exchange(const QString &method, const QString &url, const QString &headersJs,
                      const QString &body, int timeoutMs);

    std::unique_ptr<QJSEngine> m_engine;
    HttpTransport *m_transport = nullptr;
    RawHttpServer *m_server = nullptr;
};

void TestHttpTransport::init()
{
    m_engine = std::make_unique<QJSEngine>();
    m_transport = new HttpTransport(this);
    // Keeps the script engine from taking ownership of the transport; cleanup deletes it itself.
    QQmlEngine::setObjectOwnership(m_transport, QQmlEngine::CppOwnership);
    m_engine->globalObject().setProperty(QStringLiteral("transport"), m_engine->newQObject(m_transport));
    m_server = new RawHttpServer(this);
    // The server must be listening before any test builds a URL from its port.
    QVERIFY(m_server->listen());
}

void TestHttpTransport::cleanup()
{
    delete m_transport;
    m_engine.reset();
    delete m_server;
}

QJSValue TestHttpTransport::exchange(const QString &method, const QString &url, const QString &headersJs,
                                     const QString &body, int timeoutMs)
{
    // Method, URL, body and time-out travel as a script array, so they need no quoting; only the
    // header literal is spliced into the script text.
    m_engine->globalObject().setProperty(QStringLiteral("args"), m_engine->toScriptValue(QVariantList{method, url, body, timeoutMs}));
    // The trailing true makes the result a plain value unless the script throws.
    const QJSValue started = m_engine->evaluate(
        QStringLiteral("var replies = []; transport.send(args[0], args[1], %1, args[2], args[3], "
                       "function (r) { replies.push(r); }); true").arg(headersJs));
    // A script error is only logged; the wait below then ends with "no completion".
    if (started.isError())
        qWarning() << started.toString();
    const auto completions = [this]() { return m_engine->evaluate(QStringLiteral("replies.length")).toInt(); };
    // Failures come back as a string value, which the tests recognise with isString.
    if (!QTest::qWaitFor([&]() { return completions() > 0; }, 10000))
        return QJSValue(QStringLiteral("no completion"));
    // One completion only, even when the time-out and the reply race.
    QTest::qWait(50);
    if (completions() != 1)
        return QJSValue(QStringLiteral("completed more than once"));
    return m_engine->evaluate(QStringLiteral("replies[0]"));
}

void TestHttpTransport::writesHeadersInTheGivenOrder()
{
    m_server->setResponse("HTTP/1.1 200 OK\r\nContent-Length: 2\r\nConnection: close\r\n\r\n{}");
    const QString body = QStringLiteral("{\"name\":\"Hélène\"}");
    // The caller's Content-length of 1 does not match the body on purpose; the check below shows
    // which value is sent.
    const QJSValue reply = exchange(
        QStringLiteral("POST"), m_server->url(QStringLiteral("/services/0612")),
        QStringLiteral("[['Authorization', 'Bearer abc'], ['User-Agent', 'OrbiqV2'],"
                       " ['Content-type', 'application/json'], ['Content-length', '1']]"),
        body, 5000);
    QCOMPARE(reply.property(QStringLiteral("status")).toInt(), 200);
    QCOMPARE(reply.property(QStringLiteral("body")).toString(), QStringLiteral("{}"));

    QCOMPARE(m_server->requests().size(), 1);
    const QByteArray request = m_server->requests().first();
    const QList<QByteArray> lines = RawHttpServer::headerLines(request);
    QCOMPARE(lines.first().trimmed(), QByteArray("POST /services/0612 HTTP/1.1"));

    QList<QByteArray> ours;
    int userAgents = 0;
    // Only the four headers this test set are kept, each rebuilt as lowercase name plus trimmed
    // value, e.g. "authorization: Bearer abc".
    for (const QByteArray &line : lines) {
        const QByteArray name = line.left(line.indexOf(':')).toLower();
        // Qt rewrites the spelling of Content-Length (not its place); names
        // are case-insensitive on the wire anyway, values are not.
        if (name == "authorization" || name == "user-agent" || name == "content-type" || name == "content-length")
            ours.append(name + line.mid(line.indexOf(':')).trimmed());
        if (name == "user-agent")
            ++userAgents;
    }
    const QByteArray utf8Body = body.toUtf8();
    // "é" is two bytes: the length on the wire is counted in bytes, whatever the caller said.
    QCOMPARE(ours, (QList<QByteArray>{"authorization: Bearer abc", "user-agent: OrbiqV2",
                                      "content-type: application/json",
                                      "content-length: " + QByteArray::number(utf8Body.size())}));
    // The given User-Agent is the only one on the wire.
    QCOMPARE(userAgents, 1);
    QCOMPARE(RawHttpServer::body(request), utf8Body);
}

void TestHttpTransport::getAndDeleteSendNoBody_data()
{
    QTest::addColumn<QString>("method");
    QTest::newRow("GET") << QStringLiteral("GET");
    QTest::newRow("DELETE") << QStringLiteral("DELETE");
}

void TestHttpTransport::getAndDeleteSendNoBody()
{
    QFETCH(QString, method);
    m_server->setResponse("HTTP/1.1 200 OK\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
    // The brackets in the query must reach the request line as written.
    const QJSValue reply = exchange(method, m_server->url(QStringLiteral("/me?filters[csi]=1")),
                                    QStringLiteral("[['User-Agent', 'OrbiqV2']]"), QString(), 5000);
    QCOMPARE(reply.property(QStringLiteral("status")).toInt(), 200);
    const QByteArray request = m_server->requests().value(0);
    QCOMPARE(RawHttpServer::headerLines(request).first().trimmed(),
             method.toUtf8() + " /me?filters[csi]=1 HTTP/1.1");
    // The request is lowercased, so a Content-Type header in any spelling fails the check.
    QVERIFY(!request.toLower().contains("content-type:"));
    QVERIFY(RawHttpServer::body(request).isEmpty());
}

void TestHttpTransport::errorReplyKeepsItsHeaders()
{
    // The header value carries UTF-8 bytes; the script side must see them decoded to the same
    // text.
    m_server->setResponse("HTTP/1.1 403 Forbidden\r\nX-Status-Reason: Ligne non autoris\xc3\xa9" "e\r\n"
                          "Content-Length: 0\r\nConnection: close\r\n\r\n");
    const QJSValue reply = exchange(QStringLiteral("GET"), m_server->url(QStringLiteral("/services")),
                                    QStringLiteral("[]"), QString(), 5000);
    QCOMPARE(reply.property(QStringLiteral("status")).toInt(), 403);
    QCOMPARE(reply.property(QStringLiteral("statusText")).toString(), QStringLiteral("Forbidden"));
    // Reply headers are looked up by their lowercase name.
    QCOMPARE(reply.property(QStringLiteral("headers")).property(QStringLiteral("x-status-reason")).toString(),
             QStringLiteral("Ligne non autorisée"));
    QCOMPARE(reply.property(QStringLiteral("body")).toString(), QString());
    QCOMPARE(reply.property(QStringLiteral("timedOut")).toBool(), false);
}

void TestHttpTransport::timeoutAbortsOnce()
{
    // The server never answers.
    const QJSValue reply = exchange(QStringLiteral("GET"), m_server->url(QStringLiteral("/slow")),
                                    QStringLiteral("[]"), QString(), 150);
    // A string here is exchange's own failure message, not a reply.
    QVERIFY2(!reply.isString(), qPrintable(reply.toString()));
    QCOMPARE(reply.property(QStringLiteral("timedOut")).toBool(), true);
    QCOMPARE(reply.property(QStringLiteral("status")).toInt(), 0);
    // The aborted request is no longer counted as pending once its callback has run.
    QCOMPARE(m_transport->pendingCount(), 0);
}

void TestHttpTransport::closedPortIsANetworkFailure()
{
    // Listening and then closing leaves a port on which nothing listens, so the connection attempt
    // fails without a time-out.
    QTcpServer probe;
    QVERIFY(probe.listen(QHostAddress::LocalHost, 0));
    const quint16 port = probe.serverPort();
    probe.close();
    const QJSValue reply = exchange(QStringLiteral("GET"), QStringLiteral("http://127.0.0.1:%1/me").arg(port),
                                    QStringLiteral("[]"), QString(), 5000);
    QVERIFY2(!reply.isString(), qPrintable(reply.toString()));
    QCOMPARE(reply.property(QStringLiteral("status")).toInt(), 0);
    QCOMPARE(reply.property(QStringLiteral("timedOut")).toBool(), false);
    // A failed connection reports status 0 but, unlike a time-out, a non-empty error text.
    QVERIFY(!reply.property(QStringLiteral("error")).toString().isEmpty());
}

QTEST_MAIN(TestHttpTransport)
#include "tst_http_transport.moc"
