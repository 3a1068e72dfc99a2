/*
 * Runs Qt Test cases against CtiServer over real WebSocket connections to the server's own URL.
 * init() gives each test a fresh server and request log, while one Account, built in
 * initTestCase(), supplies the CTI lines, directory numbers, display names and tokens. client()
 * opens up to two CtiTestClient sessions on demand: line A first, then line B. Table rows name
 * parties by one-letter roles and calls by symbolic refs; Roles::resolve and withRefs turn these
 * into real numbers and callrefs. checkCall() and checkNotifications() then compare each received
 * notification in order, binding new refs to callrefs as they first appear.
 */
#include "account/account.h"
#include "core/request_log.h"
#include "cti/cti_server.h"
#include "cti_test_client.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

#include <memory>
#include <thread>

namespace {

// The party names the tables use, resolved against the account at run time.
struct Roles
{
    // Filled by init() from the csi of the account's first and second CTI lines.
    QString lineA;
    QString lineB;
    QString remote;    // a directory number
    QString external;  // a number nobody in the account has

    // Maps the one-letter roles A, B, R and X. Any other string comes back unchanged, so
    // "callpark" and literal callrefs such as "1" pass through as they are.
    QString resolve(const QString &role) const
    {
        if (role == QLatin1String("A"))
            return lineA;
        if (role == QLatin1String("B"))
            return lineB;
        if (role == QLatin1String("R"))
            return remote;
        if (role == QLatin1String("X"))
            return external;
        return role;  // "callpark", or a literal
    }
};

// One call notification a client must receive. `ref` names the call: "c0" is
// the call the row starts from, other names are bound to the first new callref
// that shows up under them.
struct ExpectedCall
{
    QString ref;
    // Expected state field, such as SETUP, CONNECTED or RELEASED; checkCall() also picks its date
    // checks from it.
    QString state;
    // Caller and callee are roles or literals, resolved through Roles::resolve before comparing.
    QString caller;
    QString callee;
    QString slot;  // parked calls: the role of the park slot's line
};

using Expectations = QVector<ExpectedCall>;

// Parses a literal JSON object; text that is not a JSON object gives an empty object.
QJsonObject json(const char *text)
{
    return QJsonDocument::fromJson(QByteArray(text)).object();
}

}  // namespace

// Registers both types so addColumn and QFETCH can carry them as test data.
Q_DECLARE_METATYPE(ExpectedCall)
Q_DECLARE_METATYPE(Expectations)

class TestCtiServer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void createSession_data();
    void createSession();
    void commandsNeedASession();
    void receivedMessagesAreLogged();
    void unknownPathIsClosed();

    void injectedCall_data();
    void injectedCall();
    void injectedCallWithoutBodyRotatesThroughDirectory();
    void injectRefusals_data();
    void injectRefusals();

    void subscribeCallparkReplaysParkedCalls();
    void reconnectedSessionGetsLiveCalls();

    void transitions_data();
    void transitions();
    void unparkRestoresDirection_data();
    void unparkRestoresDirection();
    void supervisedTransferCancelledByHangUp();
    void autoAnswer_data();
    void autoAnswer();
    void commandErrors_data();
    void commandErrors();

    void controlRelease();
    void refuseNext_data();
    void refuseNext();
    void closeAll();
    void reset();
    void controlFromAnotherThread();

private:
    // A client on line A (index 0) or B (index 1) with a session and the
    // "callpark" subscription, as the app opens them.
    CtiTestClient *client(int index);
    QString tokenFor(const QString &line);
    // Starts a call in `state` ("none", "ringing", "connected", "parked",
    // "dialled", "connected-on-B") and returns its callref; every client is
    // drained afterwards.
    QString startCall(const QString &state);
    void checkCall(const QJsonObject &call, const ExpectedCall &expected, const QString &sessionId,
                   QHash<QString, QString> &refs);
    void checkNotifications(int clientIndex, const Expectations &expected,
                            QHash<QString, QString> &refs);
    QJsonObject withRefs(QJsonObject params, const QHash<QString, QString> &refs) const;

    // Passed to setConnectDelay() in init(). The checks that nothing else arrives wait one to
    // three times this value, so a delayed notification would still have time to show up.
    static constexpr int kConnectDelayMs = 60;

    std::unique_ptr<Account> m_account;
    std::unique_ptr<RequestLog> m_log;
    std::unique_ptr<CtiServer> m_server;
    // Index 0 holds the session on line A and index 1 the one on line B; filled on demand by
    // client().
    std::vector<std::unique_ptr<CtiTestClient>> m_clients;
    Roles m_roles;
};

void TestCtiServer::initTestCase()
{
    // The server only reads the account (and issues tokens), so one serves every test.
    m_account = std::make_unique<Account>();
}

void TestCtiServer::init()
{
    // A new log and server for each test, so no log entries, calls or refusals carry over between
    // tests.
    m_log = std::make_unique<RequestLog>();
    m_server = std::make_unique<CtiServer>(m_account.get(), m_log.get());
    m_server->setConnectDelay(kConnectDelayMs);
    QVERIFY(m_server->listen());

    const QJsonArray lines = m_account->ctiLines();
    QVERIFY2(lines.size() >= 2, "the demo account needs two CTI lines");
    const QStringList numbers = m_account->directoryNumbers();
    QVERIFY(!numbers.isEmpty());
    m_roles.lineA = lines.at(0).toObject().value(QStringLiteral("csi")).toString();
    m_roles.lineB = lines.at(1).toObject().value(QStringLiteral("csi")).toString();
    m_roles.remote = numbers.first();
    // A fixed number that the check below requires to have no display name in the account, so it
    // acts as a party from outside.
    m_roles.external = QStringLiteral("+33199000417");
    QVERIFY(m_account->displayNameForNumber(m_roles.external).isEmpty());
}

