/*
 * Drives the fake operator's REST API the way the app does: it reads each resource the app uses,
 * checks the fields and lists the app relies on, then writes through POST or DELETE and reads
 * again to see the change. initTestCase signs in once and keeps the bearer token, and init posts
 * /reset to the control side before every test function, so each test starts from the same seeded
 * account and may write freely. Lines are chosen at run time through services and firstLineWith
 * rather than by fixed csi values. The client object and the token are the only state the tests
 * share.
 */
#include "fake_operator_client.h"
#include "fake_operator_env.h"

#include <QJsonDocument>
#include <QProcess>
#include <QSet>
#include <QTest>
#include <QUrlQuery>

// The demo account through the REST API: the shapes the app reads, and
// writes that change what the next read returns.
class TstFakeOperatorAccount : public QObject
{
    Q_OBJECT

private:
    // Shared by every test function for API calls, raw sends and the control endpoint; it also
    // supplies the API root and environment values used to build requests.
    FakeOperatorClient m_client;
    // Obtained once in initTestCase and reused after every reset, which relies on /reset leaving
    // the token valid; resetRestoresTheAccount checks this by reading /me after a reset.
    QString m_token;

private slots:
    // QTest runs initTestCase once before the first test and init before each test function; the
    // remaining slots run in the order they are declared.
    void initTestCase();
    void init();
    void meAndCustomerShapes();
    void servicesShape();
    void lineSubResourcesAnswerTheirLists();
    void directoryDifferenceReads();
    void directoryWritesShowInTheNextDifference();
    void profileWritesChangeTheNextRead();
    void presentedNumberNullRestoresTheLinesOwnNumber();
    void profileCreatedWithoutBodyGetsDefaults();
    void invalidProfileWriteIsRefusedAndChangesNothing();
    void timeRulePriorityMovesTheRule();
    void blacklistPostReplacesTheListInOrder();
    void voicemailReadMovesAndDeleteRenumbers();
    void callDetailsAreFilteredByLineAndDay();
    void metricsCoverThirteenMonths();
    void resetRestoresTheAccount();
};

void TstFakeOperatorAccount::initTestCase()
{
    // Checked before signIn so that a run without the loaded environment stops here with that
    // message instead of failing inside the first request.
    QVERIFY2(!veldo::test::loadFakeOperatorEnvironment().isEmpty(), "run through CTest: the fixture starts the fake operator");
    // Signing in once keeps the number of sign-ins independent of the number of tests; the token
    // then serves every later call.
    m_token = m_client.signIn();
}

void TstFakeOperatorAccount::init()
{
    // Puts the account back to its seeded data before each test, so no test depends on what an
    // earlier one wrote; a status other than 200 fails the test before its body runs.
    QCOMPARE(m_client.control("POST", QStringLiteral("/reset")).status, 200);
}

void TstFakeOperatorAccount::meAndCustomerShapes()
{
    // The same checks run against both the client's API root and the dev root from the
    // environment, so both must answer /me with the same shape and accept the same token.
    for (const QString &root : {m_client.apiRoot(), m_client.env("VELDO_DEV_API_ROOT")}) {
        // send is used because the root changes on each pass, so the Authorization header is
        // written out by hand here.
        const Reply me = m_client.send("GET", root + QStringLiteral("/me"), QByteArray(), {{"Authorization", "Bearer " + m_token.toUtf8()}});
        QCOMPARE(me.status, 200);
        // The uid comes from the first element of _embedded.Entity; if any level is missing the
        // chain yields an empty string, which the next check rejects.
        const QString uid = me.object().value(QStringLiteral("_embedded")).toObject().value(QStringLiteral("Entity")).toArray()
                                .at(0).toObject().value(QStringLiteral("uid")).toString();
        QVERIFY(!uid.isEmpty());
        // The uid names the user's own directory contact.
        const QJsonObject contact = m_client.api("GET", QStringLiteral("/directory_contacts/") + uid, m_token).object();
        QCOMPARE(contact.value(QStringLiteral("uid")).toString(), uid);
        // Ties /me to the signed-in account: the contact found through the uid must carry the
        // login named in the environment.
        QCOMPARE(contact.value(QStringLiteral("email")).toString(), m_client.env("VELDO_DEMO_LOGIN"));
    }
    // The customer record is read once, through the client's own root, from the first element of
    // _embedded.Customer.
    const QJsonObject customer = m_client.api("GET", QStringLiteral("/customer"), m_token).object()
                                     .value(QStringLiteral("_embedded")).toObject().value(QStringLiteral("Customer")).toArray().at(0).toObject();
    QVERIFY(!customer.value(QStringLiteral("company")).toString().isEmpty());
}

void TstFakeOperatorAccount::servicesShape()
{
    // Checks every field the app reads on a line, and checks that the demo data is varied enough:
    // at least four lines, both landline and mobile, at least three centrex lines and at least one
    // of those a landline.
    const QJsonArray lines = m_client.services(m_token);
    QVERIFY(lines.size() >= 4);
    QSet<QString> categories;
    int ctiLines = 0;
    int ctiLandlines = 0;
    const QStringList keys{QStringLiteral("_resource_type"), QStringLiteral("category"), QStringLiteral("csi"),
                           QStringLiteral("formatted_csi"), QStringLiteral("name"), QStringLiteral("status"),
                           QStringLiteral("features"), QStringLiteral("presentable_numbers"), QStringLiteral("_links")};
    for (const QJsonValue &value : lines) {
        const QJsonObject line = value.toObject();
        for (const QString &key : keys)
            QVERIFY2(line.contains(key), qPrintable(key));
        QVERIFY(line.value(QStringLiteral("features")).isArray());
        QVERIFY(line.value(QStringLiteral("_links")).isObject());
        categories.insert(line.value(QStringLiteral("category")).toString());
        // A line with "centrex" in its features counts toward ctiLines; the comparison on the next
        // line adds 1 only when that line is also a landline.
        if (line.value(QStringLiteral("features")).toArray().contains(QStringLiteral("centrex"))) {
            ++ctiLines;
            ctiLandlines += line.value(QStringLiteral("category")).toString() == QLatin1String("landline");
        }
        // A line that links to profiles must also say which of its profiles is active, because the
        // app shows that without fetching the list.
        if (line.value(QStringLiteral("_links")).toObject().contains(QStringLiteral("profiles"))) {
            QVERIFY2(line.contains(QStringLiteral("active_profile_identifier")), qPrintable(line.value(QStringLiteral("csi")).toString()));
        }
        // Each listed line must also be readable on its own under /services/<csi>, and that read
        // must return the same csi.
        const Reply single = m_client.api("GET", QStringLiteral("/services/") + line.value(QStringLiteral("csi")).toString(), m_token);
        QCOMPARE(single.object().value(QStringLiteral("csi")), line.value(QStringLiteral("csi")));
    }
    QVERIFY(categories.contains(QStringLiteral("landline")));
    QVERIFY(categories.contains(QStringLiteral("mobile")));
    QVERIFY(ctiLines >= 3);
    QVERIFY(ctiLandlines >= 1);
    // The first centrex line must carry a non-empty acd_csis array.
    QVERIFY(!m_client.firstLineWith(m_token, QStringLiteral("centrex")).value(QStringLiteral("acd_csis")).toArray().isEmpty());
}

