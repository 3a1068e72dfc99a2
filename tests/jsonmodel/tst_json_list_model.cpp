/*
 * Tests JsonListModel, a list model keyed by an id attribute and fed script values. The cases
 * cover how items become rows, how role names and numbers are derived, and which notifications
 * each operation sends. newModel sets the key attribute, exposes the model to scripts as model and
 * attaches a fatal model tester, so every sequence is also checked for consistency. Items go in
 * through add, replace and replaceWithJsonTexts, and are read back through at, get, data with role
 * numbers, and asArray. NotificationLog captures exact signal sequences as strings.
 */
#include "json_list_model.h"
#include "script_fixture.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

using veldo::jsonmodel::JsonListModel;

class TestJsonListModel : public QObject
{
    Q_OBJECT

private:
    ScriptFixture fx;

    // A model with its engine, watched by the model tester for its whole life.
    std::unique_ptr<JsonListModel> newModel(const QString &idAttribute = QStringLiteral("id"))
    {
        // The key attribute is set before any rows exist, so every item added afterwards is keyed
        // by it.
        auto model = std::make_unique<JsonListModel>();
        model->setIdAttribute(idAttribute);
        fx.expose(model.get(), QStringLiteral("model"));
        new QAbstractItemModelTester(model.get(), QAbstractItemModelTester::FailureReportingMode::Fatal,
                                     model.get());
        return model;
    }

    static QStringList roleList(const JsonListModel &model)
    {
        QStringList names;
        // Walks role numbers upward from FirstRole until getRole gives an empty name, so this
        // relies on role numbers being contiguous; names come back in assignment order.
        for (int role = JsonListModel::FirstRole; !model.getRole(role).isEmpty(); ++role)
            names << model.getRole(role);
        return names;
    }

    static QStringList keysInOrder(const JsonListModel &model, const QString &field = QStringLiteral("id"))
    {
        QStringList keys;
        for (int row = 0; row < model.rowCount(); ++row)
            keys << model.at(row).property(field).toString();
        return keys;
    }

    // An unknown role name gives role 0.
    QVariant roleValue(const JsonListModel &model, int row, const QString &role)
    {
        return model.data(model.index(row, 0), model.getRole(role));
    }

private slots:
    void scalarItemsAreTheirOwnKey_data()
    {
        QTest::addColumn<QString>("items");
        QTest::addColumn<QVariant>("shown");
        QTest::addColumn<int>("rows");
        // A scalar item is its own key and has a single role.
        QTest::newRow("string") << "'abc'" << QVariant(QStringLiteral("abc")) << 1;
        QTest::newRow("number") << "42" << QVariant(42) << 1;
        // Adding the same string twice updates the one row instead of adding another.
        QTest::newRow("same string twice updates its row") << "['abc', 'abc']" << QVariant(QStringLiteral("abc")) << 1;
        // 7 and '7' share a key; the later text value is what the row shows.
        QTest::newRow("number and its text share a key") << "[7, '7']" << QVariant(QStringLiteral("7")) << 1;
    }
    void scalarItemsAreTheirOwnKey()
    {
        QFETCH(QString, items);
        QFETCH(QVariant, shown);
        QFETCH(int, rows);
        auto model = newModel();
        model->add(fx.js(items));
        QCOMPARE(model->rowCount(), rows);
        // Scalar items expose one role, named modelData.
        QCOMPARE(roleList(*model), QStringList{QStringLiteral("modelData")});
        const QModelIndex first = model->index(0, 0);
        QCOMPARE(model->data(first, model->getRole(QStringLiteral("modelData"))).toString(), shown.toString());
        // Every role of a scalar item is the item itself.
        QCOMPARE(model->data(first, 0).toString(), shown.toString());
        // The key is looked up through its quoted text form, so the number 42 is found as '42'.
        QCOMPARE(model->get(fx.js(shown.toString().prepend('\'').append('\''))).toString(), shown.toString());
    }

