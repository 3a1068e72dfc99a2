#include "analytics_client_p.h"

#include "analytics_clock.h"
#include "endpoints.h"

#include <QDataStream>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QUrl>

using veldo::analytics::appendItem;

namespace
{
constexpr int initialSendIntervalMs = 30000;

QUrl collectionEndpoint()
{
    // The deployment setting gives scheme, host and port; the path is ours.
    QUrl url(veldo::Endpoints::analyticsUrl());
    url.setPath(QStringLiteral("/collect"));
    url.setQuery(QString());
    url.setFragment(QString());
    return url;
}
} // namespace

const QString AnalyticsClient::Private::dateTimeFormat = QStringLiteral("yyyy,MM,dd-hh:mm::ss:zzz");

AnalyticsClient::Private::Private(AnalyticsClient *tracker)
    : QObject(tracker)
    , q(tracker)
    , request(collectionEndpoint())
{
    timer.setSingleShot(false);
    timer.setInterval(initialSendIntervalMs);
    connect(this, &Private::postNextMessage, this, &Private::postMessage, Qt::DirectConnection);
    connect(&timer, &QTimer::timeout, this, &Private::postMessage);
}

AnalyticsClient::Private::~Private()
{
    // The reply may belong to a manager that outlives us; nothing must call
    // back into a half-destroyed client.
    if (currentReply) {
        currentReply->disconnect(this);
        currentReply->abort();
        delete currentReply.data();
    }
}

void veldo::analytics::appendItem(QUrlQuery &query, const QString &key, const QString &value)
{
    query.addQueryItem(key, value.isNull() ? QStringLiteral("") : value);
}

void veldo::analytics::appendCustomValues(QUrlQuery &query, const QVariant &customValues)
{
    const QVariantMap map = customValues.toMap();
    for (auto it = map.cbegin(); it != map.cend(); ++it)
        appendItem(query, it.key(), it.value().toString());
}

QUrlQuery AnalyticsClient::Private::buildStandardPostQuery(const QString &type) const
{
    QUrlQuery query;
    appendItem(query, QStringLiteral("v"), QStringLiteral("1"));
    appendItem(query, QStringLiteral("ds"), QStringLiteral("app"));
    appendItem(query, QStringLiteral("tid"), trackingID);
    appendItem(query, QStringLiteral("cid"), clientID);
    if (!userID.isEmpty())
        appendItem(query, QStringLiteral("uid"), userID);
    appendItem(query, QStringLiteral("t"), type);
    appendItem(query, QStringLiteral("ul"), language);
    appendItem(query, QStringLiteral("vp"), viewportSize);
    appendItem(query, QStringLiteral("sr"), screenResolution);
    return query;
}

void AnalyticsClient::Private::enqueQueryWithCurrentTime(const QUrlQuery &query)
{
    messageQueue.enqueue(QueuedMessage { query, veldo::analytics::currentDateTime() });
}

void AnalyticsClient::Private::setIsSending(bool value)
{
    // The timer never fires during a cycle: one post at a time.
    if (value)
        timer.stop();
    else
        timer.start();
    if (isSending == value)
        return;
    isSending = value;
    emit q->isSendingChanged(value);
}

void AnalyticsClient::Private::endCycle()
{
    setIsSending(false);
}

void AnalyticsClient::Private::setNetworkAccessManager(QNetworkAccessManager *manager)
{
    if (manager == networkManager)
        return;
    if (networkManager && networkManager->parent() == q)
        networkManager->deleteLater();
    networkManager = manager;
}

QByteArray AnalyticsClient::Private::encodeBody(const QUrlQuery &query)
{
    // In the fully encoded form a blank is %20, so any "+" left is a literal one.
    QByteArray body = query.query(QUrl::FullyEncoded).toUtf8();
    body.replace('+', QByteArrayLiteral("%2B"));
    return body;
}

void AnalyticsClient::Private::postMessage()
{
    if (messageQueue.isEmpty()) {
        endCycle();
        return;
    }
    setIsSending(true);

    // Stale heads are dropped in a loop: a long offline backlog must not
    // deepen the stack one call per hit.
    const QDateTime now = veldo::analytics::currentDateTime();
    while (!messageQueue.isEmpty() && messageQueue.head().time.msecsTo(now) > maxQueueAgeMs)
        messageQueue.dequeue();
    if (messageQueue.isEmpty()) {
        endCycle();
        return;
    }

    const QueuedMessage &head = messageQueue.head();
    const qint64 age = head.time.msecsTo(now);
    QUrlQuery query = head.query;
    appendItem(query, QStringLiteral("qt"), QString::number(age));
    const QByteArray body = encodeBody(query);

    // Keep the connection open while more hits wait, so a backlog drains over one.
    request.setRawHeader(QByteArrayLiteral("Connection"),
        messageQueue.size() >= 2 ? QByteArrayLiteral("keep-alive") : QByteArrayLiteral("close"));
    request.setHeader(QNetworkRequest::ContentLengthHeader, body.size());

    if (!networkManager)
        networkManager = new QNetworkAccessManager(this);

    currentReply = networkManager->post(request, body);
    connect(currentReply, &QNetworkReply::finished, this, &Private::postMessageFinished);
    // A reply deleted before it finishes (its manager went away) must not
    // leave the cycle running with the timer stopped for good.
    connect(currentReply, &QObject::destroyed, this, &Private::onReplyDestroyed);
}

void AnalyticsClient::Private::postMessageFinished()
{
    QNetworkReply *reply = currentReply;
    if (!reply || reply != sender())
        return;
    currentReply.clear();
    reply->disconnect(this);

    const QVariant statusAttribute = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    const int status = statusAttribute.isValid() ? statusAttribute.toInt() : 0;
    reply->deleteLater();

    if (status >= 200 && status <= 299) {
        if (!messageQueue.isEmpty())
            messageQueue.dequeue();
        emit postNextMessage();
        return;
    }
    // Keep the head; it is tried again at the next tick with a larger queue time.
    endCycle();
}

void AnalyticsClient::Private::onReplyDestroyed()
{
    // Only reached for a reply that never finished: postMessageFinished()
    // disconnects the reply it handles.
    currentReply.clear();
    endCycle();
}

QStringList AnalyticsClient::Private::persistMessageQueue() const
{
    QStringList entries;
    entries.reserve(messageQueue.size() * 2);
    for (const QueuedMessage &message : messageQueue) {
        entries << message.query.query(QUrl::PrettyDecoded)
                << message.time.toLocalTime().toString(dateTimeFormat);
    }
    return entries;
}

void AnalyticsClient::Private::readMessagesFromFile(const QStringList &entries)
{
    for (int i = 0; i + 1 < entries.size(); i += 2) {
        const QString &queryText = entries.at(i);
        const QString &timeText = entries.at(i + 1);
        if (queryText.isEmpty() || timeText.isEmpty())
            return;
        const QDateTime time = QDateTime::fromString(timeText, dateTimeFormat);
        // A hit without a readable time could never expire; what follows a
        // damaged pair is not trusted either.
        if (!time.isValid())
            return;
        messageQueue.enqueue(QueuedMessage { QUrlQuery(queryText), time });
    }
}

QDataStream &operator<<(QDataStream &out, const AnalyticsClient &client)
{
    out << client.d->persistMessageQueue();
    return out;
}

QDataStream &operator>>(QDataStream &in, AnalyticsClient &client)
{
    QStringList entries;
    in >> entries;
    if (in.status() == QDataStream::Ok)
        client.d->readMessagesFromFile(entries);
    return in;
}