void TstFakeOperatorAccount::lineSubResourcesAnswerTheirLists()
{
    // Maps each sub-resource path to the _embedded key under which its list is served.
    const QMap<QString, QString> members{
        {QStringLiteral("profiles"), QStringLiteral("VoIPAccountProfile")},
        {QStringLiteral("timerules"), QStringLiteral("TimeRule")},
        {QStringLiteral("usage_stats"), QStringLiteral("UsageStatistics")},
        {QStringLiteral("blacklist"), QStringLiteral("Number")},
    };
    // Counts the sub-resources that answered 200, over all lines.
    int checked = 0;
    int usageCounters = 0;
    for (const QJsonValue &value : m_client.services(m_token)) {
        const QJsonObject line = value.toObject();
        const QString csi = line.value(QStringLiteral("csi")).toString();
        const QJsonObject links = line.value(QStringLiteral("_links")).toObject();
        // QMap iterates its keys in sorted order, so each line is probed for blacklist, profiles,
        // timerules and usage_stats in that order.
        for (auto it = members.constBegin(); it != members.constEnd(); ++it) {
            const Reply reply = m_client.api("GET", QStringLiteral("/services/%1/%2").arg(csi, it.key()), m_token);
            // A line whose _links lacks the sub-resource must answer 404 for it, so the links
            // alone tell which sub-resources exist.
            if (!links.contains(it.key())) {
                QCOMPARE(reply.status, 404);
                continue;
            }
            QCOMPARE(reply.status, 200);
            const QJsonArray list = reply.object().value(QStringLiteral("_embedded")).toObject().value(it.value()).toArray();
            // Some lines offer their usage counters and hold none.
            if (it.key() == QLatin1String("usage_stats"))
                usageCounters += list.size();
            else
                QVERIFY2(!list.isEmpty(), qPrintable(csi + QLatin1Char(' ') + it.key()));
            ++checked;
        }
    }
    // At least eight successful lists across the account; two lines offering all four
    // sub-resources would reach exactly eight.
    QVERIFY(checked >= 8);
    QVERIFY(usageCounters > 0);

    // Time rules say which one is in force; at most one is.
    const QString csi = m_client.firstLineWith(m_token, QString(), QStringLiteral("timerules")).value(QStringLiteral("csi")).toString();
    int active = 0;
    for (const QJsonValue &rule : m_client.api("GET", QStringLiteral("/services/%1/timerules").arg(csi), m_token).object()
                                      .value(QStringLiteral("_embedded")).toObject().value(QStringLiteral("TimeRule")).toArray()) {
        QVERIFY(rule.toObject().value(QStringLiteral("active")).isBool());
        // Each true adds 1, so more than one rule marked active fails the check after the loop.
        active += rule.toObject().value(QStringLiteral("active")).toBool();
        // start_time must parse as 24-hour HH:mm; "25:00" would not parse, and that value is
        // refused on write in timeRulePriorityMovesTheRule.
        QVERIFY(QTime::fromString(rule.toObject().value(QStringLiteral("start_time")).toString(), QStringLiteral("HH:mm")).isValid());
    }
    QVERIFY(active <= 1);
}

