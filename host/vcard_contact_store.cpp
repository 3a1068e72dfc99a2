/*
 * Serves contacts from a vCard file whose path is fixed at construction, parsing the whole file
 * with readVCards on each enumeration; the permission state and the scripted answer are atomics,
 * so they can be set on one thread while requests run on another.
 */
#include "vcard_contact_store.h"

#include "vcard_reader.h"

#include <QFile>

VCardContactStore::VCardContactStore(QString path, Authorization status)
    : m_path(std::move(path))
    , m_status(status)
{
}

ContactStore::Authorization VCardContactStore::authorizationStatus() const
{
    return m_status.load();
}

void VCardContactStore::setAuthorizationStatus(Authorization status)
{
    m_status.store(status);
}

void VCardContactStore::setAccessAnswer(bool granted)
{
    m_accessAnswer.store(granted);
}

void VCardContactStore::requestAccess(std::function<void(bool granted)> completion)
{
    // Only an undecided permission is asked; a decided one is answered as it stands.
    Authorization expected = Authorization::NotDetermined;
    const bool granted = m_accessAnswer.load();
    // The exchange only replaces NotDetermined: a store already Denied stays Denied even when the
    // answer is true, and the completion then gets false.
    m_status.compare_exchange_strong(expected, granted ? Authorization::Authorized : Authorization::Denied);
    if (completion)
        completion(m_status.load() == Authorization::Authorized);
}

bool VCardContactStore::enumerateContacts(const std::function<void(const ContactRecord &)> &visit)
{
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QVector<ContactRecord> contacts = readVCards(file.readAll());
    for (const ContactRecord &contact : contacts)
        visit(contact);
    return true;
}
