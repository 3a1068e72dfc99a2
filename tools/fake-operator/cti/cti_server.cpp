/*
 * Runs the fake operator's CTI websocket on localhost: each text message is logged, parsed as JSON
 * and dispatched by its `action` to a handler through `execute`, which applies queued refusals and
 * the session check first; the reply carries the request's `id`, and any follow-up effect runs
 * only after it is sent. Call changes from the simulator fan out as notifications to every session
 * that sees the call. Control methods (inject, release, refuse, close, reset) marshal onto the
 * server's thread through `onServerThread` and block their caller until the matching `do*` method
 * has finished. Sessions live in a hash keyed by socket.
 */
#include "cti_server.h"

#include "account/account.h"
#include "core/request_log.h"

#include <QHostAddress>
#include <QJsonArray>
#include <QJsonDocument>
#include <QWebSocket>
#include <QWebSocketServer>

namespace {

// Shared by the connection path check, `url()` and the request log entries.
const QString kPath = QStringLiteral("/cti/websocket");
// Rings the first line from somebody when the directory is empty.
const QString kFallbackCaller = QStringLiteral("+33170180000");

// An absent key gives an empty string, and a number such as 12 gives "12".
QString text(const QJsonValue &value)
{
    // Numbers are accepted where a client sends them unquoted.
    return value.isString() ? value.toString().trimmed() : value.toVariant().toString();
}

}  // namespace

// Both create_session and restore_session map to `openSession`; any action missing from this table
// is answered with error 400.
CtiServer::CtiServer(Account *account, RequestLog *log, QObject *parent)
    : QObject(parent)
    , m_account(account)
    , m_log(log)
    , m_server(new QWebSocketServer(QStringLiteral("veldo-fake-operator"),
                                    QWebSocketServer::NonSecureMode, this))
    , m_simulator(new CallSimulator(this))
    , m_handlers{
          {QStringLiteral("create_session"), &CtiServer::openSession},
          {QStringLiteral("restore_session"), &CtiServer::openSession},
          {QStringLiteral("destroy_session"), &CtiServer::destroySession},
          {QStringLiteral("ping"), &CtiServer::ping},
          {QStringLiteral("subscribe"), &CtiServer::subscribe},
          {QStringLiteral("set_auto_answer"), &CtiServer::setAutoAnswer},
          {QStringLiteral("call"), &CtiServer::dial},
          {QStringLiteral("terminate_call"), &CtiServer::terminateCall},
          {QStringLiteral("reject_call"), &CtiServer::rejectCall},
          {QStringLiteral("answer_call"), &CtiServer::answerCall},
          {QStringLiteral("pause_call"), &CtiServer::pauseCall},
          {QStringLiteral("park_call"), &CtiServer::parkCall},
          {QStringLiteral("unpark_call"), &CtiServer::unparkCall},
          {QStringLiteral("transfer_call"), &CtiServer::transferCall},
          {QStringLiteral("supervised_transfer_call"), &CtiServer::supervisedTransferCall},
      }
{
    // Simulator changes are pushed to sessions through `notifyCall`, not polled.
    connect(m_server, &QWebSocketServer::newConnection, this, &CtiServer::onNewConnection);
    connect(m_simulator, &CallSimulator::callChanged, this, &CtiServer::notifyCall);
}

CtiServer::~CtiServer() = default;

// With port 0 the system picks a free port; `m_port` records the one actually bound, and stays 0
// (so `url()` is unusable) until this succeeds.
bool CtiServer::listen(quint16 port)
{
    if (!m_server->listen(QHostAddress::LocalHost, port))
        return false;
    m_port = m_server->serverPort();
    return true;
}

QUrl CtiServer::url() const
{
    return QUrl(QStringLiteral("ws://127.0.0.1:%1%2").arg(m_port).arg(kPath));
}

void CtiServer::setConnectDelay(int ms)
{
    // The lambda returns a dummy `true` because `onServerThread` declares a variable of the
    // lambda's result type, which cannot be void.
    onServerThread([this, ms] {
        m_simulator->setConnectDelay(ms);
        return true;
    });
}

