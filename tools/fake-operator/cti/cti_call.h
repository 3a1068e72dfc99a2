#pragma once

#include <QJsonObject>
#include <QString>

// One call as the simulated CTI service knows it. Numbers are kept exactly as
// the lines and the directory write them, since the app matches them strictly.
struct CtiCall
{
    enum class State { Setup, Connected, Released };

    QString callref;
    QString caller;
    QString callee;  // "callpark" while the call waits in a park slot
    QString callerDisplayName;
    QString calleeDisplayName;
    QString callparkSlot;  // parked calls only: the line owning the slot
    qint64 setupDate = 0;  // Unix time, seconds
    qint64 connectDate = 0;
    qint64 releaseDate = 0;
    State state = State::Setup;
    // A parked call forgets who dialled whom; unparking restores the direction.
    bool parkedFromOutgoing = false;

    bool isParked() const;
    bool involves(const QString &number) const;
    // The notification payload as one session sees it.
    QJsonObject toWire(const QString &sessionId) const;
};

inline const QString kCallparkCallee = QStringLiteral("callpark");
