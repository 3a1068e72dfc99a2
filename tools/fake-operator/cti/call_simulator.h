#pragma once

#include "cti_call.h"

#include <QList>
#include <QMap>
#include <QObject>

// A party of a call: its number and the name shown for it.
struct CtiParty
{
    QString number;
    QString displayName;
};

// The calls of the account and how they move from state to state. It knows
// nothing of sessions: every change is announced through callChanged, and the
// server decides who hears of it. Callrefs are never reused, so a timer that
// fires after its call is gone (or after clear()) finds nothing to act on.
class CallSimulator : public QObject
{
    Q_OBJECT
public:
    explicit CallSimulator(QObject *parent = nullptr);

    // How long a dialled or consulted party takes to pick up.
    void setConnectDelay(int ms);
    int connectDelay() const;

    const CtiCall *find(const QString &callref) const;
    QList<CtiCall> liveCalls() const;  // in callref order

    // An outgoing call from one of the lines: rings, then connects.
    QString dial(const CtiParty &line, const CtiParty &remote);
    // A call arriving on `callee`, ringing or already connected.
    QString ring(const CtiParty &caller, const CtiParty &callee, bool connected);
    // A call already waiting in `slot`'s park slot.
    QString injectParked(const CtiParty &caller, const QString &slot);

    void connectAfterDelay(const QString &callref);
    void answer(const QString &callref);
    void release(const QString &callref);
    // Releases the call and parks `kept` in `slot` under a new callref.
    QString park(const QString &callref, const QString &kept, const QString &slot);
    // Releases the parked call and connects its party with `line` under a new callref.
    QString unpark(const QString &callref, const CtiParty &line);
    // Releases the call; `ringTarget` true puts `kept` through to `to`, ringing.
    QString blindTransfer(const QString &callref, const QString &kept, const CtiParty &to,
                          bool ringTarget);
    // Calls `to` for `kept`; when `to` picks up, the original call ends and the
    // new one stays. Either side hanging up first cancels the move.
    QString supervisedTransfer(const QString &callref, const QString &kept, const CtiParty &to);

    void clear();

signals:
    void callChanged(const CtiCall &call);

private:
    QString nextCallref();
    CtiParty party(const CtiCall &call, const QString &number) const;
    QString add(CtiCall call);
    void connectNow(CtiCall &call);
    void completeSupervisedTransfer(const QString &legRef, const QString &originalRef);

    QMap<QString, CtiCall> m_calls;
    quint64 m_lastCallref = 0;
    int m_connectDelayMs = 1000;
};