void TestCtiServer::cleanup()
{
    // Clients go first and the log last: the server was given a pointer to the log, so the log
    // must outlive it.
    m_clients.clear();
    m_server.reset();
    m_log.reset();
}

QString TestCtiServer::tokenFor(const QString &line)
{
    return m_account->issueCsiToken(line);
}

CtiTestClient *TestCtiServer::client(int index)
{
    // Opens clients in order until the index exists, so asking for client(1) first also opens
    // client(0) on line A.
    while (int(m_clients.size()) <= index) {
        const QString line = m_clients.empty() ? m_roles.lineA : m_roles.lineB;
        auto client = std::make_unique<CtiTestClient>(m_server->url());
        // On failure nothing is stored, so the caller gets null for its QVERIFY and a later call
        // tries again.
        if (!client->open() || !client->startSession(tokenFor(line)))
            return nullptr;
        m_clients.push_back(std::move(client));
    }
    return m_clients.at(index).get();
}

QString TestCtiServer::startCall(const QString &state)
{
    QString callref;
    // An outgoing call from line A to R. The callref comes from the first notification (SETUP),
    // and the second must be CONNECTED or the result is empty.
    if (state == QLatin1String("dialled")) {
        client(0)->command(QStringLiteral("call"), {{QStringLiteral("number"), m_roles.remote}});
        const QJsonObject setup = client(0)->nextCall();
        callref = setup.value(QStringLiteral("callref")).toString();
        const QJsonObject connected = client(0)->nextCall();
        if (connected.value(QStringLiteral("state")).toString() != QLatin1String("CONNECTED"))
            return QString();
    } else if (state != QLatin1String("none")) {
        // "connected-on-B" injects a connected call on line B; every other state is passed to
        // injectCall() as it is, with line A.
        const bool onB = state == QLatin1String("connected-on-B");
        const QJsonObject reply = m_server->injectCall(
            {{QStringLiteral("line"), onB ? m_roles.lineB : m_roles.lineA},
             {QStringLiteral("from"), m_roles.remote},
             {QStringLiteral("state"), onB ? QStringLiteral("connected") : state}});
        callref = reply.value(QStringLiteral("callref")).toString();
    }
    // Only clients already opened are drained, so later expectations see only what the tested
    // action causes.
    for (const auto &c : m_clients)
        c->drain();
    return callref;
}

void TestCtiServer::checkCall(const QJsonObject &call, const ExpectedCall &expected,
                              const QString &sessionId, QHash<QString, QString> &refs)
{
    // An empty object means nextCall() timed out before this expectation was met.
    QVERIFY2(!call.isEmpty(), qPrintable("no notification for " + expected.ref + " " + expected.state));
    const QString callref = call.value(QStringLiteral("callref")).toString();
    // The first time a ref appears it is bound to the callref it arrived with, and a new ref must
    // not reuse a callref already bound. For example, pause_call must park under a callref
    // different from c0.
    if (refs.contains(expected.ref)) {
        QCOMPARE(callref, refs.value(expected.ref));
    } else {
        QVERIFY2(!refs.values().contains(callref), qPrintable("callref reused: " + callref));
        refs.insert(expected.ref, callref);
    }
    QCOMPARE(call.value(QStringLiteral("state")).toString(), expected.state);
    QCOMPARE(call.value(QStringLiteral("caller")).toString(), m_roles.resolve(expected.caller));
    QCOMPARE(call.value(QStringLiteral("callee")).toString(), m_roles.resolve(expected.callee));
    QCOMPARE(call.value(QStringLiteral("session_id")).toString(), sessionId);
    if (expected.slot.isEmpty())
        QVERIFY(!call.contains(QStringLiteral("callpark_slot")));
    else
        QCOMPARE(call.value(QStringLiteral("callpark_slot")).toString(), m_roles.resolve(expected.slot));

    // Missing date fields read as 0.
    const qint64 setup = call.value(QStringLiteral("setup_date")).toVariant().toLongLong();
    const qint64 connect = call.value(QStringLiteral("connect_date")).toVariant().toLongLong();
    const qint64 release = call.value(QStringLiteral("release_date")).toVariant().toLongLong();
    // The setup date must lie within a minute of the current time, in seconds.
    QVERIFY(qAbs(setup - QDateTime::currentSecsSinceEpoch()) < 60);
    if (expected.state == QLatin1String("SETUP"))
        QCOMPARE(connect, 0);
    else if (expected.state == QLatin1String("CONNECTED"))
        QVERIFY(connect >= setup);
    // A release date is present exactly when the state is RELEASED.
    QCOMPARE(release > 0, expected.state == QLatin1String("RELEASED"));
}

void TestCtiServer::checkNotifications(int clientIndex, const Expectations &expected,
                                       QHash<QString, QString> &refs)
{
    // May open the client, and with it its session, if the test has not done so yet.
    CtiTestClient *c = client(clientIndex);
    QVERIFY(c);
    for (const ExpectedCall &e : expected) {
        checkCall(c->nextCall(), e, c->sessionId(), refs);
        // Stops at the first failure, so later mismatches don't pile up and each further
        // nextCall() doesn't wait out its timeout.
        if (QTest::currentTestFailed())
            return;
    }
    // Waits three connect delays, so that an extra notification sent after a delayed connect would
    // still be caught.
    QVERIFY2(!c->hasPendingCall(3 * kConnectDelayMs), "a notification more than expected");
}

