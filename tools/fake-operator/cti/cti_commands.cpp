// The commands of a CTI session. Each handler checks what it can before the
// reply leaves; whatever produces notifications goes into the outcome's
// effect, which runs once the reply is sent.
#include "cti_server.h"

#include "account/account.h"

#include <QJsonArray>
#include <QUuid>

// Binds the session to the first CTI line whose CSI accepts the token. A missing or unmatched
// token gives a 401, and the session is not touched before that point.
CtiServer::Outcome CtiServer::openSession(const Command &command)
{
    const QString token = command.params.value(QStringLiteral("token")).toString();
    if (token.isEmpty())
        return Outcome::error(401, QStringLiteral("Missing token"));
    QString line;
    const QJsonArray lines = m_account->ctiLines();
    for (const QJsonValue &record : lines) {
        const QString csi = record.toObject().value(QStringLiteral("csi")).toString();
        if (m_account->checkCsiToken(csi, token)) {
            line = csi;
            break;
        }
    }
    if (line.isEmpty())
        return Outcome::error(401, QStringLiteral("Invalid token"));

    // A restore keeps the client's session id when it sends one. Any other open, or a restore
    // without an id, gets a fresh UUID.
    QString sessionId = command.text(QStringLiteral("session_id"));
    if (command.text(QStringLiteral("action")) != QLatin1String("restore_session")
        || sessionId.isEmpty())
        sessionId = QUuid::createUuid().toString(QUuid::WithoutBraces);
    // Replacing the whole session drops the subscriptions and settings of any earlier open.
    command.session = Session();
    command.session.sessionId = sessionId;
    command.session.line = line;
    command.session.autoAnswer = command.params.value(QStringLiteral("auto_answer")).toBool();

    Outcome outcome;
    outcome.result = QJsonObject{{QStringLiteral("session_id"), sessionId}};
    // A reconnecting client has dropped its calls: give it those still going on.
    QWebSocket *socket = command.socket;
    // The socket is captured because the replay runs after the reply has been sent. The filter
    // accepts every call, so each live call is offered to the replay.
    outcome.effect = [this, socket] { replayCalls(socket, [](const CtiCall &) { return true; }); };
    return outcome;
}

CtiServer::Outcome CtiServer::destroySession(const Command &command)
{
    // Only the session state is cleared; calls on the line keep running.
    command.session = Session();
    return Outcome();
}

CtiServer::Outcome CtiServer::ping(const Command &)
{
    return Outcome();
}

CtiServer::Outcome CtiServer::subscribe(const Command &command)
{
    const QString number = command.text(QStringLiteral("number"));
    if (number.isEmpty())
        return Outcome::error(400, QStringLiteral("Missing number"));
    // Subscribing again to a number is accepted but replays nothing, so its calls are not
    // announced twice.
    const bool seenBefore = command.session.subscriptions.contains(number);
    command.session.subscriptions.insert(number);
    Outcome outcome;
    if (!seenBefore) {
        // Calls already parked when the subscription starts are announced too.
        QWebSocket *socket = command.socket;
        const QString line = command.session.line;
        outcome.effect = [this, socket, number, line] {
            // The [&] captures refer to the effect lambda's own copies of number and line, which
            // live for as long as the replay runs. Calls that also involve the session's own line
            // are left out.
            replayCalls(socket, [&](const CtiCall &call) {
                return call.involves(number) && !call.involves(line);
            });
        };
    }
    return outcome;
}

CtiServer::Outcome CtiServer::setAutoAnswer(const Command &command)
{
    const QJsonValue value = command.params.value(QStringLiteral("auto_answer"));
    // Only a JSON boolean is accepted, so "true" as a string or 1 as a number gives a 400.
    if (!value.isBool())
        return Outcome::error(400, QStringLiteral("auto_answer must be a boolean"));
    command.session.autoAnswer = value.toBool();
    return Outcome();
}

CtiServer::Outcome CtiServer::dial(const Command &command)
{
    const QString number = command.text(QStringLiteral("number"));
    if (number.isEmpty())
        return Outcome::error(400, QStringLiteral("Missing number"));
    // Dialling the session's own line is refused before any call exists.
    if (number == command.session.line)
        return Outcome::error(400, QStringLiteral("A line cannot call itself"));
    Outcome outcome;
    const CtiParty line = lineParty(command.session.line);
    const CtiParty remote = partyFor(number);
    // The call is created only in the effect, so the client gets the reply before the first
    // notification about the call.
    outcome.effect = [this, line, remote] { m_simulator->dial(line, remote); };
    return outcome;
}

// A missing call_ref, an unknown one and a call the session does not see all give the same 404.
// The error goes into *failure and null is returned.
const CtiCall *CtiServer::commandCall(const Command &command, Outcome *failure) const
{
    const QString callref = command.text(QStringLiteral("call_ref"));
    const CtiCall *call = callref.isEmpty() ? nullptr : m_simulator->find(callref);
    if (!call || !command.session.sees(*call)) {
        *failure = Outcome::error(404, QStringLiteral("Unknown call"));
        return nullptr;
    }
    return call;
}

CtiServer::Outcome CtiServer::terminateCall(const Command &command)
{
    Outcome outcome;
    const CtiCall *call = commandCall(command, &outcome);
    if (!call)
        return outcome;
    // The callref is copied out, because the call pointer refers into the simulator's map, which
    // may change before the effect runs.
    const QString callref = call->callref;
    outcome.effect = [this, callref] { m_simulator->release(callref); };
    return outcome;
}

