/*
 * Registers the /__control endpoints that tests use to steer and inspect the fake: reading and
 * clearing the request log, resetting every store, scripting replies through ScriptStore, expiring
 * or revoking tokens, replacing the update feed, dumping what the app wrote to the account, and
 * driving the CTI side. Every handler captures FakeServices by reference, so that object has to
 * outlive the server. Routes that take a body go through withJson, which answers 400 to a
 * non-object body before the route's own code runs. CTI routes answer 501 when the build supplies
 * no CTI hook.
 */
#include "account/account.h"
#include "account/account_data.h"
#include "control/script_store.h"
#include "core/request_log.h"
#include "http/http_util.h"
#include "http/http_server.h"
#include "http/routes.h"
#include "oauth/token_store.h"

#include <QJsonDocument>

using namespace http;

namespace {

// An empty body counts as an empty object, so POSTs without a body pass. Otherwise ok is true only
// when the text parses and its top level is an object. A rejected body still returns an empty
// object, so callers must test ok, not the object.
QJsonObject jsonBody(const httplib::Request &req, bool *ok)
{
    if (req.body.empty()) {
        *ok = true;
        return QJsonObject();
    }
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(QByteArray::fromStdString(req.body), &error);
    *ok = error.error == QJsonParseError::NoError && doc.isObject();
    return doc.object();
}

// Control routes take JSON bodies; a malformed one is a test bug worth a clear 400.
template<typename F>
HttpServer::Handler withJson(F &&f)
{
    // f is copied into the handler, so the route lambda lives as long as the registered handler.
    // It runs only after the body has parsed.
    return [f](const httplib::Request &req, httplib::Response &res) {
        bool ok = false;
        const QJsonObject body = jsonBody(req, &ok);
        if (!ok) {
            sendError(res, 400, QStringLiteral("The body must be a JSON object"));
            return;
        }
        f(body, res);
    };
}

} // namespace

