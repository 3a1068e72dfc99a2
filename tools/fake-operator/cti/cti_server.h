#pragma once

#include "call_simulator.h"

#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QSet>
#include <QThread>
#include <QUrl>

#include <functional>
#include <utility>

class Account;
class QWebSocket;
class QWebSocketServer;
class RequestLog;

// The operator's CTI websocket: sessions opened with a line's CSI token,
// call-control commands answered by id, and call notifications driven by the
// call simulator. Lives on the Qt thread; the control methods may be called
// from any thread and are run on the server's thread.
//
// Control methods answer {error: text} when the request cannot be carried out.
class CtiServer : public QObject
{
    Q_OBJECT
public:
    CtiServer(Account *account, RequestLog *log, QObject *parent = nullptr);
    ~CtiServer() override;

    bool listen(quint16 port = 0);  // 127.0.0.1 only
    QUrl url() const;               // ws://127.0.0.1:<port>/cti/websocket

    // How long a dialled party takes to answer (tests shorten it).
    void setConnectDelay(int ms);

    // body {line, from, name, state: "ringing"|"connected"|"parked"}, every key
    // optional; returns {callref}.
    QJsonObject injectCall(const QJsonObject &body);
    // body {callref}: the far side hangs up.
    QJsonObject release(const QJsonObject &body);
    // body {action, status_code, message}: the next command with that action fails.
    QJsonObject refuseNext(const QJsonObject &body);
    // Closes every CTI connection; returns {closed: count}.
    QJsonObject closeAll();
    // Drops every call, session, connection and pending refusal.
    void reset();

private:
    struct Session
    {
        QString sessionId;
        QString line;
        bool autoAnswer = false;
        QSet<QString> subscriptions;

        bool sees(const CtiCall &call) const;
        // The party of the call at the other end from this session.
        QString remoteParty(const CtiCall &call) const;
    };

    struct Refusal
    {
        int statusCode;
        QString message;
    };

    // What a command comes to: a result or an error for the reply, and what
    // happens once the reply is on its way.
    struct Outcome
    {
        QJsonValue result = QJsonObject();
        int statusCode = 0;
        QString message;
        std::function<void()> effect;

        static Outcome error(int statusCode, const QString &message);
    };

    // One received command and the session it came on.
    struct Command
    {
        QWebSocket *socket;
        Session &session;
        const QJsonObject &params;

        QString text(const QString &key) const;
    };

    using Handler = Outcome (CtiServer::*)(const Command &);

    void onNewConnection();
    void onTextMessage(QWebSocket *socket, const QString &text);
    Outcome execute(const Command &command, const QString &action);
    void sendJson(QWebSocket *socket, const QJsonObject &message);
    void sendCall(QWebSocket *socket, const Session &session, const CtiCall &call);
    void notifyCall(const CtiCall &call);

    Outcome openSession(const Command &command);
    Outcome destroySession(const Command &command);
    Outcome ping(const Command &command);
    Outcome subscribe(const Command &command);
    Outcome setAutoAnswer(const Command &command);
    Outcome dial(const Command &command);
    Outcome terminateCall(const Command &command);
    Outcome rejectCall(const Command &command);
    Outcome answerCall(const Command &command);
    Outcome pauseCall(const Command &command);
    Outcome parkCall(const Command &command);
    Outcome unparkCall(const Command &command);
    Outcome transferCall(const Command &command);
    Outcome supervisedTransferCall(const Command &command);

    // Looks up the call named by `call_ref` among those the session sees.
    const CtiCall *commandCall(const Command &command, Outcome *failure) const;
    Outcome transfer(const Command &command, bool supervised);
    Outcome setAside(const Command &command, bool parking);
    // The party a transfer or park keeps in the call: the one named by `side`,
    // else the far end.
    QString keptParty(const Command &command, const CtiCall &call, Outcome *failure) const;
    // Sends the session the live calls it sees that `filter` accepts.
    void replayCalls(QWebSocket *socket, const std::function<bool(const CtiCall &)> &filter);

    QJsonObject lineRecord(const QString &csi) const;
    CtiParty lineParty(const QString &csi) const;
    CtiParty partyFor(const QString &number) const;
    void autoAnswerIfAsked(const QString &callref);
    QString nextDirectoryNumber();

    QJsonObject doInjectCall(const QJsonObject &body);
    QJsonObject doRelease(const QJsonObject &body);
    QJsonObject doRefuseNext(const QJsonObject &body);
    QJsonObject doCloseAll();
    void doReset();

    // Runs `f` on the server's thread and waits for its result.
    template<typename F>
    auto onServerThread(F &&f) -> decltype(f())
    {
        if (QThread::currentThread() == thread())
            return f();
        decltype(f()) result;
        QMetaObject::invokeMethod(this, std::forward<F>(f), Qt::BlockingQueuedConnection, &result);
        return result;
    }

    Account *m_account;
    RequestLog *m_log;
    QWebSocketServer *m_server;
    CallSimulator *m_simulator;
    QHash<QWebSocket *, Session> m_sessions;
    QHash<QString, QList<Refusal>> m_refusals;
    QHash<QString, Handler> m_handlers;
    quint16 m_port = 0;
    int m_injectedCount = 0;
};
