/*
 * Tests CacheReadAhead, which is given a SQLite file and a set of resource types, reads those
 * types' json rows ahead, and hands them out through take(file, type). take returns a value at
 * most once per type. It returns nothing when the type or file was not asked for, when the file is
 * absent, or when the file was written after the read, so that the caller reads anew. init gives
 * every test a fresh database file with known rows, and write() changes it through a connection of
 * its own.
 */
#include "cache_read_ahead.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Runs `statements` on the database file in a connection of its own, as the
// script layer's local storage would write it.
void write(const QString &file, const QStringList &statements)
{
    {
        // A named connection leaves the default connection alone. The inner block destroys the
        // database and query handles before removeDatabase, which Qt expects when a connection is
        // removed.
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("writer"));
        database.setDatabaseName(file);
        QVERIFY(database.open());
        QSqlQuery query(database);
        for (const QString &statement : statements)
            QVERIFY2(query.exec(statement), qPrintable(query.lastError().text()));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("writer"));
}

} // namespace

class TestCacheReadAhead : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        QVERIFY(m_dir.isValid());
        // The counter gives each test its own file, cache-1.sqlite, cache-2.sqlite and so on, so
        // one test's writes never reach another's reader.
        m_file = m_dir.filePath(QStringLiteral("cache-%1.sqlite").arg(++m_files));
        // The key is (uid, resource_type). There are two contact rows with one branch row between
        // them, so filtering by type can be seen.
        write(m_file, { QStringLiteral("CREATE TABLE Cache(uid TEXT, resource_type TEXT, json TEXT, "
                                       "PRIMARY KEY(uid, resource_type))"),
                        QStringLiteral("INSERT INTO Cache VALUES('c1', 'contact', '{\"uid\":\"c1\"}')"),
                        QStringLiteral("INSERT INTO Cache VALUES('b1', 'branch', '{\"uid\":\"b1\"}')"),
                        QStringLiteral("INSERT INTO Cache VALUES('c2', 'contact', '{\"uid\":\"c2\"}')") });
    }

    void handsOutEachTypeOnce()
    {
        CacheReadAhead readAhead(m_file, { QStringLiteral("contact"), QStringLiteral("branch") });
        const auto contacts = readAhead.take(m_file, QStringLiteral("contact"));
        QVERIFY(contacts.has_value());
        // Both contact rows come back in insertion order, without the branch row.
        QCOMPARE(*contacts, (QVector<QByteArray>{ "{\"uid\":\"c1\"}", "{\"uid\":\"c2\"}" }));
        QVERIFY(!readAhead.take(m_file, QStringLiteral("contact")).has_value());
        // value_or makes a missing result show up as a failed comparison with an empty list.
        QCOMPARE(readAhead.take(m_file, QStringLiteral("branch")).value_or(QVector<QByteArray>{}),
                 QVector<QByteArray>{ "{\"uid\":\"b1\"}" });
    }

    void handsOutNothingItWasNotAskedFor()
    {
        CacheReadAhead readAhead(m_file, { QStringLiteral("contact") });
        QVERIFY(!readAhead.take(m_file, QStringLiteral("branch")).has_value());
        // The type was asked for, but a different file path still gets nothing.
        QVERIFY(!readAhead.take(m_file + QStringLiteral(".other"), QStringLiteral("contact")).has_value());
        const QString absent = m_dir.filePath(QStringLiteral("absent.sqlite"));
        // An absent file yields nothing rather than empty lists.
        CacheReadAhead ofAbsentFile(absent, { QStringLiteral("contact") });
        QVERIFY(!ofAbsentFile.take(absent, QStringLiteral("contact")).has_value());
    }

    // A row written, changed or deleted after the read must not be lost or
    // come back: the stale rows are dropped and the caller reads anew.
    void dropsRowsOnceTheFileWasWritten_data()
    {
        QTest::addColumn<QString>("statement");
        QTest::newRow("row added") << QStringLiteral("INSERT INTO Cache VALUES('c3', 'contact', '{\"uid\":\"c3\"}')");
        QTest::newRow("row changed") << QStringLiteral("UPDATE Cache SET json='{\"uid\":\"c1\",\"x\":1}' WHERE uid='c1'");
        QTest::newRow("rows deleted") << QStringLiteral("DELETE FROM Cache");
    }

    void dropsRowsOnceTheFileWasWritten()
    {
        QFETCH(QString, statement);
        // Both types are asked for, so the branch take below has rows to wait on.
        CacheReadAhead readAhead(m_file, { QStringLiteral("contact"), QStringLiteral("branch") });
        // Waits for the worker, so the write lands after the read.
        QVERIFY(readAhead.take(m_file, QStringLiteral("branch")).has_value());
        write(m_file, { statement });
        // After any write, contact rows read before it are dropped rather than handed out stale.
        QVERIFY(!readAhead.take(m_file, QStringLiteral("contact")).has_value());
    }

private:
    // One folder serves all tests in the run; only the file inside it changes per test.
    QTemporaryDir m_dir;
    QString m_file;
    int m_files = 0;
};

QTEST_GUILESS_MAIN(TestCacheReadAhead)
#include "tst_cache_read_ahead.moc"
