/*
 * Lookups and updates for the account's lines and directory. Branches and contacts are stored the
 * same way: a vector in insertion order plus a uid-to-position hash. Each directory method
 * forwards to one shared helper. Every write stamps the next value of lastChange, and deletions
 * leave tombstones in place rather than removing entries.
 */
#include "account_data.h"

bool LineData::hasFeature(const QString &feature) const
{
    // A line without a features array reads as an empty array, so it has no feature at all.
    return account.value(QStringLiteral("features")).toArray().contains(feature);
}

LineData *AccountData::line(const QString &csi)
{
    // Linear search; if two lines carry the same csi, the first one is returned.
    for (LineData &l : lines) {
        if (l.csi() == csi)
            return &l;
    }
    return nullptr;
}

const LineData *AccountData::line(const QString &csi) const
{
    for (const LineData &l : lines) {
        if (l.csi() == csi)
            return &l;
    }
    return nullptr;
}

namespace {

DirectoryEntry *find(QVector<DirectoryEntry> &entries, const QHash<QString, int> &index, const QString &uid)
{
    const auto it = index.constFind(uid);
    if (it == index.constEnd())
        return nullptr;
    DirectoryEntry *entry = &entries[it.value()];
    // A tombstoned entry counts as absent, though it keeps its slot and its index entry.
    return entry->deleted ? nullptr : entry;
}

void put(QVector<DirectoryEntry> &entries, QHash<QString, int> &index, qint64 &lastChange,
         const QJsonObject &record, bool personal)
{
    const QString uid = record.value(QStringLiteral("uid")).toString();
    DirectoryEntry entry;
    entry.record = record;
    entry.personal = personal;
    entry.change = ++lastChange;
    const auto it = index.constFind(uid);
    if (it != index.constEnd()) {
        // An existing uid is replaced in place and keeps its position. The new entry is not marked
        // deleted, so putting a removed uid brings it back.
        entries[it.value()] = entry;
    } else {
        index.insert(uid, entries.size());
        entries.append(entry);
    }
}

void remove(QVector<DirectoryEntry> &entries, const QHash<QString, int> &index, qint64 &lastChange, const QString &uid)
{
    const auto it = index.constFind(uid);
    if (it == index.constEnd())
        return;
    DirectoryEntry &entry = entries[it.value()];
    // Unknown and already removed uids change nothing, not even lastChange.
    if (entry.deleted)
        return;
    // A tombstone, so that the next difference read reports the deletion.
    entry.deleted = true;
    entry.change = ++lastChange;
}

} // namespace

DirectoryEntry *DirectoryData::branch(const QString &uid)
{
    return find(branches, branchIndex, uid);
}

DirectoryEntry *DirectoryData::contact(const QString &uid)
{
    return find(contacts, contactIndex, uid);
}

void DirectoryData::putBranch(const QJsonObject &record, bool personal)
{
    put(branches, branchIndex, lastChange, record, personal);
}

void DirectoryData::putContact(const QJsonObject &record, bool personal)
{
    put(contacts, contactIndex, lastChange, record, personal);
}

void DirectoryData::removeBranch(const QString &uid)
{
    remove(branches, branchIndex, lastChange, uid);
}

void DirectoryData::removeContact(const QString &uid)
{
    remove(contacts, contactIndex, lastChange, uid);
}

QString DirectoryData::newUid(const char *prefix)
{
    // The counter is shared by every prefix. With nextUid at 7, newUid("dc") gives "dc000007", and
    // the next call, whatever its prefix, uses 8.
    return QString::fromLatin1(prefix) + QString::number(nextUid++).rightJustified(6, QLatin1Char('0'));
}