// Each string value that names a bound ref becomes its callref, and any other one-character string
// goes through Roles::resolve. With refs {c0: "17"}, {"call_ref": "c0", "to": "B"} becomes
// {"call_ref": "17", "to": lineB}, and "1" stays "1". Longer strings and values that are not
// strings stay as they are.
QJsonObject TestCtiServer::withRefs(QJsonObject params, const QHash<QString, QString> &refs) const
{
    for (auto it = params.begin(); it != params.end(); ++it) {
        const QString value = it.value().toString();
        if (refs.contains(value))
            it.value() = refs.value(value);
        else if (value.size() == 1)
            it.value() = m_roles.resolve(value);
    }
    return params;
}

void TestCtiServer::createSession_data()
{
    // "valid" and "other-line" are replaced by real tokens in the test; any other value is sent as
    // given.
    QTest::addColumn<QString>("token");  // "valid", "other-line" or a literal
    QTest::addColumn<int>("statusCode");

    QTest::newRow("token of the line") << "valid" << 0;
    // The token of line B is also accepted on a fresh connection, with status 0 like line A's own
    // token.
    QTest::newRow("token of another line") << "other-line" << 0;
    QTest::newRow("unknown token") << "not-a-token" << 401;
    QTest::newRow("empty token") << "" << 401;
}

void TestCtiServer::createSession()
{
    QFETCH(QString, token);
    QFETCH(int, statusCode);
    if (token == QLatin1String("valid"))
        token = tokenFor(m_roles.lineA);
    else if (token == QLatin1String("other-line"))
        token = tokenFor(m_roles.lineB);

    CtiTestClient c(m_server->url());
    QVERIFY(c.open());
    const QJsonObject reply = c.command(QStringLiteral("create_session"),
                                        {{QStringLiteral("auto_answer"), false},
                                         {QStringLiteral("token"), token}});
    // A fresh client's first command carries id 1 and its second id 2, and the replies must echo
    // them.
    QCOMPARE(reply.value(QStringLiteral("id")).toInt(), 1);
    if (statusCode == 0) {
        QVERIFY(!reply.contains(QStringLiteral("error")));
        QVERIFY(!reply.value(QStringLiteral("result")).toObject().value(QStringLiteral("session_id"))
                     .toString().isEmpty());
        QCOMPARE(c.command(QStringLiteral("subscribe"), {{QStringLiteral("number"), QStringLiteral("callpark")}})
                     .value(QStringLiteral("id")).toInt(), 2);
    } else {
        QVERIFY(!reply.contains(QStringLiteral("result")));
        QCOMPARE(reply.value(QStringLiteral("error")).toObject().value(QStringLiteral("status_code")).toInt(),
                 statusCode);
        QVERIFY(!reply.value(QStringLiteral("error")).toObject().value(QStringLiteral("message")).toString().isEmpty());
    }
}

void TestCtiServer::commandsNeedASession()
{
    CtiTestClient c(m_server->url());
    QVERIFY(c.open());
    // The forged token is refused, so startSession() fails at create_session and never subscribes.
    QVERIFY(!c.startSession(QStringLiteral("forged")));
    const QJsonObject reply = c.command(QStringLiteral("subscribe"), {{QStringLiteral("number"), QStringLiteral("callpark")}});
    QCOMPARE(reply.value(QStringLiteral("error")).toObject().value(QStringLiteral("status_code")).toInt(), 401);

    // A session refused leaves the connection without one, so calls stay private.
    m_server->injectCall({});
    // Waits one connect delay, then a ping round trip, before checking that nothing arrived.
    QVERIFY(!c.hasPendingCall(kConnectDelayMs));
}

void TestCtiServer::receivedMessagesAreLogged()
{
    CtiTestClient c(m_server->url());
    QVERIFY(c.open());
    // Sent raw, not through command(), so it takes no id and gets no awaited reply, yet the server
    // must still log it.
    c.socket().sendTextMessage(QStringLiteral("not json"));
    QVERIFY(c.startSession(tokenFor(m_roles.lineA)));

    const QJsonArray entries = m_log->entries();
    // Three entries: the raw frame, then create_session and subscribe.
    QCOMPARE(entries.size(), 3);
    QCOMPARE(entries.at(0).toObject().value(QStringLiteral("body")).toString(), QStringLiteral("not json"));
    const QStringList actions{QString(), QStringLiteral("create_session"), QStringLiteral("subscribe")};
    for (int i = 0; i < entries.size(); ++i) {
        const QJsonObject entry = entries.at(i).toObject();
        QCOMPARE(entry.value(QStringLiteral("method")).toString(), QStringLiteral("WS"));
        QCOMPARE(entry.value(QStringLiteral("path")).toString(), QStringLiteral("/cti/websocket"));
        // Entry 0 is not JSON, so only the later entries carry an action and an id. Their ids
        // equal their indices because the raw frame took none.
        if (i > 0) {
            const QJsonObject body = QJsonDocument::fromJson(
                entry.value(QStringLiteral("body")).toString().toUtf8()).object();
            QCOMPARE(body.value(QStringLiteral("action")).toString(), actions.at(i));
            QCOMPARE(body.value(QStringLiteral("id")).toInt(), i);
        }
    }
}

