/*
 * Tests the fake operator as a running service through FakeOperatorClient and, for a few checks,
 * through raw sockets and separate processes. initTestCase checks that the fixture's environment
 * lines are there and signs in once for a token the tests share. init resets the fake through the
 * control API before every test function. Table-driven tests cover the token endpoint, the bearer
 * check and routing errors. The others cover the request log, scripted replies, CTI control
 * forwarding, web pages and analytics, and the program's command-line options. The last test sends
 * an HTTP request by hand to check the reply when a body has no length.
 */
#include "fake_operator_client.h"
#include "fake_operator_env.h"

#include <QJsonDocument>
#include <QProcess>
#include <QElapsedTimer>
#include <QTcpSocket>
#include <QSet>
#include <QTest>
#include <QUrlQuery>

// The fake operator as a service: tokens, the bearer check, routing, the
// control API (request log, scripts, CTI forwarding, reset), web pages and
// the program's options.
class TstFakeOperator : public QObject
{
    Q_OBJECT

private:
    // One client for all tests; its URLs come from the environment lines the fixture provides.
    FakeOperatorClient m_client;
    // Access token from initTestCase, used after every reset, so the tests expect a reset to leave
    // it valid.
    QString m_token;

private slots:
    void initTestCase();
    void init();
    void tokenEndpoint_data();
    void tokenEndpoint();
    void expiredAccessTokenIsRefusedWhileRefreshWorks();
    void revokedRefreshTokenIsRefused();
    void bearerTokenIsChecked_data();
    void bearerTokenIsChecked();
    void unknownPathsAndMethods_data();
    void unknownPathsAndMethods();
    void requestLogListsRequestsInOrder();
    void scriptedErrorIsServedOnce();
    void scriptedDropAndDelay();
    void ctiControlIsForwarded();
    void webPagesAndAnalytics();
    void programOptions();
    void postWithoutLengthIsAnsweredAtOnce();
};

void TstFakeOperator::initTestCase()
{
    // An empty map fails the test case at once, since every URL below comes from these lines.
    const QMap<QString, QString> lines = veldo::test::loadFakeOperatorEnvironment();
    QVERIFY2(!lines.isEmpty(), "run through CTest: the fixture starts the fake operator");
    // Each required line must be present and non-empty; the failure message names the first one
    // missing.
    for (const char *name : {"VELDO_API_ROOT", "VELDO_DEV_API_ROOT", "VELDO_OAUTH_URL", "VELDO_CTI_URL", "VELDO_WEB_ROOT",
                             "VELDO_ANALYTICS_URL", "VELDO_DEMO_LOGIN", "VELDO_DEMO_PASSWORD"})
        QVERIFY2(!lines.value(QLatin1String(name)).isEmpty(), name);
    QVERIFY(lines.value(QStringLiteral("VELDO_API_ROOT")).startsWith(QLatin1String("http://127.0.0.1:")));
    QVERIFY(lines.value(QStringLiteral("VELDO_API_ROOT")).endsWith(QLatin1String("/manager/1.0")));
    QVERIFY(lines.value(QStringLiteral("VELDO_CTI_URL")).endsWith(QLatin1String("/cti/websocket")));
    // Signs in once for the whole case; signIn records a failure itself if the demo login is
    // refused.
    m_token = m_client.signIn();
}

void TstFakeOperator::init()
{
    // Runs before each test function, so scripts, logs and token changes from one test do not
    // reach the next.
    QCOMPARE(m_client.control("POST", QStringLiteral("/reset")).status, 200);
}

void TstFakeOperator::tokenEndpoint_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("clientId");
    QTest::addColumn<QString>("grant");
    QTest::addColumn<bool>("rightUser");
    QTest::addColumn<bool>("rightPassword");
    QTest::addColumn<int>("status");

    // The client id the app sends; the "other client" row swaps in a different one to get 401.
    const QString app = QStringLiteral("7c1f04ab29e83");
    // Rows cover both spellings of the path and each way to be refused: wrong password or user
    // gives 401, a different client id 401, an unsupported grant type 400.
    QTest::newRow("password grant, path as the app writes it") << QStringLiteral("//token.php") << app << QStringLiteral("password") << true << true << 200;
    QTest::newRow("password grant, single slash") << QStringLiteral("/token.php") << app << QStringLiteral("password") << true << true << 200;
    QTest::newRow("wrong password") << QStringLiteral("//token.php") << app << QStringLiteral("password") << true << false << 401;
    QTest::newRow("unknown user") << QStringLiteral("//token.php") << app << QStringLiteral("password") << false << true << 401;
    QTest::newRow("other client") << QStringLiteral("//token.php") << QStringLiteral("0000000000000") << QStringLiteral("password") << true << true << 401;
    QTest::newRow("unsupported grant") << QStringLiteral("//token.php") << app << QStringLiteral("client_credentials") << true << true << 400;
}

