#pragma once

#include <QStringList>

#include <httplib.h>

#include <thread>

class RequestLog;
class ScriptStore;

// The HTTP side of the fake: one httplib server on 127.0.0.1, its listen loop
// on a thread of its own. Every request except the control API's is written
// to the request log before anything else, then scripted replies get their
// chance, then the routes.
class HttpServer
{
public:
    HttpServer(RequestLog *log, ScriptStore *scripts, const QStringList &apiRoots);
    ~HttpServer();
    HttpServer(const HttpServer &) = delete;
    HttpServer &operator=(const HttpServer &) = delete;

    httplib::Server &server() { return m_server; }

    // Binds 127.0.0.1:port (0: a free port); returns the port, or -1.
    int bind(quint16 port);
    void start();
    void stop();

private:
    httplib::Server::HandlerResponse preRoute(const httplib::Request &req, httplib::Response &res);

    RequestLog *m_log;
    ScriptStore *m_scripts;
    QStringList m_apiRoots;
    httplib::Server m_server;
    std::thread m_thread;
};