void TestCtiServer::unknownPathIsClosed()
{
    QUrl url = m_server->url();
    QCOMPARE(url.path(), QStringLiteral("/cti/websocket"));
    QCOMPARE(url.host(), QStringLiteral("127.0.0.1"));
    // Same host and port, but a path the server does not serve.
    url.setPath(QStringLiteral("/elsewhere"));
    CtiTestClient c(url);
    // Opened directly rather than with open(), which would wait for a connected state;
    // waitClosed() only needs the socket to end unconnected.
    c.socket().open(url);
    QVERIFY(c.waitClosed());
    QCOMPARE(c.socket().closeCode(), QWebSocketProtocol::CloseCodePolicyViolated);
}

void TestCtiServer::injectedCall_data()
{
    QTest::addColumn<QJsonObject>("body");
    QTest::addColumn<int>("clientIndex");
    QTest::addColumn<ExpectedCall>("expected");
    QTest::addColumn<QString>("callerName");  // "directory" for the directory's name

    // An empty body rings line A, with the first directory number as caller and that number's
    // directory name.
    QTest::newRow("empty body rings line A from the directory")
        << QJsonObject() << 0 << ExpectedCall{"c", "SETUP", "R", "A", ""} << "directory";
    QTest::newRow("given line, caller and name")
        << json(R"({"line": "B", "from": "X", "name": "Jeanne Roux", "state": "ringing"})")
        << 1 << ExpectedCall{"c", "SETUP", "X", "B", ""} << "Jeanne Roux";
    QTest::newRow("connected") << json(R"({"from": "R", "state": "connected"})") << 0
                               << ExpectedCall{"c", "CONNECTED", "R", "A", ""} << "directory";
    // The call is parked on line B, yet client 0 on line A gets it through its callpark
    // subscription, with B's line as the slot.
    QTest::newRow("parked reaches the subscribers")
        << json(R"({"line": "B", "from": "R", "state": "parked"})") << 0
        << ExpectedCall{"c", "CONNECTED", "R", "callpark", "B"} << "directory";
}

void TestCtiServer::injectedCall()
{
    QFETCH(QJsonObject, body);
    QFETCH(int, clientIndex);
    QFETCH(ExpectedCall, expected);
    QFETCH(QString, callerName);
    QVERIFY(client(0) && client(1));

    // With no refs, withRefs only turns the one-letter roles in the body into real numbers.
    const QJsonObject reply = m_server->injectCall(withRefs(body, {}));
    const QString callref = reply.value(QStringLiteral("callref")).toString();
    QVERIFY2(!callref.isEmpty(), QJsonDocument(reply).toJson().constData());

    QHash<QString, QString> refs{{QStringLiteral("c"), callref}};
    CtiTestClient *c = client(clientIndex);
    const QJsonObject call = c->nextCall();
    checkCall(call, expected, c->sessionId(), refs);
    // "directory" stands for the account's display name of the remote number, which must not be
    // empty.
    if (callerName == QLatin1String("directory")) {
        callerName = m_account->displayNameForNumber(m_roles.remote);
        QVERIFY(!callerName.isEmpty());
    }
    QCOMPARE(call.value(QStringLiteral("caller_display_name")).toString(), callerName);
    // The other line only hears of calls that concern it.
    QVERIFY(!client(1 - clientIndex)->hasPendingCall() || expected.callee == QLatin1String("callpark"));
}

void TestCtiServer::injectedCallWithoutBodyRotatesThroughDirectory()
{
    QVERIFY(client(0));
    const QStringList numbers = m_account->directoryNumbers();
    QVERIFY(numbers.size() >= 2);
    QStringList callers;
    // Two bodiless injections must take the first two directory numbers, in order.
    for (int i = 0; i < 2; ++i) {
        QVERIFY(m_server->injectCall({}).contains(QStringLiteral("callref")));
        callers << client(0)->nextCall().value(QStringLiteral("caller")).toString();
    }
    QCOMPARE(callers, numbers.mid(0, 2));
}

void TestCtiServer::injectRefusals_data()
{
    QTest::addColumn<QJsonObject>("body");
    QTest::newRow("unknown state") << json(R"({"state": "on hold"})");
    QTest::newRow("not a CTI line") << json(R"({"line": "X"})");
    QTest::newRow("line calling itself") << json(R"({"line": "A", "from": "A"})");
}

void TestCtiServer::injectRefusals()
{
    QFETCH(QJsonObject, body);
    QVERIFY(client(0));
    // One-letter roles such as "X" and "A" are resolved first, so the refusals are tested against
    // real numbers.
    const QJsonObject reply = m_server->injectCall(withRefs(body, {}));
    QVERIFY(!reply.value(QStringLiteral("error")).toString().isEmpty());
    QVERIFY(!reply.contains(QStringLiteral("callref")));
    // A refused injection must reach no client.
    QVERIFY(!client(0)->hasPendingCall());
}

