#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QTcpServer>

// A loopback listener that records the exact bytes of each request it gets
// (header order and spelling included, which a real HTTP library would
// normalise away) and answers every request with one canned response.
class RawHttpServer : public QObject
{
    Q_OBJECT
public:
    explicit RawHttpServer(QObject *parent = nullptr);

    bool listen();
    QString url(const QString &path = QString()) const;

    // The raw response sent to every request; empty means never answer.
    void setResponse(const QByteArray &response) { m_response = response; }

    const QList<QByteArray> &requests() const { return m_requests; }

    // Splits one recorded request into its header lines (request line first)
    // and its body.
    static QList<QByteArray> headerLines(const QByteArray &request);
    static QByteArray body(const QByteArray &request);

private:
    void accept();

    QTcpServer m_server;
    QByteArray m_response;
    QList<QByteArray> m_requests;
};
