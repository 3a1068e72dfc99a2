#include "collection.h"
#include "json_list_model.h"
#include "script_fixture.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

using veldo::jsonmodel::Collection;
using veldo::jsonmodel::JsonListModel;

// Contact search run natively by a collection: the description a view gives
// for its filter, the texts the list model reads ahead for every row, and the
// changes the collection announces when a search moves many rows.
class TestNativeSearch : public QObject
{
    Q_OBJECT

private:
    ScriptFixture fx;
    std::unique_ptr<JsonListModel> contacts;
    std::unique_ptr<Collection> view;

    static const char *people()
    {
        return "[{uid: 'u1', fullName: 'Émile Zola', numbers: [{number: '0612'}], branchUid: 'b1'},"
               " {uid: 'u2', fullName: 'Johann Strauß', numbers: [], branchUid: 'b1'},"
               " {uid: 'u3', fullName: 'Æsa Berg', numbers: [{number: '+3312'}, {number: '0266'}], branchUid: 'b2'},"
               " {uid: 'u4', fullName: 'anne ANO', email: 'anne@exemple.fr', branchUid: 'b2'},"
               " {uid: 'u5', fullName: 'Bob', numbers: [{number: '0145'}], company: 'Émaux SA'}]";
    }

    // Installs a search for `text` (a literal text, or a pattern given as
    // {source, ignoreCase}) and returns the uids shown, in view order.
    QStringList search(const QString &what, const QString &extra = QString())
    {
        fx.engine().evaluate(QStringLiteral("description = {kind: 'search', fields: ['fullName', 'numbers.number'],"
                                            " required: []%1, %2}; view.reFilter();")
                                 .arg(extra.isEmpty() ? QString() : QStringLiteral(", ") + extra, what));
        return shown();
    }

    QStringList shown() const
    {
        QStringList uids;
        for (int row = 0; row < view->rowCount(); ++row)
            uids << view->at(row).property(QStringLiteral("uid")).toString();
        return uids;
    }

private slots:
    void init()
    {
        contacts = std::make_unique<JsonListModel>();
        view = std::make_unique<Collection>();
        fx.expose(contacts.get(), QStringLiteral("contacts"));
        fx.expose(view.get(), QStringLiteral("view"));
        contacts->setIdAttribute(QStringLiteral("uid"));
        const auto fatal = QAbstractItemModelTester::FailureReportingMode::Fatal;
        new QAbstractItemModelTester(view.get(), fatal, view.get());
        contacts->add(fx.js(people()));
        view->setModel(contacts.get());
        view->setComparator(QStringLiteral("fullName"));
        fx.engine().evaluate("var description = {kind: 'none'};"
                             "view.filter = function(item) { return true; };"
                             "view.nativeFilter = function(filter) { return description; };");
    }

    void cleanup()
    {
        view.reset();
        contacts.reset();
    }

