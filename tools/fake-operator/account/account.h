#pragma once

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QMutex>
#include <QMutexLocker>
#include <QString>
#include <QStringList>

#include <memory>
#include <utility>

struct AccountOptions
{
    quint32 seed = 1;
    int contacts = 300;  // company directory size
    int calls = 400;     // call history size
    bool empty = false;  // an account without lines
    int voicemails = 0;  // messages of 30 s in the first voicemail box; 0: the demo's few
    QDateTime now;       // the moment the history leads up to; invalid: the current time
};

struct AccountData;

// The demo account, held in memory and changed by every write the app sends.
// Used from httplib's worker threads and from the Qt thread: every public
// method locks.
class Account
{
public:
    explicit Account(const AccountOptions &options = AccountOptions());
    ~Account();
    Account(const Account &) = delete;
    Account &operator=(const Account &) = delete;

    // Back to the freshly generated account.
    void reset();

    QString login() const;
    QString password() const;

    // The records of the lines whose features hold "centrex", as the REST API serves them.
    QJsonArray ctiLines() const;
    // International numbers of the directory contacts, as their `international_numbers` hold them.
    QStringList directoryNumbers() const;
    // Directory name for a number, or empty.
    QString displayNameForNumber(const QString &number) const;
    // A token served by GET .../services/{line}/csi_token.
    bool checkCsiToken(const QString &line, const QString &token) const;
    // Issues a fresh CSI token for a line (the REST route calls it); empty if the line is unknown.
    QString issueCsiToken(const QString &line);

    // Runs `f` with the account data locked; the REST handlers read and write through it.
    template<typename F>
    auto withData(F &&f) -> decltype(f(std::declval<AccountData &>()))
    {
        QMutexLocker lock(&m_mutex);
        return f(*m_data);
    }

private:
    AccountOptions m_options;
    mutable QMutex m_mutex;
    std::unique_ptr<AccountData> m_data;
    std::unique_ptr<const AccountData> m_pristine;  // what reset() goes back to
};
