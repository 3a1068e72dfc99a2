/*
 * Makes up a line's call, SMS and data activity and answers metrics queries from it. dayFigures
 * draws one day's figures from a generator seeded by the account seed, the line's csi and the day,
 * so nothing is stored. reply checks the query, walks each day from start to end, adds each day
 * into a bucket keyed by day, month or year, and rounds the cost sums. It then lays the sums out
 * as outgoing and incoming CallMetric series, plus SMSMetric and DataMetric for mobile lines.
 * firstDay and generatedAt bound the days that have activity.
 */
#include "metrics.h"

#include "account_data.h"
#include "core/rng.h"

#include <QHash>
#include <QMap>

namespace metrics {

namespace {

// Call durations ("minutes" on the wire) are in thousandths of a second,
// data in kilobytes of 1000 bytes, as the operator counts them.
struct Day
{
    int callsIn = 0, connectedIn = 0;
    double durationInMs = 0.0;
    int callsOut = 0, connectedOut = 0;
    double durationOutMs = 0.0;
    // Only outgoing calls are charged, so incoming figures carry no cost.
    double costs = 0.0;
    int sms = 0;
    double smsCosts = 0.0;
    // Stays zero for lines that are not mobile, as do sms and smsCosts.
    double dataKb = 0.0;
};

Day dayFigures(const AccountData &data, const LineData &line, const QDate &date, bool mobile)
{
    Day day;
    // Days before the history or after the generation date are all zero, yet reply still gives
    // them keys, so such points read 0.
    if (date < firstDay(data) || date > data.generatedAt.date())
        return day;
    // The line hash sets lines apart, and the multiplied Julian day, cut to 32 bits, sets days
    // apart. The draws below are taken in a fixed order, so moving or adding one changes every
    // figure after it.
    Rng rng(data.seed ^ qHash(line.csi()) ^ static_cast<quint32>(date.toJulianDay() * 2654435761u));
    const bool weekend = date.dayOfWeek() >= 6;
    // Saturday (6) and Sunday (7) draw with the smaller bound 2, weekdays with 12.
    const int scale = weekend ? 2 : 12;
    day.callsIn = rng.below(scale + 1);
    // Connected calls are the calls less a drawn shortfall whose bound is callsIn / 3 + 1. With 9
    // calls that bound is 4.
    day.connectedIn = day.callsIn - rng.below(day.callsIn / 3 + 1);
    // Each connected call gets a length drawn between 20 and 360 seconds, converted to
    // milliseconds, plus a sub-second remainder.
    day.durationInMs = day.connectedIn * rng.between(20, 360) * 1000.0 + rng.below(1000);
    day.callsOut = rng.below(scale + 1);
    day.connectedOut = day.callsOut - rng.below(day.callsOut / 4 + 1);
    day.durationOutMs = day.connectedOut * rng.between(20, 480) * 1000.0 + rng.below(1000);
    // Milliseconds divided by 60000 give minutes, at 0.02 each: 300000 ms is 5 minutes, costing
    // 0.10.
    day.costs = day.durationOutMs / 60000.0 * 0.02;
    if (mobile) {
        day.sms = rng.below(weekend ? 6 : 15);
        day.smsCosts = day.sms * 0.01;
        day.dataKb = rng.between(weekend ? 50 : 120, weekend ? 600 : 1600) * 1000.0 + rng.below(1000);
    }
    return day;
}

// Every day of one month gives the same "yyyy-MM" text, and keys of later periods sort after
// earlier ones. Any unknown period falls through to daily, but reply rejects those first.
QString keyFor(const QDate &date, const QString &period)
{
    if (period == QLatin1String("annual"))
        return date.toString(QStringLiteral("yyyy"));
    if (period == QLatin1String("monthly"))
        return date.toString(QStringLiteral("yyyy-MM"));
    return date.toString(QStringLiteral("yyyy-MM-dd"));
}

QJsonObject points(const QStringList &keys, const QMap<QString, double> &values)
{
    QJsonObject object;
    // A key with no entry reads as 0.0, the default of QMap::value.
    for (const QString &key : keys)
        object.insert(key, values.value(key));
    return object;
}

} // namespace

QDate firstDay(const AccountData &data)
{
    const QDate today = data.generatedAt.date();
    // Steps back twelve months from the first of the current month, so the history spans the
    // current partial month plus twelve whole ones.
    return QDate(today.year(), today.month(), 1).addMonths(-12);
}

QJsonObject reply(const AccountData &data, const LineData &line, QDate start, QDate end, const QString &period,
                  QString *error)
{
    // error must not be null. Each failure sets it and returns an empty object; on success it is
    // left untouched.
    if (period != QLatin1String("daily") && period != QLatin1String("monthly") && period != QLatin1String("annual")) {
        *error = QStringLiteral("period must be daily, monthly or annual");
        return QJsonObject();
    }
    if (!end.isValid()) {
        *error = QStringLiteral("date_end must be a date");
        return QJsonObject();
    }
    if (!start.isValid())
        start = QDate(end.year(), end.month(), 1);
    if (end < start) {
        *error = QStringLiteral("date_end must be a date on or after date_start");
        return QJsonObject();
    }
    // Caps the day-by-day loop at 3661 days.
    if (start.daysTo(end) > 3660) {
        *error = QStringLiteral("The period is too long");
        return QJsonObject();
    }
    const bool mobile = line.account.value(QStringLiteral("category")).toString() == QLatin1String("mobile");

    QStringList keys;
    QMap<QString, double> callsIn, connectedIn, minutesIn, callsOut, connectedOut, minutesOut, costsOut, sms, smsCosts, dataKb;
    for (QDate date = start; date <= end; date = date.addDays(1)) {
        const QString key = keyFor(date, period);
        // Days come in order and keys never go backwards, so comparing with the last key keeps
        // keys unique and in date order.
        if (keys.isEmpty() || keys.last() != key)
            keys.append(key);
        const Day day = dayFigures(data, line, date, mobile);
        callsIn[key] += day.callsIn;
        connectedIn[key] += day.connectedIn;
        minutesIn[key] += day.durationInMs;
        callsOut[key] += day.callsOut;
        connectedOut[key] += day.connectedOut;
        minutesOut[key] += day.durationOutMs;
        costsOut[key] += day.costs;
        sms[key] += day.sms;
        smsCosts[key] += day.smsCosts;
        dataKb[key] += day.dataKb;
    }
    // Rounding the sums rather than each day keeps small charges: two days of 0.004 sum to 0.008,
    // which rounds to 0.01, not 0.
    for (auto *costs : {&costsOut, &smsCosts}) {
        for (auto it = costs->begin(); it != costs->end(); ++it)
            it.value() = qRound(it.value() * 100.0) / 100.0;
    }

    const QString startText = start.toString(Qt::ISODate);
    const QString endText = end.toString(Qt::ISODate);
    const QString lastUpdate = data.generatedAt.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    // SMS and data series pass an empty direction, which leaves the key out.
    auto series = [&](const QString &direction) {
        QJsonObject s{{QStringLiteral("date_start"), startText}, {QStringLiteral("date_end"), endText}, {QStringLiteral("period"), period}};
        if (!direction.isEmpty())
            s.insert(QStringLiteral("direction"), direction);
        return s;
    };
    auto metric = [&](const QString &type, const QJsonObject &s) {
        return QJsonObject{{QStringLiteral("_resource_type"), type}, {QStringLiteral("last_update"), lastUpdate},
                           {QStringLiteral("csi"), line.csi()}, {QStringLiteral("series"), s}};
    };

    QJsonObject outgoing = series(QStringLiteral("outgoing"));
    outgoing.insert(QStringLiteral("calls"), QJsonObject{{QStringLiteral("total"), points(keys, callsOut)},
                                                         {QStringLiteral("total_connects"), points(keys, connectedOut)}});
    outgoing.insert(QStringLiteral("minutes"), points(keys, minutesOut));
    outgoing.insert(QStringLiteral("costs"), points(keys, costsOut));
    QJsonObject incoming = series(QStringLiteral("incoming"));
    incoming.insert(QStringLiteral("calls"), QJsonObject{{QStringLiteral("total"), points(keys, callsIn)},
                                                         {QStringLiteral("total_connects"), points(keys, connectedIn)}});
    incoming.insert(QStringLiteral("minutes"), points(keys, minutesIn));

    // Outgoing comes first in the array. Incoming has no costs series.
    QJsonObject embedded{{QStringLiteral("CallMetric"), QJsonArray{metric(QStringLiteral("CallMetric"), outgoing),
                                                                  metric(QStringLiteral("CallMetric"), incoming)}}};
    if (mobile) {
        QJsonObject smsSeries = series(QString());
        smsSeries.insert(QStringLiteral("sms"), points(keys, sms));
        smsSeries.insert(QStringLiteral("costs"), points(keys, smsCosts));
        QJsonObject dataSeries = series(QString());
        dataSeries.insert(QStringLiteral("data"), points(keys, dataKb));
        embedded.insert(QStringLiteral("SMSMetric"), QJsonArray{metric(QStringLiteral("SMSMetric"), smsSeries)});
        embedded.insert(QStringLiteral("DataMetric"), QJsonArray{metric(QStringLiteral("DataMetric"), dataSeries)});
    }
    return QJsonObject{{QStringLiteral("_embedded"), embedded}};
}

} // namespace metrics
