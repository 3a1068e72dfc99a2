#pragma once

#include <QByteArray>
#include <QString>
#include <QVector>

#include <functional>

// A device address book as the platform bridge reads it: records with
// labelled numbers, e-mails and postal addresses, read behind an access
// permission the user grants or refuses. Labels are free text; the standard
// ones contain "Work", "Mobile" or "Home".

struct LabelledValue {
    QString label;
    QString value;
};

struct PostalAddress {
    QString label;
    QString street;
    QString postalCode;
    QString city;
    QString country;
};

struct ContactRecord {
    QString identifier;
    QString givenName;
    QString familyName;
    QVector<LabelledValue> phoneNumbers;
    QVector<LabelledValue> emailAddresses;
    QVector<PostalAddress> postalAddresses;
    QString organizationName;
    QString jobTitle;
    QByteArray thumbnailImageData;
};

class ContactStore
{
public:
    // The values are those the user interface has always received for them.
    enum class Authorization { NotDetermined = 0, Restricted = 1, Denied = 2, Authorized = 3 };

    virtual ~ContactStore();

    virtual Authorization authorizationStatus() const = 0;

    // Asks the user for access. `completion` runs once with the answer, on a
    // thread of the store's choosing, possibly before this call returns.
    virtual void requestAccess(std::function<void(bool granted)> completion) = 0;

    // Calls `visit` for every contact in the store's order. Returns false
    // when reading failed, possibly after some contacts were visited.
    // Called from a worker thread; one read at a time.
    virtual bool enumerateContacts(const std::function<void(const ContactRecord &)> &visit) = 0;
};

// The number as it is dialled: digits and the dialling characters + * #,
// without the blanks, dots, dashes and brackets of its written form.
QString phoneNumberDigits(const QString &number);

// The address-book JSON of one contact: a compact object with first_name,
// name, numbers [{number, category}], and, when present, email (work),
// address, zipcode, city, country, company, job, base64_picture and uid.
QByteArray contactToJson(const ContactRecord &contact);
