#pragma once

#include "contact_store.h"

#include <QString>

#include <atomic>

// The device address book of a desktop without one: a vCard file, named by
// VELDO_ADDRESS_BOOK. Naming the file is the user's consent, so the store is
// authorised unless told otherwise; the other states let the permission paths
// of the bridge run on this desktop too.
class VCardContactStore : public ContactStore
{
public:
    explicit VCardContactStore(QString path, Authorization status = Authorization::Authorized);

    Authorization authorizationStatus() const override;
    void setAuthorizationStatus(Authorization status);

    // The user's answer to the next access request (granted by default).
    // The answer is given at once, on the calling thread.
    void setAccessAnswer(bool granted);
    void requestAccess(std::function<void(bool granted)> completion) override;

    // Reads the file again on every call, so edits show at the next read.
    // A missing or unreadable file is a failed read without contacts.
    bool enumerateContacts(const std::function<void(const ContactRecord &)> &visit) override;

    QString path() const { return m_path; }

private:
    const QString m_path;
    std::atomic<Authorization> m_status;
    std::atomic<bool> m_accessAnswer { true };
};
