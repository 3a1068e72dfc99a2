/*
 * Tests how contact data becomes the compact JSON the address book bridge hands out, whether it
 * comes from a vCard file, a hand-built record or a store that blocks until released.
 * DarwinNativeTools takes ownership of a ContactStore. Tests read it either synchronously with
 * getLocalContacts or asynchronously with getLocalContactsAsync, watching localContactsResult.
 * readVCards parses raw vCard bytes into ContactRecord values, and contactToJson renders one
 * record; the selection and category tests check that output key by key. The tests expect an empty
 * array for a readable but empty book, and an empty object for refused access or a missing store.
 */
#include "contact_store.h"
#include "darwin_native_tools.h"
#include "vcard_contact_store.h"
#include "vcard_reader.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSemaphore>
#include <QtTest>

// Registering both vector types lets them serve as QTest data columns and be read back by QFETCH
// in selectionRules.
Q_DECLARE_METATYPE(QVector<LabelledValue>)
Q_DECLARE_METATYPE(QVector<PostalAddress>)

namespace
{

// Folder of the fixture books, fixed at build time by the ADDRESS_BOOK_DATA macro: the sample
// book, its expected JSON and the empty book.
const QString dataDir = QStringLiteral(ADDRESS_BOOK_DATA);
using Authorization = ContactStore::Authorization;

// On a parse error it warns with the first 200 characters and still returns the null document, so
// the caller's comparison fails instead of the helper.
QJsonDocument parse(const QString &text)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError)
        qWarning() << "not JSON:" << error.errorString() << text.left(200);
    return document;
}

// A store whose reads wait for the test to let them through.
class GatedStore : public ContactStore
{
public:
    // Starts with no permits, so every enumerateContacts call blocks until the test releases one.
    QSemaphore gate;
    // Atomic because reads run off the test thread: the test calls getLocalContactsAsync before
    // releasing the gate, and a read on its own thread would block it there.
    std::atomic<int> reads { 0 };

    // Always authorized and granting at once, so only the gate decides when a read finishes.
    Authorization authorizationStatus() const override { return Authorization::Authorized; }
    void requestAccess(std::function<void(bool)> completion) override { completion(true); }
    bool enumerateContacts(const std::function<void(const ContactRecord &)> &visit) override
    {
        // Counted before the wait, so a read stuck at the gate still shows in the count.
        ++reads;
        gate.acquire();
        // Each read yields one contact whose family name Gate is what oneReadAtATime looks for in
        // the result.
        ContactRecord contact;
        contact.familyName = QStringLiteral("Gate");
        visit(contact);
        return true;
    }
};

} // namespace

class TestAddressBook : public QObject
{
    Q_OBJECT

private slots:
    void vcardBookGivesAddressBookJson()
    {
        DarwinNativeTools tools(
            std::make_unique<VCardContactStore>(dataDir + QStringLiteral("/address_book.vcf")));
        // The sample book is read through the same DarwinNativeTools path the application uses,
        // compared with the stored JSON element by element and in order.
        QVERIFY(tools.isLocalContactsEnabled());
        const QString json = tools.getLocalContacts();
        // The result must be compact JSON on one line, so any line feed fails the test.
        QVERIFY2(!json.contains(QLatin1Char('\n')), "compact JSON");

        QFile expectedFile(dataDir + QStringLiteral("/address_book.json"));
        QVERIFY(expectedFile.open(QIODevice::ReadOnly));
        const QJsonArray expected = QJsonDocument::fromJson(expectedFile.readAll()).array();
        const QJsonArray actual = parse(json).array();
        // Checking sizes first keeps the indexed loop inside both arrays.
        QCOMPARE(actual.size(), expected.size());
        for (int i = 0; i < expected.size(); ++i)
            QCOMPARE(actual.at(i).toObject(), expected.at(i).toObject());
    }

