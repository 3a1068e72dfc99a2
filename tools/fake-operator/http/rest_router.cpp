/*
 * Puts each REST operation under every configured API root, behind a bearer-token check, on top of
 * the shared HttpServer. The get, post and del calls register one guarded route per root and
 * record the bare pattern in m_known. finish() then adds catch-all routes per root that answer 405
 * when another method's pattern matches the path and 404 otherwise. Those catch-all answers run
 * without the token check.
 */
#include "rest_router.h"

#include "http_server.h"
#include "http_util.h"
#include "oauth/token_store.h"

namespace {

// Roots are literal path prefixes, so regex metacharacters are backslashed: "/api/v1.0" becomes
// "/api/v1\.0". Any parentheses in a root also stop being groups, so a pattern's own groups still
// start at req.matches[1].
std::string escapeRegex(const std::string &text)
{
    static const std::string special = R"(\^$.|?*+()[]{})";
    std::string escaped;
    for (char c : text) {
        if (special.find(c) != std::string::npos)
            escaped += '\\';
        escaped += c;
    }
    return escaped;
}

} // namespace

RestRouter::RestRouter(HttpServer &server, const TokenStore *tokens, const QStringList &roots)
    : m_server(server), m_tokens(tokens)
{
    for (const QString &root : roots)
        m_roots.push_back(escapeRegex(root.toStdString()));
}

void RestRouter::get(const std::string &pattern, Handler handler)
{
    add("GET", pattern, std::move(handler));
}

void RestRouter::post(const std::string &pattern, Handler handler)
{
    add("POST", pattern, std::move(handler));
}

void RestRouter::del(const std::string &pattern, Handler handler)
{
    add("DELETE", pattern, std::move(handler));
}

void RestRouter::add(const std::string &method, const std::string &pattern, Handler handler)
{
    // Only the part under the root is kept, so finish() can test one path against it whatever root
    // was used.
    m_known.emplace_back(method, std::regex(pattern));
    // Each root's route gets a copy of this wrapper; it captures this, so the router must outlive
    // the server's use of its routes.
    const auto guarded = [this, handler](const httplib::Request &req, httplib::Response &res) {
        if (authorised(req, res))
            handler(req, res);
    };
    for (const std::string &root : m_roots) {
        const std::string full = root + pattern;
        // Only get, post and del reach add, so any method other than GET or POST is a DELETE.
        if (method == "GET")
            m_server.Get(full, guarded);
        else if (method == "POST")
            m_server.Post(full, guarded);
        else
            m_server.Delete(full, guarded);
    }
}

bool RestRouter::authorised(const httplib::Request &req, httplib::Response &res) const
{
    const std::string header = req.get_header_value("Authorization");
    const std::string prefix = "Bearer ";
    // Needs the exact "Bearer " prefix plus at least one character after it; a bare "Bearer "
    // counts as missing.
    if (header.compare(0, prefix.size(), prefix) != 0 || header.size() == prefix.size()) {
        http::sendError(res, 401, QStringLiteral("Missing access token"));
        return false;
    }
    // m_tokens must be non-null here.
    switch (m_tokens->checkAccess(http::toQString(header.substr(prefix.size())))) {
    case TokenStore::Check::Valid:
        return true;
    case TokenStore::Check::Expired:
        http::sendError(res, 401, QStringLiteral("The access token provided has expired"));
        return false;
    case TokenStore::Check::Unknown:
        // Unknown leaves the switch and gets the same 401 as any other unmatched result.
        break;
    }
    http::sendError(res, 401, QStringLiteral("The access token provided is invalid"));
    return false;
}

void RestRouter::finish()
{
    const auto fallback = [this](const httplib::Request &req, httplib::Response &res) {
        // Group 1 is the path under the root with its leading slash, or empty for the bare root.
        // An empty path matches no operation pattern that begins with "/", so it gets 404.
        const std::string under = req.matches.size() > 1 ? req.matches[1].str() : std::string();
        for (const auto &known : m_known) {
            // Example: DELETE /audio_files matches only the GET pattern "/audio_files", so it gets
            // 405.
            if (known.first != req.method && std::regex_match(under, known.second)) {
                http::sendError(res, 405, QStringLiteral("Method Not Allowed"));
                return;
            }
        }
        http::sendError(res, 404, QStringLiteral("Not Found"));
    };
    for (const std::string &root : m_roots) {
        // This pattern also matches every operation path, which is why these routes come after all
        // the operations.
        const std::string any = root + "(/.*)?";
        m_server.Get(any, fallback);
        m_server.Post(any, fallback);
        m_server.Put(any, fallback);
        m_server.Patch(any, fallback);
        m_server.Delete(any, fallback);
    }
}