void TestCtiServer::subscribeCallparkReplaysParkedCalls()
{
    // No line is given; the replay below is expected with line A as the park slot.
    const QString parked = m_server->injectCall({{QStringLiteral("state"), QStringLiteral("parked")}})
                               .value(QStringLiteral("callref")).toString();
    QVERIFY(!parked.isEmpty());

    CtiTestClient c(m_server->url());
    QVERIFY(c.open());
    const QJsonObject created = c.command(QStringLiteral("create_session"),
                                          {{QStringLiteral("auto_answer"), false},
                                           {QStringLiteral("token"), tokenFor(m_roles.lineA)}});
    QVERIFY(created.contains(QStringLiteral("result")));
    // Not subscribed yet: the parked call is nobody's line, so nothing comes.
    QVERIFY(!c.hasPendingCall());

    const QJsonObject subscribed = c.command(QStringLiteral("subscribe"),
                                             {{QStringLiteral("number"), QStringLiteral("callpark")}});
    QVERIFY(subscribed.contains(QStringLiteral("result")));
    // The replayed parked call must come after the subscribe reply, not before it.
    QVERIFY(!c.callBeforeLastReply());
    const QJsonObject call = c.nextCall();
    QCOMPARE(call.value(QStringLiteral("callref")).toString(), parked);
    QCOMPARE(call.value(QStringLiteral("callpark_slot")).toString(), m_roles.lineA);
    QVERIFY(!c.hasPendingCall());
}

void TestCtiServer::reconnectedSessionGetsLiveCalls()
{
    // Both calls exist before any client connects: one rings line A and one line B.
    const QString ringing = m_server->injectCall({}).value(QStringLiteral("callref")).toString();
    const QString onB = m_server->injectCall({{QStringLiteral("line"), m_roles.lineB}})
                            .value(QStringLiteral("callref")).toString();
    QVERIFY(!ringing.isEmpty() && !onB.isEmpty());

    // The session on line A opens only now. It must get A's ringing call from the server's state,
    // and never B's.
    QVERIFY(client(0));
    const QJsonObject call = client(0)->nextCall();
    QCOMPARE(call.value(QStringLiteral("callref")).toString(), ringing);
    QCOMPARE(call.value(QStringLiteral("state")).toString(), QStringLiteral("SETUP"));
    QVERIFY(!client(0)->hasPendingCall());
}

void TestCtiServer::transitions_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QJsonObject>("params");
    QTest::addColumn<Expectations>("onA");
    QTest::addColumn<Expectations>("onB");

    // "record_to" is an empty string, so withRefs leaves it as it is.
    QTest::newRow("call rings then connects")
        << "none" << "call" << json(R"({"number": "R", "record_to": ""})")
        << Expectations{{"n", "SETUP", "A", "R", ""}, {"n", "CONNECTED", "A", "R", ""}}
        << Expectations{};
    // Calling the account's other line notifies both lines under the same new ref n.
    QTest::newRow("call to another line of the account")
        << "none" << "call" << json(R"({"number": "B"})")
        << Expectations{{"n", "SETUP", "A", "B", ""}, {"n", "CONNECTED", "A", "B", ""}}
        << Expectations{{"n", "SETUP", "A", "B", ""}, {"n", "CONNECTED", "A", "B", ""}};
    QTest::newRow("answer_call connects")
        << "ringing" << "answer_call" << json(R"({"call_ref": "c0"})")
        << Expectations{{"c0", "CONNECTED", "R", "A", ""}} << Expectations{};
    QTest::newRow("reject_call releases")
        << "ringing" << "reject_call" << json(R"({"call_ref": "c0"})")
        << Expectations{{"c0", "RELEASED", "R", "A", ""}} << Expectations{};
    QTest::newRow("terminate_call releases")
        << "connected" << "terminate_call" << json(R"({"call_ref": "c0"})")
        << Expectations{{"c0", "RELEASED", "R", "A", ""}} << Expectations{};
    QTest::newRow("terminate_call ends a dialled call")
        << "dialled" << "terminate_call" << json(R"({"call_ref": "c0"})")
        << Expectations{{"c0", "RELEASED", "A", "R", ""}} << Expectations{};
    QTest::newRow("transfer_call releases")
        << "connected" << "transfer_call" << json(R"({"call_ref": "c0", "side": "caller", "to": "X"})")
        << Expectations{{"c0", "RELEASED", "R", "A", ""}} << Expectations{};
    // Line A sees c0 released, while line B sees a new call from R ringing there.
    QTest::newRow("transfer_call of a ringing call to another line rings there")
        << "ringing" << "transfer_call" << json(R"({"call_ref": "c0", "side": "caller", "to": "B"})")
        << Expectations{{"c0", "RELEASED", "R", "A", ""}}
        << Expectations{{"n", "SETUP", "R", "B", ""}};
    // Parking releases c0 and creates a new callref in the callpark with slot A. Line B hears of
    // it through its own callpark subscription.
    QTest::newRow("pause_call parks under a new callref")
        << "connected" << "pause_call" << json(R"({"call_ref": "c0"})")
        << Expectations{{"c0", "RELEASED", "R", "A", ""}, {"n", "CONNECTED", "R", "callpark", "A"}}
        << Expectations{{"n", "CONNECTED", "R", "callpark", "A"}};
    QTest::newRow("pause_call of a dialled call parks the callee")
        << "dialled" << "pause_call" << json(R"({"call_ref": "c0"})")
        << Expectations{{"c0", "RELEASED", "A", "R", ""}, {"n", "CONNECTED", "R", "callpark", "A"}}
        << Expectations{{"n", "CONNECTED", "R", "callpark", "A"}};
    QTest::newRow("park_call parks in the given slot")
        << "connected" << "park_call" << json(R"({"call_ref": "c0", "side": "caller", "slot": "B"})")
        << Expectations{{"c0", "RELEASED", "R", "A", ""}, {"n", "CONNECTED", "R", "callpark", "B"}}
        << Expectations{{"n", "CONNECTED", "R", "callpark", "B"}};
    // Both lines see the parked call released, but only line A gets the new connected call.
    QTest::newRow("unpark_call takes it back")
        << "parked" << "unpark_call" << json(R"({"call_ref": "c0"})")
        << Expectations{{"c0", "RELEASED", "R", "callpark", "A"}, {"n", "CONNECTED", "R", "A", ""}}
        << Expectations{{"c0", "RELEASED", "R", "callpark", "A"}};
    QTest::newRow("supervised_transfer_call moves it once answered")
        << "connected" << "supervised_transfer_call"
        << json(R"({"call_ref": "c0", "side": "caller", "to": "B"})")
        << Expectations{{"c0", "RELEASED", "R", "A", ""}}
        << Expectations{{"n", "SETUP", "R", "B", ""}, {"n", "CONNECTED", "R", "B", ""}};
    QTest::newRow("supervised_transfer_call of a dialled call keeps the callee")
        << "dialled" << "supervised_transfer_call"
        << json(R"({"call_ref": "c0", "side": "callee", "to": "B"})")
        << Expectations{{"c0", "RELEASED", "A", "R", ""}}
        << Expectations{{"n", "SETUP", "R", "B", ""}, {"n", "CONNECTED", "R", "B", ""}};
}

