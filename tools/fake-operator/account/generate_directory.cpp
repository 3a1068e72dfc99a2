/*
 * Fills the account directory. It creates two top branches, a fixed folder tree under the company
 * root, the signed-in user and a fixed showcase of partners. Random colleagues and partners follow
 * up to the requested count, then a personal folder with one complete card and twelve family
 * members and friends. Every contact goes through one lambda that assigns a uid, completes the
 * record and stores it. All values come from the one rng in a fixed order of draws, so moving or
 * adding a draw changes every later contact.
 */
#include "account_data.h"
#include "core/rng.h"
#include "demo_generator.h"
#include "directory_rules.h"
#include "name_lists.h"

#include <algorithm>

#include <QRegularExpression>

namespace demo {

namespace {

// depth counts steps below a top branch: top branches have 0 and their children 1.
QJsonObject branchRecord(const QString &uid, const QJsonValue &parent, const QString &name, bool personal, int depth)
{
    return QJsonObject{
        {QStringLiteral("_resource_type"), QStringLiteral("DirectoryBranch")},
        {QStringLiteral("uid"), uid},
        {QStringLiteral("parent_branch_uid"), parent},
        {QStringLiteral("name"), name},
        {QStringLiteral("is_personal"), personal},
        {QStringLiteral("depth"), depth},
    };
}

// A 16-pixel orange square: a contact with a picture, as the operator sends it.
const char kPortrait[] = "iVBORw0KGgoAAAANSUhEUgAAABAAAAAQCAIAAACQkWg2AAAAFklEQVR4nGN4VqdEEmIY1TCqYfhqAAAaGoYQKKNnbQAAAABJRU5ErkJggg==";

QString national(const QString &international)
{
    // Drops the first two characters and puts a 0 in front: "33612345678" gives "0612345678".
    return QLatin1Char('0') + international.mid(2);
}

QString mailPart(const QString &text)
{
    // Same folding as the login in generate(): lower case, accents split off, everything but a–z
    // removed, so "Lefèvre" gives "lefevre".
    QString plain = text.toLower().normalized(QString::NormalizationForm_D);
    plain.remove(QRegularExpression(QStringLiteral("[^a-z]")));
    return plain;
}

} // namespace

void generateDirectory(AccountData &data, Rng &rng, int contacts)
{
    DirectoryData &dir = data.directory;
    const QString company = data.customer.value(QStringLiteral("company")).toString();
    // The domain is whatever follows '@' in the login, so colleagues' e-mails share the user's
    // domain.
    const QString domain = data.login.section(QLatin1Char('@'), 1);

    // The company root and the personal root have fixed uids, null parents and depth 0, and each
    // entry's personal flag matches its record.
    dir.putBranch(branchRecord(QStringLiteral("root"), QJsonValue::Null, company, false, 0), false);
    dir.putBranch(branchRecord(QStringLiteral("personal"), QJsonValue::Null, QStringLiteral("Mes contacts"), true, 0), true);

    struct Folder { const char *name; int parent; bool staff; };
    // Parents index into this same list; -1 is the company root.
    const QVector<Folder> folders{
        {"Direction", -1, true},           // 0
        {"Commercial", -1, true},          // 1
        {"Île-de-France", 1, true},        // 2
        {"Régions", 1, true},              // 3
        {"Nord", 3, true},                 // 4
        {"Sud-Ouest", 3, true},            // 5
        {"Technique", -1, true},           // 6
        {"Support", 6, true},              // 7
        {"Développement", 6, true},        // 8
        {"Administration", -1, true},      // 9
        {"Partenaires", -1, false},        // 10
        {"Fournisseurs", 10, false},       // 11
        {"Clients", 10, false},            // 12
    };
    QStringList folderUids;
    QVector<int> depths;
    // Each folder's parent uid and depth are read by the parent's index, so a parent must come
    // before its children. Nord (parent 3, Régions at depth 2) gets depth 3.
    for (const Folder &folder : folders) {
        const QString uid = dir.newUid("db");
        const QString parent = folder.parent < 0 ? QStringLiteral("root") : folderUids.at(folder.parent);
        const int depth = folder.parent < 0 ? 1 : depths.at(folder.parent) + 1;
        folderUids.append(uid);
        depths.append(depth);
        dir.putBranch(branchRecord(uid, parent, QString::fromUtf8(folder.name), false, depth), false);
    }
    QStringList staffFolders;
    // Partners go to Fournisseurs and Clients, never to their parent Partenaires.
    QStringList partnerFolders{folderUids.at(11), folderUids.at(12)};
    // Colleagues go only to folders without sub-folders. Commercial, Régions and Technique, the
    // parents of other folders, are left out, as are the non-staff partner folders.
    for (int i = 0; i < folders.size(); ++i) {
        if (folders.at(i).staff && i != 1 && i != 3 && i != 6)
            staffFolders.append(folderUids.at(i));
    }
    // drawNumber(rng, 1) gives "331" and eight digits. Its first seven characters plus four drawn
    // digits make an 11-character office number, so all colleagues share one block.
    const QString officePrefix = drawNumber(rng, 1).left(7);  // the company's number block

    // Stamps a fresh uid whose prefix depends on `personal`, completes the record through the
    // directory rules and stores it. It returns the uid so the caller can refer to the contact.
    auto person = [&](QJsonObject contact, bool personal) {
        contact.insert(QStringLiteral("uid"), dir.newUid(personal ? "pc" : "dc"));
        contact.insert(QStringLiteral("is_personal"), personal);
        dir.putContact(directory::completeContact(contact), personal);
        return contact.value(QStringLiteral("uid")).toString();
    };

    // The signed-in user, head of the company.
    const QString ownMobile = drawNumber(rng, 6);
    const QString ownWork = officePrefix + rng.digits(4);
    // The user's card sits in Direction with speed number 200, and its uid is stored in the /me
    // entity.
    data.me.insert(QStringLiteral("uid"), person(QJsonObject{
        {QStringLiteral("first_name"), data.me.value(QStringLiteral("first_name"))},
        {QStringLiteral("name"), data.me.value(QStringLiteral("name"))},
        {QStringLiteral("branch_uid"), folderUids.at(0)},
        {QStringLiteral("default_number"), national(ownWork)},
        {QStringLiteral("short_default_number"), QStringLiteral("200")},
        {QStringLiteral("work_number"), national(ownWork)},
        {QStringLiteral("work_speed_number"), QStringLiteral("200")},
        {QStringLiteral("mobile_number"), national(ownMobile)},
        {QStringLiteral("email"), data.login},
        {QStringLiteral("company"), company},
        {QStringLiteral("job"), QStringLiteral("Gérant")},
        {QStringLiteral("city"), data.customer.value(QStringLiteral("city"))},
        {QStringLiteral("zipcode"), data.customer.value(QStringLiteral("zipcode"))},
        {QStringLiteral("address"), data.customer.value(QStringLiteral("address"))},
        {QStringLiteral("country"), QStringLiteral("France")},
    }, false));

    // Names and fields that search must fold, and a few shapes of data: an
    // accented initial, a sharp s, a ligature, a lower-case initial, a
    // partner found by "mar" only through its company, a two-line address.
    const QVector<QJsonObject> showcase{
        {{QStringLiteral("first_name"), QStringLiteral("Émile")}, {QStringLiteral("name"), QStringLiteral("Lefèvre")},
         {QStringLiteral("job"), QStringLiteral("Comptable")}, {QStringLiteral("city"), QStringLiteral("Rennes")}},
        {{QStringLiteral("first_name"), QStringLiteral("Hans")}, {QStringLiteral("name"), QStringLiteral("Strauß")},
         {QStringLiteral("job"), QStringLiteral("Ingénieur")}, {QStringLiteral("city"), QStringLiteral("Lyon")}},
        {{QStringLiteral("first_name"), QStringLiteral("Æsa")}, {QStringLiteral("name"), QStringLiteral("Lindqvist")},
         {QStringLiteral("job"), QStringLiteral("Acheteuse")}, {QStringLiteral("city"), QStringLiteral("Lille")}},
        {{QStringLiteral("first_name"), QString()}, {QStringLiteral("name"), QStringLiteral("de la Tour")},
         {QStringLiteral("job"), QStringLiteral("Juriste")}, {QStringLiteral("city"), QStringLiteral("Nantes")}},
        {{QStringLiteral("first_name"), QStringLiteral("Paul")}, {QStringLiteral("name"), QStringLiteral("Dubois")},
         {QStringLiteral("job"), QStringLiteral("Artisan")}, {QStringLiteral("city"), QStringLiteral("Tours")},
         {QStringLiteral("company"), QStringLiteral("Marbrerie Vasseur")},
         {QStringLiteral("email"), QStringLiteral("p.dubois@vasseur.example")},
         {QStringLiteral("base64_picture"), QLatin1String(kPortrait)}},
        {{QStringLiteral("first_name"), QStringLiteral("Inès")}, {QStringLiteral("name"), QStringLiteral("Roux")},
         {QStringLiteral("job"), QStringLiteral("Architecte")}, {QStringLiteral("city"), QStringLiteral("Nice")},
         {QStringLiteral("address"), QStringLiteral("12 rue des Lilas\nBâtiment B")}},
    };
    // The user counts as one contact, so at most contacts − 1 showcase entries are added. With
    // contacts 4, only the first three are used. With the default 300, all six are, and the loop
    // below adds the remaining 293.
    const int showcaseCount = std::min(int(showcase.size()), contacts - 1);
    for (int i = 0; i < showcaseCount; ++i) {
        QJsonObject contact = showcase.at(i);
        // Showcase entries alternate between the two partner folders by their index.
        contact.insert(QStringLiteral("branch_uid"), partnerFolders.at(i % partnerFolders.size()));
        const QString landline = national(drawNumber(rng, rng.between(1, 5)));
        contact.insert(QStringLiteral("default_number"), landline);
        contact.insert(QStringLiteral("work_number"), landline);
        contact.insert(QStringLiteral("country"), QStringLiteral("France"));
        person(contact, false);
    }

    // Colleagues' speed numbers start at 210 and rise by one for each colleague, so no two share
    // one.
    int extension = 210;
    for (int i = 1 + showcaseCount; i < contacts; ++i) {
        const QString given = rng.pick(names::givenNames());
        const QString family = rng.pick(names::familyNames());
        const QString city = rng.pick(names::cities());
        // The mobile is drawn before the kind of contact is chosen, so it is drawn for every
        // contact, even a colleague who ends up without it.
        const QString mobile = drawNumber(rng, rng.chance(80) ? 6 : 7);
        QJsonObject contact{
            {QStringLiteral("first_name"), given},
            {QStringLiteral("name"), family},
            {QStringLiteral("city"), city.section(QLatin1Char('|'), 0, 0)},
            {QStringLiteral("zipcode"), city.section(QLatin1Char('|'), 1)},
            {QStringLiteral("country"), QStringLiteral("France")},
        };
        // When rng.chance(60) holds, the contact is a colleague in a staff folder on the office
        // block. Otherwise it is a partner with its own company, landline, address and partner
        // folder.
        if (rng.chance(60)) {
            // A colleague: office number with an extension, company e-mail.
            const QString work = officePrefix + rng.digits(4);
            // One extension serves as both the short default number and the work speed number.
            const QString speed = QString::number(extension++);
            contact.insert(QStringLiteral("branch_uid"), staffFolders.at(rng.below(staffFolders.size())));
            contact.insert(QStringLiteral("default_number"), national(work));
            contact.insert(QStringLiteral("short_default_number"), speed);
            contact.insert(QStringLiteral("work_number"), national(work));
            contact.insert(QStringLiteral("work_speed_number"), speed);
            // Only some colleagues get their mobile on the card.
            if (rng.chance(70))
                contact.insert(QStringLiteral("mobile_number"), national(mobile));
            contact.insert(QStringLiteral("email"), mailPart(given) + QLatin1Char('.') + mailPart(family) + QLatin1Char('@') + domain);
            contact.insert(QStringLiteral("company"), company);
            contact.insert(QStringLiteral("job"), rng.pick(names::jobs()));
        } else {
            const QString partner = rng.pick(names::companies());
            const QString landline = drawNumber(rng, rng.between(1, 5));
            contact.insert(QStringLiteral("branch_uid"), partnerFolders.at(rng.below(partnerFolders.size())));
            // A partner's default number is either its landline or its mobile, and its e-mail
            // domain is its company name folded by mailPart.
            contact.insert(QStringLiteral("default_number"), national(rng.chance(50) ? landline : mobile));
            contact.insert(QStringLiteral("work_number"), national(landline));
            contact.insert(QStringLiteral("mobile_number"), national(mobile));
            if (rng.chance(20))
                contact.insert(QStringLiteral("fax_number"), national(drawNumber(rng, rng.between(1, 5))));
            contact.insert(QStringLiteral("email"), mailPart(given) + QLatin1Char('@') + mailPart(partner) + QStringLiteral(".example"));
            contact.insert(QStringLiteral("company"), partner);
            contact.insert(QStringLiteral("job"), rng.pick(names::jobs()));
            contact.insert(QStringLiteral("address"), QString::number(rng.between(1, 200)) + QLatin1Char(' ') + rng.pick(names::streets()));
        }
        person(contact, false);
    }

    // The personal folder: family and friends, one sub-folder.
    const QString family = dir.newUid("pb");
    // Famille hangs under the fixed personal root at depth 1 and is marked personal.
    dir.putBranch(branchRecord(family, QStringLiteral("personal"), QStringLiteral("Famille"), true, 1), true);
    // A personal contact with every field the contact card shows: a default
    // number equal to the work number with its speed numbers, a mobile, two
    // home numbers as a list, fax, e-mail, job, company and a full address.
    {
        const QString work = national(drawNumber(rng, 1));
        // home_number as a two-item list takes the list path of internationalNumbers. The equal
        // default and work numbers yield one international number, not two.
        person(QJsonObject{
            {QStringLiteral("first_name"), QStringLiteral("Camille")},
            {QStringLiteral("name"), QStringLiteral("Garnier")},
            {QStringLiteral("branch_uid"), QStringLiteral("personal")},
            {QStringLiteral("default_number"), work},
            {QStringLiteral("short_default_number"), QStringLiteral("301")},
            {QStringLiteral("work_number"), work},
            {QStringLiteral("work_speed_number"), QStringLiteral("31")},
            {QStringLiteral("mobile_number"), national(drawNumber(rng, 6))},
            {QStringLiteral("home_number"), QJsonArray{national(drawNumber(rng, 2)), national(drawNumber(rng, 3))}},
            {QStringLiteral("fax_number"), national(drawNumber(rng, 4))},
            {QStringLiteral("email"), QStringLiteral("camille.garnier@atelier-garnier.example")},
            {QStringLiteral("job"), QStringLiteral("Décoratrice")},
            {QStringLiteral("company"), QStringLiteral("Atelier Garnier")},
            {QStringLiteral("address"), QStringLiteral("8 place des Vosges")},
            {QStringLiteral("zipcode"), QStringLiteral("75004")},
            {QStringLiteral("city"), QStringLiteral("Paris")},
            {QStringLiteral("country"), QStringLiteral("France")},
        }, true);
    }
    // Twelve personal contacts: the first five share the user's family name and go to Famille, and
    // the other seven sit directly in the personal root.
    for (int i = 0; i < 12; ++i) {
        const QString city = rng.pick(names::cities());
        QJsonObject contact{
            {QStringLiteral("first_name"), rng.pick(names::givenNames())},
            {QStringLiteral("name"), i < 5 ? data.me.value(QStringLiteral("name")).toString() : rng.pick(names::familyNames())},
            {QStringLiteral("branch_uid"), i < 5 ? family : QStringLiteral("personal")},
            {QStringLiteral("mobile_number"), national(drawNumber(rng, 6))},
            {QStringLiteral("default_number"), QString()},
            {QStringLiteral("city"), city.section(QLatin1Char('|'), 0, 0)},
            {QStringLiteral("zipcode"), city.section(QLatin1Char('|'), 1)},
        };
        // The default number becomes the mobile here, replacing the empty text the record was
        // built with.
        contact.insert(QStringLiteral("default_number"), contact.value(QStringLiteral("mobile_number")));
        if (rng.chance(50))
            contact.insert(QStringLiteral("home_number"), national(drawNumber(rng, rng.between(1, 5))));
        person(contact, true);
    }
}

} // namespace demo
