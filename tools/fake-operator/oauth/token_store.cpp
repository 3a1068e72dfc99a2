/*
 * Holds the tokens behind one mutex, which every public method takes for its whole body. Access
 * tokens map to a UTC expiry and refresh tokens map to the login they were issued for. A refresh
 * only adds a new access token, and revoking a refresh token leaves the access tokens issued from
 * it valid until they expire. clear() empties both maps, but the counter keeps counting.
 */
#include "token_store.h"

#include <QCryptographicHash>
#include <QMutexLocker>
#include <QRandomGenerator>

TokenStore::TokenStore(int accessLifetimeSeconds) : m_lifetime(accessLifetimeSeconds)
{
}

// Callers hold m_mutex, so the counter is never raced. The SHA-1 digest gives 40 hex characters,
// so "at" plus the digest is 42 characters long.
QString TokenStore::newToken(const char *prefix)
{
    // Unpredictable, so a test cannot pass by guessing; unique through the counter.
    QByteArray seed = QByteArray::number(++m_counter);
    for (int i = 0; i < 4; ++i)
        seed += QByteArray::number(QRandomGenerator::system()->generate());
    return QString::fromLatin1(prefix)
        + QString::fromLatin1(QCryptographicHash::hash(seed, QCryptographicHash::Sha1).toHex());
}

TokenStore::Issued TokenStore::issueForPassword(const QString &login)
{
    QMutexLocker lock(&m_mutex);
    Issued issued;
    issued.accessToken = newToken("at");
    issued.refreshToken = newToken("rt");
    issued.expiresIn = m_lifetime;
    m_accessExpiry.insert(issued.accessToken, QDateTime::currentDateTimeUtc().addSecs(m_lifetime));
    m_refreshLogins.insert(issued.refreshToken, login);
    return issued;
}

bool TokenStore::issueForRefresh(const QString &refreshToken, Issued *issued)
{
    QMutexLocker lock(&m_mutex);
    if (!m_refreshLogins.contains(refreshToken))
        return false;
    issued->accessToken = newToken("at");
    // The refresh token is handed back unchanged and stays valid; only a new access token is
    // recorded.
    issued->refreshToken = refreshToken;
    issued->expiresIn = m_lifetime;
    m_accessExpiry.insert(issued->accessToken, QDateTime::currentDateTimeUtc().addSecs(m_lifetime));
    return true;
}

TokenStore::Check TokenStore::checkAccess(const QString &accessToken) const
{
    QMutexLocker lock(&m_mutex);
    const auto it = m_accessExpiry.constFind(accessToken);
    if (it == m_accessExpiry.constEnd())
        return Check::Unknown;
    // The comparison is strict, so a token checked at the very moment of its expiry is already
    // Expired.
    return it.value() > QDateTime::currentDateTimeUtc() ? Check::Valid : Check::Expired;
}

int TokenStore::expireAccess(const QString &accessToken)
{
    QMutexLocker lock(&m_mutex);
    // Setting the expiry one second in the past keeps the token known, so checkAccess reports
    // Expired rather than Unknown.
    const QDateTime past = QDateTime::currentDateTimeUtc().addSecs(-1);
    int count = 0;
    for (auto it = m_accessExpiry.begin(); it != m_accessExpiry.end(); ++it) {
        if (accessToken.isEmpty() || it.key() == accessToken) {
            it.value() = past;
            ++count;
        }
    }
    return count;
}

int TokenStore::revokeRefresh(const QString &refreshToken)
{
    QMutexLocker lock(&m_mutex);
    if (refreshToken.isEmpty()) {
        const int count = m_refreshLogins.size();
        m_refreshLogins.clear();
        return count;
    }
    // QHash::remove returns how many entries it removed, so this is 1, or 0 for an unknown token.
    return m_refreshLogins.remove(refreshToken);
}

void TokenStore::clear()
{
    QMutexLocker lock(&m_mutex);
    m_accessExpiry.clear();
    m_refreshLogins.clear();
}
