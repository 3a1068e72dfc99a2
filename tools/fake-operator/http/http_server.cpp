#include "http_server.h"

#include "control/script_store.h"
#include "core/request_log.h"
#include "http_util.h"

#include <chrono>

HttpServer::HttpServer(RequestLog *log, ScriptStore *scripts, const QStringList &apiRoots)
    : m_log(log), m_scripts(scripts), m_apiRoots(apiRoots)
{
    const auto dispatcher = [this](const httplib::Request &req, httplib::Response &res) { dispatch(req, res); };
    m_server.Get(".*", dispatcher);
    m_server.Post(".*", dispatcher);
    m_server.Put(".*", dispatcher);
    m_server.Patch(".*", dispatcher);
    m_server.Delete(".*", dispatcher);
    m_server.Options(".*", dispatcher);
    m_server.set_exception_handler([](const httplib::Request &, httplib::Response &res, std::exception_ptr ep) {
        QString what = QStringLiteral("Internal error");
        try {
            if (ep)
                std::rethrow_exception(ep);
        } catch (const std::exception &e) {
            what = QString::fromUtf8(e.what());
        } catch (...) {
        }
        http::sendError(res, 500, what);
    });
    // A request with a body but no length would be read until the client
    // closes or the read times out (5 s): it is refused at once instead.
    m_server.set_pre_routing_handler([](const httplib::Request &req, httplib::Response &res) {
        const bool hasBody = req.method == "POST" || req.method == "PUT" || req.method == "PATCH";
        if (!hasBody || req.has_header("Content-Length") || req.has_header("Transfer-Encoding"))
            return httplib::Server::HandlerResponse::Unhandled;
        res.status = 411;
        res.set_header("Connection", "close");
        res.set_content("Length Required", "text/plain");
        return httplib::Server::HandlerResponse::Handled;
    });
    m_server.set_keep_alive_max_count(1000);
    // Headers and body go out in separate writes: without this, Nagle's
    // algorithm and delayed ACKs hold every reply back by tens of milliseconds.
    m_server.set_tcp_nodelay(true);
    // Idle connections are closed soon, so that stop() (which waits for them) is quick.
    m_server.set_keep_alive_timeout(1);
}

HttpServer::~HttpServer()
{
    stop();
}

void HttpServer::add(const std::string &method, const std::string &pattern, Handler handler)
{
    m_routes.push_back({method, std::regex(pattern), std::move(handler)});
}

int HttpServer::bind(quint16 port)
{
    if (port == 0)
        return m_server.bind_to_any_port("127.0.0.1");
    return m_server.bind_to_port("127.0.0.1", port) ? port : -1;
}

void HttpServer::start()
{
    m_thread = std::thread([this] { m_server.listen_after_bind(); });
}

void HttpServer::stop()
{
    m_server.stop();
    if (m_thread.joinable())
        m_thread.join();
}

void HttpServer::dispatch(const httplib::Request &req, httplib::Response &res)
{
    const bool control = req.path.compare(0, 11, "/__control/") == 0;
    if (!control) {
        m_log->record(http::toQString(req.method), http::toQString(req.path), http::rawQuery(req),
                      http::headersObject(req), http::toQString(req.body));
        if (applyScript(req, res))
            return;
    }
    // HEAD is a GET without its body, which httplib leaves out.
    const std::string method = req.method == "HEAD" ? "GET" : req.method;
    for (const Route &route : m_routes) {
        if (route.method != method)
            continue;
        if (!std::regex_match(req.path, route.pattern))
            continue;
        // The groups must point into the request the handler gets.
        httplib::Request matched = req;
        std::regex_match(matched.path, matched.matches, route.pattern);
        route.handler(matched, res);
        return;
    }
    http::sendError(res, 404, QStringLiteral("Not Found"));
}

bool HttpServer::applyScript(const httplib::Request &req, httplib::Response &res)
{
    ScriptStore::Script script;
    if (!m_scripts->take(http::toQString(req.method), http::toQString(req.path), m_apiRoots, &script))
        return false;
    if (script.delayMs > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(script.delayMs));
    if (script.drop) {
        http::dropConnection(req);
        res.status = 500;
        return true;
    }
    if (script.status == 0)
        return false;  // a delay only

    res.status = script.status;
    if (!script.reason.isEmpty())
        res.set_header("X-Status-Reason", http::toStd(script.reason));
    for (auto it = script.headers.constBegin(); it != script.headers.constEnd(); ++it)
        res.set_header(http::toStd(it.key()), http::toStd(it.value().toString()));
    if (!script.body.isEmpty())
        res.set_content(script.body.constData(), static_cast<size_t>(script.body.size()),
                        http::toStd(script.contentType).c_str());
    return true;
}
