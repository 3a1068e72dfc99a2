#pragma once

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>

struct LineData;

// The computed parts of a line as the REST API serves it: its links, which
// time rule is in force now and so which profile is active.
namespace lines {

bool ruleApplies(const QJsonObject &rule, const QDateTime &now);
QJsonArray timeRulesView(const LineData &line, const QDateTime &now);
QString activeProfileIdentifier(const LineData &line, const QDateTime &now);
QJsonObject accountView(const LineData &line, const QString &apiRoot, const QDateTime &now);

} // namespace lines