void TstFakeOperator::tokenEndpoint()
{
    QFETCH(QString, path);
    QFETCH(QString, clientId);
    QFETCH(QString, grant);
    QFETCH(bool, rightUser);
    QFETCH(bool, rightPassword);
    QFETCH(int, status);

    const Reply reply = m_client.postForm(m_client.env("VELDO_OAUTH_URL") + path, {
        {QStringLiteral("client_id"), clientId},
        {QStringLiteral("client_secret"), QStringLiteral("b56a26e7951a3fd8c85811b6")},
        {QStringLiteral("grant_type"), grant},
        {QStringLiteral("password"), rightPassword ? m_client.env("VELDO_DEMO_PASSWORD") : QStringLiteral("nope")},
        {QStringLiteral("username"), rightUser ? m_client.env("VELDO_DEMO_LOGIN") : QStringLiteral("someone@else.example")},
    });
    QCOMPARE(reply.status, status);
    if (status == 200) {
        const QJsonObject tokens = reply.object();
        QVERIFY(!tokens.value(QStringLiteral("access_token")).toString().isEmpty());
        QVERIFY(!tokens.value(QStringLiteral("refresh_token")).toString().isEmpty());
        // The two tokens must differ, so a refresh token cannot be used as a bearer token by
        // mistake.
        QVERIFY(tokens.value(QStringLiteral("access_token")) != tokens.value(QStringLiteral("refresh_token")));
        QCOMPARE(tokens.value(QStringLiteral("expires_in")).toInt(), 3600);
        // The new access token is checked by using it, not only by its presence.
        QCOMPARE(m_client.api("GET", QStringLiteral("/me"), tokens.value(QStringLiteral("access_token")).toString()).status, 200);
    } else {
        QVERIFY2(!reply.reason.isEmpty(), "an error carries X-Status-Reason");
    }
}

void TstFakeOperator::expiredAccessTokenIsRefusedWhileRefreshWorks()
{
    QString refresh;
    const QString access = m_client.signIn(&refresh);
    QCOMPARE(m_client.api("GET", QStringLiteral("/me"), access).status, 200);

    // The control call reports how many tokens it expired; exactly 1 shows it matched this token
    // only.
    QCOMPARE(m_client.control("POST", QStringLiteral("/tokens/expire"), {{QStringLiteral("access_token"), access}}).object()
                 .value(QStringLiteral("expired")).toInt(), 1);
    const Reply refused = m_client.api("GET", QStringLiteral("/me"), access);
    QCOMPARE(refused.status, 401);
    QVERIFY2(refused.reason.contains(QLatin1String("expired")), qPrintable(refused.reason));
    // Other tokens are untouched.
    QCOMPARE(m_client.api("GET", QStringLiteral("/me"), m_token).status, 200);

    // The refresh token from the same sign-in still works after its access token has expired, and
    // gives a new, different access token.
    const Reply renewed = m_client.refreshGrant(refresh);
    QCOMPARE(renewed.status, 200);
    const QString fresh = renewed.object().value(QStringLiteral("access_token")).toString();
    QVERIFY(!fresh.isEmpty() && fresh != access);
    QCOMPARE(m_client.api("GET", QStringLiteral("/me"), fresh).status, 200);
}

