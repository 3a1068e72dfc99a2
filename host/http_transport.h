#pragma once

#include <QJSValue>
#include <QObject>
#include <QVariantList>

class QNetworkAccessManager;
class QNetworkReply;
class QNetworkRequest;

// One HTTP exchange at a time per call, over the program's single network
// access manager. The REST client is a script module; it builds the request
// and keeps the promise and error rules, this object only moves bytes.
//
// Unlike QML's XMLHttpRequest, it sends User-Agent and Content-Length as given
// and in the order given, and it hands back the response headers of error
// replies too (the operator explains refusals in "X-Status-Reason", often with
// an empty body). TLS errors are never ignored.
//
// Exposed to QML as the context property `httpTransport`.
class HttpTransport : public QObject
{
    Q_OBJECT
public:
    explicit HttpTransport(QObject *parent = nullptr);
    ~HttpTransport() override;

    // Sends `method` to `url` with `headers`, a list of [name, value] pairs
    // written in that order, and `body` (UTF-8; not sent when empty and the
    // method is GET or DELETE). After `timeoutMs` (when > 0) the exchange is
    // aborted. `callback` is called exactly once, later, from the event loop,
    // with one object:
    //   status      HTTP status, 0 when no reply came (network, TLS, abort)
    //   statusText  the reply's reason phrase, or "" without one
    //   headers     response headers, names in lower case; repeated headers
    //               are joined with ", "
    //   body        the reply body as text
    //   timedOut    true when the time-out aborted the exchange
    //   error       Qt's text of the network error, or "" (for logs only)
    Q_INVOKABLE void send(const QString &method, const QString &url, const QVariantList &headers,
                          const QString &body, int timeoutMs, const QJSValue &callback);

    // Number of exchanges under way.
    Q_INVOKABLE int pendingCount() const { return m_pending; }

private:
    QNetworkReply *start(const QByteArray &method, const QNetworkRequest &request,
                         const QByteArray &body);

    QNetworkAccessManager *m_network;
    int m_pending = 0;
};
