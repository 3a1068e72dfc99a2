/*
 * Serves the demo account to the fake operator's routes. The constructor generates the account
 * once and keeps an untouched copy for reset(). Every query and change locks the mutex before it
 * touches the working copy. CSI tokens live in that copy, so reset() drops all issued tokens.
 */
#include "account.h"

#include "account_data.h"
#include "demo_generator.h"
#include "line_views.h"

#include <QCryptographicHash>
#include <QRandomGenerator>

namespace {

const QString kApiRoot = QStringLiteral("/manager/1.0");

} // namespace

Account::Account(const AccountOptions &options) : m_options(options)
{
    auto pristine = std::make_unique<AccountData>();
    demo::generate(*pristine, m_options);
    // Copies share the JSON data until written, so keeping the original is cheap.
    m_data = std::make_unique<AccountData>(*pristine);
    m_pristine = std::move(pristine);
}

Account::~Account() = default;

void Account::reset()
{
    QMutexLocker lock(&m_mutex);
    *m_data = *m_pristine;
}

QString Account::login() const
{
    QMutexLocker lock(&m_mutex);
    return m_data->login;
}

QString Account::password() const
{
    QMutexLocker lock(&m_mutex);
    return m_data->password;
}

QJsonArray Account::ctiLines() const
{
    QMutexLocker lock(&m_mutex);
    QJsonArray result;
    const QDateTime now = QDateTime::currentDateTime();
    for (const LineData &line : m_data->lines) {
        if (line.hasFeature(QStringLiteral("centrex")))
            result.append(lines::accountView(line, kApiRoot, now));
    }
    return result;
}

QStringList Account::directoryNumbers() const
{
    QMutexLocker lock(&m_mutex);
    QStringList numbers;
    for (const DirectoryEntry &entry : m_data->directory.contacts) {
        // Tombstoned and personal contacts are left out. Numbers come in directory order, so a
        // number held by two contacts appears twice.
        if (entry.deleted || entry.personal)
            continue;
        for (const QJsonValue &number : entry.record.value(QStringLiteral("international_numbers")).toArray())
            numbers.append(number.toString());
    }
    return numbers;
}

QString Account::displayNameForNumber(const QString &number) const
{
    QMutexLocker lock(&m_mutex);
    for (const DirectoryEntry &entry : m_data->directory.contacts) {
        // Unlike directoryNumbers, personal contacts count here, and the first live contact
        // holding the number wins. trimmed() removes the joining space when a part is empty: no
        // first name and the name "de la Tour" give "de la Tour".
        if (entry.deleted)
            continue;
        if (!entry.record.value(QStringLiteral("international_numbers")).toArray().contains(number))
            continue;
        return (entry.record.value(QStringLiteral("first_name")).toString() + QLatin1Char(' ')
                + entry.record.value(QStringLiteral("name")).toString()).trimmed();
    }
    return QString();
}

bool Account::checkCsiToken(const QString &line, const QString &token) const
{
    QMutexLocker lock(&m_mutex);
    // A token matches only the line it was issued for; tokens issued earlier for the same line
    // stay in the map and keep matching.
    return !token.isEmpty() && m_data->csiTokens.value(token) == line;
}

QString Account::issueCsiToken(const QString &line)
{
    QMutexLocker lock(&m_mutex);
    const LineData *found = m_data->line(line);
    // Lines without the "centrex" feature get no token either, not only unknown lines.
    if (!found || !found->hasFeature(QStringLiteral("centrex")))
        return QString();
    // The line name plus four 32-bit values from the system generator are hashed with SHA-256 and
    // hex-encoded, giving a 64-character token.
    QByteArray seed = line.toUtf8();
    for (int i = 0; i < 4; ++i)
        seed += QByteArray::number(QRandomGenerator::system()->generate());
    const QString token = QString::fromLatin1(QCryptographicHash::hash(seed, QCryptographicHash::Sha256).toHex());
    m_data->csiTokens.insert(token, line);
    return token;
}
