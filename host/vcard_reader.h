#pragma once

#include "contact_store.h"

#include <QByteArray>
#include <QVector>

// Reads the contacts of a vCard file (versions 2.1, 3.0 and 4.0, the forms
// address-book programs export): names, organisation, job title, labelled
// telephone numbers, e-mails and postal addresses, photo and UID.
//
// Labels come from the TYPE parameters ("Work", "Mobile", "Home", in the
// order they are given) or from an "X-ABLabel" of the same property group.
// A card without N takes its formatted name (FN) as family name.
QVector<ContactRecord> readVCards(const QByteArray &data);
