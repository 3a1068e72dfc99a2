/*
 * Serves the branch and contact directory: full listings, single-record reads and writes, deletion
 * of a branch with everything below it, and incremental diffs keyed by a cookie. Records are
 * DirectoryEntry values carrying a JSON record, a personal flag, a deleted flag and a change
 * number; listings skip deleted entries while diffs report them. The diff routes first collect a
 * scope of branch uids with branchesBelow, then diffReply returns what changed after the client's
 * cookie together with the directory's lastChange as the next cookie. Writes go through putBranch,
 * putContact, removeContact and removeBranch inside account.withData, and each route refuses a
 * path uid that names no branch or contact.
 */
#include "account/directory_rules.h"
#include "rest_router.h"
#include "route_helpers.h"
#include "routes.h"

#include <QSet>

using namespace http;

namespace {

// "root" and "personal" are the two top branches; the rename and delete routes refuse them with
// 403.
bool isTop(const QString &uid)
{
    return uid == QLatin1String("root") || uid == QLatin1String("personal");
}

// Every branch below `uid` (deleted ones included, so their deletion can be
// reported), found through the parent links.
QSet<QString> branchesBelow(const DirectoryData &dir, const QString &uid)
{
    // Breadth-first walk over parent_branch_uid links, where each step rescans all branches for
    // children of the current parent. The `below` check keeps a cycle in the links from looping
    // forever. The start uid itself is left out unless a cycle leads back to it; for root → a → b,
    // the result is {a, b}.
    QSet<QString> below;
    QStringList queue{uid};
    while (!queue.isEmpty()) {
        const QString parent = queue.takeFirst();
        for (const DirectoryEntry &entry : dir.branches) {
            const QString child = entry.record.value(QStringLiteral("uid")).toString();
            if (entry.record.value(QStringLiteral("parent_branch_uid")).toString() == parent && !below.contains(child)) {
                below.insert(child);
                queue.append(child);
            }
        }
    }
    return below;
}

// Keeps entries whose change number is above the cookie and which inScope accepts; the reply holds
// Directory<kind>, Deleted<kind> and Directory<kind>Cookie, and the cookie is sent as text.
QJsonObject diffReply(const QVector<DirectoryEntry> &entries, const QString &kind, qint64 cookie, qint64 lastChange,
                      const std::function<bool(const DirectoryEntry &)> &inScope, const QStringList &excluded)
{
    QJsonArray changed;
    QJsonArray deleted;
    for (const DirectoryEntry &entry : entries) {
        // With cookie 7, entries at changes 5, 8 and 9 yield only the ones at 8 and 9.
        if (entry.change <= cookie || !inScope(entry))
            continue;
        if (entry.deleted) {
            // A client that starts from nothing has nothing to delete.
            if (cookie > 0)
                deleted.append(QJsonObject{{QStringLiteral("uid"), entry.record.value(QStringLiteral("uid"))}});
        } else {
            // Excluded properties are stripped only from changed records; a deleted entry is
            // reported by its uid alone.
            changed.append(withoutExcluded(entry.record, excluded));
        }
    }
    return QJsonObject{{QStringLiteral("_embedded"), QJsonObject{
        {QStringLiteral("Directory") + kind, changed},
        {QStringLiteral("Deleted") + kind, deleted},
        {QStringLiteral("Directory") + kind + QStringLiteral("Cookie"),
         QJsonArray{QJsonObject{{QStringLiteral("cookie"), QString::number(lastChange)}}}},
    }}};
}

qint64 cookieOf(const httplib::Request &req)
{
    // An unreadable cookie asks for everything again.
    const qint64 cookie = queryValue(req, QStringLiteral("filters[cookie]"), QStringLiteral("0")).toLongLong();
    // toLongLong gives 0 for text it cannot read, and negative values are raised to 0, so both ask
    // for a full resync.
    return std::max<qint64>(0, cookie);
}

// The fields a client may set on a contact; the others are the directory's.
QJsonObject writableFields(const QJsonObject &body)
{
    // Takes the directory's contact keys except uid, international_numbers and is_personal, which
    // the server sets. A null value is stored as an empty string, and base64_picture passes
    // through as well. branch_uid is kept when the body holds it, which lets the update route move
    // a contact.
    QJsonObject fields;
    for (const QString &key : directory::contactKeys()) {
        if (key == QLatin1String("uid") || key == QLatin1String("international_numbers") || key == QLatin1String("is_personal"))
            continue;
        if (body.contains(key))
            fields.insert(key, body.value(key).isNull() ? QJsonValue(QString()) : body.value(key));
    }
    if (body.contains(QStringLiteral("base64_picture")))
        fields.insert(QStringLiteral("base64_picture"), body.value(QStringLiteral("base64_picture")));
    return fields;
}

void deleteBranchTree(DirectoryData &dir, const QString &uid)
{
    // The branch itself joins the set, so its own contacts are removed along with those of every
    // branch below it.
    QSet<QString> doomed = branchesBelow(dir, uid);
    doomed.insert(uid);
    // Iterates over a copy of the contacts, since removeContact works on the same vector during
    // the loop.
    for (const DirectoryEntry &entry : QVector<DirectoryEntry>(dir.contacts)) {
        if (!entry.deleted && doomed.contains(entry.record.value(QStringLiteral("branch_uid")).toString()))
            dir.removeContact(entry.record.value(QStringLiteral("uid")).toString());
    }
    // Branches are removed only after their contacts, and each branch in the set is removed,
    // whatever order the set is walked in.
    for (const QString &branch : doomed)
        dir.removeBranch(branch);
}

} // namespace