    void rolesComeFromFirstItemUnlessDynamic_data()
    {
        QTest::addColumn<bool>("dynamicRoles");
        QTest::addColumn<QStringList>("roles");
        // Without dynamic roles only the first item's members become roles. b from the second item
        // gets no role, yet the second row still exists.
        QTest::newRow("first item only") << false << QStringList{"id", "a"};
        QTest::newRow("every item") << true << QStringList{"id", "a", "b"};
    }
    void rolesComeFromFirstItemUnlessDynamic()
    {
        QFETCH(bool, dynamicRoles);
        QFETCH(QStringList, roles);
        auto model = newModel();
        QSignalSpy dynamicSpy(model.get(), &JsonListModel::dynamicRolesChanged);
        model->setDynamicRoles(dynamicRoles);
        model->setDynamicRoles(dynamicRoles);
        // dynamicRolesChanged fires only on a real change. Setting false emits nothing, so false
        // is the starting value.
        QCOMPARE(dynamicSpy.count(), dynamicRoles ? 1 : 0);
        model->add(fx.js("[{id: 1, a: 'x'}, {id: 2, b: 'y'}]"));
        QCOMPARE(roleList(*model), roles);
        QCOMPARE(model->rowCount(), 2);
    }

    void nestedObjectsGiveDottedRoles()
    {
        auto model = newModel();
        model->add(fx.js("{id: 1, a: 1, b: {c: 2, d: {e: 3}}, f: [1, 2]}"));
        // Nested objects give a role for the object and one per member, depth first, named by
        // dotted path. The array f stays a single role.
        QCOMPARE(roleList(*model), (QStringList{"id", "a", "b", "b.c", "b.d", "b.d.e", "f"}));
        // Role numbers start at 257 and follow the list: id 257, a 258, b 259, b.c 260, b.d 261,
        // b.d.e 262, f 263. So 264 and 256 both fall outside and give empty names.
        QCOMPARE(model->getRole(QStringLiteral("id")), 257);
        QCOMPARE(model->getRole(QStringLiteral("b.d.e")), 262);
        QCOMPARE(model->getRole(QStringLiteral("nope")), 0);
        QCOMPARE(model->getRole(257 + 7), QString());
        QCOMPARE(model->getRole(256), QString());
        QCOMPARE(model->roleNames().value(260), QByteArray("b.c"));
        QCOMPARE(roleValue(*model, 0, QStringLiteral("b.c")).toInt(), 2);
        QCOMPARE(roleValue(*model, 0, QStringLiteral("b.d.e")).toInt(), 3);
        QCOMPARE(roleValue(*model, 0, QStringLiteral("f")).toList(), (QVariantList{1, 2}));
    }

    void cyclicItemIsStoredWithoutEndlessRoles()
    {
        auto model = newModel();
        // inner.back and self point back to o. They become roles themselves but are not walked
        // into, which keeps the role list finite.
        model->add(fx.js("(function() { var o = {id: 1, inner: {n: 2}}; o.inner.back = o; o.self = o; return o; })()"));
        QCOMPARE(roleList(*model), (QStringList{"id", "inner", "inner.n", "inner.back", "self"}));
        QCOMPARE(roleValue(*model, 0, QStringLiteral("inner.n")).toInt(), 2);
    }

    void newRoleAnnouncesRolesResetAndCount()
    {
        auto model = newModel();
        model->add(fx.js("{id: 1, a: 1}"));
        NotificationLog log(model.get());
        // Role and count signals go into the same log, which fixes their order against the model
        // signals.
        connect(model.get(), &JsonListModel::rolesChanged, &log, [&log] { log.note("roles"); });
        connect(model.get(), &JsonListModel::countChanged, &log,
                [&log](int count) { log.note(QStringLiteral("count %1").arg(count)); });

        model->add(fx.js("{id: 2, a: 2, b: 'new'}"));
        // An item bringing a new role resets the model instead of inserting a row, then announces
        // the roles and the new count.
        QCOMPARE(log.entries, (QStringList{"reset", "roles", "count 2"}));
        QCOMPARE(roleList(*model), (QStringList{"id", "a", "b"}));
        QCOMPARE(roleValue(*model, 1, QStringLiteral("b")).toString(), QStringLiteral("new"));

        log.entries.clear();
        // This item brings only the known role b, so a plain insertion follows instead of a reset.
        model->add(fx.js("{id: 3, b: 'known'}"));
        // The count follows the insertion (the model's own connection runs first).
        QCOMPARE(log.entries, (QStringList{"count 3", "inserted 2-2"}));
    }

