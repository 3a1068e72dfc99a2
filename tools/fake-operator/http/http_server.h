#pragma once

#include <QStringList>

#include <httplib.h>

#include <functional>
#include <regex>
#include <string>
#include <thread>
#include <vector>

class RequestLog;
class ScriptStore;

// The HTTP side of the fake: one httplib server on 127.0.0.1, its listen loop
// on a thread of its own. httplib hands every request to one dispatcher, which
// runs once the body is read: it writes the request to the log (the control
// API's own requests excepted), gives scripted replies their chance, then
// finds the route.
class HttpServer
{
public:
    using Handler = std::function<void(const httplib::Request &, httplib::Response &)>;

    HttpServer(RequestLog *log, ScriptStore *scripts, const QStringList &apiRoots);
    ~HttpServer();
    HttpServer(const HttpServer &) = delete;
    HttpServer &operator=(const HttpServer &) = delete;

    // Routes, tried in the order they were added; `pattern` is a regular
    // expression of the whole path whose groups land in req.matches.
    void Get(const std::string &pattern, Handler handler) { add("GET", pattern, std::move(handler)); }
    void Post(const std::string &pattern, Handler handler) { add("POST", pattern, std::move(handler)); }
    void Put(const std::string &pattern, Handler handler) { add("PUT", pattern, std::move(handler)); }
    void Patch(const std::string &pattern, Handler handler) { add("PATCH", pattern, std::move(handler)); }
    void Delete(const std::string &pattern, Handler handler) { add("DELETE", pattern, std::move(handler)); }

    // Binds 127.0.0.1:port (0: a free port); returns the port, or -1.
    int bind(quint16 port);
    void start();
    void stop();

private:
    struct Route
    {
        std::string method;
        std::regex pattern;
        Handler handler;
    };

    void add(const std::string &method, const std::string &pattern, Handler handler);
    void dispatch(const httplib::Request &req, httplib::Response &res);
    // True when a script answered (or dropped) the request.
    bool applyScript(const httplib::Request &req, httplib::Response &res);

    RequestLog *m_log;
    ScriptStore *m_scripts;
    QStringList m_apiRoots;
    std::vector<Route> m_routes;  // complete before start(), read-only afterwards
    httplib::Server m_server;
    std::thread m_thread;
};
