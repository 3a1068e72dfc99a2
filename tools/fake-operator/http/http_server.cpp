#include "http_server.h"

#include "control/script_store.h"
#include "core/request_log.h"
#include "http_util.h"

#include <chrono>

HttpServer::HttpServer(RequestLog *log, ScriptStore *scripts, const QStringList &apiRoots)
    : m_log(log), m_scripts(scripts), m_apiRoots(apiRoots)
{
    m_server.set_pre_routing_handler([this](const httplib::Request &req, httplib::Response &res) -> httplib::Server::HandlerResponse {
        return preRoute(req, res);
    });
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
    // A request on a path no route knows.
    m_server.set_error_handler(httplib::Server::HandlerWithResponse([](const httplib::Request &, httplib::Response &res) {
        if (res.status != 404 || res.has_header("X-Status-Reason") || !res.body.empty())
            return httplib::Server::HandlerResponse::Unhandled;
        http::sendError(res, 404, QStringLiteral("Not Found"));
        return httplib::Server::HandlerResponse::Handled;
    }));
    m_server.set_keep_alive_max_count(1000);
}

HttpServer::~HttpServer()
{
    stop();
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

httplib::Server::HandlerResponse HttpServer::preRoute(const httplib::Request &req, httplib::Response &res)
{
    const QString method = http::toQString(req.method);
    const QString path = http::toQString(req.path);
    if (path.startsWith(QLatin1String("/__control/")))
        return httplib::Server::HandlerResponse::Unhandled;

    m_log->record(method, path, http::rawQuery(req), http::headersObject(req), http::toQString(req.body));

    ScriptStore::Script script;
    if (!m_scripts->take(method, path, m_apiRoots, &script))
        return httplib::Server::HandlerResponse::Unhandled;
    if (script.delayMs > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(script.delayMs));
    if (script.drop) {
        http::dropConnection(req);
        res.status = 500;
        return httplib::Server::HandlerResponse::Handled;
    }
    if (script.status == 0)
        return httplib::Server::HandlerResponse::Unhandled;  // a delay only

    res.status = script.status;
    if (!script.reason.isEmpty())
        res.set_header("X-Status-Reason", http::toStd(script.reason));
    for (auto it = script.headers.constBegin(); it != script.headers.constEnd(); ++it)
        res.set_header(http::toStd(it.key()), http::toStd(it.value().toString()));
    if (!script.body.isEmpty())
        res.set_content(script.body.constData(), static_cast<size_t>(script.body.size()),
                        http::toStd(script.contentType).c_str());
    return httplib::Server::HandlerResponse::Handled;
}