    // Existing keys update their row in place; a mixed add tells views about both.
    void addNotifiesInsertionsAndUpdates_data()
    {
        QTest::addColumn<QString>("items");
        QTest::addColumn<QStringList>("notifications");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("update one") << "{id: 2, name: 'B2'}" << QStringList{"changed 1-1"}
                                    << QStringList{"A", "B2", "C"};
        // Updating rows 2 and 0 in one call is reported as one change over 0-2, which includes the
        // untouched row 1.
        QTest::newRow("update a range") << "[{id: 3, name: 'C2'}, {id: 1, name: 'A2'}]"
                                        << QStringList{"changed 0-2"} << QStringList{"A2", "B", "C2"};
        QTest::newRow("append") << "[{id: 4, name: 'D'}, {id: 5, name: 'E'}]" << QStringList{"inserted 3-4"}
                                << QStringList{"A", "B", "C", "D", "E"};
        // A mixed add reports its updates before its insertions.
        QTest::newRow("known then new") << "[{id: 2, name: 'B2'}, {id: 4, name: 'D'}]"
                                        << QStringList{"changed 1-1", "inserted 3-3"}
                                        << QStringList{"A", "B2", "C", "D"};
        // A key repeated within one array gives a single insertion, and the last item wins.
        QTest::newRow("new key twice in one array")
            << "[{id: 4, name: 'D'}, {id: 4, name: 'D2'}]" << QStringList{"inserted 3-3"}
            << QStringList{"A", "B", "C", "D2"};
        // An empty array changes nothing and sends nothing.
        QTest::newRow("empty array") << "[]" << QStringList{} << QStringList{"A", "B", "C"};
    }
    void addNotifiesInsertionsAndUpdates()
    {
        QFETCH(QString, items);
        QFETCH(QStringList, notifications);
        QFETCH(QStringList, names);
        auto model = newModel();
        model->add(fx.js("[{id: 1, name: 'A'}, {id: 2, name: 'B'}, {id: 3, name: 'C'}]"));
        NotificationLog log(model.get());
        model->add(fx.js(items));
        QCOMPARE(log.entries, notifications);
        QCOMPARE(keysInOrder(*model, QStringLiteral("name")), names);
    }