void TstFakeOperator::revokedRefreshTokenIsRefused()
{
    QString refresh;
    // Two sign-ins give two separate refresh tokens, so revoking one can be shown to leave the
    // other working.
    m_client.signIn(&refresh);
    QString other;
    m_client.signIn(&other);
    // The refresh token is checked as working before the revoke, so the later 401 must come from
    // the revoke.
    QCOMPARE(m_client.refreshGrant(refresh).status, 200);

    QCOMPARE(m_client.control("POST", QStringLiteral("/tokens/revoke"), {{QStringLiteral("refresh_token"), refresh}}).status, 200);
    const Reply refused = m_client.refreshGrant(refresh);
    QCOMPARE(refused.status, 401);
    QVERIFY(!refused.reason.isEmpty());
    QCOMPARE(m_client.refreshGrant(other).status, 200);
    // A refresh token that was never issued is refused the same way as a revoked one.
    QCOMPARE(m_client.refreshGrant(QStringLiteral("rt-never-issued")).status, 401);
}

void TstFakeOperator::bearerTokenIsChecked_data()
{
    QTest::addColumn<QByteArray>("authorization");
    // With an empty value no Authorization header is sent at all; the other rows send an empty
    // bearer, an unknown token and a non-bearer scheme.
    QTest::newRow("no header") << QByteArray();
    QTest::newRow("empty bearer") << QByteArray("Bearer ");
    QTest::newRow("unknown token") << QByteArray("Bearer at0000");
    QTest::newRow("another scheme") << QByteArray("Basic dXNlcjpwYXNz");
}

void TstFakeOperator::bearerTokenIsChecked()
{
    QFETCH(QByteArray, authorization);
    QList<QPair<QByteArray, QByteArray>> headers;
    if (!authorization.isEmpty())
        headers.append({"Authorization", authorization});
    // Each refused header is tried on three paths so that the check is not just on one route.
    for (const QString &path : {QStringLiteral("/me"), QStringLiteral("/services"), QStringLiteral("/directory_branches/root")}) {
        const Reply reply = m_client.send("GET", m_client.apiRoot() + path, QByteArray(), headers);
        QCOMPARE(reply.status, 401);
        QVERIFY(!reply.reason.isEmpty());
    }
}

void TstFakeOperator::unknownPathsAndMethods_data()
{
    QTest::addColumn<QByteArray>("method");
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("status");
    // Known paths with the wrong method give 405, while unknown paths and an unknown line under a
    // known route give 404; api() sends no body for PUT or DELETE.
    QTest::newRow("PUT on a read") << QByteArray("PUT") << QStringLiteral("/services") << 405;
    QTest::newRow("DELETE on /me") << QByteArray("DELETE") << QStringLiteral("/me") << 405;
    QTest::newRow("GET on a write-only path") << QByteArray("GET") << QStringLiteral("/call_reports") << 405;
    QTest::newRow("unknown path") << QByteArray("GET") << QStringLiteral("/no_such_thing") << 404;
    QTest::newRow("unknown line") << QByteArray("GET") << QStringLiteral("/services/33100000000/profiles") << 404;
}

void TstFakeOperator::unknownPathsAndMethods()
{
    QFETCH(QByteArray, method);
    QFETCH(QString, path);
    QFETCH(int, status);
    const Reply reply = m_client.api(method, path, m_token);
    QCOMPARE(reply.status, status);
    QVERIFY(!reply.reason.isEmpty());
}

