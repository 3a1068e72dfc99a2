#pragma once

#include <QJsonObject>
#include <QList>
#include <QUrl>
#include <QWebSocket>

#include <functional>

// A CTI client for the tests: sends commands with growing ids, waits for the
// reply with the same id, and hands out the call notifications in arrival
// order.
class CtiTestClient
{
public:
    explicit CtiTestClient(const QUrl &url);

    bool open();
    bool waitClosed();
    bool isOpen() const;

    // Sends the command and waits for its reply; an empty object on time-out.
    QJsonObject command(const QString &action, const QJsonObject &params = QJsonObject());
    // create_session with `token` then subscribe "callpark"; false if either fails.
    bool startSession(const QString &token, bool autoAnswer = false);
    // True when a call notification arrived between the last command and its reply.
    bool callBeforeLastReply() const { return m_callBeforeReply; }

    // The `call` of the next call notification; empty on time-out.
    QJsonObject nextCall(int timeoutMs = 3000);
    // Waits `settleMs`, then discards every call notification received so far.
    void drain(int settleMs = 0);
    // Waits `settleMs`, then tells whether a call notification is still unread.
    bool hasPendingCall(int settleMs = 0);

    QString sessionId() const { return m_sessionId; }
    QWebSocket &socket() { return m_socket; }

private:
    int findCall(int from) const;
    // Runs the event loop until `done` holds after a message or a change of
    // state, or until the time-out; polling would add a sleep to every hop.
    bool waitFor(const std::function<bool()> &done, int timeoutMs = 5000);

    QUrl m_url;
    QWebSocket m_socket;
    QList<QJsonObject> m_messages;
    int m_nextCall = 0;  // first message not yet looked at by nextCall()
    int m_lastId = 0;
    bool m_callBeforeReply = false;
    QString m_sessionId;
};
