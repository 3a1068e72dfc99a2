#include "http_transport.h"

#include <QDebug>
#include <QJSEngine>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QTimer>
#include <QUrl>

#include <memory>

namespace {

bool isContentLength(const QByteArray &name)
{
    return name.compare("Content-Length", Qt::CaseInsensitive) == 0;
}

QVariantMap responseHeaders(const QNetworkReply *reply)
{
    QVariantMap headers;
    for (const auto &pair : reply->rawHeaderPairs()) {
        const QString name = QString::fromLatin1(pair.first).toLower();
        const QString value = QString::fromUtf8(pair.second);
        const auto existing = headers.constFind(name);
        if (existing == headers.constEnd())
            headers.insert(name, value);
        else
            headers.insert(name, existing->toString() + QStringLiteral(", ") + value);
    }
    return headers;
}

} // namespace

HttpTransport::HttpTransport(QObject *parent)
    : QObject(parent), m_network(new QNetworkAccessManager(this))
{
}

// Replies still under way are children of the network manager; their signals
// are disconnected from this object before they are destroyed, so no callback
// reaches a script engine that may be going away with us.
HttpTransport::~HttpTransport() = default;

void HttpTransport::send(const QString &method, const QString &url, const QVariantList &headers,
                         const QString &body, int timeoutMs, const QJSValue &callback)
{
    const QByteArray verb = method.toUtf8();
    const QByteArray payload = body.toUtf8();

    QNetworkRequest request{QUrl(url)};
    // A redirect is an answer like any other: only a 200 counts as success.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::ManualRedirectPolicy);
    for (const QVariant &entry : headers) {
        const QVariantList pair = entry.toList();
        if (pair.size() != 2) {
            qWarning() << "HttpTransport: ignoring a malformed header entry" << entry;
            continue;
        }
        const QByteArray name = pair.at(0).toString().toUtf8();
        // The caller counts characters its own way; what goes on the wire is
        // the UTF-8 byte count, or the server would wait for bytes that never
        // come or cut the body short.
        const QByteArray value = isContentLength(name) ? QByteArray::number(payload.size())
                                                       : pair.at(1).toString().toUtf8();
        request.setRawHeader(name, value);
    }

    QNetworkReply *reply = start(verb, request, payload);
    ++m_pending;

    auto timedOut = std::make_shared<bool>(false);
    QTimer *timer = nullptr;
    if (timeoutMs > 0) {
        timer = new QTimer(reply);
        timer->setSingleShot(true);
        connect(timer, &QTimer::timeout, reply, [reply, timedOut]() {
            *timedOut = true;
            reply->abort();
        });
        timer->start(timeoutMs);
    }

    const QPointer<QJSEngine> engine = qjsEngine(this);
    connect(reply, &QNetworkReply::finished, this, [this, reply, timer, timedOut, engine, callback]() {
        if (timer)
            timer->stop();
        --m_pending;
        reply->deleteLater();

        QVariantMap result;
        // An aborted exchange reports nothing of what may have arrived before.
        const bool aborted = *timedOut;
        result.insert(QStringLiteral("status"),
                      aborted ? 0 : reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt());
        result.insert(QStringLiteral("statusText"),
                      aborted ? QString()
                              : QString::fromUtf8(reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toByteArray()));
        result.insert(QStringLiteral("headers"), aborted ? QVariantMap() : responseHeaders(reply));
        result.insert(QStringLiteral("body"), aborted ? QString() : QString::fromUtf8(reply->readAll()));
        result.insert(QStringLiteral("timedOut"), aborted);
        result.insert(QStringLiteral("error"),
                      reply->error() == QNetworkReply::NoError ? QString() : reply->errorString());

        if (!engine || !callback.isCallable())
            return;
        const QJSValue outcome = QJSValue(callback).call({engine->toScriptValue(result)});
        if (outcome.isError())
            qWarning() << "HttpTransport: the completion callback threw:" << outcome.toString();
    });
}

QNetworkReply *HttpTransport::start(const QByteArray &method, const QNetworkRequest &request,
                                    const QByteArray &body)
{
    if (method == "POST")
        return m_network->post(request, body);
    if (method == "PUT")
        return m_network->put(request, body);
    if (body.isEmpty()) {
        if (method == "GET")
            return m_network->get(request);
        if (method == "DELETE")
            return m_network->deleteResource(request);
        if (method == "HEAD")
            return m_network->head(request);
    }
    return m_network->sendCustomRequest(request, method, body);
}