void TstFakeOperatorAccount::directoryDifferenceReads()
{
    // The root branch is the top of the tree, so its parent_branch_uid must be JSON null rather
    // than a uid.
    const QJsonObject root = m_client.api("GET", QStringLiteral("/directory_branches/root"), m_token).object();
    QCOMPARE(root.value(QStringLiteral("uid")).toString(), QStringLiteral("root"));
    QVERIFY(root.value(QStringLiteral("parent_branch_uid")).isNull());
    QCOMPARE(m_client.api("GET", QStringLiteral("/directory_branches/personal"), m_token).object()
                 .value(QStringLiteral("is_personal")).toBool(), true);

    // With cookie 0 the difference holds the whole current set of branches, along with a cookie
    // for later reads.
    const QJsonObject branches = m_client.api("GET", QStringLiteral("/directory_branches/root/sub_branches_diff?filters[cookie]=0"), m_token)
                                     .object().value(QStringLiteral("_embedded")).toObject();
    const QJsonArray branchList = branches.value(QStringLiteral("DirectoryBranch")).toArray();
    QVERIFY(branchList.size() >= 5);
    // root is seeded into the set because branches directly under it name it as their parent.
    QSet<QString> uids{QStringLiteral("root")};
    for (const QJsonValue &b : branchList)
        uids.insert(b.toObject().value(QStringLiteral("uid")).toString());
    int nested = 0;
    for (const QJsonValue &b : branchList) {
        const QString parent = b.toObject().value(QStringLiteral("parent_branch_uid")).toString();
        QVERIFY2(uids.contains(parent), "every branch hangs under a listed branch");
        // Counts branches whose parent is some other branch, proving the tree is deeper than one
        // level.
        nested += parent != QLatin1String("root");
    }
    QVERIFY2(nested > 0, "folders are nested");
    // The branch diff must hand back a non-empty cookie in the first DirectoryBranchCookie
    // element.
    QVERIFY(!branches.value(QStringLiteral("DirectoryBranchCookie")).toArray().at(0).toObject().value(QStringLiteral("cookie")).toString().isEmpty());

    // excluded_properties[0] names a field the server must leave out of every contact; the next
    // read without it shows that the field otherwise exists.
    const Reply contactsReply = m_client.api("GET", QStringLiteral("/directory_branches/root/contacts_diff?filters[cookie]=0&excluded_properties[0]=short_default_number"), m_token);
    QCOMPARE(contactsReply.status, 200);
    const QJsonObject contacts = contactsReply.object().value(QStringLiteral("_embedded")).toObject();
    const QJsonArray contactList = contacts.value(QStringLiteral("DirectoryContact")).toArray();
    // The company directory is seeded with exactly 300 contacts, and a diff from cookie 0 lists no
    // deletions.
    QCOMPARE(contactList.size(), 300);
    QVERIFY(contacts.value(QStringLiteral("DeletedContact")).toArray().isEmpty());
    for (const QJsonValue &value : contactList) {
        const QJsonObject contact = value.toObject();
        QVERIFY(!contact.contains(QStringLiteral("short_default_number")));
        QVERIFY(uids.contains(contact.value(QStringLiteral("branch_uid")).toString()));
        // Contacts under root belong to the company side, so none of them is personal.
        QCOMPARE(contact.value(QStringLiteral("is_personal")).toBool(), false);
        QVERIFY(contact.value(QStringLiteral("international_numbers")).isArray());
    }
    // Without the exclusion the short numbers are there.
    const QJsonArray full = m_client.api("GET", QStringLiteral("/directory_branches/root/contacts_diff?filters[cookie]=0"), m_token)
                                .object().value(QStringLiteral("_embedded")).toObject().value(QStringLiteral("DirectoryContact")).toArray();
    QVERIFY(full.at(0).toObject().contains(QStringLiteral("short_default_number")));

    // The personal branch has contacts of its own, and each one is marked personal.
    const QJsonArray personal = m_client.api("GET", QStringLiteral("/directory_branches/personal/contacts_diff?filters[cookie]=0"), m_token)
                                    .object().value(QStringLiteral("_embedded")).toObject().value(QStringLiteral("DirectoryContact")).toArray();
    QVERIFY(!personal.isEmpty());
    for (const QJsonValue &value : personal)
        QCOMPARE(value.toObject().value(QStringLiteral("is_personal")).toBool(), true);

    // A cookie that is up to date brings nothing.
    const QString cookie = contacts.value(QStringLiteral("DirectoryContactCookie")).toArray().at(0).toObject().value(QStringLiteral("cookie")).toString();
    const QJsonObject none = m_client.api("GET", QStringLiteral("/directory_branches/root/contacts_diff?filters[cookie]=") + cookie, m_token)
                                 .object().value(QStringLiteral("_embedded")).toObject();
    QVERIFY(none.value(QStringLiteral("DirectoryContact")).toArray().isEmpty());
    QVERIFY(none.value(QStringLiteral("DeletedContact")).toArray().isEmpty());
}

