/*
 * Blocking HTTP client for the fake operator's tests, built on one QNetworkAccessManager. Every
 * request goes through send(), which spins a local event loop until the reply finishes or 20 s
 * pass. It packs the outcome into a Reply value with the status, error, body, reason header and
 * elapsed time. postForm, postJson, api and control only build bodies and headers for send(). The
 * grant helpers and signIn sit on the OAuth token endpoint, and services and firstLineWith walk
 * the HAL `_embedded` lists. Base URLs come from environment variables read afresh on each call.
 */
#include "fake_operator_client.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QJsonDocument>
#include <QNetworkRequest>
#include <QTest>
#include <QTimer>
#include <QUrl>

namespace {
const char *const kClientId = "7c1f04ab29e83";
const char *const kClientSecret = "b56a26e7951a3fd8c85811b6";
}

QJsonObject Reply::object() const
{
    // A body that is not a JSON object gives an empty object, so callers that chain `.value()` get
    // undefined values instead of failing.
    return QJsonDocument::fromJson(body).object();
}

QJsonArray Reply::array() const
{
    return QJsonDocument::fromJson(body).array();
}

FakeOperatorClient::FakeOperatorClient() = default;

// Reads the process environment at each call, so a test that changes a variable with qputenv
// affects the very next request.
QString FakeOperatorClient::env(const char *name) const
{
    return QString::fromUtf8(qgetenv(name));
}

Reply FakeOperatorClient::send(const QByteArray &method, const QString &url, const QByteArray &body,
                               const QList<QPair<QByteArray, QByteArray>> &headers)
{
    QNetworkRequest request{QUrl(url)};
    // Redirects are not followed, so a 3xx status reaches the test as the server sent it.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setHeader(QNetworkRequest::UserAgentHeader, QByteArray("FakeOperatorTest"));
    for (const auto &header : headers)
        request.setRawHeader(header.first, header.second);
    QElapsedTimer timer;
    timer.start();
    // sendCustomRequest takes any verb as given, which lets tests send PUT or DELETE to check 405
    // replies.
    QNetworkReply *reply = m_manager.sendCustomRequest(request, method, body);
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // Whichever comes first, the finished signal or the 20 s timer, ends the loop; using the loop
    // as the timer's context means the timer can't fire after the loop is gone.
    QTimer::singleShot(20000, &loop, &QEventLoop::quit);
    loop.exec();
    Reply result;
    result.elapsedMs = timer.elapsed();
    // Still unfinished means the timer ended the loop: the request is aborted and reported as
    // TimeoutError with status 0.
    if (!reply->isFinished()) {
        reply->abort();
        result.error = QNetworkReply::TimeoutError;
    } else {
        // A failure before any HTTP reply (refused or dropped connection) has no status attribute,
        // so status stays 0.
        result.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        result.error = reply->error();
        result.body = reply->readAll();
        result.reason = QString::fromUtf8(reply->rawHeader("X-Status-Reason"));
        result.contentType = reply->rawHeader("Content-Type");
    }
    // The reply belongs to the manager; deleteLater frees it once control returns to an event
    // loop.
    reply->deleteLater();
    return result;
}

Reply FakeOperatorClient::postForm(const QString &url, const QList<QPair<QString, QString>> &fields)
{
    QByteArray body;
    for (const auto &field : fields) {
        if (!body.isEmpty())
            body += '&';
        // Keys and values are percent-encoded separately and joined with `=` and `&`; for example
        // ("a b", "x&y") becomes `a%20b=x%26y`.
        body += QUrl::toPercentEncoding(field.first) + '=' + QUrl::toPercentEncoding(field.second);
    }
    return send("POST", url, body, {{"Content-Type", "application/x-www-form-urlencoded"}});
}

Reply FakeOperatorClient::postJson(const QString &url, const QJsonObject &body, const QString &token)
{
    QList<QPair<QByteArray, QByteArray>> headers{{"Content-Type", "application/json"}};
    // With an empty token no Authorization header is sent at all, which the OAuth endpoint needs.
    if (!token.isEmpty())
        headers.append(qMakePair(QByteArray("Authorization"), "Bearer " + token.toUtf8()));
    return send("POST", url, QJsonDocument(body).toJson(QJsonDocument::Compact), headers);
}