void CtiServer::onNewConnection()
{
    // Drains every pending connection, since one signal can stand for several.
    while (QWebSocket *socket = m_server->nextPendingConnection()) {
        socket->setParent(this);
        // Connected before the path check, so a socket rejected below is also deleted once it
        // disconnects.
        connect(socket, &QWebSocket::disconnected, this, [this, socket] {
            m_sessions.remove(socket);
            socket->deleteLater();
        });
        // A socket on another path is closed and never gets a session entry or a message handler.
        if (socket->requestUrl().path() != kPath) {
            socket->close(QWebSocketProtocol::CloseCodePolicyViolated, QStringLiteral("Unknown path"));
            continue;
        }
        // A fresh session has an empty `sessionId`, so only create_session, restore_session and
        // ping are accepted until one of them fills it.
        m_sessions.insert(socket, Session());
        connect(socket, &QWebSocket::textMessageReceived, this,
                [this, socket](const QString &message) { onTextMessage(socket, message); });
    }
}

void CtiServer::onTextMessage(QWebSocket *socket, const QString &message)
{
    // Logged before the session lookup, so messages arriving after `closeAll` still appear in the
    // log.
    m_log->record(QStringLiteral("WS"), kPath, QString(), QJsonObject(), message);
    // A socket dropped from `m_sessions` (for example by `doCloseAll`) gets no reply at all.
    const auto session = m_sessions.find(socket);
    if (session == m_sessions.end())
        return;

    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(message.toUtf8(), &parseError);
    if (parseError.error != QJsonParseError::NoError || !document.isObject())
        return;  // nothing to answer: without an id no client could match a reply
    const QJsonObject params = document.object();
    const QString action = params.value(QStringLiteral("action")).toString();

    // `session.value()` is a reference into the hash, so handlers change the session in place
    // through `Command::session`.
    const Outcome outcome = execute(Command{socket, session.value(), params}, action);
    QJsonObject reply{
        {QStringLiteral("notify"), QStringLiteral("response")},
        {QStringLiteral("id"), params.value(QStringLiteral("id"))},
    };
    // A status code of 0 marks success; e.g. a refused "call" with id 7 yields
    // {"notify":"response","id":7,"error":{"status_code":500,"message":"Refused"}}.
    if (outcome.statusCode != 0) {
        reply.insert(QStringLiteral("error"),
                     QJsonObject{{QStringLiteral("status_code"), outcome.statusCode},
                                 {QStringLiteral("message"), outcome.message}});
    } else {
        reply.insert(QStringLiteral("result"), outcome.result);
    }
    sendJson(socket, reply);
    // Run after the send, so notifications the effect triggers on this socket follow the response
    // rather than precede it.
    if (outcome.effect)
        outcome.effect();
}

CtiServer::Outcome CtiServer::execute(const Command &command, const QString &action)
{
    // Refusals are consumed first-in first-out per action and checked before the handler lookup
    // and the session check: two refuseNext calls for "call" fail the next two "call" commands,
    // and the third runs normally.
    auto refusals = m_refusals.find(action);
    if (refusals != m_refusals.end() && !refusals->isEmpty()) {
        const Refusal refusal = refusals->takeFirst();
        return Outcome::error(refusal.statusCode, refusal.message);
    }
    const Handler handler = m_handlers.value(action);
    if (!handler)
        return Outcome::error(400, QStringLiteral("Unknown action"));
    const bool opensSession = action == QLatin1String("create_session")
                              || action == QLatin1String("restore_session")
                              || action == QLatin1String("ping");
    if (!opensSession && command.session.sessionId.isEmpty())
        return Outcome::error(401, QStringLiteral("No session"));
    // Calls the handler through its member-function pointer on this object.
    return (this->*handler)(command);
}

void CtiServer::sendJson(QWebSocket *socket, const QJsonObject &message)
{
    socket->sendTextMessage(QString::fromUtf8(QJsonDocument(message).toJson(QJsonDocument::Compact)));
}

void CtiServer::sendCall(QWebSocket *socket, const Session &session, const CtiCall &call)
{
    sendJson(socket, QJsonObject{{QStringLiteral("notify"), QStringLiteral("call")},
                                 {QStringLiteral("call"), call.toWire(session.sessionId)}});
}

void CtiServer::replayCalls(QWebSocket *socket,
                            const std::function<bool(const CtiCall &)> &filter)
{
    // Nothing is replayed to a socket that no longer has a session.
    const auto session = m_sessions.constFind(socket);
    if (session == m_sessions.constEnd())
        return;
    for (const CtiCall &call : m_simulator->liveCalls()) {
        if (session->sees(call) && filter(call))
            sendCall(socket, session.value(), call);
    }
}

