/*
 * Accepts loopback connections, gathers each connection's bytes until one whole request has
 * arrived (the header block, then as many body bytes as its Content-Length says), records it, and
 * answers with the canned response if one is set. A request with no Content-Length is taken as
 * having no body. The static helpers split a recorded request at its first blank line, so tests
 * can inspect the same bytes the handler buffered.
 */
#include "raw_http_server.h"

#include <QTcpSocket>

#include <memory>

RawHttpServer::RawHttpServer(QObject *parent) : QObject(parent)
{
    connect(&m_server, &QTcpServer::newConnection, this, &RawHttpServer::accept);
}

bool RawHttpServer::listen()
{
    // Port 0 lets the system pick a free port; url reads it back through serverPort.
    return m_server.listen(QHostAddress::LocalHost, 0);
}

QString RawHttpServer::url(const QString &path) const
{
    return QStringLiteral("http://127.0.0.1:%1%2").arg(m_server.serverPort()).arg(path);
}

QList<QByteArray> RawHttpServer::headerLines(const QByteArray &request)
{
    const int end = request.indexOf("\r\n\r\n");
    // Splitting on '\n' leaves a trailing '\r' on each line, so callers trim; "GET /
    // HTTP/1.1\r\nHost: x\r\n\r\n" gives "GET / HTTP/1.1\r" and "Host: x".
    return request.left(end < 0 ? request.size() : end).split('\n');
}

QByteArray RawHttpServer::body(const QByteArray &request)
{
    const int end = request.indexOf("\r\n\r\n");
    return end < 0 ? QByteArray() : request.mid(end + 4);
}

void RawHttpServer::accept()
{
    // One newConnection signal can stand for several sockets, so all pending ones are taken.
    while (QTcpSocket *socket = m_server.nextPendingConnection()) {
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        // Each connection gets its own buffer, kept alive by the lambda's copy of the shared
        // pointer.
        auto buffer = std::make_shared<QByteArray>();
        connect(socket, &QTcpSocket::readyRead, this, [this, socket, buffer]() {
            buffer->append(socket->readAll());
            const int end = buffer->indexOf("\r\n\r\n");
            if (end < 0)
                return;
            qsizetype length = 0;
            // The header name is matched in any case; if it repeats, the last value counts.
            for (QByteArray line : headerLines(*buffer)) {
                line = line.trimmed();
                if (line.toLower().startsWith("content-length:"))
                    length = line.mid(int(qstrlen("content-length:"))).trimmed().toLongLong();
            }
            // With the blank line at 40 and a length of 17, the request is complete at 61 bytes.
            if (buffer->size() < end + 4 + length)
                return;
            m_requests.append(*buffer);
            buffer->clear();
            // With no response set, the request is still recorded but the socket stays open, so
            // the client waits.
            if (!m_response.isEmpty()) {
                socket->write(m_response);
                socket->disconnectFromHost();
            }
        });
    }
}
