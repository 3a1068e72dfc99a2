/*
 * Builds the demo account from AccountOptions. generate() clears the data, then draws the
 * signed-in person, login and customer from one generator. It then hands the lines, directory,
 * history and large voicemail box to generators seeded from options.seed, in that order. The
 * number-formatting helpers the parts share live here too.
 */
#include "demo_generator.h"

#include "account.h"
#include "account_data.h"
#include "core/rng.h"
#include "name_lists.h"

#include <QRegularExpression>

namespace demo {

QString formatNumber(const QString &international)
{
    // Only 11-character texts starting with "33" are reformatted. "33145678901" becomes
    // "0145678901", then the pairs "01 45 67 89 01". Anything else comes back unchanged, including
    // "voicemail".
    if (international.size() != 11 || !international.startsWith(QLatin1String("33")))
        return international;
    const QString national = QLatin1Char('0') + international.mid(2);
    QString formatted;
    for (int i = 0; i < national.size(); i += 2) {
        if (!formatted.isEmpty())
            formatted += QLatin1Char(' ');
        formatted += national.mid(i, 2);
    }
    return formatted;
}

QString displayTarget(const QString &raw)
{
    return raw == QLatin1String("voicemail") ? QStringLiteral("Messagerie vocale") : formatNumber(raw);
}

QString drawNumber(Rng &rng, int firstDigit)
{
    return QStringLiteral("33") + QString::number(firstDigit) + rng.digits(8);
}

QJsonObject makeLink(const QString &href)
{
    return QJsonObject{{QStringLiteral("href"), href}};
}

void generate(AccountData &data, const AccountOptions &options)
{
    // Starting from an empty AccountData means no lines, contacts, tokens or uid counters from an
    // earlier generation carry over.
    data = AccountData();
    data.seed = options.seed;
    data.generatedAt = options.now.isValid() ? options.now : QDateTime::currentDateTime();
    // Whole minutes, so two runs in the same minute serve the same history.
    data.generatedAt.setTime(QTime(data.generatedAt.time().hour(), data.generatedAt.time().minute()));

    Rng accountRng(options.seed);
    const QString given = accountRng.pick(names::givenNames());
    const QString family = accountRng.pick(names::familyNames());
    const QString company = accountRng.pick(names::companies());
    QString mailName = (given + QLatin1Char('.') + family).toLower();
    // Lower-casing, then NFD decomposition, splits accented letters into a base letter and a mark.
    // The regex then removes the marks and anything but a–z and dots, so "Émile" and "Lefèvre"
    // give "emile.lefevre".
    mailName = mailName.normalized(QString::NormalizationForm_D);
    mailName.remove(QRegularExpression(QStringLiteral("[^a-z.]")));
    QString domain = company.toLower().normalized(QString::NormalizationForm_D);
    domain.remove(QRegularExpression(QStringLiteral("[^a-z]")));
    data.login = mailName + QLatin1Char('@') + domain + QStringLiteral(".example");
    data.password = QStringLiteral("demo-") + accountRng.digits(4);

    // City entries hold "name|zipcode"; section() splits them into city and zipcode.
    const QString city = accountRng.pick(names::cities());
    data.customer = QJsonObject{
        {QStringLiteral("_resource_type"), QStringLiteral("Customer")},
        {QStringLiteral("id"), QString::number(400000 + accountRng.below(100000))},
        {QStringLiteral("company"), company},
        {QStringLiteral("email"), QStringLiteral("contact@") + domain + QStringLiteral(".example")},
        {QStringLiteral("address"), QString::number(accountRng.between(1, 120)) + QLatin1Char(' ') + accountRng.pick(names::streets())},
        {QStringLiteral("zipcode"), city.section(QLatin1Char('|'), 1)},
        {QStringLiteral("city"), city.section(QLatin1Char('|'), 0, 0)},
        {QStringLiteral("country"), QStringLiteral("France")},
        {QStringLiteral("siret"), accountRng.digits(14)},
    };
    data.me = QJsonObject{
        {QStringLiteral("_resource_type"), QStringLiteral("Entity")},
        {QStringLiteral("first_name"), given},
        {QStringLiteral("name"), family},
        {QStringLiteral("email"), data.login},
        {QStringLiteral("language"), QStringLiteral("fr")},
    };

    // An empty account gets no lines and no history, yet still a directory. Each part has its own
    // derived seed, so a larger directory or history leaves the other parts' draws as they were.
    if (!options.empty) {
        Rng lineRng(options.seed * 7919u + 1u);
        generateLines(data, lineRng);
    }
    Rng directoryRng(options.seed * 7919u + 2u);
    generateDirectory(data, directoryRng, options.contacts);
    if (!options.empty) {
        Rng historyRng(options.seed * 7919u + 3u);
        generateHistory(data, historyRng, options.calls);
        // The large box is generated only when more than zero messages are asked for; otherwise
        // the demo's own messages stay.
        if (options.voicemails > 0) {
            Rng voicemailRng(options.seed * 7919u + 4u);
            generateLargeVoicemailBox(data, voicemailRng, options.voicemails);
        }
    }
}

} // namespace demo
