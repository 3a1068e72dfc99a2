#pragma once

#include <QByteArray>
#include <QString>
#include <QVector>

// The local database's cache table, read natively.
//
// The file is the one the script layer opens through the engine's local
// storage, read here by a connection of its own, read-only, so it can run in
// any thread.

// The stored UTF-8 texts of every cached object of `resourceType`, in table
// order; an absent database or table gives no rows.
QVector<QByteArray> readCacheRows(const QString &file, const QString &resourceType);

// Changes whenever a write to `file` commits: its size, modification time and
// the change counter the database keeps in its header. Empty when the file
// cannot be read.
QByteArray cacheFileFingerprint(const QString &file);