    // Which e-mail and which postal address a contact shows.
    void selectionRules_data()
    {
        // Each row gives a contact's e-mails and postal addresses and the e-mail and city its JSON
        // must show; an empty expected value means the key must be absent.
        QTest::addColumn<QVector<LabelledValue>>("emails");
        QTest::addColumn<QVector<PostalAddress>>("addresses");
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("city");

        const PostalAddress home { QStringLiteral("Home"), QStringLiteral("1 rue A"), QStringLiteral("69001"),
            QStringLiteral("Lyon"), QStringLiteral("France") };
        const PostalAddress other { QStringLiteral("Other"), QStringLiteral("2 rue B"),
            QStringLiteral("75001"), QStringLiteral("Paris"), QStringLiteral("France") };
        // The rows expect this wrapped label to count as work, just like the plain Work label of
        // work2.
        const PostalAddress work { QStringLiteral("_$!<Work>!$_"), QStringLiteral("3 rue C"),
            QStringLiteral("13001"), QStringLiteral("Marseille"), QStringLiteral("France") };
        const PostalAddress work2 { QStringLiteral("Work"), QStringLiteral("4 rue D"),
            QStringLiteral("33000"), QStringLiteral("Bordeaux"), QStringLiteral("France") };
        const LabelledValue homeMail { QStringLiteral("Home"), QStringLiteral("me@home.example") };
        const LabelledValue workMail { QStringLiteral("Work"), QStringLiteral("me@work.example") };
        const LabelledValue workMail2 { QStringLiteral("_$!<Work>!$_"), QStringLiteral("me@job.example") };

        // A lone home e-mail is not shown at all: the email key is missing.
        QTest::newRow("only a home e-mail")
            << QVector<LabelledValue> { homeMail } << QVector<PostalAddress> {} << QString() << QString();
        QTest::newRow("last work e-mail wins") << QVector<LabelledValue> { workMail, homeMail, workMail2 }
                                               << QVector<PostalAddress> {} << "me@job.example" << QString();
        // A single address is used whatever its label.
        QTest::newRow("one home address")
            << QVector<LabelledValue> {} << QVector<PostalAddress> { home } << QString() << "Lyon";
        // Two addresses with none labelled work give no address keys.
        QTest::newRow("home and other addresses")
            << QVector<LabelledValue> {} << QVector<PostalAddress> { home, other } << QString() << QString();
        // A work address is chosen over the home and other ones around it.
        QTest::newRow("work among several")
            << QVector<LabelledValue> {} << QVector<PostalAddress> { home, work, other } << QString()
            << "Marseille";
        QTest::newRow("last work address wins")
            << QVector<LabelledValue> {} << QVector<PostalAddress> { work, home, work2 } << QString()
            << "Bordeaux";
    }

    void selectionRules()
    {
        QFETCH(QVector<LabelledValue>, emails);
        QFETCH(QVector<PostalAddress>, addresses);
        QFETCH(QString, email);
        QFETCH(QString, city);
        ContactRecord contact;
        contact.emailAddresses = emails;
        contact.postalAddresses = addresses;
        // contactToJson returns bytes; parsing them back lets the test compare keys instead of
        // text order.
        const QJsonObject object = QJsonDocument::fromJson(contactToJson(contact)).object();
        QCOMPARE(object.value(QStringLiteral("email")).toString(), email);
        // Checks that the key is absent, since value() of a missing key also gives an empty
        // string.
        QCOMPARE(object.contains(QStringLiteral("email")), !email.isEmpty());
        QCOMPARE(object.value(QStringLiteral("city")).toString(), city);
        // The four address keys come as one group: all present when a city is expected, all absent
        // otherwise.
        for (const char *key : { "address", "zipcode", "city", "country" })
            QCOMPARE(object.contains(QLatin1String(key)), !city.isEmpty());
    }

    void numberCategories()
    {
        ContactRecord contact;
        // Matching is exact: the wrapped and plain Work labels give work, but lower-case work,
        // Standard and an empty label fall back to other, and Work Mobile gives work rather than
        // mobile.
        contact.phoneNumbers = { { QStringLiteral("_$!<Work>!$_"), QStringLiteral("01") },
            { QStringLiteral("Mobile"), QStringLiteral("06") },
            { QStringLiteral("Home"), QStringLiteral("04") },
            { QStringLiteral("work"), QStringLiteral("05") },
            { QStringLiteral("Work Mobile"), QStringLiteral("07") },
            { QStringLiteral("Standard"), QStringLiteral("09") }, { QString(), QStringLiteral("08") } };
        const QJsonArray numbers = QJsonDocument::fromJson(contactToJson(contact))
                                       .object()
                                       .value(QStringLiteral("numbers"))
                                       .toArray();
        QStringList categories;
        for (const QJsonValue &number : numbers)
            categories << number.toObject().value(QStringLiteral("category")).toString();
        // Categories follow the input order of the numbers.
        QCOMPARE(categories, QStringList({ "work", "mobile", "home", "other", "work", "other", "other" }));
    }