void CtiServer::notifyCall(const CtiCall &call)
{
    // Each session gets the call serialised with its own `sessionId`.
    for (auto it = m_sessions.cbegin(); it != m_sessions.cend(); ++it) {
        if (it->sees(call))
            sendCall(it.key(), it.value(), call);
    }
}

// A session that was never opened sees nothing; otherwise a call is visible when it involves the
// session's line or any subscribed number.
bool CtiServer::Session::sees(const CtiCall &call) const
{
    if (sessionId.isEmpty())
        return false;
    if (call.involves(line))
        return true;
    for (const QString &number : subscriptions) {
        if (call.involves(number))
            return true;
    }
    return false;
}

// E.g. with line A, a call B→A gives B; when the line is not a party, a subscribed callee S in a
// call X→S gives X, and anything else gives the callee.
QString CtiServer::Session::remoteParty(const CtiCall &call) const
{
    if (call.callee == line)
        return call.caller;
    if (call.caller == line)
        return call.callee;
    return subscriptions.contains(call.callee) ? call.caller : call.callee;
}

QString CtiServer::Command::text(const QString &key) const
{
    return ::text(params.value(key));
}

CtiServer::Outcome CtiServer::Outcome::error(int statusCode, const QString &message)
{
    Outcome outcome;
    outcome.statusCode = statusCode;
    outcome.message = message;
    return outcome;
}

// Linear search of the account's CTI lines by `csi`; the empty object returned on no match is what
// callers test to reject a number that is not a line.
QJsonObject CtiServer::lineRecord(const QString &csi) const
{
    const QJsonArray lines = m_account->ctiLines();
    for (const QJsonValue &line : lines) {
        if (line.toObject().value(QStringLiteral("csi")).toString() == csi)
            return line.toObject();
    }
    return QJsonObject();
}

// An unknown csi still yields a party, with an empty name.
CtiParty CtiServer::lineParty(const QString &csi) const
{
    return {csi, lineRecord(csi).value(QStringLiteral("name")).toString()};
}

// A CTI line's own name takes precedence over the account's directory name for the same number.
CtiParty CtiServer::partyFor(const QString &number) const
{
    const QJsonObject line = lineRecord(number);
    if (!line.isEmpty())
        return {number, line.value(QStringLiteral("name")).toString()};
    return {number, m_account->displayNameForNumber(number)};
}

// Acts only while the call is in Setup; the first open session on the callee's line with
// auto-answer on schedules a delayed connect, and one is enough.
void CtiServer::autoAnswerIfAsked(const QString &callref)
{
    const CtiCall *call = m_simulator->find(callref);
    if (!call || call->state != CtiCall::State::Setup)
        return;
    for (const Session &session : qAsConst(m_sessions)) {
        if (!session.sessionId.isEmpty() && session.autoAnswer && session.line == call->callee) {
            m_simulator->connectAfterDelay(callref);
            return;
        }
    }
}

// E.g. with three directory numbers, injections 0, 1, 2, 3 take indexes 0, 1, 2, 0; `doReset`
// restarts the rotation.
QString CtiServer::nextDirectoryNumber()
{
    const QStringList numbers = m_account->directoryNumbers();
    if (numbers.isEmpty())
        return kFallbackCaller;
    // Successive injections come from successive contacts, starting with the first.
    return numbers.at(m_injectedCount++ % numbers.size());
}

// Each public control method blocks the calling thread until its `do*` counterpart has run on the
// server's thread.
QJsonObject CtiServer::injectCall(const QJsonObject &body)
{
    return onServerThread([this, body] { return doInjectCall(body); });
}

QJsonObject CtiServer::release(const QJsonObject &body)
{
    return onServerThread([this, body] { return doRelease(body); });
}

QJsonObject CtiServer::refuseNext(const QJsonObject &body)
{
    return onServerThread([this, body] { return doRefuseNext(body); });
}

QJsonObject CtiServer::closeAll()
{
    return onServerThread([this] { return doCloseAll(); });
}

void CtiServer::reset()
{
    onServerThread([this] {
        doReset();
        return true;
    });
}

