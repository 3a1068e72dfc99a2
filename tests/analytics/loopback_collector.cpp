/*
 * A minimal HTTP/1.1 endpoint for tests. Each accepted socket is numbered and parented to the
 * collector. Every readyRead adds the new bytes to a per-socket buffer that is kept as a dynamic
 * property. processBuffer peels complete requests off that buffer: it parses the header lines and
 * a Content-Length body, decodes the body as a form, records the request, answers with the next
 * scripted status or 200, and emits requestReceived. A partial request stays in the buffer until
 * more bytes arrive.
 */
#include "loopback_collector.h"

#include <QHostAddress>
#include <QTcpSocket>

namespace
{
const char bufferProperty[] = "collectorBuffer";
const char connectionProperty[] = "collectorConnection";

// '+' is replaced before percent-decoding, so "a+b" arrives as "a b" while "a%2Bb" arrives as
// "a+b".
QString decodeFormPart(QByteArray part)
{
    part.replace('+', ' ');
    return QString::fromUtf8(QByteArray::fromPercentEncoding(part));
}

// Splits on '&' and then on the first '=' of each piece. A piece without '=' gets an empty value,
// and an empty body gives no fields rather than one empty key. For "a=1&b&c=x=y" the result is
// (a,1), (b,""), (c,"x=y").
QList<QPair<QString, QString>> decodeForm(const QByteArray &body)
{
    QList<QPair<QString, QString>> fields;
    if (body.isEmpty())
        return fields;
    for (const QByteArray &pair : body.split('&')) {
        const int eq = pair.indexOf('=');
        if (eq < 0)
            fields.append({ decodeFormPart(pair), QString() });
        else
            fields.append({ decodeFormPart(pair.left(eq)), decodeFormPart(pair.mid(eq + 1)) });
    }
    return fields;
}

// Any 2xx status is answered with OK; every other status gets the same fixed phrase.
QByteArray reasonPhrase(int status)
{
    return status >= 200 && status < 300 ? QByteArrayLiteral("OK") : QByteArrayLiteral("Scripted");
}
} // namespace

// Linear search where the first match wins. An absent header yields an empty array, which toInt
// turns into 0.
QByteArray CollectedRequest::header(const QByteArray &name) const
{
    for (const auto &h : headers) {
        if (h.first.compare(name, Qt::CaseInsensitive) == 0)
            return h.second;
    }
    return QByteArray();
}

QStringList CollectedRequest::keys() const
{
    QStringList list;
    for (const auto &f : fields)
        list << f.first;
    return list;
}

QString CollectedRequest::value(const QString &key) const
{
    for (const auto &f : fields) {
        if (f.first == key)
            return f.second;
    }
    return QString();
}

// Duplicates are counted too, so a key sent twice gives 2.
int CollectedRequest::count(const QString &key) const
{
    return keys().count(key);
}

LoopbackCollector::LoopbackCollector(QObject *parent)
    : QObject(parent)
{
    connect(&m_server, &QTcpServer::newConnection, this, &LoopbackCollector::onNewConnection);
}

// m_port starts at 0, so the first call binds any free port. Keeping the port makes a later listen
// after stopListening bind the same URL the tracker already holds.
bool LoopbackCollector::listen()
{
    if (!m_server.listen(QHostAddress::LocalHost, m_port))
        return false;
    m_port = m_server.serverPort();
    return true;
}

void LoopbackCollector::stopListening()
{
    m_server.close();
}

QString LoopbackCollector::url() const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(m_port);
}

void LoopbackCollector::scriptStatuses(const QList<int> &statuses)
{
    for (int s : statuses)
        m_statuses.enqueue(s);
}

QVariantList LoopbackCollector::fields(int index) const
{
    QVariantList list;
    if (index < 0 || index >= m_requests.size())
        return list;
    for (const auto &f : m_requests.at(index).fields)
        list.append(QVariant(QVariantList { f.first, f.second }));
    return list;
}

QString LoopbackCollector::body(int index) const
{
    if (index < 0 || index >= m_requests.size())
        return QString();
    return QString::fromUtf8(m_requests.at(index).body);
}

// Drains every pending connection. The counter numbers connections from 1 and is stored on the
// socket, so each request can report which connection carried it. Sockets delete themselves when
// they disconnect.
void LoopbackCollector::onNewConnection()
{
    while (QTcpSocket *socket = m_server.nextPendingConnection()) {
        socket->setParent(this);
        socket->setProperty(connectionProperty, ++m_connections);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { processBuffer(socket); });
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    }
}

void LoopbackCollector::processBuffer(QTcpSocket *socket)
{
    // Leftover bytes from earlier reads are put in front, because a request can arrive split
    // across several readyRead signals.
    QByteArray buffer = socket->property(bufferProperty).toByteArray() + socket->readAll();
    for (;;) {
        const int headEnd = buffer.indexOf("\r\n\r\n");
        if (headEnd < 0)
            break;
        // Lines are split on '\n' and trimmed, which also removes the '\r'. A line whose colon is
        // missing or comes first is skipped.
        const QList<QByteArray> lines = buffer.left(headEnd).split('\n');
        CollectedRequest request;
        request.connection = socket->property(connectionProperty).toInt();
        request.requestLine = lines.value(0).trimmed();
        for (int i = 1; i < lines.size(); ++i) {
            const QByteArray line = lines.at(i).trimmed();
            const int colon = line.indexOf(':');
            if (colon > 0)
                request.headers.append({ line.left(colon).trimmed(), line.mid(colon + 1).trimmed() });
        }
        const int length = request.header("Content-Length").toInt();
        // If the body is incomplete, stop and keep the whole buffer, headers included, so the
        // request is parsed again from the start once more bytes arrive. A missing Content-Length
        // counts as 0.
        if (buffer.size() < headEnd + 4 + length)
            break;
        request.body = buffer.mid(headEnd + 4, length);
        buffer.remove(0, headEnd + 4 + length);
        request.fields = decodeForm(request.body);

        // Scripted statuses are used one per request, in order. Once they run out, every request
        // gets 200.
        const int status = m_statuses.isEmpty() ? 200 : m_statuses.dequeue();
        // The reply mirrors the client's Connection header. On close, the socket is shut after the
        // reply is written.
        const bool close = request.header("Connection").compare("close", Qt::CaseInsensitive) == 0;
        QByteArray reply = "HTTP/1.1 " + QByteArray::number(status) + ' ' + reasonPhrase(status) + "\r\n";
        reply += "Content-Length: 0\r\n";
        reply += close ? "Connection: close\r\n" : "Connection: keep-alive\r\n";
        reply += "\r\n";
        m_requests.append(request);
        socket->write(reply);
        if (close)
            socket->disconnectFromHost();
        emit requestReceived();
    }
    // Whatever follows the last complete request is saved for the next read.
    socket->setProperty(bufferProperty, buffer);
}
