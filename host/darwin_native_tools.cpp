#include "darwin_native_tools.h"

#include <QDebug>

DarwinNativeTools::DarwinNativeTools(std::unique_ptr<ContactStore> store, QObject *parent)
    : NativeTools(parent)
    , m_store(std::move(store))
{
}

DarwinNativeTools::~DarwinNativeTools()
{
    // A read still running uses the store, which goes before the base class.
    waitForLocalContactsRead();
}

bool DarwinNativeTools::isLocalContactsEnabled()
{
    return true;
}

QString DarwinNativeTools::getLocalContacts()
{
    const QString refused = QStringLiteral("{}");
    if (!m_store)
        return refused;
    switch (m_store->authorizationStatus()) {
    case ContactStore::Authorization::NotDetermined:
        // This read answers at once; if the user agrees, the contacts are
        // read again and delivered as a later result.
        m_store->requestAccess([this](bool granted) {
            if (granted)
                readLocalContactsAgain();
        });
        return refused;
    case ContactStore::Authorization::Authorized:
        return getAllContacts();
    case ContactStore::Authorization::Restricted:
    case ContactStore::Authorization::Denied:
        break;
    }
    return refused;
}

QString DarwinNativeTools::getAllContacts()
{
    QByteArray text;
    if (m_store) {
        // A failed read keeps whatever was read before the failure.
        m_store->enumerateContacts([&text](const ContactRecord &contact) {
            text += contactToJson(contact);
            text += ',';
        });
    }
    if (text.isEmpty()) {
        qInfo("Empty contact list");
        return QStringLiteral("[]");
    }
    const QString json = QString::fromUtf8(text);
    qInfo("Contact list json size: %d", json.size());
    return QLatin1Char('[') + json.left(json.size() - 1) + QLatin1Char(']');
}
