#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

#include <httplib.h>

// Small helpers shared by every route: reading a request the way the app
// sends it and answering the way the operator's service does.
namespace http {

QString toQString(const std::string &text);
std::string toStd(const QString &text);

QJsonObject headersObject(const httplib::Request &req);
// The raw query text of the request target (without "?"), as sent.
QString rawQuery(const httplib::Request &req);
// A decoded query parameter, or `fallback` when absent.
QString queryValue(const httplib::Request &req, const QString &name, const QString &fallback = QString());
// Every value of an array-like query key: name[0], name[1], ... in index order.
QStringList queryList(const httplib::Request &req, const QString &name);

// The request body as an object: JSON when it parses as a JSON object,
// otherwise form fields (percent-decoded, every value a string).
QJsonObject bodyObject(const httplib::Request &req);

void sendJson(httplib::Response &res, const QJsonObject &object, int status = 200);
void sendJson(httplib::Response &res, const QJsonArray &array, int status = 200);
void sendHtml(httplib::Response &res, const QString &html, int status = 200);
// An error reply: the reason travels in X-Status-Reason, which the app shows.
void sendError(httplib::Response &res, int status, const QString &reason);

// Closes the request's connection without a reply (shutdown of its socket),
// so the client sees a network failure rather than an HTTP status.
void dropConnection(const httplib::Request &req);

// Text helpers for wire values.
int toInt(const QJsonValue &value, int fallback = 0);
bool toBool(const QJsonValue &value);

} // namespace http
