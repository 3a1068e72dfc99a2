#pragma once

#include "account/account.h"
#include "account/account_data.h"
#include "http_util.h"

#include <QDateTime>

// Shared plumbing of the REST routes.
namespace http {

inline QString match(const httplib::Request &req, size_t index)
{
    return index < req.matches.size() ? toQString(req.matches[index].str()) : QString();
}

// Runs `f(line)` on the line named by the first path group, with the account
// locked; answers 404 when the line is unknown or does not offer `subResource`.
template<typename F>
void withLine(Account &account, const httplib::Request &req, httplib::Response &res, const QString &subResource, F &&f)
{
    const QString csi = match(req, 1);
    account.withData([&](AccountData &data) {
        LineData *line = data.line(csi);
        if (!line) {
            sendError(res, 404, QStringLiteral("Unknown service %1").arg(csi));
            return;
        }
        if (!subResource.isEmpty() && !line->offers(subResource)) {
            sendError(res, 404, QStringLiteral("The service %1 has no %2").arg(csi, subResource));
            return;
        }
        f(data, *line);
    });
}

inline QJsonObject embedded(const QString &name, const QJsonArray &list, const QString &self)
{
    return QJsonObject{
        {QStringLiteral("_links"), QJsonObject{{QStringLiteral("self"), QJsonObject{{QStringLiteral("href"), self}}}}},
        {QStringLiteral("_embedded"), QJsonObject{{name, list}}},
        {QStringLiteral("total"), list.size()},
    };
}

inline QString selfHref(const httplib::Request &req)
{
    return toQString(req.target);
}

// Drops the keys the client asked to leave out (`excluded_properties[i]`).
inline QJsonObject withoutExcluded(QJsonObject record, const QStringList &excluded)
{
    for (const QString &key : excluded)
        record.remove(key);
    return record;
}

// Index of the record whose `key` equals `value` (compared as text), or -1.
inline int indexOf(const QJsonArray &list, const QString &key, const QString &value)
{
    for (int i = 0; i < list.size(); ++i) {
        const QJsonValue field = list.at(i).toObject().value(key);
        const QString text = field.isDouble() ? QString::number(field.toInt()) : field.toString();
        if (text == value)
            return i;
    }
    return -1;
}

} // namespace http
