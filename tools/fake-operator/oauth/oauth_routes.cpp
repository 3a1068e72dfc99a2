/*
 * Implements the OAuth2 token endpoint against the single demo account and the shared TokenStore.
 * Every request is parsed into a form object; the client credentials are checked first, and then
 * the grant_type picks the password or refresh_token branch. The password grant issues a new
 * access and refresh pair. The refresh grant issues only a new access token, keeps the refresh
 * token and leaves it out of the reply. Wrong or missing credentials give 401, and missing fields
 * or an unknown grant give 400. A GET on either path gives 405.
 */
#include "account/account.h"
#include "http/http_util.h"
#include "http/http_server.h"
#include "http/routes.h"
#include "oauth/token_store.h"

namespace {

// The reply always carries "scope" as JSON null, and no-store keeps clients and proxies from
// caching the tokens.
void sendTokens(httplib::Response &res, const TokenStore::Issued &issued, bool withRefresh)
{
    QJsonObject reply{
        {QStringLiteral("access_token"), issued.accessToken},
        {QStringLiteral("token_type"), QStringLiteral("Bearer")},
        {QStringLiteral("expires_in"), issued.expiresIn},
        {QStringLiteral("scope"), QJsonValue::Null},
    };
    if (withRefresh)
        reply.insert(QStringLiteral("refresh_token"), issued.refreshToken);
    res.set_header("Cache-Control", "no-store");
    http::sendJson(res, reply);
}

} // namespace

void registerOauthRoutes(HttpServer &server, FakeServices &services)
{
    // The app joins its base and "/token.php" with a slash of its own, so the
    // path it asks for holds two slashes; both spellings are served.
    const auto token = [&services](const httplib::Request &req, httplib::Response &res) {
        const QJsonObject form = http::bodyObject(req);
        const QString grant = form.value(QStringLiteral("grant_type")).toString();
        // Checked before the grant type, so a request with bad client credentials gets 401 even
        // when its grant is missing or unsupported.
        if (form.value(QStringLiteral("client_id")).toString() != QLatin1String(kOauthClientId)
            || form.value(QStringLiteral("client_secret")).toString() != QLatin1String(kOauthClientSecret)) {
            http::sendError(res, 401, QStringLiteral("The client credentials are invalid"));
            return;
        }
        if (grant == QLatin1String("password")) {
            const QString username = form.value(QStringLiteral("username")).toString();
            const QString password = form.value(QStringLiteral("password")).toString();
            if (username.isEmpty() || password.isEmpty()) {
                http::sendError(res, 400, QStringLiteral("Missing parameters: \"username\" and \"password\" required"));
                return;
            }
            // The login matches without regard to case, but the password must match exactly.
            if (username.compare(services.account->login(), Qt::CaseInsensitive) != 0
                || password != services.account->password()) {
                http::sendError(res, 401, QStringLiteral("Invalid username and password combination"));
                return;
            }
            // The login is stored as the client spelled it, not in the account's own spelling.
            sendTokens(res, services.tokens->issueForPassword(username), true);
            return;
        }
        if (grant == QLatin1String("refresh_token")) {
            const QString refresh = form.value(QStringLiteral("refresh_token")).toString();
            if (refresh.isEmpty()) {
                http::sendError(res, 400, QStringLiteral("Missing parameter: \"refresh_token\" is required"));
                return;
            }
            TokenStore::Issued issued;
            // Fails for a token never issued, already revoked or cleared; the same refresh token
            // can be used any number of times.
            if (!services.tokens->issueForRefresh(refresh, &issued)) {
                http::sendError(res, 401, QStringLiteral("Invalid refresh token"));
                return;
            }
            sendTokens(res, issued, false);
            return;
        }
        if (grant.isEmpty()) {
            http::sendError(res, 400, QStringLiteral("The grant type was not specified in the request"));
            return;
        }
        http::sendError(res, 400, QStringLiteral("Grant type \"%1\" not supported").arg(grant));
    };
    server.Post("/oauth2//token.php", token);
    server.Post("/oauth2/token.php", token);
    // Only GET is answered with 405; other methods get the server's default handling.
    const auto wrongMethod = [](const httplib::Request &, httplib::Response &res) {
        http::sendError(res, 405, QStringLiteral("The request method must be POST when requesting an access token"));
    };
    server.Get("/oauth2//token.php", wrongMethod);
    server.Get("/oauth2/token.php", wrongMethod);
}
