#pragma once

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QString>

// A plain blocking HTTP client for the fake operator's tests.
struct Reply
{
    int status = 0;                 // 0: no HTTP reply
    QNetworkReply::NetworkError error = QNetworkReply::NoError;
    QByteArray body;
    QString reason;                 // X-Status-Reason
    QByteArray contentType;
    qint64 elapsedMs = 0;

    QJsonObject object() const;
    QJsonArray array() const;
};

class FakeOperatorClient
{
public:
    FakeOperatorClient();

    // Environment lines of the running fake (VELDO_API_ROOT, ...).
    QString env(const char *name) const;
    QString apiRoot() const { return env("VELDO_API_ROOT"); }
    QString base() const { return env("VELDO_FAKE_OPERATOR_URL"); }

    Reply send(const QByteArray &method, const QString &url, const QByteArray &body = QByteArray(),
               const QList<QPair<QByteArray, QByteArray>> &headers = {});
    Reply postForm(const QString &url, const QList<QPair<QString, QString>> &fields);
    Reply postJson(const QString &url, const QJsonObject &body, const QString &token = QString());

    // The REST API with a bearer token.
    Reply api(const QByteArray &method, const QString &path, const QString &token, const QJsonObject &body = QJsonObject());
    Reply control(const QByteArray &method, const QString &path, const QJsonObject &body = QJsonObject());

    // Password grant with the app's client credentials; the reply's JSON.
    Reply passwordGrant(const QString &user, const QString &password);
    Reply refreshGrant(const QString &refreshToken);
    // A fresh access token for the demo account (fails the test when refused).
    QString signIn(QString *refreshToken = nullptr);

    // Every line of GET /services, the four account lists in the app's order.
    QJsonArray services(const QString &token);
    // The first line with that feature and sub-resource link (either may be empty).
    QJsonObject firstLineWith(const QString &token, const QString &feature, const QString &subResource = QString());

private:
    QNetworkAccessManager m_manager;
};