void TstFakeOperatorAccount::directoryWritesShowInTheNextDifference()
{
    // Reads the difference of one side ("personal" or "root") for one kind ("contacts" or
    // "sub_branches") since the given cookie and returns its _embedded object.
    auto diff = [this](const QString &side, const QString &kind, const QString &cookie) {
        return m_client.api("GET", QStringLiteral("/directory_branches/%1/%2_diff?filters[cookie]=%3").arg(side, kind, cookie), m_token)
            .object().value(QStringLiteral("_embedded")).toObject();
    };
    // Takes the cookie from the first element of the named cookie list, or an empty string if that
    // list is missing.
    auto cookieOf = [](const QJsonObject &embedded, const QString &list) {
        return embedded.value(list).toArray().at(0).toObject().value(QStringLiteral("cookie")).toString();
    };
    // Both cookies are taken before any write, so the later diffs against them show only what this
    // test changes.
    const QString contactsCookie = cookieOf(diff(QStringLiteral("personal"), QStringLiteral("contacts"), QStringLiteral("0")), QStringLiteral("DirectoryContactCookie"));
    const QString branchesCookie = cookieOf(diff(QStringLiteral("personal"), QStringLiteral("sub_branches"), QStringLiteral("0")), QStringLiteral("DirectoryBranchCookie"));

    // Creates a sub-folder under personal; its uid is where the contact is created next.
    const Reply folder = m_client.api("POST", QStringLiteral("/directory_branches/personal/sub_branches"), m_token, {{QStringLiteral("name"), QStringLiteral("Clubs")}});
    QCOMPARE(folder.status, 200);
    const QString folderUid = folder.object().value(QStringLiteral("uid")).toString();
    // The contact is created inside the new folder, not directly under personal, yet it must still
    // appear in the personal contacts diff.
    const Reply created = m_client.api("POST", QStringLiteral("/directory_branches/%1/contacts").arg(folderUid), m_token,
                                       {{QStringLiteral("first_name"), QStringLiteral("Léon")}, {QStringLiteral("name"), QStringLiteral("Marchal")},
                                        {QStringLiteral("mobile_number"), QStringLiteral("06 11 22 33 44")}});
    QCOMPARE(created.status, 200);
    const QString contactUid = created.object().value(QStringLiteral("uid")).toString();
    QVERIFY(!contactUid.isEmpty());
    // The mobile number comes back in international form: "06 11 22 33 44" loses its spaces and
    // its leading 0 and gains 33 in front, giving "33611223344".
    QCOMPARE(created.object().value(QStringLiteral("international_numbers")).toArray(), QJsonArray{QStringLiteral("33611223344")});
    QCOMPARE(created.object().value(QStringLiteral("is_personal")).toBool(), true);

    // Since the cookie taken before the write, exactly one branch changed: the new folder.
    const QJsonObject branchDiff = diff(QStringLiteral("personal"), QStringLiteral("sub_branches"), branchesCookie);
    QCOMPARE(branchDiff.value(QStringLiteral("DirectoryBranch")).toArray().size(), 1);
    // Exactly one contact changed since the earlier cookie, and it is the one just created, which
    // shows that the personal diff covers its sub-folders.
    QJsonObject contactDiff = diff(QStringLiteral("personal"), QStringLiteral("contacts"), contactsCookie);
    QCOMPARE(contactDiff.value(QStringLiteral("DirectoryContact")).toArray().size(), 1);
    QCOMPARE(contactDiff.value(QStringLiteral("DirectoryContact")).toArray().at(0).toObject().value(QStringLiteral("uid")).toString(), contactUid);
    // The company side saw nothing of it.
    const QString rootCookie = cookieOf(diff(QStringLiteral("root"), QStringLiteral("contacts"), QStringLiteral("0")), QStringLiteral("DirectoryContactCookie"));

    // Posting one field to an existing contact updates it in place; the read that follows must
    // return the new job.
    QCOMPARE(m_client.api("POST", QStringLiteral("/directory_contacts/") + contactUid, m_token, {{QStringLiteral("job"), QStringLiteral("Trésorier")}}).status, 200);
    QCOMPARE(m_client.api("GET", QStringLiteral("/directory_contacts/") + contactUid, m_token).object().value(QStringLiteral("job")).toString(),
             QStringLiteral("Trésorier"));

    // Taken from the diff that already held the created contact, so the diff after the delete
    // reports only the deletion.
    const QString afterCreate = cookieOf(contactDiff, QStringLiteral("DirectoryContactCookie"));
    // Deleting the folder takes its contact with it; both deletions are reported.
    QCOMPARE(m_client.api("DELETE", QStringLiteral("/directory_branches/") + folderUid, m_token).status, 200);
    contactDiff = diff(QStringLiteral("personal"), QStringLiteral("contacts"), afterCreate);
    // A deleted contact is reported as an object that carries only its uid.
    QCOMPARE(contactDiff.value(QStringLiteral("DeletedContact")).toArray(), (QJsonArray{QJsonObject{{QStringLiteral("uid"), contactUid}}}));
    QVERIFY(contactDiff.value(QStringLiteral("DirectoryContact")).toArray().isEmpty());
    // Measured against the cookie from before the folder existed, the folder still appears once
    // under DeletedBranch.
    QCOMPARE(diff(QStringLiteral("personal"), QStringLiteral("sub_branches"), branchesCookie).value(QStringLiteral("DeletedBranch")).toArray().size(), 1);
    QCOMPARE(m_client.api("GET", QStringLiteral("/directory_contacts/") + contactUid, m_token).status, 404);
    // The deletion in the personal folder must not appear as a deleted contact in the root diff.
    QVERIFY(diff(QStringLiteral("root"), QStringLiteral("contacts"), rootCookie).value(QStringLiteral("DeletedContact")).toArray().isEmpty());

    // The root branch cannot be deleted and answers 403; a contact body carrying only job is
    // refused with 400.
    QCOMPARE(m_client.api("DELETE", QStringLiteral("/directory_branches/root"), m_token).status, 403);
    QCOMPARE(m_client.api("POST", QStringLiteral("/directory_branches/personal/contacts"), m_token, {{QStringLiteral("job"), QStringLiteral("x")}}).status, 400);
}

void TstFakeOperatorAccount::profileWritesChangeTheNextRead()
{
    // Needs a line that has profiles; before.at(1) below assumes it has at least two, and the
    // second one is edited.
    const QJsonObject line = m_client.firstLineWith(m_token, QStringLiteral("centrex"), QStringLiteral("profiles"));
    const QString csi = line.value(QStringLiteral("csi")).toString();
    const QString path = QStringLiteral("/services/%1/profiles").arg(csi);
    const QJsonArray before = m_client.api("GET", path, m_token).object().value(QStringLiteral("_embedded")).toObject()
                                  .value(QStringLiteral("VoIPAccountProfile")).toArray();
    const QJsonObject target = before.at(1).toObject();
    const QString id = target.value(QStringLiteral("identifier")).toString();

    // Sets forwarding, clears follow_me_number with JSON null and marks the profile forced; name
    // is not sent, so it must keep its value.
    const Reply update = m_client.api("POST", path + QLatin1Char('/') + id, m_token, {
        {QStringLiteral("forward_when"), QStringLiteral("always")},
        {QStringLiteral("forward_where"), QStringLiteral("0698765432")},
        {QStringLiteral("follow_me_number"), QJsonValue::Null},
        {QStringLiteral("forced"), true},
    });
    QCOMPARE(update.status, 200);

    const QJsonArray after = m_client.api("GET", path, m_token).object().value(QStringLiteral("_embedded")).toObject()
                                 .value(QStringLiteral("VoIPAccountProfile")).toArray();
    // Same count before and after, so the POST updated the existing profile rather than adding
    // one.
    QCOMPARE(after.size(), before.size());
    QJsonObject changed;
    for (const QJsonValue &p : after) {
        if (p.toObject().value(QStringLiteral("identifier")).toString() == id)
            changed = p.toObject();
    }
    QCOMPARE(changed.value(QStringLiteral("forward_when")).toString(), QStringLiteral("always"));
    // The raw field keeps the digits as sent, while forward_where is shown in pairs: "0698765432"
    // becomes "06 98 76 54 32".
    QCOMPARE(changed.value(QStringLiteral("forward_where_raw")).toString(), QStringLiteral("0698765432"));
    QCOMPARE(changed.value(QStringLiteral("forward_where")).toString(), QStringLiteral("06 98 76 54 32"));
    QVERIFY(changed.value(QStringLiteral("follow_me_number_raw")).isNull());
    // A field left out of the update keeps its earlier value.
    QCOMPARE(changed.value(QStringLiteral("name")), target.value(QStringLiteral("name")));
    // A forced profile is the active one.
    QCOMPARE(m_client.api("GET", QStringLiteral("/services/") + csi, m_token).object().value(QStringLiteral("active_profile_identifier")).toString(), id);
}