void TestCtiServer::transitions()
{
    QFETCH(QString, start);
    QFETCH(QString, action);
    QFETCH(QJsonObject, params);
    QFETCH(Expectations, onA);
    QFETCH(Expectations, onB);
    QVERIFY(client(0) && client(1));

    QHash<QString, QString> refs;
    if (start != QLatin1String("none")) {
        // startCall() drains both clients, so only notifications caused by the action are checked.
        refs.insert(QStringLiteral("c0"), startCall(start));
        QVERIFY(!refs.value(QStringLiteral("c0")).isEmpty());
    }

    const QJsonObject reply = client(0)->command(action, withRefs(params, refs));
    QVERIFY2(reply.contains(QStringLiteral("result")), QJsonDocument(reply).toJson().constData());
    // Every notification caused by the action must arrive after its reply.
    QVERIFY2(!client(0)->callBeforeLastReply(), "a notification came before the reply");

    // Line A is checked first, and then line B with the same refs, so a ref bound on A must carry
    // the same callref on B.
    checkNotifications(0, onA, refs);
    if (QTest::currentTestFailed())
        return;
    checkNotifications(1, onB, refs);
}

void TestCtiServer::unparkRestoresDirection_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("caller");
    QTest::addColumn<QString>("callee");

    QTest::newRow("incoming call") << "connected" << "R" << "A";
    QTest::newRow("outgoing call") << "dialled" << "A" << "R";
}

void TestCtiServer::unparkRestoresDirection()
{
    QFETCH(QString, start);
    QFETCH(QString, caller);
    QFETCH(QString, callee);
    QVERIFY(client(0));

    // For "dialled", startCall() places an outgoing call from A to R; for "connected", it injects
    // an incoming one.
    const QString original = startCall(start);
    QVERIFY(!client(0)->command(QStringLiteral("pause_call"), {{QStringLiteral("call_ref"), original}})
                 .contains(QStringLiteral("error")));
    // Pausing first releases the original callref, then the parked call follows under a new
    // callref.
    QCOMPARE(client(0)->nextCall().value(QStringLiteral("callref")).toString(), original);
    const QString parked = client(0)->nextCall().value(QStringLiteral("callref")).toString();
    QVERIFY(!parked.isEmpty() && parked != original);

    QVERIFY(!client(0)->command(QStringLiteral("unpark_call"), {{QStringLiteral("call_ref"), parked}})
                 .contains(QStringLiteral("error")));
    QHash<QString, QString> refs{{QStringLiteral("c0"), original}, {QStringLiteral("p"), parked}};
    // After unparking, caller and callee return to the call's original direction: R to A for an
    // incoming call, A to R for a dialled one.
    checkNotifications(0,
                       {{"p", "RELEASED", "R", "callpark", "A"},
                        {"u", "CONNECTED", caller, callee, ""}},
                       refs);
}

void TestCtiServer::supervisedTransferCancelledByHangUp()
{
    QVERIFY(client(0) && client(1));
    const QString original = startCall(QStringLiteral("connected"));
    QVERIFY(client(0)->command(QStringLiteral("supervised_transfer_call"),
                               {{QStringLiteral("call_ref"), original},
                                {QStringLiteral("side"), QStringLiteral("caller")},
                                {QStringLiteral("to"), m_roles.lineB}})
                .contains(QStringLiteral("result")));
    // The caller hangs up while line B still rings: B's leg ends with it.
    QVERIFY(m_server->release({{QStringLiteral("callref"), original}}).contains(QStringLiteral("callref")));
    QHash<QString, QString> refs{{QStringLiteral("c0"), original}};
    checkNotifications(0, {{"c0", "RELEASED", "R", "A", ""}}, refs);
    // B's leg is bound to a ref on its SETUP and must be released under that same callref.
    checkNotifications(1, {{"leg", "SETUP", "R", "B", ""}, {"leg", "RELEASED", "R", "B", ""}}, refs);
}

void TestCtiServer::autoAnswer_data()
{
    QTest::addColumn<bool>("atSession");
    QTest::addColumn<QString>("setLater");  // "", "true" or "false"
    QTest::addColumn<bool>("answers");

    QTest::newRow("off") << false << "" << false;
    QTest::newRow("on at session") << true << "" << true;
    QTest::newRow("turned on") << false << "true" << true;
    QTest::newRow("turned off") << true << "false" << false;
}

