/*
 * Helpers that bridge httplib requests and responses with Qt types: string conversion, request
 * headers, query and body turned into Qt values, and JSON, HTML or error replies written with
 * status and content type. `dropConnection` ends a request's connection without an answer by
 * finding its socket, and `toInt`/`toBool` read JSON values leniently, accepting numbers, booleans
 * or strings.
 */
#include "http_util.h"

#include <QJsonDocument>
#include <QMap>
#include <QUrl>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace http {

QString toQString(const std::string &text)
{
    // The explicit size keeps embedded NUL bytes instead of stopping at the first one.
    return QString::fromUtf8(text.data(), static_cast<int>(text.size()));
}

std::string toStd(const QString &text)
{
    return text.toStdString();
}

QJsonObject headersObject(const httplib::Request &req)
{
    QJsonObject headers;
    // QJsonObject keys compare exactly, so two spellings of a name differing only in case stay
    // separate entries.
    for (const auto &header : req.headers) {
        // Header names are case-insensitive; keep them as the client wrote them.
        const QString name = toQString(header.first);
        const QString value = toQString(header.second);
        // These entries are added by httplib itself for the connection endpoints, not sent by the
        // client.
        if (header.first == "REMOTE_ADDR" || header.first == "REMOTE_PORT"
            || header.first == "LOCAL_ADDR" || header.first == "LOCAL_PORT")
            continue;
        // Repeated headers are joined, e.g. two Accept headers "a" and "b" give "a, b".
        if (headers.contains(name))
            headers.insert(name, headers.value(name).toString() + QStringLiteral(", ") + value);
        else
            headers.insert(name, value);
    }
    return headers;
}

QString rawQuery(const httplib::Request &req)
{
    // E.g. target "/a?x=1&y=2" gives "x=1&y=2", still percent-encoded; a target without '?' gives
    // an empty string.
    const std::string::size_type mark = req.target.find('?');
    if (mark == std::string::npos)
        return QString();
    return toQString(req.target.substr(mark + 1));
}

QString queryValue(const httplib::Request &req, const QString &name, const QString &fallback)
{
    const std::string key = toStd(name);
    // A parameter present with an empty value returns that empty value, not the fallback.
    if (!req.has_param(key.c_str()))
        return fallback;
    return toQString(req.get_param_value(key.c_str()));
}

// Collects name[index] parameters ordered by index, not by position: ids[2]=b&ids[0]=a gives
// ["a","b"]; gaps collapse, and "ids[]" or a non-numeric index is skipped.
QStringList queryList(const httplib::Request &req, const QString &name)
{
    QMap<int, QString> byIndex;
    const std::string prefix = toStd(name) + "[";
    for (const auto &param : req.params) {
        if (param.first.compare(0, prefix.size(), prefix) != 0 || param.first.back() != ']')
            continue;
        bool ok = false;
        const int index = toQString(param.first.substr(prefix.size(), param.first.size() - prefix.size() - 1)).toInt(&ok);
        if (ok)
            byIndex.insert(index, toQString(param.second));
    }
    return byIndex.values();
}

QJsonObject bodyObject(const httplib::Request &req)
{
    if (req.body.empty())
        return QJsonObject();
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(QByteArray::fromStdString(req.body), &error);
    // Only a JSON object is taken as JSON; an array or unparsable text falls through to form
    // decoding.
    if (error.error == QJsonParseError::NoError && doc.isObject())
        return doc.object();
    QJsonObject form;
    const QList<QByteArray> pairs = QByteArray::fromStdString(req.body).split('&');
    for (const QByteArray &pair : pairs) {
        if (pair.isEmpty())
            continue;
        // A pair without '=' becomes a key with an empty value, and a repeated key keeps its last
        // value.
        const int eq = pair.indexOf('=');
        const QByteArray key = eq < 0 ? pair : pair.left(eq);
        const QByteArray value = eq < 0 ? QByteArray() : pair.mid(eq + 1);
        form.insert(QUrl::fromPercentEncoding(key), QUrl::fromPercentEncoding(value));
    }
    return form;
}

void sendJson(httplib::Response &res, const QJsonObject &object, int status)
{
    res.status = status;
    const QByteArray body = QJsonDocument(object).toJson(QJsonDocument::Compact);
    res.set_content(body.constData(), static_cast<size_t>(body.size()), "application/json");
}

void sendJson(httplib::Response &res, const QJsonArray &array, int status)
{
    res.status = status;
    const QByteArray body = QJsonDocument(array).toJson(QJsonDocument::Compact);
    res.set_content(body.constData(), static_cast<size_t>(body.size()), "application/json");
}

void sendHtml(httplib::Response &res, const QString &html, int status)
{
    res.status = status;
    const QByteArray body = html.toUtf8();
    res.set_content(body.constData(), static_cast<size_t>(body.size()), "text/html; charset=utf-8");
}

void sendError(httplib::Response &res, int status, const QString &reason)
{
    // The reason goes both into this header and into the JSON body, e.g. 404 "Not Found" gives
    // {"code":404,"message":"Not Found"}.
    res.set_header("X-Status-Reason", toStd(reason));
    sendJson(res, QJsonObject{{QStringLiteral("code"), status}, {QStringLiteral("message"), reason}}, status);
}

void dropConnection(const httplib::Request &req)
{
    // httplib does not hand out the socket; find it by its two port numbers.
    for (int fd = 3; fd < 65536; ++fd) {
        sockaddr_storage local{};
        sockaddr_storage peer{};
        socklen_t localSize = sizeof(local);
        socklen_t peerSize = sizeof(peer);
        if (getsockname(fd, reinterpret_cast<sockaddr *>(&local), &localSize) != 0)
            continue;
        if (local.ss_family != AF_INET)
            continue;
        if (getpeername(fd, reinterpret_cast<sockaddr *>(&peer), &peerSize) != 0)
            continue;
        const auto *l = reinterpret_cast<const sockaddr_in *>(&local);
        const auto *p = reinterpret_cast<const sockaddr_in *>(&peer);
        if (ntohs(l->sin_port) == req.local_port && ntohs(p->sin_port) == req.remote_port) {
            ::shutdown(fd, SHUT_RDWR);
            return;
        }
    }
}

int toInt(const QJsonValue &value, int fallback)
{
    if (value.isDouble())
        return value.toInt(fallback);
    if (value.isBool())
        return value.toBool() ? 1 : 0;
    // Strings are trimmed before parsing, so " 12 " gives 12 while "12abc" gives the fallback;
    // null, arrays and objects also give the fallback.
    if (value.isString()) {
        bool ok = false;
        const int number = value.toString().trimmed().toInt(&ok);
        return ok ? number : fallback;
    }
    return fallback;
}

bool toBool(const QJsonValue &value)
{
    if (value.isBool())
        return value.toBool();
    if (value.isString()) {
        // Only "", "0" and "false" (any case, trimmed) are false, so "no" reads as true.
        const QString text = value.toString().trimmed().toLower();
        return !(text.isEmpty() || text == QLatin1String("0") || text == QLatin1String("false"));
    }
    // Numbers are true when non-zero, and null or other types read as false through the fallback
    // 0.
    return toInt(value, 0) != 0;
}

} // namespace http