void TstFakeOperatorAccount::presentedNumberNullRestoresTheLinesOwnNumber()
{
    const QJsonObject line = m_client.firstLineWith(m_token, QString(), QString());
    const QString csi = line.value(QStringLiteral("csi")).toString();
    const QString path = QStringLiteral("/services/") + csi;
    // "hidden" is stored as sent and read back in presented_number_raw.
    QCOMPARE(m_client.api("POST", path, m_token, {{QStringLiteral("presented_number"), QStringLiteral("hidden")}}).status, 200);
    QCOMPARE(m_client.api("GET", path, m_token).object().value(QStringLiteral("presented_number_raw")).toString(), QStringLiteral("hidden"));

    // Posting null clears the override, and presented_number_raw reads back as the line's own csi.
    QCOMPARE(m_client.api("POST", path, m_token, {{QStringLiteral("presented_number"), QJsonValue::Null}}).status, 200);
    QCOMPARE(m_client.api("GET", path, m_token).object().value(QStringLiteral("presented_number_raw")).toString(), csi);
}

void TstFakeOperatorAccount::profileCreatedWithoutBodyGetsDefaults()
{
    const QString csi = m_client.firstLineWith(m_token, QString(), QStringLiteral("profiles")).value(QStringLiteral("csi")).toString();
    const QString path = QStringLiteral("/services/%1/profiles").arg(csi);
    // Sent through send with an empty form body so that no field reaches the server and every
    // value of the new profile must come from defaults.
    const Reply created = m_client.send("POST", m_client.apiRoot() + path, QByteArray(),
                                        {{"Authorization", "Bearer " + m_token.toUtf8()}, {"Content-Type", "application/x-www-form-urlencoded"}});
    QCOMPARE(created.status, 200);
    const QString id = created.object().value(QStringLiteral("identifier")).toString();
    QVERIFY(!id.isEmpty());
    // The new profile gets a fresh identifier that is not "default".
    QVERIFY(id != QLatin1String("default"));

    // A second profile created with a name must get a different identifier from the first.
    const Reply named = m_client.api("POST", path, m_token, {{QStringLiteral("name"), QStringLiteral("Réunion")}});
    QVERIFY(named.object().value(QStringLiteral("identifier")).toString() != id);

    const QJsonArray list = m_client.api("GET", path, m_token).object().value(QStringLiteral("_embedded")).toObject()
                                .value(QStringLiteral("VoIPAccountProfile")).toArray();
    // New profiles are appended, so the body-less one is second to last and the named one follows
    // it.
    const QJsonObject fresh = list.at(list.size() - 2).toObject();
    QCOMPARE(fresh.value(QStringLiteral("identifier")).toString(), id);
    // The defaults must cover the forwarding fields the app reads.
    for (const char *key : {"forward_when", "forward_where", "forward_where_raw", "forward_delay", "forward_use_account_callerid_presentation"})
        QVERIFY2(fresh.contains(QLatin1String(key)), key);
    QCOMPARE(list.last().toObject().value(QStringLiteral("name")).toString(), QStringLiteral("Réunion"));

    QCOMPARE(m_client.api("DELETE", path + QLatin1Char('/') + id, m_token).status, 200);
    // The default profile cannot be deleted and answers 403; after the one successful delete the
    // list is one entry shorter than before.
    QCOMPARE(m_client.api("DELETE", path + QStringLiteral("/default"), m_token).status, 403);
    QCOMPARE(m_client.api("GET", path, m_token).object().value(QStringLiteral("_embedded")).toObject()
                 .value(QStringLiteral("VoIPAccountProfile")).toArray().size(), list.size() - 1);
}

void TstFakeOperatorAccount::invalidProfileWriteIsRefusedAndChangesNothing()
{
    const QString csi = m_client.firstLineWith(m_token, QString(), QStringLiteral("profiles")).value(QStringLiteral("csi")).toString();
    const QString path = QStringLiteral("/services/%1/profiles").arg(csi);
    // The raw bytes are kept so that any change at all, including to order or formatting, fails
    // the comparison after the refused write.
    const QByteArray before = m_client.api("GET", path, m_token).body;
    // The valid first key must not be applied when a later one is refused.
    const Reply refused = m_client.api("POST", path + QStringLiteral("/1"), m_token,
                                       {{QStringLiteral("backup_number"), QStringLiteral("0611111111")}, {QStringLiteral("forward_when"), QStringLiteral("sometimes")}});
    // A refused write answers 400 with a reason that names the key it rejected.
    QCOMPARE(refused.status, 400);
    QVERIFY(refused.reason.contains(QLatin1String("forward_when")));
    QCOMPARE(m_client.api("GET", path, m_token).body, before);
    // Writing to a profile identifier that does not exist answers 404.
    QCOMPARE(m_client.api("POST", path + QStringLiteral("/999"), m_token, {{QStringLiteral("name"), QStringLiteral("x")}}).status, 404);
}

