/*
 * Derives facts about a call from its fields and builds the JSON notification that one session
 * receives for it, with the state written as upper-case text.
 */
#include "cti_call.h"

namespace {

QString stateText(CtiCall::State state)
{
    switch (state) {
    case CtiCall::State::Setup:
        return QStringLiteral("SETUP");
    case CtiCall::State::Connected:
        return QStringLiteral("CONNECTED");
    case CtiCall::State::Released:
        return QStringLiteral("RELEASED");
    }
    // Reached only for a value outside the enum, which gives an empty state text.
    return QString();
}

}  // namespace

bool CtiCall::isParked() const
{
    return callee == kCallparkCallee;
}

bool CtiCall::involves(const QString &number) const
{
    // An empty number never matches, so a call with an empty caller or callee is not taken to
    // involve an empty number.
    return !number.isEmpty() && (caller == number || callee == number);
}

QJsonObject CtiCall::toWire(const QString &sessionId) const
{
    QJsonObject wire{
        {QStringLiteral("callref"), callref},
        {QStringLiteral("session_id"), sessionId},
        {QStringLiteral("caller"), caller},
        {QStringLiteral("callee"), callee},
        {QStringLiteral("caller_display_name"), callerDisplayName},
        {QStringLiteral("callee_display_name"), calleeDisplayName},
        {QStringLiteral("setup_date"), setupDate},
        {QStringLiteral("connect_date"), connectDate},
        {QStringLiteral("release_date"), releaseDate},
        {QStringLiteral("state"), stateText(state)},
    };
    // Only parked calls carry the callpark_slot key; other calls omit it.
    if (isParked())
        wire.insert(QStringLiteral("callpark_slot"), callparkSlot);
    return wire;
}