    void itemsWithoutKeyAreSkipped_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("warning");
        // Scalars that cannot be keys warn with their type. Objects whose id is missing, null or
        // undefined warn with the attribute name.
        const QString noId = QStringLiteral("Object does not have a id property");
        QTest::newRow("undefined") << "undefined" << "Item without a usable key skipped (undefined)";
        QTest::newRow("null") << "null" << "Item without a usable key skipped (null)";
        QTest::newRow("boolean") << "true" << "Item without a usable key skipped (boolean)";
        QTest::newRow("object without id") << "{name: 'x'}" << noId;
        QTest::newRow("object with null id") << "{id: null, name: 'x'}" << noId;
        QTest::newRow("object with undefined id") << "{id: undefined, name: 'x'}" << noId;
    }
    void itemsWithoutKeyAreSkipped()
    {
        QFETCH(QString, item);
        QFETCH(QString, warning);
        auto model = newModel();
        model->add(fx.js("{id: 1}"));
        // Twice, alone and inside an array between good items: never a row, never a role.
        QTest::ignoreMessage(QtWarningMsg, qPrintable(warning));
        model->add(fx.js(item));
        QTest::ignoreMessage(QtWarningMsg, qPrintable(warning));
        QTest::ignoreMessage(QtWarningMsg, qPrintable(warning));
        // The bad item stands on both sides of a good one, and each occurrence warns separately
        // while id 2 still goes in.
        model->add(fx.js(QStringLiteral("[%1, {id: 2}, %1]").arg(item)));
        QCOMPARE(keysInOrder(*model), (QStringList{"1", "2"}));
        QCOMPARE(roleList(*model), QStringList{"id"});
    }

    void replaceKeepsExactlyTheGivenObjects()
    {
        // The model is keyed by uid here, to check that the attribute name is honoured.
        auto model = newModel(QStringLiteral("uid"));
        model->add(fx.js("[{uid: 1, v: 'a'}, {uid: 2, v: 'b'}, {uid: 3, v: 'c'}, {uid: 4, v: 'd'}]"));
        NotificationLog log(model.get());
        QSignalSpy countSpy(model.get(), &JsonListModel::countChanged);
        // replace updates 2, appends 5, and drops 1, 3 and 4. The removals of 3 and 4 are one run
        // at rows 2-3, and 1 goes alone at row 0.
        model->replace(fx.js("[{uid: 2, v: 'B'}, {uid: 5, v: 'e'}]"));
        QCOMPARE(keysInOrder(*model, QStringLiteral("uid")), (QStringList{"2", "5"}));
        QCOMPARE(keysInOrder(*model, QStringLiteral("v")), (QStringList{"B", "e"}));
        QCOMPARE(model->get(fx.js("5")).property("v").toString(), QStringLiteral("e"));
        // The key of a removed row no longer resolves.
        QCOMPARE(model->get(fx.js("'3'")).isUndefined(), true);
        // Stale rows 3 and 4 go in one run, row 0 alone; the lookup follows the moved rows.
        QCOMPARE(log.entries, (QStringList{"changed 1-1", "inserted 4-4", "removed 2-3", "removed 0-0"}));
        QCOMPARE(countSpy.last().first().toInt(), 2);
    }

    void replaceRejectsBadInputWholesale_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("warning");
        // A non-object entry, or an object without its key, rejects the whole call: no signal is
        // sent and the rows are unchanged.
        const QString notObjects = QStringLiteral("replace method works only with array of objects");
        QTest::newRow("not an array") << "{id: 2}" << notObjects;
        QTest::newRow("a number among objects") << "[{id: 2}, 7]" << notObjects;
        QTest::newRow("object without id") << "[{id: 2}, {name: 'x'}]"
                                           << "Object does not have a id property";
    }
    void replaceRejectsBadInputWholesale()
    {
        QFETCH(QString, input);
        QFETCH(QString, warning);
        auto model = newModel();
        model->add(fx.js("[{id: 1, v: 'a'}, {id: 2, v: 'b'}]"));
        NotificationLog log(model.get());
        QTest::ignoreMessage(QtWarningMsg, qPrintable(warning));
        model->replace(fx.js(input));
        QCOMPARE(log.entries, QStringList{});
        QCOMPARE(keysInOrder(*model), (QStringList{"1", "2"}));
    }

    // Stored texts behave as replace() with the parsed objects: same rows,
    // keys, roles and notifications, and each row's object, made when first
    // read, is the same object on every later read.
    void replaceWithJsonTextsActsAsReplace()
    {
        auto model = newModel(QStringLiteral("uid"));
        model->add(fx.js("[{uid: 1, v: 'a'}, {uid: 2, v: 'b'}, {uid: 3, v: 'c'}, {uid: 4, v: 'd'}]"));
        NotificationLog log(model.get());
        // The damaged text "{not json" is the only text dropped, with one warning.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Damaged JSON text left out")));
        model->replaceWithJsonTexts({R"({"uid": 2, "v": "B", "n": {"x": [1, 2]}})", "{not json",
                                     R"({"uid": "5", "v": "e"})", R"({"uid": 5, "v": "E"})"});
        // The new roles n and n.x cause a reset. The stale rows then go as they would with
        // replace: rows 2-3, then row 0.
        QCOMPARE(log.entries, (QStringList{"reset", "removed 2-3", "removed 0-0"}));
        QCOMPARE(roleList(*model), (QStringList{"uid", "v", "n", "n.x"}));
        // A numeric and a text id of the same script text are one key; the later one wins.
        QCOMPARE(keysInOrder(*model, QStringLiteral("v")), (QStringList{"B", "E"}));
        // The texts with uid "5" and uid 5 make one row, at index 1, showing E from the later
        // text.
        QCOMPARE(roleValue(*model, 1, QStringLiteral("v")).toString(), QStringLiteral("E"));
        QCOMPARE(model->get(fx.js("2")).property("n").property("x").property(1).toInt(), 2);
        // Row 1 is reached by key, by position and through asArray, and all three give one object.
        const QJSValue first = model->get(fx.js("'5'"));
        QVERIFY(first.strictlyEquals(model->at(1)));
        QVERIFY(first.strictlyEquals(model->asArray().property(1)));
        QVERIFY(model->get(fx.js("3")).isUndefined());
    }

    // One bad row of a cache is left out; the good ones around it load.
    void replaceWithJsonTextsLeavesOutBadRows_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("warning");
        // The good texts on either side load while the bad middle text is left out with one
        // warning. These first cases parse but break the key rules; a key found only in a nested
        // object does not count.
        QTest::newRow("a number among objects") << QByteArray("7")
                                                << "replace method works only with array of objects; row left out";
        QTest::newRow("null") << QByteArray("null") << "replace method works only with array of objects; row left out";
        QTest::newRow("object without id") << QByteArray(R"({"name": "x"})")
                                           << "Object does not have a id property; row left out";
        QTest::newRow("null id") << QByteArray(R"({"id": null})") << "Object does not have a id property; row left out";
        QTest::newRow("id only in a nested object") << QByteArray(R"({"n": {"id": 9}})")
                                                    << "Object does not have a id property; row left out";
        // These cases fail parsing itself: a truncated text, trailing text, a raw line break
        // inside a string, an unknown escape, and a unicode escape with fewer than four hex
        // digits.
        QTest::newRow("truncated") << QByteArray("{\"id\": 9, \"v\": \"x") << "Damaged JSON text left out";
        QTest::newRow("trailing text") << QByteArray(R"({"id": 9} x)") << "Damaged JSON text left out";
        QTest::newRow("raw line break in a string") << QByteArray("{\"id\": 9, \"v\": \"a\nb\"}")
                                                    << "Damaged JSON text left out";
        QTest::newRow("unknown escape") << QByteArray("{\"id\": 9, \"v\": \"a\\qb\"}")
                                        << "Damaged JSON text left out";
        QTest::newRow("short unicode escape") << QByteArray("{\"id\": 9, \"v\": \"\\u12\"}")
                                              << "Damaged JSON text left out";
    }

    void replaceWithJsonTextsLeavesOutBadRows()
    {
        QFETCH(QByteArray, text);
        QFETCH(QString, warning);
        auto model = newModel();
        model->add(fx.js("[{id: 1, v: 'a'}, {id: 2, v: 'b'}]"));
        QTest::ignoreMessage(QtWarningMsg, qPrintable(warning));
        model->replaceWithJsonTexts({R"({"id": 3, "v": "c"})", text, R"({"id": 4, "v": "d"})"});
        QCOMPARE(keysInOrder(*model), (QStringList{"3", "4"}));
        QCOMPARE(roleValue(*model, 1, QStringLiteral("v")).toString(), QStringLiteral("d"));
    }

    // Escapes inside strings do not end them, and a key spelled with an
    // escape is still the key.
    void replaceWithJsonTextsReadsEscapes()
    {
        auto model = newModel();
        // The first text escapes quotes and a backslash inside v, and spells its key with a
        // unicode escape. The expected id 5 shows escapes are decoded before the key is looked
        // for.
        model->replaceWithJsonTexts({"{\"v\": \"say \\\"hi\\\" \\\\\", \"\\u0069d\": 5}",
                                     "{\"id\": 6, \"v\": \"\\u00e9\"}"});
        QCOMPARE(keysInOrder(*model), (QStringList{"5", "6"}));
        // The stored value holds plain quotes and a single backslash.
        QCOMPARE(roleValue(*model, 0, QStringLiteral("v")).toString(), QStringLiteral("say \"hi\" \\"));
        QCOMPARE(roleValue(*model, 1, QStringLiteral("v")).toString(), QStringLiteral("\u00e9"));
    }

    // A row read back from its text has its members in the text's order, as
    // the record had them when it was stored: an identical record compares
    // equal member by member.
    void replaceWithJsonTextsKeepsMemberOrder()
    {
        auto model = newModel(QStringLiteral("uid"));
        // Neither text lists its members alphabetically, and c2 puts uid second. Object.keys must
        // return each text's own order, including inside the nested alpha.
        model->replaceWithJsonTexts({"{\"uid\": \"c1\", \"zeta\": 1, \"alpha\": {\"y\": 2, \"b\": 3}, \"mid\": \"\\u00e9\"}",
                                     R"({"zeta": 1, "uid": "c2", "alpha": 2})"});
        QJSValue keys = fx.js("(function (o) { return Object.keys(o).join(',') + '/' + Object.keys(o.alpha).join(','); })");
        QCOMPARE(keys.call({model->get(fx.js("'c1'"))}).toString(), QStringLiteral("uid,zeta,alpha,mid/y,b"));
        QCOMPARE(model->get(fx.js("'c1'")).property("mid").toString(), QStringLiteral("\u00e9"));
        // In c2 alpha is the number 2, so its key list after the slash is empty.
        QCOMPARE(keys.call({model->get(fx.js("'c2'"))}).toString(), QStringLiteral("zeta,uid,alpha/"));
    }

    // A row made from a text and then updated by add() holds the new object.
    void addReplacesRowsStillHeldAsText()
    {
        auto model = newModel();
        model->replaceWithJsonTexts({R"({"id": 1, "v": "a"})", R"({"id": 2, "v": "b"})"});
        const QJSValue fresh = fx.js("{id: 2, v: 'B'}");
        model->add(fresh);
        // add with an existing key replaces the stored object with the one given, while row 0
        // still reads from its text.
        QVERIFY(model->get(fx.js("2")).strictlyEquals(fresh));
        QCOMPARE(roleValue(*model, 0, QStringLiteral("v")).toString(), QStringLiteral("a"));
    }

    void removeFindsTheRowByKey_data()
    {
        QTest::addColumn<QString>("what");
        QTest::addColumn<QStringList>("left");
        // Key lookup does not care whether a key is number or text, and remove also accepts an
        // object that carries the key.
        QTest::newRow("number for a text id") << "5" << QStringList{"3", "7"};
        QTest::newRow("text") << "'5'" << QStringList{"3", "7"};
        QTest::newRow("object with that id") << "{id: 5}" << QStringList{"3", "7"};
        QTest::newRow("last row") << "7" << QStringList{"3", "5"};
        // A missing key removes nothing and sends no signal.
        QTest::newRow("missing key") << "9" << QStringList{"3", "5", "7"};
    }
    void removeFindsTheRowByKey()
    {
        QFETCH(QString, what);
        QFETCH(QStringList, left);
        auto model = newModel();
        model->add(fx.js("[{id: '3'}, {id: '5'}, {id: '7'}]"));
        QSignalSpy removed(model.get(), &QAbstractItemModel::rowsRemoved);
        model->remove(fx.js(what));
        QCOMPARE(keysInOrder(*model), left);
        // One rowsRemoved per removed row, so 1 here, or 0 for a missing key. Rows after the gap
        // still resolve by key.
        QCOMPARE(removed.count(), 3 - left.size());
        // Rows after the removed one are still found by key.
        for (const QString &key : left)
            QCOMPARE(model->get(fx.js(key)).property("id").toString(), key);
    }

    void removeWithoutKeyWarns()
    {
        auto model = newModel();
        model->add(fx.js("{id: 1}"));
        QSignalSpy removed(model.get(), &QAbstractItemModel::rowsRemoved);
        // Each of these values lacks a key; each warns with the same message and changes nothing.
        for (const char *value : {"{name: 'x'}", "null", "true"}) {
            QTest::ignoreMessage(QtWarningMsg, "Unable to remove item");
            model->remove(fx.js(value));
        }
        QCOMPARE(removed.count(), 0);
        QCOMPARE(model->rowCount(), 1);
    }

    void clearRemovesRowsButKeepsRoles()
    {
        auto model = newModel();
        QSignalSpy removed(model.get(), &QAbstractItemModel::rowsRemoved);
        QSignalSpy count(model.get(), &JsonListModel::countChanged);
        // Clearing an empty model sends neither rowsRemoved nor countChanged.
        model->clear();
        QCOMPARE(removed.count(), 0);
        QCOMPARE(count.count(), 0);

        model->add(fx.js("[{id: 1, a: 1}, {id: 2}, {id: 3}]"));
        count.clear();
        model->clear();
        // A single rowsRemoved covers rows 0 to 2; the signal's arguments are parent, first, last.
        QCOMPARE(removed.count(), 1);
        QCOMPARE(removed.first().at(1).toInt(), 0);
        QCOMPARE(removed.first().at(2).toInt(), 2);
        QCOMPARE(count.count(), 1);
        QCOMPARE(count.first().first().toInt(), 0);
        // Roles learned from the first item survive clear.
        QCOMPARE(roleList(*model), (QStringList{"id", "a"}));
        QVERIFY(model->get(fx.js("1")).isUndefined());
    }

    void attachedPropertiesFillMissingRoles()
    {
        auto model = newModel();
        // A function entry is called with the item and its row, and a plain value is used as it
        // stands. An item's own member wins over the attached entry, as name and Bob's label show.
        model->setAttachedProperties(
            fx.js("{label: function(item, row) { return item.name + '@' + row; }, kind: 'contact', name: 'none'}"));
        model->add(fx.js("[{id: 1, name: 'Ann'}, {id: 2, name: 'Bob', label: 'own'}, {id: 3, name: 'Cy'}]"));
        // Attached names take the first role numbers, ahead of the items' own members.
        QCOMPARE(roleList(*model), (QStringList{"label", "kind", "name", "id"}));
        QCOMPARE(roleValue(*model, 0, QStringLiteral("label")).toString(), QStringLiteral("Ann@0"));
        QCOMPARE(roleValue(*model, 1, QStringLiteral("label")).toString(), QStringLiteral("own"));
        QCOMPARE(roleValue(*model, 2, QStringLiteral("label")).toString(), QStringLiteral("Cy@2"));
        QCOMPARE(roleValue(*model, 2, QStringLiteral("kind")).toString(), QStringLiteral("contact"));
        QCOMPARE(roleValue(*model, 2, QStringLiteral("name")).toString(), QStringLiteral("Cy"));
        // The row handed to the function follows removals.
        model->remove(fx.js("1"));
        QCOMPARE(roleValue(*model, 1, QStringLiteral("label")).toString(), QStringLiteral("Cy@1"));
    }

    void attachedPropertiesSetLateReachViews()
    {
        auto model = newModel();
        model->add(fx.js("{id: 1}"));
        NotificationLog log(model.get());
        connect(model.get(), &JsonListModel::rolesChanged, &log, [&log] { log.note("roles"); });
        QSignalSpy attachedSpy(model.get(), &JsonListModel::attachedPropertiesChanged);
        // Setting attached properties on a filled model resets it and announces roles. The same
        // value again emits nothing.
        const QJSValue attached = fx.js("{badge: 'x'}");
        model->setAttachedProperties(attached);
        model->setAttachedProperties(attached);
        QCOMPARE(attachedSpy.count(), 1);
        QCOMPARE(log.entries, (QStringList{"reset", "roles"}));
        QCOMPARE(roleValue(*model, 0, QStringLiteral("badge")).toString(), QStringLiteral("x"));
    }

    void readsOutsideTheRowsAreUndefined()
    {
        auto model = newModel();
        model->add(fx.js("[{id: '7', v: 1}, {id: 8, v: 2}]"));
        // Positions outside the rows give undefined. get matches 7 to '7' and '8' to 8.
        QVERIFY(model->at(-1).isUndefined());
        QVERIFY(model->at(2).isUndefined());
        QCOMPARE(model->at(1).property("v").toInt(), 2);
        QCOMPARE(model->get(fx.js("7")).property("v").toInt(), 1);
        QCOMPARE(model->get(fx.js("'8'")).property("v").toInt(), 2);
        QVERIFY(model->get(fx.js("9")).isUndefined());
        // An index past the last row warns and is invalid, and setData is refused.
        QTest::ignoreMessage(QtWarningMsg, "Out of bounds");
        QVERIFY(!model->index(2, 0).isValid());
        QCOMPARE(model->setData(model->index(0, 0), 5, JsonListModel::FirstRole), false);
    }

    void getReturnsTheStoredObjectItself()
    {
        auto model = newModel();
        const QJSValue item = fx.js("{id: 1, v: 1}");
        model->add(item);
        // get and at return the very object that was added.
        QVERIFY(model->get(fx.js("1")).strictlyEquals(item));
        QVERIFY(model->at(0).strictlyEquals(item));
    }

    void asArrayCopiesOnlyWhenAsked()
    {
        auto model = newModel();
        model->add(fx.js("[{id: 1, tags: ['a', 'b'], when: new Date(0), inner: {n: 1}}, {id: 2}]"));
        const QJSValue same = fx.engine().evaluate("model.asArray()");
        QVERIFY(same.isArray());
        QCOMPARE(same.property("length").toInt(), 2);
        // Without an argument asArray holds the stored objects themselves.
        QVERIFY(same.property(0).strictlyEquals(model->at(0)));

        const QJSValue copy = fx.engine().evaluate(
            "(function() { var c = model.asArray(true); c[0].inner.n = 99; c[0].tags.push('c'); return c; })()");
        QVERIFY(!copy.property(0).strictlyEquals(model->at(0)));
        QCOMPARE(model->at(0).property("inner").property("n").toInt(), 1);
        QCOMPARE(model->at(0).property("tags").property("length").toInt(), 2);
        QVERIFY(copy.property(0).property("tags").isArray());
        QCOMPARE(copy.property(0).property("tags").property("length").toInt(), 3);
        QVERIFY(copy.property(0).property("when").isDate());
        QCOMPARE(copy.property(0).property("when").toDateTime().toMSecsSinceEpoch(), 0);
    }

    void idAttributeChangeKeepsStoredKeys()
    {
        auto model = newModel();
        QSignalSpy spy(model.get(), &JsonListModel::idAttributeChanged);
        model->add(fx.js("{id: 1, callref: 'c1'}"));
        // Changing the key attribute keeps existing rows under their old keys, while new items are
        // keyed by the new attribute.
        model->setIdAttribute(QStringLiteral("callref"));
        model->setIdAttribute(QStringLiteral("callref"));
        QCOMPARE(spy.count(), 1);
        QVERIFY(!model->get(fx.js("1")).isUndefined());
        model->add(fx.js("{id: 2, callref: 'c2'}"));
        QVERIFY(!model->get(fx.js("'c2'")).isUndefined());
    }

    // A script reacting to a notification sees the model as announced.
    void scriptsSeeConsistentStateFromNotifications()
    {
        auto model = newModel();
        model->add(fx.js("{id: 1}"));
        QStringList seen;
        // Each handler reads the model during the signal. Before the insertion there is still one
        // row, and afterwards the new row is at index 1. Before the removal the row is still found
        // by key; afterwards get gives undefined, printed as 1.
        connect(model.get(), &QAbstractItemModel::rowsAboutToBeInserted, this,
                [&] { seen << QStringLiteral("before %1").arg(model->rowCount()); });
        connect(model.get(), &QAbstractItemModel::rowsInserted, this, [&] {
            seen << QStringLiteral("after %1 %2").arg(model->rowCount()).arg(model->at(1).property("id").toInt());
        });
        connect(model.get(), &QAbstractItemModel::rowsAboutToBeRemoved, this,
                [&] { seen << QStringLiteral("removing %1").arg(model->get(fx.js("2")).property("id").toInt()); });
        connect(model.get(), &QAbstractItemModel::rowsRemoved, this,
                [&] { seen << QStringLiteral("removed %1").arg(model->get(fx.js("2")).isUndefined()); });
        model->add(fx.js("{id: 2}"));
        model->remove(fx.js("2"));
        QCOMPARE(seen, (QStringList{"before 1", "after 2 2", "removing 2", "removed 1"}));
    }
};

QTEST_MAIN(TestJsonListModel)
#include "tst_json_list_model.moc"
