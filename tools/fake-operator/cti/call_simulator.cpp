/*
 * Keeps the live calls in a map keyed by callref and moves them through setup, connected and
 * released, announcing each change through callChanged. Every call is created through add, which
 * stamps a fresh callref and setup time; this covers dial, ring and injectParked as well as the
 * new calls made by park, unpark and transfers. release erases a call from the map before its
 * final signal, so find no longer sees it. Delayed steps run on QTimer single shots that look
 * calls up again by callref when they fire.
 */
#include "call_simulator.h"

#include <QDateTime>
#include <QTimer>

namespace {

// Dates are whole Unix seconds, matching CtiCall's date fields.
qint64 now()
{
    return QDateTime::currentSecsSinceEpoch();
}

}  // namespace

CallSimulator::CallSimulator(QObject *parent)
    : QObject(parent)
{
}

void CallSimulator::setConnectDelay(int ms)
{
    // Negative delays are clamped to 0, which makes the timer fire on the next pass of the event
    // loop.
    m_connectDelayMs = qMax(0, ms);
}

int CallSimulator::connectDelay() const
{
    return m_connectDelayMs;
}

const CtiCall *CallSimulator::find(const QString &callref) const
{
    // The pointer refers into the map and dangles once that call is erased. Callers copy what they
    // need before calling release.
    const auto it = m_calls.constFind(callref);
    return it == m_calls.constEnd() ? nullptr : &it.value();
}

QList<CtiCall> CallSimulator::liveCalls() const
{
    return m_calls.values();
}

QString CallSimulator::nextCallref()
{
    // Wide enough to look like a switch's reference, padded so that the map
    // order is the creation order.
    return QStringLiteral("%1").arg(++m_lastCallref + 7300000000ULL, 12, 10, QLatin1Char('0'));
}

// Any number other than the caller resolves to the callee, including a number that is in neither
// field.
CtiParty CallSimulator::party(const CtiCall &call, const QString &number) const
{
    if (number == call.caller)
        return {call.caller, call.callerDisplayName};
    return {call.callee, call.calleeDisplayName};
}

QString CallSimulator::add(CtiCall call)
{
    call.callref = nextCallref();
    call.setupDate = now();
    // A call created already connected gets the same connect time as setup time.
    if (call.state == CtiCall::State::Connected)
        call.connectDate = call.setupDate;
    const QString ref = call.callref;
    m_calls.insert(ref, call);
    emit callChanged(call);
    return ref;
}

QString CallSimulator::dial(const CtiParty &line, const CtiParty &remote)
{
    CtiCall call;
    call.caller = line.number;
    call.callerDisplayName = line.displayName;
    call.callee = remote.number;
    call.calleeDisplayName = remote.displayName;
    const QString ref = add(call);
    connectAfterDelay(ref);
    return ref;
}

QString CallSimulator::ring(const CtiParty &caller, const CtiParty &callee, bool connected)
{
    CtiCall call;
    call.caller = caller.number;
    call.callerDisplayName = caller.displayName;
    call.callee = callee.number;
    call.calleeDisplayName = callee.displayName;
    call.state = connected ? CtiCall::State::Connected : CtiCall::State::Setup;
    return add(call);
}

QString CallSimulator::injectParked(const CtiParty &caller, const QString &slot)
{
    CtiCall call;
    call.caller = caller.number;
    call.callerDisplayName = caller.displayName;
    call.callee = kCallparkCallee;
    call.callparkSlot = slot;
    call.state = CtiCall::State::Connected;
    return add(call);
}

void CallSimulator::connectAfterDelay(const QString &callref)
{
    // The timer is tied to this, so it is dropped if the simulator is destroyed first. answer
    // ignores the ref if the call has been released or is no longer ringing.
    QTimer::singleShot(m_connectDelayMs, this, [this, callref] { answer(callref); });
}

void CallSimulator::connectNow(CtiCall &call)
{
    call.state = CtiCall::State::Connected;
    call.connectDate = now();
    const CtiCall changed = call;  // listeners may change the map
    emit callChanged(changed);
}

void CallSimulator::answer(const QString &callref)
{
    const auto it = m_calls.find(callref);
    if (it == m_calls.end() || it->state != CtiCall::State::Setup)
        return;
    connectNow(it.value());
}

void CallSimulator::release(const QString &callref)
{
    const auto it = m_calls.find(callref);
    if (it == m_calls.end())
        return;
    // The call is copied and erased before the signal, so listeners see it released while find
    // already returns null for it.
    CtiCall call = it.value();
    m_calls.erase(it);
    call.state = CtiCall::State::Released;
    call.releaseDate = now();
    emit callChanged(call);
}

QString CallSimulator::park(const QString &callref, const QString &kept, const QString &slot)
{
    const CtiCall *original = find(callref);
    if (!original)
        return QString();
    const CtiParty parkedParty = party(*original, kept);
    // If the kept party is not the caller, the line placed the call. The flag lets unpark make the
    // line the caller again.
    const bool fromOutgoing = original->caller != kept;
    // parkedParty and fromOutgoing are taken out before release, because release erases the call
    // that original points to.
    release(callref);

    CtiCall parked;
    parked.caller = parkedParty.number;
    parked.callerDisplayName = parkedParty.displayName;
    parked.callee = kCallparkCallee;
    parked.callparkSlot = slot;
    parked.state = CtiCall::State::Connected;
    parked.parkedFromOutgoing = fromOutgoing;
    return add(parked);
}

QString CallSimulator::unpark(const QString &callref, const CtiParty &line)
{
    const CtiCall *parked = find(callref);
    if (!parked || !parked->isParked())
        return QString();
    const CtiParty remote{parked->caller, parked->callerDisplayName};
    const bool outgoing = parked->parkedFromOutgoing;
    release(callref);
    // For a call parked from an outgoing call, the new call runs from line to remote; otherwise it
    // runs from remote to line. Either way it starts connected.
    return outgoing ? ring(line, remote, true) : ring(remote, line, true);
}

QString CallSimulator::blindTransfer(const QString &callref, const QString &kept,
                                     const CtiParty &to, bool ringTarget)
{
    const CtiCall *original = find(callref);
    if (!original)
        return QString();
    const CtiParty keptParty = party(*original, kept);
    release(callref);
    // With ringTarget false the call simply ends and an empty callref is returned, the same value
    // as on failure.
    return ringTarget ? ring(keptParty, to, false) : QString();
}

QString CallSimulator::supervisedTransfer(const QString &callref, const QString &kept,
                                          const CtiParty &to)
{
    const CtiCall *original = find(callref);
    if (!original)
        return QString();
    // The consultation leg rings from the kept party to the target. The original call stays up
    // until the timer completes the move.
    const QString legRef = ring(party(*original, kept), to, false);
    QTimer::singleShot(m_connectDelayMs, this, [this, legRef, callref] {
        completeSupervisedTransfer(legRef, callref);
    });
    return legRef;
}

void CallSimulator::completeSupervisedTransfer(const QString &legRef, const QString &originalRef)
{
    const auto leg = m_calls.find(legRef);
    if (leg == m_calls.end())
        return;  // the destination refused: the original call goes on
    if (!m_calls.contains(originalRef)) {
        release(legRef);  // the party being moved hung up meanwhile
        return;
    }
    // A leg already connected is not connected a second time. Either way the original call is
    // released and the leg remains.
    if (leg->state == CtiCall::State::Setup)
        connectNow(leg.value());
    release(originalRef);
}

void CallSimulator::clear()
{
    // No callChanged is emitted for the discarded calls. m_lastCallref is kept, so timers still
    // pending for old refs find nothing.
    m_calls.clear();
}