Reply FakeOperatorClient::api(const QByteArray &method, const QString &path, const QString &token, const QJsonObject &body)
{
    // The header is always sent, so an empty token goes out as "Bearer " rather than being left
    // out.
    QList<QPair<QByteArray, QByteArray>> headers{{"Authorization", "Bearer " + token.toUtf8()}};
    QByteArray content;
    // Only POST carries the JSON body; for other methods a given body is ignored.
    if (method == "POST") {
        headers.append(qMakePair(QByteArray("Content-Type"), QByteArray("application/json")));
        content = QJsonDocument(body).toJson(QJsonDocument::Compact);
    }
    return send(method, apiRoot() + path, content, headers);
}

Reply FakeOperatorClient::control(const QByteArray &method, const QString &path, const QJsonObject &body)
{
    QByteArray content;
    QList<QPair<QByteArray, QByteArray>> headers;
    if (method == "POST") {
        content = QJsonDocument(body).toJson(QJsonDocument::Compact);
        headers.append(qMakePair(QByteArray("Content-Type"), QByteArray("application/json")));
    }
    // Control calls go to the fake's own `/__control` tree on its base URL and carry no bearer
    // token.
    return send(method, base() + QStringLiteral("/__control") + path, content, headers);
}

Reply FakeOperatorClient::passwordGrant(const QString &user, const QString &password)
{
    // Uses the double slash before `token.php`, the path the app itself uses; the fake accepts
    // both spellings.
    return postForm(env("VELDO_OAUTH_URL") + QStringLiteral("//token.php"),
                    {{QStringLiteral("client_id"), QString::fromLatin1(kClientId)},
                     {QStringLiteral("client_secret"), QString::fromLatin1(kClientSecret)},
                     {QStringLiteral("grant_type"), QStringLiteral("password")},
                     {QStringLiteral("password"), password},
                     {QStringLiteral("username"), user}});
}

Reply FakeOperatorClient::refreshGrant(const QString &refreshToken)
{
    return postForm(env("VELDO_OAUTH_URL") + QStringLiteral("//token.php"),
                    {{QStringLiteral("client_id"), QString::fromLatin1(kClientId)},
                     {QStringLiteral("client_secret"), QString::fromLatin1(kClientSecret)},
                     {QStringLiteral("grant_type"), QStringLiteral("refresh_token")},
                     {QStringLiteral("refresh_token"), refreshToken}});
}

QString FakeOperatorClient::signIn(QString *refreshToken)
{
    const Reply reply = passwordGrant(env("VELDO_DEMO_LOGIN"), env("VELDO_DEMO_PASSWORD"));
    // Any status other than 200 records a failure at this file and line, but qFail does not end
    // the calling test, which keeps running with an empty token.
    if (reply.status != 200) {
        QTest::qFail(qPrintable(QStringLiteral("sign-in refused: %1 %2").arg(reply.status).arg(reply.reason)), __FILE__, __LINE__);
        return QString();
    }
    // The refresh token is written out only when the caller passes somewhere to put it.
    if (refreshToken)
        *refreshToken = reply.object().value(QStringLiteral("refresh_token")).toString();
    return reply.object().value(QStringLiteral("access_token")).toString();
}

QJsonArray FakeOperatorClient::services(const QString &token)
{
    // The HAL reply keeps each kind of account in its own array under `_embedded`.
    const QJsonObject lists = api("GET", QStringLiteral("/services?localized_numbers=1"), token)
                                  .object().value(QStringLiteral("_embedded")).toObject();
    QJsonArray all;
    // The lists are appended in this fixed order; a missing list reads as an empty array and adds
    // nothing.
    for (const char *name : {"UCaaSVoIPAccount", "VoIPAccount", "MobileAccount", "UCaaSMobileAccount"}) {
        for (const QJsonValue &line : lists.value(QLatin1String(name)).toArray())
            all.append(line);
    }
    return all;
}

QJsonObject FakeOperatorClient::firstLineWith(const QString &token, const QString &feature, const QString &subResource)
{
    for (const QJsonValue &value : services(token)) {
        const QJsonObject line = value.toObject();
        // An empty feature or sub-resource places no constraint, so with both empty the first line
        // of all is returned.
        const bool hasFeature = feature.isEmpty() || line.value(QStringLiteral("features")).toArray().contains(feature);
        const bool hasLink = subResource.isEmpty() || line.value(QStringLiteral("_links")).toObject().contains(subResource);
        if (hasFeature && hasLink)
            return line;
    }
    // No match gives an empty object, whose `csi` then reads as an empty string.
    return QJsonObject();
}