void TstFakeOperatorAccount::timeRulePriorityMovesTheRule()
{
    const QString csi = m_client.firstLineWith(m_token, QString(), QStringLiteral("timerules")).value(QStringLiteral("csi")).toString();
    const QString path = QStringLiteral("/services/%1/timerules").arg(csi);
    // Reads the rule identifiers in the order the server lists them, which is their priority
    // order.
    auto ids = [&]() {
        QList<int> list;
        for (const QJsonValue &rule : m_client.api("GET", path, m_token).object().value(QStringLiteral("_embedded")).toObject()
                                          .value(QStringLiteral("TimeRule")).toArray())
            list.append(rule.toObject().value(QStringLiteral("identifier")).toInt());
        return list;
    };
    const QList<int> before = ids();
    // Moving the first rule to third place needs at least three rules.
    QVERIFY(before.size() >= 3);
    // The first rule dragged to the third place takes the third rule's identifier as priority.
    QCOMPARE(m_client.api("POST", path + QLatin1Char('/') + QString::number(before.at(0)), m_token,
                          {{QStringLiteral("priority"), before.at(2)}}).status, 200);
    // With rules [a, b, c, ...], posting priority c to rule a gives [b, c, a, ...]: the moved rule
    // lands where c stood and the rules between move up by one.
    QCOMPARE(ids(), (QList<int>{before.at(1), before.at(2), before.at(0)}));

    // A new rule is appended last, whatever its profile.
    const Reply created = m_client.api("POST", path, m_token, {{QStringLiteral("profile_identifier"), QStringLiteral("1")}});
    QCOMPARE(created.status, 200);
    QCOMPARE(ids().last(), created.object().value(QStringLiteral("identifier")).toInt());
    // A profile_identifier that is not a number is refused with 400, as is a start_time outside
    // the 24-hour clock.
    QCOMPARE(m_client.api("POST", path, m_token, {{QStringLiteral("profile_identifier"), QStringLiteral("nope")}}).status, 400);
    QCOMPARE(m_client.api("POST", path + QLatin1Char('/') + QString::number(before.at(1)), m_token,
                          {{QStringLiteral("start_time"), QStringLiteral("25:00")}}).status, 400);
}

void TstFakeOperatorAccount::blacklistPostReplacesTheListInOrder()
{
    const QString csi = m_client.firstLineWith(m_token, QString(), QStringLiteral("blacklist")).value(QStringLiteral("csi")).toString();
    const QString path = QStringLiteral("/services/%1/blacklist").arg(csi);
    // "anonymous" sits between two numbers to show that a non-numeric entry is kept and that the
    // served order follows the posted order.
    const QStringList wanted{QStringLiteral("0899000111"), QStringLiteral("anonymous"), QStringLiteral("0144556677")};
    QCOMPARE(m_client.api("POST", path, m_token, {{QStringLiteral("numbers"), QJsonArray::fromStringList(wanted)}}).status, 200);
    QStringList served;
    for (const QJsonValue &n : m_client.api("GET", path, m_token).object().value(QStringLiteral("_embedded")).toObject()
                                   .value(QStringLiteral("Number")).toArray())
        served.append(n.toObject().value(QStringLiteral("number")).toString());
    QCOMPARE(served, wanted);

    // numbers must be an array; a single string is refused with 400 even when it is a valid
    // number.
    QCOMPARE(m_client.api("POST", path, m_token, {{QStringLiteral("numbers"), QStringLiteral("0899000111")}}).status, 400);
    // An empty array is accepted and clears the list, so the read that follows has no Number
    // entries.
    QCOMPARE(m_client.api("POST", path, m_token, {{QStringLiteral("numbers"), QJsonArray()}}).status, 200);
    const Reply empty = m_client.api("GET", path, m_token);
    QVERIFY(empty.object().value(QStringLiteral("_embedded")).toObject().value(QStringLiteral("Number")).toArray().isEmpty());
}

