/*
 * Drives a QWebSocket against the fake CTI server and keeps every text frame it receives, parsed
 * as a JSON object, in one list in arrival order. command() stamps each request with the next id
 * and then waits until a response with that id appears after the point where it was sent.
 * nextCall() walks the same list for call notifications from a cursor, and drain() can move that
 * cursor past everything received so far. All waiting goes through waitFor(), which runs a local
 * event loop. The list therefore only grows while some event loop is running, whether waitFor() or
 * QTest::qWait().
 */
#include "cti_test_client.h"

#include <QEventLoop>
#include <QJsonDocument>
#include <QTest>
#include <QTimer>

namespace {

// A message counts as a call notification only when its notify field is exactly "call"; replies to
// commands carry "response" there instead.
bool isCall(const QJsonObject &message)
{
    return message.value(QStringLiteral("notify")).toString() == QLatin1String("call");
}

}  // namespace

CtiTestClient::CtiTestClient(const QUrl &url)
    : m_url(url)
{
    // Every frame is appended, even one that is not JSON: fromJson then yields an empty object.
    // Indices into m_messages therefore always follow arrival order.
    QObject::connect(&m_socket, &QWebSocket::textMessageReceived, [this](const QString &text) {
        m_messages.append(QJsonDocument::fromJson(text.toUtf8()).object());
    });
}

bool CtiTestClient::waitFor(const std::function<bool()> &done, int timeoutMs)
{
    // Checked before the loop so an already met condition returns at once; otherwise the loop
    // would wait the full timeout, since only a new frame or a state change runs the check.
    if (done())
        return true;
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    const auto check = [&] {
        if (done())
            loop.quit();
    };
    // The predicate is re-evaluated on every frame and every socket state change. These
    // connections use loop as context, so they are dropped when loop is destroyed on return.
    QObject::connect(&m_socket, &QWebSocket::textMessageReceived, &loop, check);
    QObject::connect(&m_socket, &QWebSocket::stateChanged, &loop, check);
    timer.start(timeoutMs);
    loop.exec();
    // Tested again after the loop, so a timeout that fires just as the condition becomes true
    // still reports true.
    return done();
}

bool CtiTestClient::open()
{
    m_socket.open(m_url);
    return waitFor([this] { return m_socket.state() == QAbstractSocket::ConnectedState; });
}

bool CtiTestClient::waitClosed()
{
    return waitFor([this] { return m_socket.state() == QAbstractSocket::UnconnectedState; });
}

bool CtiTestClient::isOpen() const
{
    return m_socket.state() == QAbstractSocket::ConnectedState;
}

QJsonObject CtiTestClient::command(const QString &action, const QJsonObject &params)
{
    QJsonObject message = params;
    // Ids start at 1 for each client and grow by one per command, including commands that time
    // out.
    const int id = ++m_lastId;
    message.insert(QStringLiteral("action"), action);
    message.insert(QStringLiteral("id"), id);
    message.insert(QStringLiteral("protocol_version"), QStringLiteral("1.2"));
    // Remembered before sending, so the search for the reply and the call-before-reply check only
    // cover frames that arrived after this send.
    const int start = m_messages.size();
    m_socket.sendTextMessage(QString::fromUtf8(QJsonDocument(message).toJson(QJsonDocument::Compact)));

    int replyAt = -1;
    const bool replied = waitFor([&] {
        for (int i = start; i < m_messages.size(); ++i) {
            const QJsonObject &m = m_messages.at(i);
            if (m.value(QStringLiteral("notify")).toString() == QLatin1String("response")
                && m.value(QStringLiteral("id")).toInt() == id) {
                replyAt = i;
                return true;
            }
        }
        return false;
    });
    // On timeout, m_callBeforeReply keeps the value it had from the previous command.
    if (!replied)
        return QJsonObject();
    m_callBeforeReply = false;
    // Example: start 5 and reply at index 8, so messages 5, 6 and 7 are checked, and any call
    // notification among them sets the flag.
    for (int i = start; i < replyAt; ++i)
        m_callBeforeReply = m_callBeforeReply || isCall(m_messages.at(i));
    return m_messages.at(replyAt);
}

bool CtiTestClient::startSession(const QString &token, bool autoAnswer)
{
    const QJsonObject reply = command(QStringLiteral("create_session"),
                                      {{QStringLiteral("auto_answer"), autoAnswer},
                                       {QStringLiteral("token"), token}});
    // A reply without result or session_id leaves m_sessionId empty, and so does a timed-out
    // command, whose reply is empty; both are reported as failure.
    m_sessionId = reply.value(QStringLiteral("result")).toObject().value(QStringLiteral("session_id")).toString();
    if (m_sessionId.isEmpty())
        return false;
    const QJsonObject subscribed = command(QStringLiteral("subscribe"),
                                           {{QStringLiteral("number"), QStringLiteral("callpark")}});
    return subscribed.contains(QStringLiteral("result"));
}

int CtiTestClient::findCall(int from) const
{
    for (int i = from; i < m_messages.size(); ++i) {
        if (isCall(m_messages.at(i)))
            return i;
    }
    return -1;
}

QJsonObject CtiTestClient::nextCall(int timeoutMs)
{
    int at = -1;
    // The predicate stores the found index in at, so on success it points at the first unread call
    // notification.
    if (!waitFor([&] { return (at = findCall(m_nextCall)) >= 0; }, timeoutMs))
        return QJsonObject();
    m_nextCall = at + 1;
    return m_messages.at(at).value(QStringLiteral("call")).toObject();
}

void CtiTestClient::drain(int settleMs)
{
    // Gives late notifications time to arrive before the ping is sent.
    QTest::qWait(settleMs);
    // The reply to a ping comes after every notification sent before it.
    command(QStringLiteral("ping"));
    // Everything received so far, the ping reply included, is marked as read for nextCall().
    m_nextCall = m_messages.size();
}

bool CtiTestClient::hasPendingCall(int settleMs)
{
    QTest::qWait(settleMs);
    command(QStringLiteral("ping"));
    // The ping round trip lets notifications sent before its reply arrive before the search runs.
    return findCall(m_nextCall) >= 0;
}
