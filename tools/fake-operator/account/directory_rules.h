#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

// How the directory derives its computed keys from a contact's own fields.
namespace directory {

// The keys a contact record always carries.
const QStringList &contactKeys();

// A dialable number in international form without "+" ("06 12 34 56 78" and
// "+33 6 12 34 56 78" both give "33612345678"); empty for short and foreign-looking texts.
QString toInternational(const QString &number);

// The international forms of the contact's default, work, mobile, home and fax
// numbers, without repeats.
QJsonArray internationalNumbers(const QJsonObject &contact);

// A contact record completed with every key and its derived numbers.
QJsonObject completeContact(QJsonObject contact);

} // namespace directory