void TstFakeOperatorAccount::voicemailReadMovesAndDeleteRenumbers()
{
    const QString csi = m_client.firstLineWith(m_token, QString(), QStringLiteral("voicemails")).value(QStringLiteral("csi")).toString();
    // The trailing slash lets folder paths be appended; box.chopped(1) drops it to address the
    // mailbox itself.
    const QString box = QStringLiteral("/services/%1/voicemails/default/").arg(csi);
    // Returns the VoicemailMessage list of one folder, with an optional query string appended.
    auto folder = [&](const QString &name, const QString &query = QString()) {
        return m_client.api("GET", box + name + query, m_token).object().value(QStringLiteral("_embedded")).toObject()
            .value(QStringLiteral("VoicemailMessage")).toArray();
    };
    const QJsonArray unread = folder(QStringLiteral("unread_messages"));
    const QJsonArray read = folder(QStringLiteral("read_messages"));
    QVERIFY(unread.size() >= 2);
    QVERIFY(!read.isEmpty());
    for (int i = 0; i < unread.size(); ++i) {
        const QJsonObject message = unread.at(i).toObject();
        // Messages in a folder are numbered from 1 in the order they are listed.
        QCOMPARE(message.value(QStringLiteral("identifier")).toInt(), i + 1);
        QCOMPARE(message.value(QStringLiteral("read")).toInt(), 0);
        // The caller id must carry an international number in angle brackets, which the check
        // finds as "<+".
        QVERIFY(message.value(QStringLiteral("caller_id")).toString().contains(QLatin1String("<+")));
        // Real audio: a RIFF/WAVE file with samples.
        const QByteArray wav = QByteArray::fromBase64(message.value(QStringLiteral("wav_contents")).toString().toLatin1());
        // Bytes 0 to 3 must read RIFF and bytes 8 to 11 WAVE.
        QVERIFY(wav.startsWith("RIFF") && wav.mid(8, 4) == "WAVE");
        // Larger than a 44-byte header plus 8000 bytes, so the file holds samples and not only a
        // header.
        QVERIFY(wav.size() > 44 + 8000);
    }
    // Excluding wav_contents keeps the same messages but drops their audio.
    const QJsonArray light = folder(QStringLiteral("unread_messages"), QStringLiteral("?excluded_properties[0]=wav_contents"));
    QCOMPARE(light.size(), unread.size());
    QVERIFY(!light.at(0).toObject().contains(QStringLiteral("wav_contents")));

    // Marking the first unread message read moves it to the read folder.
    const QJsonObject first = unread.at(0).toObject();
    // Posting read=1 to unread message 1 moves it out of the unread folder.
    QCOMPARE(m_client.api("POST", box + QStringLiteral("unread_messages/1"), m_token, {{QStringLiteral("read"), 1}}).status, 200);
    const QJsonArray unreadAfter = folder(QStringLiteral("unread_messages"));
    QCOMPARE(unreadAfter.size(), unread.size() - 1);
    // The former second unread message is now first and is renumbered to 1, so identifiers are
    // positions, not stable ids.
    QCOMPARE(unreadAfter.at(0).toObject().value(QStringLiteral("timestamp")), unread.at(1).toObject().value(QStringLiteral("timestamp")));
    QCOMPARE(unreadAfter.at(0).toObject().value(QStringLiteral("identifier")).toInt(), 1);
    const QJsonArray readAfter = folder(QStringLiteral("read_messages"));
    QCOMPARE(readAfter.size(), read.size() + 1);
    bool found = false;
    for (const QJsonValue &m : readAfter) {
        // The moved message is matched by timestamp, since its identifier changed when it moved.
        if (m.toObject().value(QStringLiteral("timestamp")) == first.value(QStringLiteral("timestamp"))) {
            found = true;
            QCOMPARE(m.toObject().value(QStringLiteral("read")).toInt(), 1);
        }
    }
    QVERIFY(found);

    // Deleting message 1 renumbers the rest from 1.
    QCOMPARE(m_client.api("DELETE", box + QStringLiteral("read_messages/1"), m_token).status, 200);
    // After deleting read message 1, the former second read message is first and carries
    // identifier 1.
    const QJsonArray renumbered = folder(QStringLiteral("read_messages"));
    QCOMPARE(renumbered.size(), readAfter.size() - 1);
    QCOMPARE(renumbered.at(0).toObject().value(QStringLiteral("timestamp")), readAfter.at(1).toObject().value(QStringLiteral("timestamp")));
    QCOMPARE(renumbered.at(0).toObject().value(QStringLiteral("identifier")).toInt(), 1);
    // Deleting an identifier past the end of the folder answers 404.
    QCOMPARE(m_client.api("DELETE", box + QStringLiteral("read_messages/99"), m_token).status, 404);

    // The mailbox settings must hold the keys the app reads and edits.
    const QJsonObject settings = m_client.api("GET", box.chopped(1), m_token).object();
    for (const char *key : {"recording_enabled", "recording_audio_file_id_unavailable", "answering_audio_file_id", "email", "instructions_enabled"})
        QVERIFY2(settings.contains(QLatin1String(key)), key);
    // instructions_enabled is written and read as an integer, and the change is visible on the
    // next read.
    QCOMPARE(m_client.api("POST", box.chopped(1), m_token, {{QStringLiteral("instructions_enabled"), 0}}).status, 200);
    QCOMPARE(m_client.api("GET", box.chopped(1), m_token).object().value(QStringLiteral("instructions_enabled")).toInt(), 0);
    // The answering files offered by the mailbox; the first one is fetched below and must be a
    // RIFF file.
    const QJsonArray files = m_client.api("GET", box + QStringLiteral("available_answering_audio_files"), m_token).object()
                                 .value(QStringLiteral("_embedded")).toObject().value(QStringLiteral("AudioFile")).toArray();
    QVERIFY(!files.isEmpty());
    // The audio file is fetched by id with a type filter and its contents come back as base64.
    const QJsonObject file = m_client.api("GET", QStringLiteral("/audio_files/%1?filters[type]=music_on_hold").arg(files.at(0).toObject().value(QStringLiteral("id")).toInt()), m_token).object();
    QVERIFY(QByteArray::fromBase64(file.value(QStringLiteral("base64_contents")).toString().toLatin1()).startsWith("RIFF"));

    // A greeting id as text names the file; "0" and "" take the greeting off; an unknown file is refused.
    const QString greeting = QStringLiteral("answering_audio_file_id");
    // The id is sent as text; the read returns it as a number equal to the same value.
    const QString id = QString::number(files.at(0).toObject().value(QStringLiteral("id")).toInt());
    QCOMPARE(m_client.api("POST", box.chopped(1), m_token, {{greeting, id}}).status, 200);
    QCOMPARE(m_client.api("GET", box.chopped(1), m_token).object().value(greeting).toInt(), id.toInt());
    // Each of the three forms, the text "0", an empty string and the integer 0, clears the
    // greeting to JSON null.
    for (const QJsonValue &none : {QJsonValue(QStringLiteral("0")), QJsonValue(QString()), QJsonValue(0)}) {
        QCOMPARE(m_client.api("POST", box.chopped(1), m_token, {{greeting, none}}).status, 200);
        QVERIFY(m_client.api("GET", box.chopped(1), m_token).object().value(greeting).isNull());
    }
    QCOMPARE(m_client.api("POST", box.chopped(1), m_token, {{greeting, QStringLiteral("9999")}}).status, 400);
}

void TstFakeOperatorAccount::callDetailsAreFilteredByLineAndDay()
{
    const QJsonArray lines = m_client.services(m_token);
    // The first listed line is used; only its own calls may come back.
    const QString csi = lines.at(0).toObject().value(QStringLiteral("csi")).toString();
    // Both the date filter and the since bound below start at local midnight seven days before
    // today.
    const QString start = QDate::currentDate().addDays(-7).toString(QStringLiteral("yyyy-MM-dd"));
    // DESC asks for the newest call first, which the loop checks through previous.
    const QString query = QStringLiteral("?filters[csi][0]=%1&filters[date_start]=%2&filters[limit]=100&filters[order_direction]=DESC&filters[unit]=second&localized_numbers=1")
                              .arg(csi, start);
    // Seconds since the epoch at local midnight seven days ago; no call may start earlier.
    const qint64 since = QDateTime(QDate::currentDate().addDays(-7), QTime(0, 0)).toSecsSinceEpoch();
    int total = 0;
    for (const QString &kind : {QStringLiteral("incoming_call_detail"), QStringLiteral("outgoing_call_detail")}) {
        const QJsonObject reply = m_client.api("GET", QLatin1Char('/') + kind + query, m_token).object();
        QVERIFY(reply.value(QStringLiteral("_links")).toObject().value(QStringLiteral("self")).toObject()
                    .value(QStringLiteral("href")).toString().contains(kind));
        const QJsonArray calls = reply.value(QStringLiteral("_embedded")).toObject().value(QStringLiteral("CallDetailRecord")).toArray();
        // Starts at the largest value so the first call always passes the ordering check.
        qint64 previous = std::numeric_limits<qint64>::max();
        for (const QJsonValue &value : calls) {
            const QJsonObject call = value.toObject();
            // Going through QVariant reads start_time whether the server sends it as a JSON number
            // or as numeric text.
            const qint64 startTime = call.value(QStringLiteral("start_time")).toVariant().toLongLong();
            QVERIFY(startTime >= since);
            QVERIFY(startTime <= previous);
            previous = startTime;
            // For incoming calls the line is the callee and for outgoing calls the caller, so the
            // raw number on that side must be the csi.
            const QString side = kind.startsWith(QLatin1String("incoming")) ? QStringLiteral("callee_raw") : QStringLiteral("caller_raw");
            QCOMPARE(call.value(side).toString(), csi);
            for (const char *key : {"call_id", "caller", "callee", "quantity", "caller_presentation"})
                QVERIFY2(call.contains(QLatin1String(key)), key);
        }
        total += calls.size();
    }
    // Across both directions the week must hold at least one call.
    QVERIFY2(total > 0, "a week of history holds calls");
    // A limit alone, with no other filter, caps the list at three records.
    const QJsonArray limited = m_client.api("GET", QStringLiteral("/outgoing_call_detail?filters[limit]=3"), m_token).object()
                                   .value(QStringLiteral("_embedded")).toObject().value(QStringLiteral("CallDetailRecord")).toArray();
    QCOMPARE(limited.size(), 3);
}

