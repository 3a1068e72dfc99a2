/*
 * Registers the account-level REST routes: the user and customer records, incoming and outgoing
 * call history, per-line metrics, and call report uploads. Each handler reads and checks its query
 * or body first, then touches the shared AccountData only inside the callback that
 * Account::withData runs. Lists go out wrapped by embedded() under a resource name, with the
 * request's own href as the self link. Refusals go through sendError, so the reason travels in a
 * header rather than a body.
 */
#include "account/metrics.h"
#include "rest_router.h"
#include "route_helpers.h"
#include "routes.h"

using namespace http;

void registerAccountRoutes(RestRouter &router, FakeServices &services)
{
    // Every lambda below captures this reference, so the Account that services.account points to
    // must outlive the router.
    Account &account = *services.account;

    router.get("/me", [&account](const httplib::Request &req, httplib::Response &res) {
        account.withData([&](AccountData &data) {
            sendJson(res, embedded(QStringLiteral("Entity"), QJsonArray{data.me}, selfHref(req)));
        });
    });
    router.get("/customer", [&account](const httplib::Request &req, httplib::Response &res) {
        account.withData([&](AccountData &data) {
            sendJson(res, embedded(QStringLiteral("Customer"), QJsonArray{data.customer}, selfHref(req)));
        });
    });

    // Call history: one list per direction, filtered by line and start day.
    const auto callDetails = [&account](bool incoming) {
        return [&account, incoming](const httplib::Request &req, httplib::Response &res) {
            // An empty csi list means no line filter, so calls from every line pass.
            const QStringList csis = queryList(req, QStringLiteral("filters[csi]"));
            const QString startText = queryValue(req, QStringLiteral("filters[date_start]"));
            const QDate startDate = QDate::fromString(startText, QStringLiteral("yyyy-MM-dd"));
            // An absent date means no start filter (since stays 0); only a date that is given but
            // not in yyyy-MM-dd form is refused.
            if (!startText.isEmpty() && !startDate.isValid()) {
                sendError(res, 400, QStringLiteral("date_start must be written yyyy-MM-dd"));
                return;
            }
            bool limitOk = true;
            // A limit that is given but not numeric is refused, and so is an order other than DESC
            // or ASC; the order is upper-cased first, so "asc" is accepted.
            const int limit = queryValue(req, QStringLiteral("filters[limit]"), QStringLiteral("100")).toInt(&limitOk);
            const QString order = queryValue(req, QStringLiteral("filters[order_direction]"), QStringLiteral("DESC")).toUpper();
            if (!limitOk || (order != QLatin1String("DESC") && order != QLatin1String("ASC"))) {
                sendError(res, 400, QStringLiteral("Invalid limit or order_direction"));
                return;
            }
            // Midnight at the start of the given day in local time, as seconds since the epoch, to
            // compare with each call's start_time.
            const qint64 since = startDate.isValid() ? QDateTime(startDate, QTime(0, 0)).toSecsSinceEpoch() : 0;
            account.withData([&](AccountData &data) {
                const QJsonArray &all = incoming ? data.incomingCalls : data.outgoingCalls;
                QJsonArray selected;
                for (const QJsonValue &value : all) {
                    const QJsonObject call = value.toObject();
                    if (!csis.isEmpty() && !csis.contains(call.value(QStringLiteral("csi")).toString()))
                        continue;
                    // start_time is read through QVariant, so both numeric and numeric-text values
                    // compare; a call with no start_time reads as 0 and is kept only when there is
                    // no date filter.
                    if (call.value(QStringLiteral("start_time")).toVariant().toLongLong() < since)
                        continue;
                    selected.append(call);
                }
                // DESC keeps the stored order as it is, and ASC is that order reversed.
                if (order == QLatin1String("ASC")) {
                    QJsonArray reversed;
                    for (int i = selected.size() - 1; i >= 0; --i)
                        reversed.append(selected.at(i));
                    selected = reversed;
                }
                // Trimming happens after ordering, so the limit keeps the first entries of the
                // chosen order: with 5 matches, ASC and limit 2, the reply holds the last two
                // stored calls, oldest first. A negative limit yields an empty list.
                while (selected.size() > std::max(0, limit))
                    selected.removeLast();
                sendJson(res, embedded(QStringLiteral("CallDetailRecord"), selected, selfHref(req)));
            });
        };
    };
    router.get("/incoming_call_detail", callDetails(true));
    router.get("/outgoing_call_detail", callDetails(false));

    router.get("/metrics", [&account](const httplib::Request &req, httplib::Response &res) {
        const QString csi = queryValue(req, QStringLiteral("filters[csi]"));
        const QString startText = queryValue(req, QStringLiteral("filters[date_start]"));
        const QString endText = queryValue(req, QStringLiteral("filters[date_end]"));
        const QString period = queryValue(req, QStringLiteral("filters[period]"), QStringLiteral("daily"));
        const QDate start = QDate::fromString(startText, QStringLiteral("yyyy-MM-dd"));
        if (csi.isEmpty() || (!startText.isEmpty() && !start.isValid())) {
            sendError(res, 400, QStringLiteral("filters[csi] is required and dates are written yyyy-MM-dd"));
            return;
        }
        account.withData([&](AccountData &data) {
            const LineData *line = data.line(csi);
            if (!line) {
                sendError(res, 404, QStringLiteral("Unknown service %1").arg(csi));
                return;
            }
            // An absent end date falls back to the day the account data was generated.
            const QDate end = endText.isEmpty() ? data.generatedAt.date() : QDate::fromString(endText, QStringLiteral("yyyy-MM-dd"));
            QString error;
            // metrics::reply reports problems through `error`; when error is set it is sent
            // instead of the reply.
            const QJsonObject reply = metrics::reply(data, *line, start, end, period, &error);
            if (!error.isEmpty())
                sendError(res, 400, error);
            else
                sendJson(res, reply);
        });
    });

    router.post("/call_reports", [&account](const httplib::Request &req, httplib::Response &res) {
        const QJsonValue reports = bodyObject(req).value(QStringLiteral("reports"));
        // Form bodies give only string values, so reports can be a list only in a JSON body.
        if (!reports.isArray() || reports.toArray().isEmpty()) {
            sendError(res, 400, QStringLiteral("reports must be a non-empty list"));
            return;
        }
        for (const QJsonValue &report : reports.toArray()) {
            // call_id is read through QVariant, so numeric ids count as present. Every report is
            // checked before any is stored, so a batch with one bad report stores none of them.
            if (report.toObject().value(QStringLiteral("call_id")).toVariant().toString().isEmpty()) {
                sendError(res, 400, QStringLiteral("Every report needs its call_id"));
                return;
            }
        }
        account.withData([&](AccountData &data) {
            for (const QJsonValue &report : reports.toArray())
                data.callReports.append(report);
        });
        sendJson(res, QJsonObject{{QStringLiteral("received"), reports.toArray().size()}});
    });
}
