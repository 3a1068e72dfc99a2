#pragma once

#include <QStringList>

// Word lists the demo account draws its people, places and companies from.
namespace names {

const QStringList &givenNames();
const QStringList &familyNames();
const QStringList &cities();       // "Ville|zip code"
const QStringList &streets();
const QStringList &companies();
const QStringList &jobs();

} // namespace names