void registerControlRoutes(HttpServer &server, FakeServices &services)
{
    server.Get("/__control/requests", [&services](const httplib::Request &, httplib::Response &res) {
        sendJson(res, services.log->entries());
    });
    // One lambda serves both the POST and the DELETE form of clearing the log.
    const auto clearRequests = [&services](const httplib::Request &, httplib::Response &res) {
        services.log->clear();
        sendJson(res, QJsonObject{{QStringLiteral("cleared"), true}});
    };
    server.Post("/__control/requests/clear", clearRequests);
    server.Delete("/__control/requests", clearRequests);

    // Returns every store to its starting state. The CTI reset hook is optional, so a build
    // without a CTI server skips that step instead of calling an empty function.
    server.Post("/__control/reset", [&services](const httplib::Request &, httplib::Response &res) {
        services.account->reset();
        services.scripts->clear();
        services.updateFeed->reset();
        if (services.cti.reset)
            services.cti.reset();
        services.log->clear();
        sendJson(res, QJsonObject{{QStringLiteral("reset"), true}});
    });

    server.Post("/__control/script", withJson([&services](const QJsonObject &body, httplib::Response &res) {
        ScriptStore::Script script;
        // The whole body is validated before anything is queued, so a rejected script never
        // reaches the store. Its error text becomes the 400 message.
        const QString error = ScriptStore::parse(body, &script);
        if (!error.isEmpty()) {
            sendError(res, 400, error);
            return;
        }
        services.scripts->add(script);
        sendJson(res, QJsonObject{{QStringLiteral("scripted"), true}});
    }));
    // Lists only the scripts still waiting to fire, not the follow-up drops kept after a drop.
    server.Get("/__control/script", [&services](const httplib::Request &, httplib::Response &res) {
        sendJson(res, services.scripts->pending());
    });
    // This also forgets pending follow-up drops, because ScriptStore::clear empties both of its
    // lists.
    server.Post("/__control/script/clear", [&services](const httplib::Request &, httplib::Response &res) {
        services.scripts->clear();
        sendJson(res, QJsonObject{{QStringLiteral("cleared"), true}});
    });

    server.Post("/__control/tokens/expire", withJson([&services](const QJsonObject &body, httplib::Response &res) {
        // A missing access_token field reads as an empty string. The reply carries whatever count
        // expireAccess returns, which may be 0.
        const int count = services.tokens->expireAccess(body.value(QStringLiteral("access_token")).toString());
        sendJson(res, QJsonObject{{QStringLiteral("expired"), count}});
    }));
    server.Post("/__control/tokens/revoke", withJson([&services](const QJsonObject &body, httplib::Response &res) {
        const int count = services.tokens->revokeRefresh(body.value(QStringLiteral("refresh_token")).toString());
        sendJson(res, QJsonObject{{QStringLiteral("revoked"), count}});
    }));

    // The body becomes the whole feed document and is echoed back as the reply.
    server.Post("/__control/update_feed", withJson([&services](const QJsonObject &body, httplib::Response &res) {
        services.updateFeed->setDocument(body);
        sendJson(res, body);
    }));

    // What the app wrote that no read serves back: SMS, call reports, conferences;
    // and each line's voicemail settings and folder sizes.
    server.Get("/__control/account", [&services](const httplib::Request &, httplib::Response &res) {
        // The reply is built and sent inside the withData callback, so every field comes from the
        // same call on the data.
        services.account->withData([&](AccountData &data) {
            QJsonArray lines;
            for (const LineData &line : data.lines) {
                lines.append(QJsonObject{
                    {QStringLiteral("csi"), line.csi()},
                    {QStringLiteral("list"), line.listName},
                    {QStringLiteral("category"), line.account.value(QStringLiteral("category"))},
                    {QStringLiteral("features"), line.account.value(QStringLiteral("features"))},
                    {QStringLiteral("sent_sms"), line.sentSms},
                    {QStringLiteral("conferences"), line.conferences},
                    {QStringLiteral("firebase"), line.firebase},
                    {QStringLiteral("voicemail_settings"), line.voicemailSettings},
                    // Absent from lines without music on hold.
                    {QStringLiteral("music_on_hold_id"), line.account.value(QStringLiteral("music_on_hold_id"))},
                    {QStringLiteral("unread_messages"), line.unreadMessages.size()},
                    {QStringLiteral("read_messages"), line.readMessages.size()},
                });
            }
            // Deleted directory entries stay in the list, so only live ones are counted. With no
            // contacts the count is 0.
            int contacts = 0;
            for (const DirectoryEntry &entry : data.directory.contacts)
                contacts += entry.deleted ? 0 : 1;
            sendJson(res, QJsonObject{
                {QStringLiteral("login"), data.login},
                {QStringLiteral("password"), data.password},
                {QStringLiteral("me"), data.me},
                {QStringLiteral("lines"), lines},
                {QStringLiteral("contacts"), contacts},
                {QStringLiteral("call_reports"), data.callReports},
            });
        });
    });

    // The CTI side lives in its own server; these forward to it.
    const auto forward = [&services](const char *name, std::function<QJsonObject(const QJsonObject &)> CtiControl::*hook) {
        // name and hook are captured by value. The std::function is read through the member
        // pointer on each request, not at registration, so a hook that is empty when the request
        // arrives gives a 501.
        return withJson([&services, name, hook](const QJsonObject &body, httplib::Response &res) {
            const auto &f = services.cti.*hook;
            if (!f) {
                sendError(res, 501, QStringLiteral("No CTI server in this build (%1)").arg(QLatin1String(name)));
                return;
            }
            // The CTI side reports failure through an "error" key in its reply. That becomes a 400
            // carrying the error text instead of a success body.
            const QJsonObject reply = f(body);
            if (reply.contains(QStringLiteral("error")))
                sendError(res, 400, reply.value(QStringLiteral("error")).toString());
            else
                sendJson(res, reply);
        });
    };
    // Each route names the CtiControl member to call. The name string appears only in the 501
    // message.
    server.Post("/__control/cti/call", forward("call", &CtiControl::call));
    server.Post("/__control/cti/release", forward("release", &CtiControl::release));
    server.Post("/__control/cti/refuse", forward("refuse", &CtiControl::refuse));
    // close takes no body, so it bypasses withJson and ignores any body sent.
    server.Post("/__control/cti/close", [&services](const httplib::Request &, httplib::Response &res) {
        if (!services.cti.close) {
            sendError(res, 501, QStringLiteral("No CTI server in this build"));
            return;
        }
        sendJson(res, services.cti.close());
    });
}
