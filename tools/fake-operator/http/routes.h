#pragma once

#include <QJsonObject>
#include <QMutex>
#include <QString>

#include <functional>

class Account;
class HttpServer;
class RequestLog;
class RestRouter;
class ScriptStore;
class TokenStore;

// The OAuth2 client of the desktop app; the token endpoint accepts no other.
inline const char *const kOauthClientId = "7c1f04ab29e83";
inline const char *const kOauthClientSecret = "b5e0d7a3c4f19e6820d1a7f4";

inline const char *const kApiRoot = "/manager/1.0";
inline const char *const kDevApiRoot = "/~devel/webservices/rest/manager/1.0";

// The update feed document, replaceable through the control API.
class UpdateFeed
{
public:
    UpdateFeed();
    QJsonObject document() const;
    void setDocument(const QJsonObject &document);
    void reset();

private:
    mutable QMutex m_mutex;
    QJsonObject m_document;
};

// CTI control hooks; unset when the program is built without the CTI server.
struct CtiControl
{
    std::function<QJsonObject(const QJsonObject &)> call;
    std::function<QJsonObject(const QJsonObject &)> release;
    std::function<QJsonObject(const QJsonObject &)> refuse;
    std::function<QJsonObject()> close;
    std::function<void()> reset;
};

struct FakeServices
{
    Account *account = nullptr;
    RequestLog *log = nullptr;
    ScriptStore *scripts = nullptr;
    TokenStore *tokens = nullptr;
    UpdateFeed *updateFeed = nullptr;
    CtiControl cti;
};

void registerOauthRoutes(HttpServer &server, FakeServices &services);
void registerLineRoutes(RestRouter &router, FakeServices &services);
void registerVoiceRoutes(RestRouter &router, FakeServices &services);
void registerAccountRoutes(RestRouter &router, FakeServices &services);
void registerDirectoryRoutes(RestRouter &router, FakeServices &services);
void registerWebRoutes(HttpServer &server, FakeServices &services);
void registerControlRoutes(HttpServer &server, FakeServices &services);