void TstFakeOperator::requestLogListsRequestsInOrder()
{
    // Looks up a line with a blacklist link before clearing the log, so this lookup's own request
    // is not counted below.
    const QString csi = m_client.firstLineWith(m_token, QString(), QStringLiteral("blacklist")).value(QStringLiteral("csi")).toString();
    // Clears the log so that it holds only the four requests below.
    QCOMPARE(m_client.control("POST", QStringLiteral("/requests/clear")).status, 200);
    m_client.api("GET", QStringLiteral("/services?localized_numbers=1"), m_token);
    m_client.api("POST", QStringLiteral("/services/%1/blacklist").arg(csi), m_token, {{QStringLiteral("numbers"), QJsonArray{QStringLiteral("0899000111")}}});
    // A refused grant is still logged; only its place in the order is checked.
    m_client.passwordGrant(QStringLiteral("who@example.org"), QStringLiteral("secret"));
    m_client.send("POST", m_client.env("VELDO_ANALYTICS_URL"), "v=1&t=screenview&cd=Home", {{"Content-Type", "application/x-www-form-urlencoded"}});

    const QJsonArray log = m_client.control("GET", QStringLiteral("/requests")).array();
    // The fake's log spans the API, the OAuth endpoint and analytics in one sequence, in the order
    // received.
    QCOMPARE(log.size(), 4);  // the control calls themselves are not listed
    const QJsonObject list = log.at(0).toObject();
    QCOMPARE(list.value(QStringLiteral("method")).toString(), QStringLiteral("GET"));
    QCOMPARE(list.value(QStringLiteral("path")).toString(), QStringLiteral("/manager/1.0/services"));
    // The query string is stored apart from the path, which has no `?` part.
    QCOMPARE(list.value(QStringLiteral("query")).toString(), QStringLiteral("localized_numbers=1"));
    QCOMPARE(list.value(QStringLiteral("headers")).toObject().value(QStringLiteral("User-Agent")).toString(), QStringLiteral("FakeOperatorTest"));
    QCOMPARE(list.value(QStringLiteral("headers")).toObject().value(QStringLiteral("Authorization")).toString(), QStringLiteral("Bearer ") + m_token);
    const QJsonObject write = log.at(1).toObject();
    QCOMPARE(write.value(QStringLiteral("method")).toString(), QStringLiteral("POST"));
    QCOMPARE(write.value(QStringLiteral("path")).toString(), QStringLiteral("/manager/1.0/services/%1/blacklist").arg(csi));
    // The body is stored as text; parsing it back checks the JSON content rather than its spacing.
    QCOMPARE(QJsonDocument::fromJson(write.value(QStringLiteral("body")).toString().toUtf8()).object().value(QStringLiteral("numbers")),
             QJsonValue(QJsonArray{QStringLiteral("0899000111")}));
    // The path is logged as received, double slash included.
    QCOMPARE(log.at(2).toObject().value(QStringLiteral("path")).toString(), QStringLiteral("/oauth2//token.php"));
    QVERIFY(log.at(2).toObject().value(QStringLiteral("body")).toString().contains(QLatin1String("grant_type=password")));
    QCOMPARE(log.at(3).toObject().value(QStringLiteral("path")).toString(), QStringLiteral("/collect"));
    QCOMPARE(log.at(3).toObject().value(QStringLiteral("body")).toString(), QStringLiteral("v=1&t=screenview&cd=Home"));
}

void TstFakeOperator::scriptedErrorIsServedOnce()
{
    // Scripts this reply for GET /me only, with a reason header and a JSON body.
    QCOMPARE(m_client.control("POST", QStringLiteral("/script"), {
        {QStringLiteral("method"), QStringLiteral("GET")}, {QStringLiteral("path"), QStringLiteral("/me")},
        {QStringLiteral("status"), 500}, {QStringLiteral("reason"), QStringLiteral("Service indisponible")},
        {QStringLiteral("body"), QJsonObject{{QStringLiteral("error"), QStringLiteral("down")}}}}).status, 200);
    // Another method or path is not affected.
    QCOMPARE(m_client.api("GET", QStringLiteral("/customer"), m_token).status, 200);

    const Reply scripted = m_client.api("GET", QStringLiteral("/me"), m_token);
    QCOMPARE(scripted.status, 500);
    QCOMPARE(scripted.reason, QStringLiteral("Service indisponible"));
    QCOMPARE(scripted.object().value(QStringLiteral("error")).toString(), QStringLiteral("down"));
    // A script with no count is used up by one matching request; the next one gets the normal
    // reply.
    QCOMPARE(m_client.api("GET", QStringLiteral("/me"), m_token).status, 200);

    // A script on the token endpoint, for twice; and a refused script.
    QCOMPARE(m_client.control("POST", QStringLiteral("/script"), {
        {QStringLiteral("path"), QStringLiteral("/oauth2//token.php")}, {QStringLiteral("status"), 503}, {QStringLiteral("times"), 2}}).status, 200);
    // `times: 2` serves the scripted 503 twice; the third request reaches the real endpoint, which
    // refuses the made-up token "x" with 401.
    QCOMPARE(m_client.refreshGrant(QStringLiteral("x")).status, 503);
    QCOMPARE(m_client.refreshGrant(QStringLiteral("x")).status, 503);
    QCOMPARE(m_client.refreshGrant(QStringLiteral("x")).status, 401);
    // A script carrying only a path, with no status, drop or delay, is refused with 400.
    QCOMPARE(m_client.control("POST", QStringLiteral("/script"), {{QStringLiteral("path"), QStringLiteral("/me")}}).status, 400);
}