    // Case and diacritics are ignored on both sides; a ligature is two letters
    // and ß one; the order is the full name's, code unit by code unit.
    void textSearchIgnoresCaseAndDiacritics_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("uids");
        QTest::newRow("accented name, plain text") << "emile" << QStringList{"u1"};
        QTest::newRow("capitals") << "EMILE" << QStringList{"u1"};
        QTest::newRow("ß is s") << "straus" << QStringList{"u2"};
        QTest::newRow("not ss") << "strauss" << QStringList{};
        QTest::newRow("Æ is AE") << "aes" << QStringList{"u3"};
        QTest::newRow("a number as stored") << "+33" << QStringList{"u3"};
        QTest::newRow("second number") << "026" << QStringList{"u3"};
        QTest::newRow("empty text: every row with a text") << "" << QStringList{"u5", "u2", "u4", "u3", "u1"};
    }
    void textSearchIgnoresCaseAndDiacritics()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, uids);
        QCOMPARE(search(QStringLiteral("text: '%1'").arg(text)), uids);
    }

    // The dialer's pattern, one set of characters per key, is matched as a
    // script pattern would; other patterns keep their full meaning.
    void keyPatterns_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QStringList>("uids");
        // Names in code unit order: Bob, Johann, anne, Æsa, Émile.
        QTest::newRow("26: Bo, an, number 0266") << "regex: {source: '[2ABC][6MNO]', ignoreCase: true}"
                                                << QStringList{"u5", "u2", "u4", "u3"};
        QTest::newRow("case kept without i") << "regex: {source: '[2ABC][6MNO]', ignoreCase: false}"
                                            << QStringList{"u4", "u3"};
        QTest::newRow("06: the number only") << "regex: {source: '[0+][6MNO]', ignoreCase: true}"
                                            << QStringList{"u1"};
        QTest::newRow("a set after the text's end") << "regex: {source: '[Bb][Oo][Bb][Bb]', ignoreCase: true}"
                                                   << QStringList{};
        QTest::newRow("anchored pattern") << "regex: {source: '^[Bb]', ignoreCase: false}" << QStringList{"u5"};
        QTest::newRow("empty pattern") << "regex: {source: '(?:)', ignoreCase: true}"
                                       << QStringList{"u5", "u2", "u4", "u3", "u1"};
    }
    void keyPatterns()
    {
        QFETCH(QString, pattern);
        QFETCH(QStringList, uids);
        QCOMPARE(search(pattern), uids);
    }

    // What the list model reads ahead follows its rows: a replaced record is
    // searched by its new text, a removed one is gone, a new one is found.
    void preparedTextsFollowTheRecords()
    {
        contacts->setPreparedFields({QStringLiteral("fullName"), QStringLiteral("numbers.number")});
        QTest::qWait(50); // the rows are read while idle
        QCOMPARE(search(QStringLiteral("text: 'zola'")), QStringList{"u1"});

        contacts->add(fx.js("{uid: 'u1', fullName: 'Émile Durand', numbers: [{number: '0612'}]}"));
        QCOMPARE(shown(), QStringList{});
        QCOMPARE(search(QStringLiteral("text: 'durand'")), QStringList{"u1"});

        contacts->add(fx.js("{uid: 'u6', fullName: 'Zoé Durand'}"));
        QCOMPARE(shown(), (QStringList{"u6", "u1"}));
        contacts->remove(fx.js("'u1'"));
        QCOMPARE(shown(), QStringList{"u6"});
        QTest::qWait(50);
        contacts->replace(fx.js("[{uid: 'u7', fullName: 'Ève Durand'}, {uid: 'u6', fullName: 'Zoé Martin'}]"));
        QCOMPARE(shown(), QStringList{"u7"});
    }

    // Fields a filter requires, and texts looked up by a field (the folder's name).
    void requiredFieldsAndLookups()
    {
        QCOMPARE(search(QStringLiteral("text: 'e'"), QStringLiteral("required: ['numbers']")),
                 (QStringList{"u3", "u1"}));
        QCOMPARE(search(QStringLiteral("text: 'ventes'"),
                        QStringLiteral("lookupField: 'branchUid', lookupTexts: {b2: 'Ventes Île'}")),
                 (QStringList{"u4", "u3"}));
        QCOMPARE(search(QStringLiteral("text: 'ile'"),
                        QStringLiteral("lookupField: 'branchUid', lookupTexts: {b2: 'Ventes Île'}")),
                 (QStringList{"u4", "u3", "u1"}));
    }

    // A search that moves rows in many places reaches the view as a few
    // runs at the top and one block, one that moves a few rows as those
    // rows; the order stays sorted.
    void manyMovesArriveAsOneBlock()
    {
        QStringList records;
        for (int i = 0; i < 400; ++i)
            records << QStringLiteral("{uid: 'n%1', fullName: 'Name %2 %3'}")
                           .arg(i)
                           .arg(i, 3, 10, QLatin1Char('0'))
                           .arg(i % 2 ? QStringLiteral("odd") : QStringLiteral("even"));
        contacts->add(fx.js(QLatin1Char('[') + records.join(QLatin1Char(',')) + QLatin1Char(']')));
        search(QStringLiteral("text: ''"));
        QCOMPARE(view->count(), 405);

        NotificationLog log(view.get());
        QSignalSpy countSpy(view.get(), &Collection::countChanged);
        search(QStringLiteral("text: 'odd'"));
        QCOMPARE(view->count(), 200);
        // A few runs at the top one by one, then the rest as one block: not 400 changes.
        QCOMPARE(log.entries.mid(0, 3), (QStringList{"removed 0-2", "removed 1-1", "removed 2-2"}));
        QCOMPARE(log.entries.size(), 18);
        QCOMPARE(log.entries.mid(16), (QStringList{"removed 15-386", "inserted 15-199"}));
        QCOMPARE(countSpy.count(), 1);
        QCOMPARE(view->at(0).property("uid").toString(), QStringLiteral("n1"));
        QCOMPARE(view->at(199).property("uid").toString(), QStringLiteral("n399"));

        log.entries.clear();
        search(QStringLiteral("text: 'odd'"), QStringLiteral("required: ['fullName']"));
        QVERIFY(log.entries.isEmpty()); // the same rows: nothing announced

        contacts->add(fx.js("{uid: 'n3', fullName: 'Name 003 even'}"));
        QCOMPARE(log.entries, QStringList{"removed 1-1"});
        contacts->add(fx.js("{uid: 'n3', fullName: 'Name 999 odd'}"));
        QCOMPARE(log.entries, (QStringList{"removed 1-1", "inserted 199-199"})); // moved: no change of its own
        contacts->add(fx.js("{uid: 'n3', fullName: 'Name 999 odd', branchUid: 'b9'}"));
        QCOMPARE(log.entries.last(), QStringLiteral("changed 199-199"));

        log.entries.clear();
        search(QStringLiteral("text: ''"));
        QCOMPARE(view->count(), 405);
        QVERIFY(log.entries.size() <= 18);
        for (int row = 1; row < view->count(); ++row)
            QVERIFY(view->at(row - 1).property("fullName").toString() <= view->at(row).property("fullName").toString());
    }
};

QTEST_MAIN(TestNativeSearch)
#include "tst_native_search.moc"
