#pragma once

#include <QObject>
#include <QQmlParserStatus>
#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <memory>

class QDataStream;
class QNetworkAccessManager;

// Reports screen views, events, timings, exceptions and sessions as
// measurement-protocol hits. Every report is queued at once; a timer posts the
// queue one hit per request, oldest first, to the collection endpoint.
class AnalyticsClient : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(LogLevel logLevel READ logLevel WRITE setLogLevel NOTIFY logLevelChanged)
    Q_PROPERTY(QString viewportSize READ viewportSize WRITE setViewportSize NOTIFY viewportSizeChanged)
    Q_PROPERTY(QString language READ language WRITE setLanguage NOTIFY languageChanged)
    Q_PROPERTY(QString trackingID READ trackingID WRITE setTrackingID NOTIFY trackingIDChanged)
    Q_PROPERTY(QString userID READ userID WRITE setUserID NOTIFY userIDChanged)
    Q_PROPERTY(int sendInterval READ sendInterval WRITE setSendInterval NOTIFY sendIntervalChanged)
    Q_PROPERTY(bool isSending READ isSending NOTIFY isSendingChanged)

public:
    enum LogLevel { Debug = 0, Info = 1, Error = 2, None = 3 };
    Q_ENUM(LogLevel)

    explicit AnalyticsClient(QObject *parent = nullptr);
    explicit AnalyticsClient(const QString &trackingID, QObject *parent = nullptr);
    ~AnalyticsClient() override;

    LogLevel logLevel() const;
    void setLogLevel(LogLevel logLevel);
    QString viewportSize() const;
    void setViewportSize(const QString &viewportSize);
    QString language() const;
    void setLanguage(const QString &language);
    QString trackingID() const;
    void setTrackingID(const QString &trackingID);
    QString userID() const;
    void setUserID(const QString &userID);
    int sendInterval() const;
    void setSendInterval(int milliseconds);
    bool isSending() const;

    // Starts a send cycle at once unless one is already running.
    void startSending();

    // The manager that posts. One set here is not owned; without one, the
    // client creates its own at the first post.
    void setNetworkAccessManager(QNetworkAccessManager *manager);
    QNetworkAccessManager *networkAccessManager() const;

    void classBegin() override;
    void componentComplete() override;

public slots:
    // customValues: a map of extra items (key -> value), sent in key order after
    // the hit's own items. It is a variant so that QML callers may pass undefined.
    void sendScreenView(const QString &screenName, const QVariant &customValues = QVariant());
    void sendAppView(const QString &screenName, const QVariant &customValues = QVariant());
    void sendEvent(const QString &category, const QString &action, const QString &label = QString(),
        const QVariant &value = QVariant(), const QVariant &customValues = QVariant());
    void sendException(const QString &exceptionDescription, bool exceptionFatal = true,
        const QVariant &customValues = QVariant());
    void sendTiming(const QString &category, const QString &variable, const QVariant &time,
        const QString &label = QString(), const QVariant &customValues = QVariant());
    void startSession();
    void endSession(bool immediately = false);

signals:
    void logLevelChanged();
    void viewportSizeChanged();
    void languageChanged();
    void trackingIDChanged();
    void userIDChanged();
    void sendIntervalChanged();
    void isSendingChanged(bool isSending);

private:
    class Private;
    friend class Private;
    friend QDataStream &operator<<(QDataStream &out, const AnalyticsClient &client);
    friend QDataStream &operator>>(QDataStream &in, AnalyticsClient &client);

    std::unique_ptr<Private> d;
};

// Write the queue to a stream and read it back behind the hits already queued.
QDataStream &operator<<(QDataStream &out, const AnalyticsClient &client);
QDataStream &operator>>(QDataStream &in, AnalyticsClient &client);