void TstFakeOperator::scriptedDropAndDelay()
{
    QCOMPARE(m_client.control("POST", QStringLiteral("/script"), {
        {QStringLiteral("path"), QStringLiteral("/customer")}, {QStringLiteral("drop"), true}}).status, 200);
    // A dropped request gets no HTTP reply: status stays 0 and the client sees a network error.
    const Reply dropped = m_client.api("GET", QStringLiteral("/customer"), m_token);
    QCOMPARE(dropped.status, 0);
    QVERIFY(dropped.error != QNetworkReply::NoError);
    // The drop, like the error script, applies to one request only.
    QCOMPARE(m_client.api("GET", QStringLiteral("/customer"), m_token).status, 200);

    QCOMPARE(m_client.control("POST", QStringLiteral("/script"), {
        {QStringLiteral("path"), QStringLiteral("/customer")}, {QStringLiteral("delay"), 400}}).status, 200);
    const Reply delayed = m_client.api("GET", QStringLiteral("/customer"), m_token);
    QCOMPARE(delayed.status, 200);  // a delay alone serves the normal reply, late
    // Elapsed time is measured from before the request is sent, so it includes the scripted 400
    // ms.
    QVERIFY2(delayed.elapsedMs >= 400, qPrintable(QString::number(delayed.elapsedMs)));
    QVERIFY(delayed.object().contains(QStringLiteral("_embedded")));
}

void TstFakeOperator::ctiControlIsForwarded()
{
    // The control API starts a call on the CTI side and returns its call reference, which the
    // release below uses.
    const Reply call = m_client.control("POST", QStringLiteral("/cti/call"));
    QCOMPARE(call.status, 200);
    const QString callref = call.object().value(QStringLiteral("callref")).toString();
    QVERIFY(!callref.isEmpty());
    QCOMPARE(m_client.control("POST", QStringLiteral("/cti/release"), {{QStringLiteral("callref"), callref}}).status, 200);
    // Releasing a reference that is not known is refused with a reason.
    const Reply unknown = m_client.control("POST", QStringLiteral("/cti/release"), {{QStringLiteral("callref"), QStringLiteral("nope")}});
    QCOMPARE(unknown.status, 400);
    QVERIFY(!unknown.reason.isEmpty());
    QCOMPARE(m_client.control("POST", QStringLiteral("/cti/close")).status, 200);

    // The CSI token the CTI server checks comes from the REST API, for CTI lines only.
    const QString cti = m_client.firstLineWith(m_token, QStringLiteral("centrex")).value(QStringLiteral("csi")).toString();
    // The token request goes through the REST API on a line with the `centrex` feature.
    const Reply token = m_client.api("POST", QStringLiteral("/services/%1/csi_token").arg(cti), m_token, {{QStringLiteral("domain_masks"), QStringLiteral("*.veldo.example")}});
    QCOMPARE(token.status, 200);
    QVERIFY(!token.object().value(QStringLiteral("token")).toString().isEmpty());
    // Only the first line without `centrex` is tried, and it must get 403; when every line has
    // `centrex`, nothing is checked.
    for (const QJsonValue &line : m_client.services(m_token)) {
        if (!line.toObject().value(QStringLiteral("features")).toArray().contains(QStringLiteral("centrex"))) {
            QCOMPARE(m_client.api("POST", QStringLiteral("/services/%1/csi_token").arg(line.toObject().value(QStringLiteral("csi")).toString()), m_token).status, 403);
            break;
        }
    }
}