// Defaults fill in what the body omits: the account's first CTI line, state "ringing" and the next
// directory number as caller, while a given line must be a known csi.
QJsonObject CtiServer::doInjectCall(const QJsonObject &body)
{
    const auto failure = [](const QString &message) {
        return QJsonObject{{QStringLiteral("error"), message}};
    };
    QString line = text(body.value(QStringLiteral("line")));
    if (line.isEmpty()) {
        const QJsonArray lines = m_account->ctiLines();
        if (lines.isEmpty())
            return failure(QStringLiteral("The account has no CTI line"));
        line = lines.first().toObject().value(QStringLiteral("csi")).toString();
    } else if (lineRecord(line).isEmpty()) {
        return failure(QStringLiteral("Not a CTI line: ") + line);
    }

    // Defaults only when the key is absent; a non-string `state` becomes an empty string and is
    // rejected below.
    const QString state = body.contains(QStringLiteral("state"))
                              ? body.value(QStringLiteral("state")).toString()
                              : QStringLiteral("ringing");
    if (state != QLatin1String("ringing") && state != QLatin1String("connected")
        && state != QLatin1String("parked"))
        return failure(QStringLiteral("state must be \"ringing\", \"connected\" or \"parked\""));

    QString from = text(body.value(QStringLiteral("from")));
    if (from.isEmpty())
        from = nextDirectoryNumber();
    // Checked after defaulting, so a directory number equal to the line is rejected too.
    if (from == line)
        return failure(QStringLiteral("A line cannot call itself"));
    CtiParty caller = partyFor(from);
    // A present `name` overrides the looked-up display name, even when it is empty.
    if (body.contains(QStringLiteral("name")))
        caller.displayName = body.value(QStringLiteral("name")).toString();

    QString callref;
    // Parked calls skip the auto-answer check; rung calls get it, and it does nothing unless the
    // call is still in Setup.
    if (state == QLatin1String("parked")) {
        callref = m_simulator->injectParked(caller, line);
    } else {
        callref = m_simulator->ring(caller, lineParty(line), state == QLatin1String("connected"));
        autoAnswerIfAsked(callref);
    }
    return QJsonObject{{QStringLiteral("callref"), callref}};
}

QJsonObject CtiServer::doRelease(const QJsonObject &body)
{
    const QString callref = text(body.value(QStringLiteral("callref")));
    // A missing or empty callref also lands here, since no call has it.
    if (!m_simulator->find(callref))
        return QJsonObject{{QStringLiteral("error"), QStringLiteral("Unknown callref")}};
    m_simulator->release(callref);
    return QJsonObject{{QStringLiteral("callref"), callref}};
}

QJsonObject CtiServer::doRefuseNext(const QJsonObject &body)
{
    const QString action = body.value(QStringLiteral("action")).toString();
    if (action.isEmpty())
        return QJsonObject{{QStringLiteral("error"), QStringLiteral("action is required")}};
    // Without `status_code` the refusal uses 500, and without `message` the text "Refused"; the
    // reply echoes the refusal exactly as queued.
    const Refusal refusal{body.value(QStringLiteral("status_code")).toInt(500),
                          body.value(QStringLiteral("message")).toString(QStringLiteral("Refused"))};
    m_refusals[action].append(refusal);
    return QJsonObject{{QStringLiteral("action"), action},
                       {QStringLiteral("status_code"), refusal.statusCode},
                       {QStringLiteral("message"), refusal.message}};
}

QJsonObject CtiServer::doCloseAll()
{
    const QList<QWebSocket *> sockets = m_sessions.keys();
    // Forget the sessions now: a command still in flight must not act for them.
    m_sessions.clear();
    // Each close later fires the socket's disconnected handler, which deletes it; the returned
    // count covers only sockets that had a session.
    for (QWebSocket *socket : sockets)
        socket->close(QWebSocketProtocol::CloseCodeGoingAway, QStringLiteral("Closed by control"));
    return QJsonObject{{QStringLiteral("closed"), sockets.size()}};
}

// Connections are closed before the simulator is cleared, so the cleared calls are no longer
// fanned out to those sessions.
void CtiServer::doReset()
{
    doCloseAll();
    m_simulator->clear();
    m_refusals.clear();
    m_injectedCount = 0;
}