void TstFakeOperatorAccount::metricsCoverThirteenMonths()
{
    // The last mobile line in the list is the one measured; the test assumes there is one.
    QString mobile;
    for (const QJsonValue &line : m_client.services(m_token)) {
        if (line.toObject().value(QStringLiteral("category")).toString() == QLatin1String("mobile"))
            mobile = line.toObject().value(QStringLiteral("csi")).toString();
    }
    const QDate today = QDate::currentDate();
    // Starting on the 1st of the month twelve months back and ending today gives 13 monthly keys:
    // for month M, months M-12 through M.
    const QDate first(today.year(), today.month(), 1);
    const Reply monthly = m_client.api("GET", QStringLiteral("/metrics?filters[csi]=%1&filters[date_start]=%2&filters[date_end]=%3&filters[period]=monthly")
                                                  .arg(mobile, first.addMonths(-12).toString(Qt::ISODate), today.toString(Qt::ISODate)), m_token);
    QCOMPARE(monthly.status, 200);
    const QJsonObject embedded = monthly.object().value(QStringLiteral("_embedded")).toObject();
    QStringList directions;
    for (const QJsonValue &metric : embedded.value(QStringLiteral("CallMetric")).toArray()) {
        const QJsonObject series = metric.toObject().value(QStringLiteral("series")).toObject();
        directions.append(series.value(QStringLiteral("direction")).toString());
        const QJsonObject total = series.value(QStringLiteral("calls")).toObject().value(QStringLiteral("total")).toObject();
        const QJsonObject connected = series.value(QStringLiteral("calls")).toObject().value(QStringLiteral("total_connects")).toObject();
        // The current month must be one of the keys, written as yyyy-MM.
        QCOMPARE(total.size(), 13);
        QVERIFY(total.contains(first.toString(QStringLiteral("yyyy-MM"))));
        double sum = 0;
        for (const QString &key : total.keys()) {
            // In every month connected calls may not exceed total calls.
            QVERIFY(connected.value(key).toDouble() <= total.value(key).toDouble());
            sum += total.value(key).toDouble();
        }
        QVERIFY(sum > 0);
    }
    // Sorted so that the server's order does not matter; there must be exactly one series per
    // direction.
    directions.sort();
    QCOMPARE(directions, (QStringList{QStringLiteral("incoming"), QStringLiteral("outgoing")}));
    QCOMPARE(embedded.value(QStringLiteral("SMSMetric")).toArray().size(), 1);
    QCOMPARE(embedded.value(QStringLiteral("DataMetric")).toArray().size(), 1);

    // Six days back through today is seven days inclusive, so the daily minutes series has seven
    // keys.
    const QJsonObject daily = m_client.api("GET", QStringLiteral("/metrics?filters[csi]=%1&filters[date_start]=%2&filters[date_end]=%3&filters[period]=daily")
                                                  .arg(mobile, today.addDays(-6).toString(Qt::ISODate), today.toString(Qt::ISODate)), m_token).object();
    QCOMPARE(daily.value(QStringLiteral("_embedded")).toObject().value(QStringLiteral("CallMetric")).toArray().at(0).toObject()
                 .value(QStringLiteral("series")).toObject().value(QStringLiteral("minutes")).toObject().size(), 7);
    // An unsupported period such as weekly is refused with 400, while this fixed csi is expected
    // to answer 404.
    QCOMPARE(m_client.api("GET", QStringLiteral("/metrics?filters[csi]=%1&filters[period]=weekly").arg(mobile), m_token).status, 400);
    QCOMPARE(m_client.api("GET", QStringLiteral("/metrics?filters[csi]=33100000000&filters[period]=daily"), m_token).status, 404);
}

void TstFakeOperatorAccount::resetRestoresTheAccount()
{
    const QString csi = m_client.firstLineWith(m_token, QString(), QStringLiteral("blacklist")).value(QStringLiteral("csi")).toString();
    const QString path = QStringLiteral("/services/%1/blacklist").arg(csi);
    // Captured right after init's reset, so it is the seeded blacklist.
    const QByteArray before = m_client.api("GET", path, m_token).body;
    QCOMPARE(m_client.api("POST", path, m_token, {{QStringLiteral("numbers"), QJsonArray{QStringLiteral("0100000000")}}}).status, 200);
    QVERIFY(m_client.api("GET", path, m_token).body != before);
    // Reset is sent again here, explicitly, so the body must match the seeded bytes exactly, and
    // /me must still accept the token from before.
    QCOMPARE(m_client.control("POST", QStringLiteral("/reset")).status, 200);
    QCOMPARE(m_client.api("GET", path, m_token).body, before);
    QCOMPARE(m_client.api("GET", QStringLiteral("/me"), m_token).status, 200);
}

// Builds a main that runs the tests under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(TstFakeOperatorAccount)
#include "tst_fake_operator_account.moc"
