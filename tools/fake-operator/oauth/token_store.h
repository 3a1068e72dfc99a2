#pragma once

#include <QDateTime>
#include <QHash>
#include <QMutex>
#include <QString>

// Access and refresh tokens issued by the token endpoint. Access tokens expire
// after their lifetime (or on demand, for tests); refresh tokens live until
// revoked. Used from every httplib worker thread.
class TokenStore
{
public:
    enum class Check { Valid, Unknown, Expired };

    struct Issued
    {
        QString accessToken;
        QString refreshToken;
        int expiresIn = 0;
    };

    explicit TokenStore(int accessLifetimeSeconds = 3600);

    Issued issueForPassword(const QString &login);
    // False when the refresh token is unknown or revoked.
    bool issueForRefresh(const QString &refreshToken, Issued *issued);

    Check checkAccess(const QString &accessToken) const;

    // With an empty token: every access token expires / every refresh token is revoked.
    int expireAccess(const QString &accessToken = QString());
    int revokeRefresh(const QString &refreshToken = QString());
    void clear();

private:
    QString newToken(const char *prefix);

    const int m_lifetime;
    mutable QMutex m_mutex;
    QHash<QString, QDateTime> m_accessExpiry;      // access token -> expiry (UTC)
    QHash<QString, QString> m_refreshLogins;       // live refresh token -> login
    quint64 m_counter = 0;
};
