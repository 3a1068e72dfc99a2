#pragma once

#include "analytics_client.h"

#include <QByteArray>
#include <QDateTime>
#include <QNetworkRequest>
#include <QPointer>
#include <QQueue>
#include <QStringList>
#include <QTimer>
#include <QUrlQuery>

class QNetworkAccessManager;
class QNetworkReply;

// One queued hit: its fields without the queue time, and when it was queued.
struct QueuedMessage {
    QUrlQuery query;
    QDateTime time;
};

namespace veldo::analytics
{
// Appends key=value; an absent value is still sent as "key=", never as a bare key.
void appendItem(QUrlQuery &query, const QString &key, const QString &value);
// Appends each entry of a map as one more item, in ascending order of the keys.
// Anything else, undefined from QML above all, adds nothing.
void appendCustomValues(QUrlQuery &query, const QVariant &customValues);
} // namespace veldo::analytics

class AnalyticsClient::Private : public QObject
{
    Q_OBJECT

public:
    // Text form of a hit's queue time in the stream operators.
    static const QString dateTimeFormat;
    // A head older than this when its turn comes is dropped unsent.
    static constexpr qint64 maxQueueAgeMs = 4 * 60 * 60 * 1000;

    explicit Private(AnalyticsClient *tracker);
    ~Private() override;

    QUrlQuery buildStandardPostQuery(const QString &type) const;
    void enqueQueryWithCurrentTime(const QUrlQuery &query);
    void setIsSending(bool value);
    void setNetworkAccessManager(QNetworkAccessManager *manager);

    QStringList persistMessageQueue() const;
    void readMessagesFromFile(const QStringList &entries);

    // The form body of a hit: every byte outside the unreserved set
    // percent-encoded, blanks as %20 and plus signs as %2B, since the
    // collector decodes form bodies with "+" as a blank.
    static QByteArray encodeBody(const QUrlQuery &query);

    AnalyticsClient *const q;
    QPointer<QNetworkAccessManager> networkManager;
    QQueue<QueuedMessage> messageQueue;
    QTimer timer;
    QNetworkRequest request;
    AnalyticsClient::LogLevel logLevel = AnalyticsClient::Error;
    QString trackingID;
    QString clientID;
    QString userID;
    QString appName;
    QString appVersion;
    QString language;
    QString screenResolution;
    QString viewportSize;
    bool isSending = false;

signals:
    void postNextMessage();

public slots:
    void postMessage();
    void postMessageFinished();

private:
    void endCycle();
    void onReplyDestroyed();

    QPointer<QNetworkReply> currentReply;
};
