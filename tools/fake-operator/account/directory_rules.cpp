/*
 * Rules that turn a contact's entered numbers into the `international_numbers` the directory
 * serves. toInternational normalises one text, and internationalNumbers collects the forms of five
 * number fields. completeContact fills every key from contactKeys, then recomputes that list.
 */
#include "directory_rules.h"

#include <QStringList>

namespace directory {

const QStringList &contactKeys()
{
    static const QStringList keys{
        QStringLiteral("uid"), QStringLiteral("first_name"), QStringLiteral("name"), QStringLiteral("branch_uid"),
        QStringLiteral("default_number"), QStringLiteral("short_default_number"), QStringLiteral("work_number"),
        QStringLiteral("work_speed_number"), QStringLiteral("mobile_number"), QStringLiteral("mobile_speed_number"),
        QStringLiteral("home_number"), QStringLiteral("home_speed_number"), QStringLiteral("fax_number"),
        QStringLiteral("email"), QStringLiteral("company"), QStringLiteral("job"), QStringLiteral("address"),
        QStringLiteral("zipcode"), QStringLiteral("city"), QStringLiteral("country"),
        QStringLiteral("international_numbers"), QStringLiteral("is_personal"),
    };
    return keys;
}

QString toInternational(const QString &number)
{
    QString digits;
    // Only digits are kept; a leading "+" is noted so that the text's own country code is kept as
    // written.
    const bool plus = number.trimmed().startsWith(QLatin1Char('+'));
    for (const QChar c : number) {
        if (c.isDigit())
            digits.append(c);
    }
    // With a "+", any eight or more digits pass unchanged; fewer give an empty result.
    if (plus)
        return digits.size() >= 8 ? digits : QString();
    if (digits.size() == 10 && digits.startsWith(QLatin1Char('0')) && digits.at(1) != QLatin1Char('0'))
        return QStringLiteral("33") + digits.mid(1);
    // An "00" prefix is dropped: "0032 2 123 45 67" gives the digits "003221234567", then
    // "3221234567".
    if (digits.startsWith(QLatin1String("00")) && digits.size() > 10)
        return digits.mid(2);
    if (digits.startsWith(QLatin1String("33")) && digits.size() == 11)
        return digits;
    // Everything else, such as the extension "200", gives an empty result.
    return QString();
}

QJsonArray internationalNumbers(const QJsonObject &contact)
{
    QJsonArray numbers;
    for (const char *key : {"default_number", "work_number", "mobile_number", "home_number", "fax_number"}) {
        const QJsonValue value = contact.value(QLatin1String(key));
        QStringList texts;
        // A field may hold a list (the home numbers can) or one text. A missing or non-text value
        // reads as an empty text, which yields no number.
        if (value.isArray()) {
            for (const QJsonValue &item : value.toArray())
                texts.append(item.toString());
        } else {
            texts.append(value.toString());
        }
        for (const QString &text : texts) {
            const QString international = toInternational(text);
            if (!international.isEmpty() && !numbers.contains(international))
                numbers.append(international);
        }
    }
    return numbers;
}

QJsonObject completeContact(QJsonObject contact)
{
    for (const QString &key : contactKeys()) {
        // Missing and null keys become empty texts, or false for is_personal.
        if (!contact.contains(key) || contact.value(key).isNull())
            contact.insert(key, key == QLatin1String("is_personal") ? QJsonValue(false) : QJsonValue(QString()));
    }
    // Recomputed every time, so any international_numbers the caller sent is replaced.
    contact.insert(QStringLiteral("international_numbers"), internationalNumbers(contact));
    contact.insert(QStringLiteral("_resource_type"), QStringLiteral("DirectoryContact"));
    return contact;
}

} // namespace directory