void TestCtiServer::autoAnswer()
{
    QFETCH(bool, atSession);
    QFETCH(QString, setLater);
    QFETCH(bool, answers);

    CtiTestClient c(m_server->url());
    QVERIFY(c.open());
    QVERIFY(c.startSession(tokenFor(m_roles.lineA), atSession));
    // An empty value leaves the session's initial setting; otherwise set_auto_answer turns it on
    // or off.
    if (!setLater.isEmpty()) {
        QVERIFY(c.command(QStringLiteral("set_auto_answer"),
                          {{QStringLiteral("auto_answer"), setLater == QLatin1String("true")}})
                    .contains(QStringLiteral("result")));
    }
    // An empty body rings line A, which is this client's line.
    const QString callref = m_server->injectCall({}).value(QStringLiteral("callref")).toString();
    QCOMPARE(c.nextCall().value(QStringLiteral("state")).toString(), QStringLiteral("SETUP"));
    if (answers) {
        const QJsonObject call = c.nextCall();
        QCOMPARE(call.value(QStringLiteral("callref")).toString(), callref);
        QCOMPARE(call.value(QStringLiteral("state")).toString(), QStringLiteral("CONNECTED"));
    } else {
        // Three connect delays give a would-be automatic answer time to arrive.
        QVERIFY(!c.hasPendingCall(3 * kConnectDelayMs));
    }
}

void TestCtiServer::commandErrors_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QJsonObject>("params");
    QTest::addColumn<int>("statusCode");

    QTest::newRow("unknown action") << "none" << "dance" << QJsonObject() << 400;
    QTest::newRow("call without number") << "none" << "call" << QJsonObject() << 400;
    QTest::newRow("call the line itself") << "none" << "call" << json(R"({"number": "A"})") << 400;
    QTest::newRow("subscribe without number") << "none" << "subscribe" << QJsonObject() << 400;
    // "1" is a single character that is not a role, so it reaches the server unchanged as an
    // unknown callref.
    QTest::newRow("unknown call_ref") << "ringing" << "terminate_call" << json(R"({"call_ref": "1"})") << 404;
    QTest::newRow("another line's call") << "connected-on-B" << "terminate_call"
                                         << json(R"({"call_ref": "c0"})") << 404;
    QTest::newRow("answer a connected call") << "connected" << "answer_call" << json(R"({"call_ref": "c0"})") << 409;
    QTest::newRow("answer an outgoing call") << "none" << "answer_call" << json(R"({"call_ref": "c0"})") << 409;
    QTest::newRow("reject a connected call") << "connected" << "reject_call" << json(R"({"call_ref": "c0"})") << 409;
    QTest::newRow("pause a ringing call") << "ringing" << "pause_call" << json(R"({"call_ref": "c0"})") << 409;
    QTest::newRow("pause a parked call") << "parked" << "pause_call" << json(R"({"call_ref": "c0"})") << 409;
    QTest::newRow("unpark a call not parked") << "connected" << "unpark_call" << json(R"({"call_ref": "c0"})") << 409;
    QTest::newRow("transfer to an unknown side")
        << "connected" << "transfer_call" << json(R"({"call_ref": "c0", "side": "middle", "to": "X"})") << 400;
    QTest::newRow("transfer without destination")
        << "connected" << "transfer_call" << json(R"({"call_ref": "c0", "side": "caller"})") << 400;
    QTest::newRow("supervised transfer to the call's own line")
        << "connected" << "supervised_transfer_call"
        << json(R"({"call_ref": "c0", "side": "caller", "to": "A"})") << 400;
    QTest::newRow("auto answer not a boolean") << "none" << "set_auto_answer"
                                               << json(R"({"auto_answer": "yes"})") << 400;
}

void TestCtiServer::commandErrors()
{
    QFETCH(QString, start);
    QFETCH(QString, action);
    QFETCH(QJsonObject, params);
    QFETCH(int, statusCode);
    QVERIFY(client(0) && client(1));

    QHash<QString, QString> refs;
    // This row needs a call still ringing at the far end. A one-minute connect delay keeps the
    // dialled call from connecting during the test, and init() sets the normal delay again for the
    // next row.
    if (QTest::currentDataTag() == QByteArray("answer an outgoing call")) {
        // Caught while it still rings at the far end.
        m_server->setConnectDelay(60000);
        client(0)->command(QStringLiteral("call"), {{QStringLiteral("number"), m_roles.remote}});
        // Only the SETUP notification is read, and its callref becomes c0.
        refs.insert(QStringLiteral("c0"), client(0)->nextCall().value(QStringLiteral("callref")).toString());
    } else if (start != QLatin1String("none")) {
        refs.insert(QStringLiteral("c0"), startCall(start));
    }

    const QJsonObject reply = client(0)->command(action, withRefs(params, refs));
    QVERIFY(!reply.contains(QStringLiteral("result")));
    const QJsonObject error = reply.value(QStringLiteral("error")).toObject();
    QCOMPARE(error.value(QStringLiteral("status_code")).toInt(), statusCode);
    QVERIFY(!error.value(QStringLiteral("message")).toString().isEmpty());
    // A refused command changes nothing.
    QVERIFY(!client(0)->hasPendingCall(kConnectDelayMs));
    QVERIFY(!client(1)->hasPendingCall());
}