CtiServer::Outcome CtiServer::rejectCall(const Command &command)
{
    Outcome outcome;
    const CtiCall *call = commandCall(command, &outcome);
    if (!call)
        return outcome;
    // Only a ringing call can be rejected; a connected one has to be terminated instead.
    if (call->state != CtiCall::State::Setup)
        return Outcome::error(409, QStringLiteral("Call is not ringing"));
    const QString callref = call->callref;
    outcome.effect = [this, callref] { m_simulator->release(callref); };
    return outcome;
}

CtiServer::Outcome CtiServer::answerCall(const Command &command)
{
    Outcome outcome;
    const CtiCall *call = commandCall(command, &outcome);
    if (!call)
        return outcome;
    // Only the called side can pick up.
    if (call->state != CtiCall::State::Setup || command.session.remoteParty(*call) != call->caller)
        return Outcome::error(409, QStringLiteral("Call is not ringing on this line"));
    const QString callref = call->callref;
    // The simulator's answer checks again that the call is still ringing, so a call answered twice
    // before its effects run is connected only once.
    outcome.effect = [this, callref] { m_simulator->answer(callref); };
    return outcome;
}

CtiServer::Outcome CtiServer::pauseCall(const Command &command)
{
    return setAside(command, false);
}

CtiServer::Outcome CtiServer::parkCall(const Command &command)
{
    return setAside(command, true);
}

// A pause keeps the other party waiting on the line's own slot; a park may
// name the side that waits and the slot.
CtiServer::Outcome CtiServer::setAside(const Command &command, bool parking)
{
    // For example, pausing a connected call between the line and 555 parks 555 in the line's own
    // slot. A park may pick another side and slot, and an empty slot still falls back to the line.
    Outcome outcome;
    const CtiCall *call = commandCall(command, &outcome);
    if (!call)
        return outcome;
    // Parked calls are tested first, because a parked call is stored as connected and would
    // otherwise pass the next check.
    if (call->isParked())
        return Outcome::error(409, QStringLiteral("Call is already parked"));
    if (call->state != CtiCall::State::Connected)
        return Outcome::error(409, QStringLiteral("Call is not connected"));
    QString kept = command.session.remoteParty(*call);
    QString slot;
    if (parking) {
        kept = keptParty(command, *call, &outcome);
        // An empty name means keptParty has already put its error in outcome.
        if (kept.isEmpty())
            return outcome;
        slot = command.text(QStringLiteral("slot"));
    }
    if (slot.isEmpty())
        slot = command.session.line;
    const QString callref = call->callref;
    outcome.effect = [this, callref, kept, slot] { m_simulator->park(callref, kept, slot); };
    return outcome;
}

CtiServer::Outcome CtiServer::unparkCall(const Command &command)
{
    Outcome outcome;
    const CtiCall *call = commandCall(command, &outcome);
    if (!call)
        return outcome;
    if (!call->isParked())
        return Outcome::error(409, QStringLiteral("Call is not parked"));
    const QString callref = call->callref;
    // The unparked call connects to the session's own line, whichever slot held it.
    const CtiParty line = lineParty(command.session.line);
    outcome.effect = [this, callref, line] { m_simulator->unpark(callref, line); };
    return outcome;
}

CtiServer::Outcome CtiServer::transferCall(const Command &command)
{
    return transfer(command, false);
}

CtiServer::Outcome CtiServer::supervisedTransferCall(const Command &command)
{
    return transfer(command, true);
}

// An empty side means the party at the far end from the session's line, while "caller" and
// "callee" name a side directly. Any other value writes a 400 into *failure and returns empty,
// which callers treat as failure.
QString CtiServer::keptParty(const Command &command, const CtiCall &call, Outcome *failure) const
{
    // Only the waiting party of a parked call can be put anywhere.
    if (call.isParked())
        return call.caller;
    const QString side = command.text(QStringLiteral("side"));
    if (side.isEmpty())
        return command.session.remoteParty(call);
    if (side == QLatin1String("caller"))
        return call.caller;
    if (side == QLatin1String("callee"))
        return call.callee;
    *failure = Outcome::error(400, QStringLiteral("Unknown side"));
    return QString();
}

// Checks run in order, call then side then destination, and the first failure's error is returned.
CtiServer::Outcome CtiServer::transfer(const Command &command, bool supervised)
{
    Outcome outcome;
    const CtiCall *call = commandCall(command, &outcome);
    if (!call)
        return outcome;
    const QString kept = keptParty(command, *call, &outcome);
    if (kept.isEmpty())
        return outcome;
    const QString to = command.text(QStringLiteral("to"));
    if (to.isEmpty())
        return Outcome::error(400, QStringLiteral("Missing destination"));
    // A destination already in the call, such as the line itself, is refused.
    if (call->involves(to))
        return Outcome::error(400, QStringLiteral("Destination already in the call"));

    const QString callref = call->callref;
    const CtiParty destination = partyFor(to);
    if (supervised) {
        // A supervised transfer always rings the destination, even outside the account, and this
        // path does not call autoAnswerIfAsked.
        outcome.effect = [this, callref, kept, destination] {
            m_simulator->supervisedTransfer(callref, kept, destination);
        };
    } else {
        // A blind transfer to one of the account's lines rings there; anywhere
        // else it simply leaves the account.
        const bool ringsHere = !lineRecord(to).isEmpty();
        outcome.effect = [this, callref, kept, destination, ringsHere] {
            const QString moved = m_simulator->blindTransfer(callref, kept, destination, ringsHere);
            // An empty ref means the call left the account. Only a transfer that rang one of the
            // lines passes its new call to autoAnswerIfAsked.
            if (!moved.isEmpty())
                autoAnswerIfAsked(moved);
        };
    }
    return outcome;
}
