#pragma once

#include "contact_store.h"
#include "native_tools.h"

#include <memory>

// The platform bridge of a device with an address book of its own: the
// contacts come from a ContactStore, behind the user's permission. Without a
// store (the platform has none) the book reads as refused, "{}".
class DarwinNativeTools : public NativeTools
{
    Q_OBJECT

public:
    explicit DarwinNativeTools(std::unique_ptr<ContactStore> store, QObject *parent = nullptr);
    ~DarwinNativeTools() override;

public slots:
    bool isLocalContactsEnabled() override;
    // The address-book JSON: the contacts when access is granted, "{}" when
    // it is refused or not decided yet (the user is then asked, and the
    // contacts follow as a later localContactsResult if the user agrees).
    QString getLocalContacts() override;
    // Every contact of the store as the address-book JSON, "[]" when none.
    QString getAllContacts();

private:
    std::unique_ptr<ContactStore> m_store;
};
