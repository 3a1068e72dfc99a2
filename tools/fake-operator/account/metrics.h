#pragma once

#include <QDate>
#include <QJsonObject>
#include <QString>

struct AccountData;
struct LineData;

// The activity metrics of a line. Daily figures are drawn from the seed, the
// line and the day, so any period can be summed without storing 13 months.
namespace metrics {

// The first day with activity: the first of the month twelve months before the current one.
QDate firstDay(const AccountData &data);

// The reply of the metrics resource for a line, dates and period ("daily",
// "monthly" or "annual"); an invalid start means "from the 1st of the end's
// month". Points are keyed in the period's format.
// Returns an error text in `error` when the request cannot be answered.
QJsonObject reply(const AccountData &data, const LineData &line, QDate start, QDate end, const QString &period,
                  QString *error);

} // namespace metrics