void TstFakeOperator::webPagesAndAnalytics()
{
    const QString web = m_client.env("VELDO_WEB_ROOT");
    // The feed echoes the version in the query as `last_version` and gives a non-empty
    // `min_version`.
    const Reply feed = m_client.send("GET", web + QStringLiteral("/orbiq2-update/?platform=osx&version=2.1.4&brand=veldo"));
    QCOMPARE(feed.status, 200);
    const QJsonObject osx = feed.object().value(QStringLiteral("platforms")).toObject().value(QStringLiteral("osx")).toObject();
    QCOMPARE(osx.value(QStringLiteral("last_version")).toString(), QStringLiteral("2.1.4"));
    QVERIFY(!osx.value(QStringLiteral("min_version")).toString().isEmpty());

    // Replaces the feed for osx; the next GET, with no query, returns the values set here.
    QCOMPARE(m_client.control("POST", QStringLiteral("/update_feed"), {{QStringLiteral("platforms"), QJsonObject{{QStringLiteral("osx"),
        QJsonObject{{QStringLiteral("min_version"), QStringLiteral("3.0.0")}, {QStringLiteral("last_version"), QStringLiteral("3.0.0")}}}}}}).status, 200);
    QCOMPARE(m_client.send("GET", web + QStringLiteral("/orbiq2-update/")).object().value(QStringLiteral("platforms")).toObject()
                 .value(QStringLiteral("osx")).toObject().value(QStringLiteral("min_version")).toString(), QStringLiteral("3.0.0"));

    // The help page and the beta feedback page must both come back as HTML.
    for (const QString &page : {QStringLiteral("/orbiqhelp/?platform=osx&version=2.1.4&brand=veldo&theme=veldo&language=fr"),
                                QStringLiteral("/fr/retours-beta-orbiq/")}) {
        const Reply html = m_client.send("GET", web + page);
        QCOMPARE(html.status, 200);
        QVERIFY(html.contentType.startsWith("text/html"));
        QVERIFY(html.body.contains("<html"));
    }
    // The analytics endpoint accepts a POST with no Content-Type.
    QCOMPARE(m_client.send("POST", m_client.env("VELDO_ANALYTICS_URL"), "v=1&t=event").status, 200);
}