    void readsVCardForms_data()
    {
        QTest::addColumn<QByteArray>("vcard");
        QTest::addColumn<QString>("expectedJson");
        // Lower-case property names and bare line feeds are accepted, and spaces are stripped from
        // the number: 06 00 00 00 01 becomes 0600000001. numbers is present even when other keys
        // are not.
        QTest::newRow("line feeds only, lower-case names")
            << QByteArray("begin:vcard\nversion:3.0\nn:Petit;Léa\ntel;type=cell:06 00 00 00 01\nend:vcard\n")
            << R"({"first_name":"Léa","name":"Petit","numbers":[{"category":"mobile","number":"0600000001"}]})";
        // A line starting with a tab continues the previous one; dropping the break and the tab
        // leaves Chef de plus " projet", giving Chef de projet.
        QTest::newRow("folded with a tab")
            << QByteArray("BEGIN:VCARD\r\nN:Bon;Jean\r\nTITLE:Chef de\r\n\t projet\r\nEND:VCARD\r\n")
            << R"({"first_name":"Jean","job":"Chef de projet","name":"Bon","numbers":[]})";
        // A trailing = in a quoted-printable value joins the next line, so Jean= and -Pierre read
        // as Jean-Pierre.
        QTest::newRow("quoted-printable soft break") << QByteArray(
            "BEGIN:VCARD\r\nVERSION:2.1\r\nN;ENCODING=QUOTED-PRINTABLE:Dupont;Jean=\r\n-Pierre\r\n"
            "END:VCARD\r\n") << R"({"first_name":"Jean-Pierre","name":"Dupont","numbers":[]})";
        // An escaped semicolon stays inside the family name, giving O;Neil, and an escaped n in
        // the street becomes a line break. The filled ADR parts map to address, city, zipcode and
        // country.
        QTest::newRow("escapes in structured values")
            << QByteArray(
                   "BEGIN:VCARD\r\nN:O\\;Neil;Ann\r\nADR;TYPE=work:;;Bât. 2\\n1 rue X;Lyon;;69001;France\r\n"
                   "END:VCARD\r\n")
            << R"({"address":"Bât. 2\n1 rue X","city":"Lyon","country":"France","first_name":"Ann",)"
               R"("name":"O;Neil","numbers":[],"zipcode":"69001"})";
        // A photo given by URI adds nothing to the JSON.
        QTest::newRow("photo by link is not fetched")
            << QByteArray(
                   "BEGIN:VCARD\r\nN:Web;Photo\r\nPHOTO;VALUE=uri:https://img.example/p.png\r\nEND:VCARD\r\n")
            << R"({"first_name":"Photo","name":"Web","numbers":[]})";
    }

    void readsVCardForms()
    {
        QFETCH(QByteArray, vcard);
        QFETCH(QString, expectedJson);
        const QVector<ContactRecord> contacts = readVCards(vcard);
        QCOMPARE(contacts.size(), 1);
        // Comparing parsed objects makes the key order of the expected text irrelevant.
        QCOMPARE(
            QJsonDocument::fromJson(contactToJson(contacts.first())).object(), parse(expectedJson).object());
    }

    void unfinishedCardIsIgnored()
    {
        // The second card has no END:VCARD, so only the finished first card is returned.
        QCOMPARE(readVCards("BEGIN:VCARD\r\nN:A;B\r\nEND:VCARD\r\nBEGIN:VCARD\r\nN:C;D\r\n").size(), 1);
    }

    void emptyOrUnreadableBookGivesEmptyList_data()
    {
        QTest::addColumn<QString>("path");
        // An empty file and a missing file both give an empty array, not the refusal object.
        QTest::newRow("empty file") << dataDir + QStringLiteral("/empty.vcf");
        QTest::newRow("missing file") << dataDir + QStringLiteral("/no-such-book.vcf");
    }