void TestCtiServer::controlRelease()
{
    QVERIFY(client(0));
    const QString callref = startCall(QStringLiteral("connected"));
    // A successful release echoes the callref it released.
    QCOMPARE(m_server->release({{QStringLiteral("callref"), callref}}).value(QStringLiteral("callref")).toString(),
             callref);
    QHash<QString, QString> refs{{QStringLiteral("c0"), callref}};
    checkNotifications(0, {{"c0", "RELEASED", "R", "A", ""}}, refs);
    // Released calls are gone: a second release has nothing to act on.
    QVERIFY(m_server->release({{QStringLiteral("callref"), callref}}).contains(QStringLiteral("error")));
}

void TestCtiServer::refuseNext_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QJsonObject>("refusal");
    QTest::addColumn<int>("statusCode");
    QTest::addColumn<QString>("message");

    QTest::newRow("answer_call") << "answer_call"
                                 << json(R"({"action": "answer_call", "status_code": 503, "message": "Poste injoignable"})")
                                 << 503 << "Poste injoignable";
    QTest::newRow("defaults") << "terminate_call" << json(R"({"action": "terminate_call"})") << 500 << "Refused";
}

void TestCtiServer::refuseNext()
{
    QFETCH(QString, action);
    QFETCH(QJsonObject, refusal);
    QFETCH(int, statusCode);
    QFETCH(QString, message);
    QVERIFY(client(0));

    // An empty refusal body is rejected with an error.
    QVERIFY(m_server->refuseNext({}).contains(QStringLiteral("error")));
    // An accepted refusal echoes the action it will refuse.
    QCOMPARE(m_server->refuseNext(refusal).value(QStringLiteral("action")).toString(), action);
    // The drain inside startCall() sends a ping, which is not the refused action and so goes
    // through.
    const QString callref = startCall(QStringLiteral("ringing"));
    const QJsonObject params{{QStringLiteral("call_ref"), callref}};

    // Another command goes through untouched.
    QVERIFY(client(0)->command(QStringLiteral("ping")).contains(QStringLiteral("result")));

    const QJsonObject refused = client(0)->command(action, params);
    const QJsonObject error = refused.value(QStringLiteral("error")).toObject();
    QCOMPARE(error.value(QStringLiteral("status_code")).toInt(), statusCode);
    QCOMPARE(error.value(QStringLiteral("message")).toString(), message);
    // The refused command must change nothing, so no notification follows.
    QVERIFY(!client(0)->hasPendingCall(kConnectDelayMs));

    // Only the next one: the same command then works.
    QVERIFY(client(0)->command(action, params).contains(QStringLiteral("result")));
    const QJsonObject call = client(0)->nextCall();
    QCOMPARE(call.value(QStringLiteral("callref")).toString(), callref);
    // The call has left SETUP: answering connects it and terminating releases it.
    QVERIFY(call.value(QStringLiteral("state")).toString() != QLatin1String("SETUP"));
}

void TestCtiServer::closeAll()
{
    QVERIFY(client(0) && client(1));
    const QString callref = startCall(QStringLiteral("connected"));
    // Both client connections are counted as closed.
    QCOMPARE(m_server->closeAll().value(QStringLiteral("closed")).toInt(), 2);
    QVERIFY(client(0)->waitClosed());
    QVERIFY(client(1)->waitClosed());
    QCOMPARE(client(0)->socket().closeCode(), QWebSocketProtocol::CloseCodeGoingAway);

    // The calls outlive the connections: a new session of the line gets them.
    CtiTestClient again(m_server->url());
    QVERIFY(again.open());
    // The new session must get the still connected call without any new action.
    QVERIFY(again.startSession(tokenFor(m_roles.lineA)));
    const QJsonObject call = again.nextCall();
    QCOMPARE(call.value(QStringLiteral("callref")).toString(), callref);
    QCOMPARE(call.value(QStringLiteral("state")).toString(), QStringLiteral("CONNECTED"));
    QCOMPARE(call.value(QStringLiteral("session_id")).toString(), again.sessionId());
}

void TestCtiServer::reset()
{
    QVERIFY(client(0));
    const QString callref = startCall(QStringLiteral("ringing"));
    // Armed before the reset, so the reset can be seen to clear it.
    m_server->refuseNext({{QStringLiteral("action"), QStringLiteral("create_session")}});
    m_server->reset();
    QVERIFY(client(0)->waitClosed());
    // The reset also drops the call, so there is nothing left to release.
    QVERIFY(m_server->release({{QStringLiteral("callref"), callref}}).contains(QStringLiteral("error")));

    CtiTestClient again(m_server->url());
    QVERIFY(again.open());
    QVERIFY(again.startSession(tokenFor(m_roles.lineA)));  // the refusal went with the reset
    QVERIFY(!again.hasPendingCall());
}

void TestCtiServer::controlFromAnotherThread()
{
    QVERIFY(client(0));
    // The HTTP side calls in from its worker threads while the Qt thread runs its loop.
    QString callref;
    // injectCall() is called from a plain thread while the main thread waits inside nextCall().
    std::thread worker([this, &callref] {
        callref = m_server->injectCall({}).value(QStringLiteral("callref")).toString();
    });
    // nextCall() runs the event loop on the main thread, so the server can deliver the
    // notification while the worker is still inside injectCall().
    const QJsonObject call = client(0)->nextCall();
    // Joined before callref is read, so the worker's write to it is complete and visible.
    worker.join();
    QVERIFY(!callref.isEmpty());
    QCOMPARE(call.value(QStringLiteral("callref")).toString(), callref);
}

// Builds a main() that runs the test class without a GUI application.
QTEST_GUILESS_MAIN(TestCtiServer)
#include "tst_cti_server.moc"