void TstFakeOperator::programOptions()
{
    // Separate instances: option handling, determinism and a clean SIGTERM exit.
    struct Run
    {
        // Environment lines the instance printed at start-up.
        QMap<QString, QString> env;
        QByteArray services;
        QByteArray contacts;
        // Stays -1 when the process could not be started, crashed or did not exit.
        int exitCode = -1;
        qint64 stopMs = -1;
    };
    // Runs one separate instance with the given options, reads its environment lines, signs in,
    // fetches two resources and stops it, timing the stop.
    auto run = [this](const QStringList &args) {
        Run result;
        QProcess process;
        process.start(QStringLiteral(FAKE_OPERATOR_BIN), args);
        if (!process.waitForStarted(5000))
            return result;
        // Reads lines until the password line has been seen or 10 s pass with no output; each
        // line's key is the text before the first `=` and the value is everything after it.
        while (!result.env.contains(QStringLiteral("VELDO_DEMO_PASSWORD")) && process.waitForReadyRead(10000)) {
            while (process.canReadLine()) {
                const QString line = QString::fromUtf8(process.readLine()).trimmed();
                result.env.insert(line.section(QLatin1Char('='), 0, 0), line.section(QLatin1Char('='), 1));
            }
        }
        FakeOperatorClient client;
        // passwordGrant reads the OAuth URL from the environment, so it is pointed at this
        // instance for each run; the fixture's value is restored after all three runs, before any
        // check can fail.
        qputenv("VELDO_OAUTH_URL", result.env.value(QStringLiteral("VELDO_OAUTH_URL")).toUtf8());
        const Reply tokens = client.passwordGrant(result.env.value(QStringLiteral("VELDO_DEMO_LOGIN")), result.env.value(QStringLiteral("VELDO_DEMO_PASSWORD")));
        const QByteArray bearer = "Bearer " + tokens.object().value(QStringLiteral("access_token")).toString().toUtf8();
        const QString root = result.env.value(QStringLiteral("VELDO_API_ROOT"));
        result.services = client.send("GET", root + QStringLiteral("/services"), QByteArray(), {{"Authorization", bearer}}).body;
        result.contacts = client.send("GET", root + QStringLiteral("/directory_branches/root/contacts_diff?filters[cookie]=0"), QByteArray(), {{"Authorization", bearer}}).body;
        // The client's keep-alive connection is still open and idle: the stop must not wait for it.
        QElapsedTimer stopping;
        stopping.start();
        process.terminate();
        process.waitForFinished(5000);
        // Time from terminate to exit, with the client's idle keep-alive connection still open.
        result.stopMs = stopping.elapsed();
        // A crash or a process that did not exit counts as -1 rather than its exit code.
        result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
        return result;
    };
    const QByteArray fixtureOauth = qgetenv("VELDO_OAUTH_URL");

    const Run a = run({QStringLiteral("--seed"), QStringLiteral("42"), QStringLiteral("--contacts"), QStringLiteral("50")});
    const Run b = run({QStringLiteral("--seed"), QStringLiteral("42"), QStringLiteral("--contacts"), QStringLiteral("50")});
    const Run c = run({QStringLiteral("--seed"), QStringLiteral("43"), QStringLiteral("--empty")});
    qputenv("VELDO_OAUTH_URL", fixtureOauth);

    QCOMPARE(a.exitCode, 0);
    QCOMPARE(b.exitCode, 0);
    QCOMPARE(c.exitCode, 0);
    for (const Run *r : {&a, &b, &c})
        QVERIFY2(r->stopMs >= 0 && r->stopMs < 500, qPrintable(QString::number(r->stopMs)));
    // Equal seeds must still run on different free ports, so the API roots differ.
    QVERIFY(a.env.value(QStringLiteral("VELDO_API_ROOT")) != b.env.value(QStringLiteral("VELDO_API_ROOT")));  // free ports
    // The same seed must give the same demo login, the same password and byte-identical contact
    // data.
    QCOMPARE(a.env.value(QStringLiteral("VELDO_DEMO_LOGIN")), b.env.value(QStringLiteral("VELDO_DEMO_LOGIN")));
    QCOMPARE(a.env.value(QStringLiteral("VELDO_DEMO_PASSWORD")), b.env.value(QStringLiteral("VELDO_DEMO_PASSWORD")));
    QCOMPARE(a.contacts, b.contacts);
    // `--contacts 50` gives exactly 50 contacts in the diff.
    QCOMPARE(QJsonDocument::fromJson(a.contacts).object().value(QStringLiteral("_embedded")).toObject()
                 .value(QStringLiteral("DirectoryContact")).toArray().size(), 50);
    QVERIFY(QJsonDocument::fromJson(a.services).object().contains(QStringLiteral("_embedded")));
    // --empty: an account without lines.
    QVERIFY(!c.services.isEmpty());
    // `--empty` still answers /services with a body, but with no `_embedded` lists.
    QVERIFY(!QJsonDocument::fromJson(c.services).object().contains(QStringLiteral("_embedded")));

    QProcess bad;
    // A non-numeric count for `--contacts` must make the program exit with code 2 instead of
    // starting.
    bad.start(QStringLiteral(FAKE_OPERATOR_BIN), {QStringLiteral("--contacts"), QStringLiteral("many")});
    QVERIFY(bad.waitForFinished(5000));
    QCOMPARE(bad.exitCode(), 2);
}

// A body without a length cannot be read to its end: the reply comes at once,
// not after the read time-out.
void TstFakeOperator::postWithoutLengthIsAnsweredAtOnce()
{
    const QUrl root(m_client.env("VELDO_API_ROOT"));
    QTcpSocket socket;
    // A raw socket to the API port, because the client would always add a Content-Length to a
    // POST.
    socket.connectToHost(QStringLiteral("127.0.0.1"), quint16(root.port()));
    QVERIFY(socket.waitForConnected(5000));
    QElapsedTimer answered;
    answered.start();
    // Headers with no Content-Length, followed by a body: the server cannot know where the body
    // ends.
    socket.write("POST /oauth2/token.php HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/x-www-form-urlencoded\r\n\r\n"
                 "grant_type=password");
    QByteArray reply;
    // Reads until the headers end, giving up after 3 s with nothing new.
    while (!reply.contains("\r\n\r\n") && socket.waitForReadyRead(3000))
        reply += socket.readAll();
    QVERIFY2(answered.elapsed() < 1000, qPrintable(QString::number(answered.elapsed())));
    // 411 Length Required must come back within 1 s rather than after a read time-out.
    QVERIFY2(reply.startsWith("HTTP/1.1 411"), reply.constData());
}

QTEST_GUILESS_MAIN(TstFakeOperator)
#include "tst_fake_operator.moc"