    void emptyOrUnreadableBookGivesEmptyList()
    {
        QFETCH(QString, path);
        DarwinNativeTools tools(std::make_unique<VCardContactStore>(path));
        QCOMPARE(tools.getLocalContacts(), QStringLiteral("[]"));
    }

    void accessNotGrantedGivesEmptyObject_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("answer");
        // The status is carried as an int and cast back when the store is built. answer is what
        // the store replies when asked; restricted and denied still end refused even though it is
        // true.
        QTest::newRow("restricted") << int(Authorization::Restricted) << true;
        QTest::newRow("denied") << int(Authorization::Denied) << true;
        QTest::newRow("undecided, then refused") << int(Authorization::NotDetermined) << false;
    }

    void accessNotGrantedGivesEmptyObject()
    {
        QFETCH(int, status);
        QFETCH(bool, answer);
        auto store = std::make_unique<VCardContactStore>(
            dataDir + QStringLiteral("/address_book.vcf"), Authorization(status));
        store->setAccessAnswer(answer);
        // Raw pointer kept before ownership moves into tools, so the store's status can be checked
        // afterwards.
        VCardContactStore *storeView = store.get();
        DarwinNativeTools tools(std::move(store));
        QSignalSpy results(&tools, &NativeTools::localContactsResult);
        tools.getLocalContactsAsync();
        // A refusal gives one "{}" result; the 200 ms wait shows that no second result follows.
        QVERIFY(results.wait());
        QCOMPARE(results.takeFirst().at(0).toString(), QStringLiteral("{}"));
        QTest::qWait(200);
        QVERIFY(results.isEmpty());
        // The refusal leaves the store's status short of Authorized, so the synchronous read below
        // refuses too.
        QVERIFY(storeView->authorizationStatus() != Authorization::Authorized);
        QCOMPARE(tools.getLocalContacts(), QStringLiteral("{}"));
    }

    void withoutStoreTheBookIsRefused()
    {
        // With no store the book is refused the same way as with denied access.
        DarwinNativeTools tools(nullptr);
        QCOMPARE(tools.getLocalContacts(), QStringLiteral("{}"));
    }

    // The first read answers before the user decides; once the user agrees,
    // the contacts follow as a second result.
    void grantedAccessDeliversContactsAfterwards()
    {
        // Undecided status with the store's default access answer, which this test expects to
        // grant.
        auto store = std::make_unique<VCardContactStore>(
            dataDir + QStringLiteral("/address_book.vcf"), Authorization::NotDetermined);
        DarwinNativeTools tools(std::move(store));
        QSignalSpy results(&tools, &NativeTools::localContactsResult);
        tools.getLocalContactsAsync();
        // QTRY_COMPARE waits for both results: "{}" answered before the decision, then the
        // four-contact book once access is granted.
        QTRY_COMPARE(results.size(), 2);
        QCOMPARE(results.at(0).at(0).toString(), QStringLiteral("{}"));
        QCOMPARE(parse(results.at(1).at(0).toString()).array().size(), 4);
        // Waits again to show that no third result arrives.
        QTest::qWait(200);
        QCOMPARE(results.size(), 2);
    }

    void oneReadAtATime()
    {
        auto store = std::make_unique<GatedStore>();
        GatedStore *gated = store.get();
        DarwinNativeTools tools(std::move(store));
        QSignalSpy results(&tools, &NativeTools::localContactsResult);
        // Two requests back to back. release(2) would let both through if both reached the store,
        // so one read and one result show that the second request was dropped, not queued.
        tools.getLocalContactsAsync();
        tools.getLocalContactsAsync();
        gated->gate.release(2);
        QVERIFY(results.wait());
        QTest::qWait(200);
        QCOMPARE(results.size(), 1);
        QCOMPARE(gated->reads.load(), 1);
        QCOMPARE(
            parse(results.first().at(0).toString()).array().first().toObject().value(QStringLiteral("name")),
            QJsonValue(QStringLiteral("Gate")));
    }
};

QTEST_MAIN(TestAddressBook)
#include "tst_address_book.moc"
