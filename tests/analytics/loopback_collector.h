#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPair>
#include <QQueue>
#include <QString>
#include <QStringList>
#include <QTcpServer>
#include <QVariantList>

class QTcpSocket;

// One request as the collector saw it on the wire.
struct CollectedRequest {
    int connection = 0; // which TCP connection carried it, numbered from 1
    QByteArray requestLine;
    QList<QPair<QByteArray, QByteArray>> headers; // in arrival order
    QByteArray body;
    QList<QPair<QString, QString>> fields; // the body decoded as a form, in order

    QByteArray header(const QByteArray &name) const; // case-insensitive, empty when absent
    QStringList keys() const;
    QString value(const QString &key) const; // the first item with that key
    int count(const QString &key) const;
};

// A small HTTP/1.1 collection endpoint on 127.0.0.1: records each request and
// answers with the next scripted status (200 when none is scripted). Bodies
// are decoded the way a form receiver does, "+" as a blank, so a client that
// leaves a literal "+" unencoded shows up as a changed value.
class LoopbackCollector : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int requestCount READ requestCount NOTIFY requestReceived)

public:
    explicit LoopbackCollector(QObject *parent = nullptr);

    bool listen(); // on a free port the first time, on the same port again afterwards
    void stopListening(); // new connections are refused until listen() again
    QString url() const; // "http://127.0.0.1:<port>"

    void scriptStatuses(const QList<int> &statuses);
    const QList<CollectedRequest> &requests() const { return m_requests; }
    int requestCount() const { return m_requests.size(); }

    // For QML tests: the decoded fields of request `index` as [key, value] pairs.
    Q_INVOKABLE QVariantList fields(int index) const;
    Q_INVOKABLE QString body(int index) const;

signals:
    void requestReceived();

private:
    void onNewConnection();
    void processBuffer(QTcpSocket *socket);

    QTcpServer m_server;
    quint16 m_port = 0;
    int m_connections = 0;
    QQueue<int> m_statuses;
    QList<CollectedRequest> m_requests;
};
