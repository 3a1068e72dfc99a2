#pragma once

#include <QStringList>

#include <httplib.h>

#include <functional>
#include <regex>
#include <string>
#include <vector>

class HttpServer;
class TokenStore;

// Registers the REST operations under every API root (production and
// development paths), each behind the bearer-token check. Unknown paths
// under a root answer 404 and known paths asked with another method 405.
class RestRouter
{
public:
    using Handler = std::function<void(const httplib::Request &, httplib::Response &)>;

    RestRouter(HttpServer &server, const TokenStore *tokens, const QStringList &roots);

    // `pattern` is a regular expression of the path under the root; its
    // groups arrive in req.matches from index 1.
    void get(const std::string &pattern, Handler handler);
    void post(const std::string &pattern, Handler handler);
    void del(const std::string &pattern, Handler handler);
    // Adds the 404/405 answers; call once, after every operation.
    void finish();

private:
    void add(const std::string &method, const std::string &pattern, Handler handler);
    bool authorised(const httplib::Request &req, httplib::Response &res) const;

    HttpServer &m_server;
    const TokenStore *m_tokens;
    std::vector<std::string> m_roots;  // regex-escaped
    std::vector<std::pair<std::string, std::regex>> m_known;
};
