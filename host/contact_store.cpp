/*
 * Turns a ContactRecord into the compact address-book JSON object. Phone numbers are reduced to
 * their dialling characters and put into categories by label, and one e-mail and one address are
 * chosen by label. Optional fields are added only when they are non-empty. The helpers in the
 * anonymous namespace classify labels and write the four address keys.
 */
#include "contact_store.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

ContactStore::~ContactStore() = default;

namespace
{

// Work is checked before Mobile, and Mobile before Home, so a label like "Work Mobile" gives
// "work". Unmatched labels give "other", and matching is case-sensitive.
QString numberCategory(const QString &label)
{
    if (label.contains(QLatin1String("Work")))
        return QStringLiteral("work");
    if (label.contains(QLatin1String("Mobile")))
        return QStringLiteral("mobile");
    if (label.contains(QLatin1String("Home")))
        return QStringLiteral("home");
    return QStringLiteral("other");
}

bool isWorkLabel(const QString &label)
{
    return label.contains(QLatin1String("Work"));
}

void putAddress(QJsonObject &object, const PostalAddress &address)
{
    object.insert(QStringLiteral("address"), address.street);
    object.insert(QStringLiteral("zipcode"), address.postalCode);
    object.insert(QStringLiteral("city"), address.city);
    object.insert(QStringLiteral("country"), address.country);
}

} // namespace

// For example, "+33 (1) 23-45" gives "+3312345".
QString phoneNumberDigits(const QString &number)
{
    QString digits;
    for (const QChar c : number) {
        if (c.isDigit() || c == QLatin1Char('+') || c == QLatin1Char('*') || c == QLatin1Char('#'))
            digits += c;
    }
    return digits;
}

QByteArray contactToJson(const ContactRecord &contact)
{
    QJsonObject object;
    object.insert(QStringLiteral("first_name"), contact.givenName);
    object.insert(QStringLiteral("name"), contact.familyName);

    QJsonArray numbers;
    for (const LabelledValue &number : contact.phoneNumbers) {
        numbers.append(QJsonObject { { QStringLiteral("number"), phoneNumberDigits(number.value) },
            { QStringLiteral("category"), numberCategory(number.label) } });
    }
    object.insert(QStringLiteral("numbers"), numbers);

    for (const LabelledValue &email : contact.emailAddresses) {
        // Each work-labelled e-mail overwrites the key, so the last one wins; without one, no
        // email key is written.
        if (isWorkLabel(email.label))
            object.insert(QStringLiteral("email"), email.value);
    }

    // A single address is the contact's address whatever its label; among
    // several, only a work address is taken.
    if (contact.postalAddresses.size() == 1) {
        putAddress(object, contact.postalAddresses.first());
    } else {
        // With several work addresses, the last one's fields remain. With none, or with zero
        // addresses at all, no address keys are written.
        for (const PostalAddress &address : contact.postalAddresses) {
            if (isWorkLabel(address.label))
                putAddress(object, address);
        }
    }

    if (!contact.organizationName.isEmpty())
        object.insert(QStringLiteral("company"), contact.organizationName);
    if (!contact.jobTitle.isEmpty())
        object.insert(QStringLiteral("job"), contact.jobTitle);
    // Latin-1 conversion is enough because base64 output is ASCII.
    if (!contact.thumbnailImageData.isEmpty())
        object.insert(
            QStringLiteral("base64_picture"), QString::fromLatin1(contact.thumbnailImageData.toBase64()));
    if (!contact.identifier.isEmpty())
        object.insert(QStringLiteral("uid"), contact.identifier);

    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}
