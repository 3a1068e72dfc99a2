/*
 * Each endpoint is read from its environment variable on every call. It falls back to the
 * build-time default macro when the variable is unset or empty, so a changed environment takes
 * effect on the next read.
 */
#include "endpoints.h"

#include <QByteArray>

namespace veldo {

namespace {
QString fromEnvironment(const char *name, const char *fallback)
{
    const QByteArray value = qgetenv(name);
    if (value.isEmpty())
        return QString::fromUtf8(fallback);
    QString text = QString::fromUtf8(value);
    // The clients append their own paths; a trailing slash would double them.
    while (text.endsWith(QLatin1Char('/')))
        text.chop(1);
    return text;
}
} // namespace

Endpoints::Endpoints(QObject *parent) : QObject(parent) {}

QString Endpoints::apiRoot() { return fromEnvironment("VELDO_API_ROOT", VELDO_DEFAULT_API_ROOT); }
QString Endpoints::devApiRoot() { return fromEnvironment("VELDO_DEV_API_ROOT", VELDO_DEFAULT_DEV_API_ROOT); }
QString Endpoints::oauthUrl() { return fromEnvironment("VELDO_OAUTH_URL", VELDO_DEFAULT_OAUTH_URL); }
QString Endpoints::ctiUrl() { return fromEnvironment("VELDO_CTI_URL", VELDO_DEFAULT_CTI_URL); }
QString Endpoints::webRoot() { return fromEnvironment("VELDO_WEB_ROOT", VELDO_DEFAULT_WEB_ROOT); }
QString Endpoints::analyticsUrl() { return fromEnvironment("VELDO_ANALYTICS_URL", VELDO_DEFAULT_ANALYTICS_URL); }
QString Endpoints::sampleUsersRoot()
{
    return fromEnvironment("VELDO_SAMPLE_USERS_ROOT", VELDO_DEFAULT_SAMPLE_USERS_ROOT);
}

int Endpoints::forcedOnlineState()
{
    // Surrounding whitespace is trimmed first, so " 1 " counts as 1; any other value, unset
    // included, gives -1.
    const QByteArray value = qgetenv("VELDO_ONLINE").trimmed();
    if (value == "1")
        return 1;
    if (value == "0")
        return 0;
    return -1;
}

// Read in the local 8-bit encoding, with no fallback and no slash stripping.
QString Endpoints::addressBookFile() { return QString::fromLocal8Bit(qgetenv("VELDO_ADDRESS_BOOK")); }

} // namespace veldo