void registerDirectoryRoutes(RestRouter &router, FakeServices &services)
{
    Account &account = *services.account;

    router.get("/directory_branches", [&account](const httplib::Request &req, httplib::Response &res) {
        account.withData([&](AccountData &data) {
            QJsonArray list;
            for (const DirectoryEntry &entry : data.directory.branches) {
                if (!entry.deleted)
                    list.append(entry.record);
            }
            // Unlike the contact listing, branches are sent whole: excluded_properties is not
            // applied here.
            sendJson(res, embedded(QStringLiteral("DirectoryBranch"), list, selfHref(req)));
        });
    });
    router.get("/directory_contacts", [&account](const httplib::Request &req, httplib::Response &res) {
        const QStringList excluded = queryList(req, QStringLiteral("excluded_properties"));
        account.withData([&](AccountData &data) {
            QJsonArray list;
            for (const DirectoryEntry &entry : data.directory.contacts) {
                if (!entry.deleted)
                    list.append(withoutExcluded(entry.record, excluded));
            }
            sendJson(res, embedded(QStringLiteral("DirectoryContact"), list, selfHref(req)));
        });
    });

    // Branches.
    router.get(R"(/directory_branches/([^/]+))", [&account](const httplib::Request &req, httplib::Response &res) {
        account.withData([&](AccountData &data) {
            // The uid captured from the path selects the branch; an unknown uid gets 404.
            const DirectoryEntry *entry = data.directory.branch(match(req, 1));
            if (entry)
                sendJson(res, entry->record);
            else
                sendError(res, 404, QStringLiteral("Unknown branch %1").arg(match(req, 1)));
        });
    });
    router.post(R"(/directory_branches/([^/]+))", [&account](const httplib::Request &req, httplib::Response &res) {
        const QString name = bodyObject(req).value(QStringLiteral("name")).toString().trimmed();
        account.withData([&](AccountData &data) {
            DirectoryEntry *entry = data.directory.branch(match(req, 1));
            if (!entry) {
                sendError(res, 404, QStringLiteral("Unknown branch %1").arg(match(req, 1)));
                return;
            }
            // Checks run in order: an unknown uid gets 404, then a top branch gets 403, then an
            // empty or blank name gets 400.
            if (isTop(match(req, 1)) || name.isEmpty()) {
                sendError(res, isTop(match(req, 1)) ? 403 : 400,
                          isTop(match(req, 1)) ? QStringLiteral("A top branch cannot be renamed") : QStringLiteral("name is required"));
                return;
            }
            QJsonObject record = entry->record;
            record.insert(QStringLiteral("name"), name);
            // Only the name changes; the record is stored again with the branch's existing
            // personal flag.
            data.directory.putBranch(record, entry->personal);
            sendJson(res, record);
        });
    });
    router.del(R"(/directory_branches/([^/]+))", [&account](const httplib::Request &req, httplib::Response &res) {
        account.withData([&](AccountData &data) {
            if (!data.directory.branch(match(req, 1))) {
                sendError(res, 404, QStringLiteral("Unknown branch %1").arg(match(req, 1)));
                return;
            }
            if (isTop(match(req, 1))) {
                sendError(res, 403, QStringLiteral("A top branch cannot be deleted"));
                return;
            }
            deleteBranchTree(data.directory, match(req, 1));
            // Success answers 200 with no body.
            res.status = 200;
        });
    });
    router.post(R"(/directory_branches/([^/]+)/sub_branches)", [&account](const httplib::Request &req, httplib::Response &res) {
        const QString name = bodyObject(req).value(QStringLiteral("name")).toString().trimmed();
        account.withData([&](AccountData &data) {
            const DirectoryEntry *parent = data.directory.branch(match(req, 1));
            if (!parent) {
                sendError(res, 404, QStringLiteral("Unknown branch %1").arg(match(req, 1)));
                return;
            }
            if (name.isEmpty()) {
                sendError(res, 400, QStringLiteral("name is required"));
                return;
            }
            // A sub-branch takes its parent's personal flag, a uid with the "pb" or "db" prefix to
            // match, and the parent's depth plus one (a parent with no depth counts as 0, so its
            // child gets 1).
            const bool personal = parent->personal;
            const QJsonObject record{
                {QStringLiteral("_resource_type"), QStringLiteral("DirectoryBranch")},
                {QStringLiteral("uid"), data.directory.newUid(personal ? "pb" : "db")},
                {QStringLiteral("parent_branch_uid"), match(req, 1)},
                {QStringLiteral("name"), name},
                {QStringLiteral("is_personal"), personal},
                {QStringLiteral("depth"), parent->record.value(QStringLiteral("depth")).toInt() + 1},
            };
            data.directory.putBranch(record, personal);
            sendJson(res, record);
        });
    });
    router.get(R"(/directory_branches/([^/]+)/sub_branches)", [&account](const httplib::Request &req, httplib::Response &res) {
        account.withData([&](AccountData &data) {
            if (!data.directory.branch(match(req, 1))) {
                sendError(res, 404, QStringLiteral("Unknown branch %1").arg(match(req, 1)));
                return;
            }
            QJsonArray children;
            for (const DirectoryEntry &entry : data.directory.branches) {
                if (!entry.deleted && entry.record.value(QStringLiteral("parent_branch_uid")).toString() == match(req, 1))
                    children.append(entry.record);
            }
            QJsonObject reply = embedded(QStringLiteral("DirectoryBranch"), children, selfHref(req));
            // When the branch has no children, _embedded is dropped rather than sent as an empty
            // list.
            if (children.isEmpty())
                reply.remove(QStringLiteral("_embedded"));
            sendJson(res, reply);
        });
    });
    router.get(R"(/directory_branches/([^/]+)/sub_branches_diff)", [&account](const httplib::Request &req, httplib::Response &res) {
        const qint64 cookie = cookieOf(req);
        account.withData([&](AccountData &data) {
            if (!data.directory.branch(match(req, 1))) {
                sendError(res, 404, QStringLiteral("Unknown branch %1").arg(match(req, 1)));
                return;
            }
            // The branch-diff scope holds only the branches below the given one, not the branch
            // itself.
            const QSet<QString> scope = branchesBelow(data.directory, match(req, 1));
            sendJson(res, diffReply(data.directory.branches, QStringLiteral("Branch"), cookie, data.directory.lastChange,
                                    [&](const DirectoryEntry &e) { return scope.contains(e.record.value(QStringLiteral("uid")).toString()); },
                                    queryList(req, QStringLiteral("excluded_properties"))));
        });
    });
    router.get(R"(/directory_branches/([^/]+)/contacts_diff)", [&account](const httplib::Request &req, httplib::Response &res) {
        const qint64 cookie = cookieOf(req);
        account.withData([&](AccountData &data) {
            if (!data.directory.branch(match(req, 1))) {
                sendError(res, 404, QStringLiteral("Unknown branch %1").arg(match(req, 1)));
                return;
            }
            QSet<QString> scope = branchesBelow(data.directory, match(req, 1));
            // Contacts filed directly in the given branch belong to its scope too, so it is added
            // here, unlike in the branch diff.
            scope.insert(match(req, 1));
            sendJson(res, diffReply(data.directory.contacts, QStringLiteral("Contact"), cookie, data.directory.lastChange,
                                    [&](const DirectoryEntry &e) { return scope.contains(e.record.value(QStringLiteral("branch_uid")).toString()); },
                                    queryList(req, QStringLiteral("excluded_properties"))));
        });
    });

    // Contacts.
    router.post(R"(/directory_branches/([^/]+)/contacts)", [&account](const httplib::Request &req, httplib::Response &res) {
        // The writable fields are picked out before withData runs; a contact needs a first name or
        // a name that is not blank after trimming.
        QJsonObject fields = writableFields(bodyObject(req));
        account.withData([&](AccountData &data) {
            const DirectoryEntry *branch = data.directory.branch(match(req, 1));
            if (!branch) {
                sendError(res, 404, QStringLiteral("Unknown branch %1").arg(match(req, 1)));
                return;
            }
            if (fields.value(QStringLiteral("first_name")).toString().trimmed().isEmpty()
                && fields.value(QStringLiteral("name")).toString().trimmed().isEmpty()) {
                sendError(res, 400, QStringLiteral("A contact needs a first name or a name"));
                return;
            }
            // The server-set fields are inserted after the client's, so a branch_uid in the body
            // is overwritten by the branch from the path.
            fields.insert(QStringLiteral("uid"), data.directory.newUid(branch->personal ? "pc" : "dc"));
            fields.insert(QStringLiteral("branch_uid"), match(req, 1));
            fields.insert(QStringLiteral("is_personal"), branch->personal);
            // The stored record, and so the reply, is the output of directory::completeContact.
            const QJsonObject record = directory::completeContact(fields);
            data.directory.putContact(record, branch->personal);
            sendJson(res, record);
        });
    });
    router.get(R"(/directory_contacts/([^/]+))", [&account](const httplib::Request &req, httplib::Response &res) {
        account.withData([&](AccountData &data) {
            const DirectoryEntry *entry = data.directory.contact(match(req, 1));
            if (entry)
                sendJson(res, entry->record);
            else
                sendError(res, 404, QStringLiteral("Unknown contact %1").arg(match(req, 1)));
        });
    });
    router.post(R"(/directory_contacts/([^/]+))", [&account](const httplib::Request &req, httplib::Response &res) {
        const QJsonObject fields = writableFields(bodyObject(req));
        account.withData([&](AccountData &data) {
            const DirectoryEntry *entry = data.directory.contact(match(req, 1));
            if (!entry) {
                sendError(res, 404, QStringLiteral("Unknown contact %1").arg(match(req, 1)));
                return;
            }
            QJsonObject record = entry->record;
            const bool personal = entry->personal;
            // A move needs a target branch that exists and has the same personal flag as the
            // contact, so a personal contact cannot move into a shared branch; either failure
            // reads "Unknown branch".
            if (fields.contains(QStringLiteral("branch_uid"))) {
                const DirectoryEntry *target = data.directory.branch(fields.value(QStringLiteral("branch_uid")).toString());
                if (!target || target->personal != personal) {
                    sendError(res, 400, QStringLiteral("Unknown branch %1").arg(fields.value(QStringLiteral("branch_uid")).toString()));
                    return;
                }
            }
            // Client fields replace stored values key by key; keys the body leaves out keep their
            // stored values.
            for (auto it = fields.constBegin(); it != fields.constEnd(); ++it)
                record.insert(it.key(), it.value());
            // The merged record goes through completeContact again before it is stored.
            record = directory::completeContact(record);
            data.directory.putContact(record, personal);
            sendJson(res, record);
        });
    });
    router.del(R"(/directory_contacts/([^/]+))", [&account](const httplib::Request &req, httplib::Response &res) {
        account.withData([&](AccountData &data) {
            if (!data.directory.contact(match(req, 1))) {
                sendError(res, 404, QStringLiteral("Unknown contact %1").arg(match(req, 1)));
                return;
            }
            data.directory.removeContact(match(req, 1));
            // Success answers 200 with no body.
            res.status = 200;
        });
    });
}
