/*
 * Checks the diacritics-folding table that the script layer defines, and checks the native folding
 * against it. The test loads the script file into a private QJSEngine and keeps the table's rows
 * from its global object. It checks the table's size, its order and that no code unit appears
 * twice. It then folds sample strings and the whole UTF-16 range through both the script and
 * `veldo::jsonmodel::removeDiacritics`, expecting identical output. A last test checks that
 * `foldCase` agrees with how the engine's case-insensitive regular expressions compare.
 */
#include "text_folding.h"

#include <QFile>
#include <QJSEngine>
#include <QSet>
#include <QtTest>

// The folding table as the script layer holds it, checked for its shape, and
// the native folding checked against it code unit by code unit.
class TestContactViewTables : public QObject
{
    Q_OBJECT

private:
    // One engine for the whole test case: initTestCase evaluates the script into it, and
    // scriptFold and m_rows read from its global object afterwards.
    QJSEngine m_engine;
    // The script's `defaultDiacriticsRemovalMap` array; each row has a `base` string and a
    // `letters` string of the code units that fold to it.
    QJSValue m_rows;

    // Calls the script's global `removeDiacritics` with one string argument, so it only works
    // after initTestCase has evaluated the script.
    QString scriptFold(const QString &text)
    {
        QJSValue fold = m_engine.globalObject().property(QStringLiteral("removeDiacritics"));
        return fold.call({QJSValue(text)}).toString();
    }

private slots:
    void initTestCase()
    {
        QFile file(QStringLiteral(VELDO_DIACRITICS_SCRIPT));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QString source = QString::fromUtf8(file.readAll());
        source.remove(QStringLiteral(".pragma library"));
        const QJSValue result = m_engine.evaluate(source);
        // A syntax or runtime error in the script comes back as an error value rather than a
        // thrown exception, so its text is passed to the failure message.
        QVERIFY2(!result.isError(), qPrintable(result.toString()));
        m_rows = m_engine.globalObject().property(QStringLiteral("defaultDiacriticsRemovalMap"));
    }

    void tableShape()
    {
        // The row count is fixed here and reused as the loop bound below, so a table with more
        // rows fails here instead of going unchecked.
        QCOMPARE(m_rows.property(QStringLiteral("length")).toInt(), 86);
        QSet<QChar> seen;
        int characters = 0;
        QStringList bases;
        for (int i = 0; i < 86; ++i) {
            const QJSValue row = m_rows.property(quint32(i));
            const QString base = row.property(QStringLiteral("base")).toString();
            const QString letters = row.property(QStringLiteral("letters")).toString();
            bases << base;
            // Only single-letter bases are looked for in their own letters; multi-letter bases
            // such as "AE" cannot occur as one code unit.
            if (base.size() == 1)
                QVERIFY2(letters.contains(base), qPrintable(base));
            for (const QChar ch : letters) {
                // A code unit listed under two bases would fold to whichever row is applied first,
                // so each unit must belong to exactly one row; the message prints it as U+hex.
                QVERIFY2(!seen.contains(ch), qPrintable(QStringLiteral("U+%1 twice").arg(ch.unicode(), 4, 16)));
                seen.insert(ch);
                ++characters;
            }
        }
        // Total code units over all rows; together with the duplicate check, this pins the exact
        // set the table covers.
        QCOMPARE(characters, 875);
        // Bases are compared in table order, so the test also fails if rows are reordered, not
        // just added or removed.
        QCOMPARE(bases.mid(0, 12), (QStringList{"A", "AA", "AE", "AO", "AU", "AV", "AY", "B", "C", "D", "DZ", "Dz"}));
        QCOMPARE(bases.mid(82), (QStringList{"w", "x", "y", "z"}));
    }

    void normalisation_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("folded");
        QTest::newRow("ligature") << QStringLiteral("Æsa") << QStringLiteral("AEsa");
        QTest::newRow("title-case digraph") << QStringLiteral("ǅ") << QStringLiteral("Dz");
        QTest::newRow("sharp s") << QStringLiteral("Strauß") << QStringLiteral("Straus");
        QTest::newRow("long s") << QStringLiteral("ſ") << QStringLiteral("s");
        QTest::newRow("circled") << QStringLiteral("Ⓐⓩ") << QStringLiteral("Az");
        QTest::newRow("fullwidth") << QStringLiteral("Ａｚ") << QStringLiteral("Az");
        QTest::newRow("accents") << QStringLiteral("Émile Zoë") << QStringLiteral("Emile Zoe");
        QTest::newRow("C1 controls") << QStringLiteral("\u008C\u009C") << QStringLiteral("OEoe");
        QTest::newRow("ordinal unchanged") << QStringLiteral("ª º") << QStringLiteral("ª º");
        QTest::newRow("script l unchanged") << QStringLiteral("ℓ") << QStringLiteral("ℓ");
        QTest::newRow("kelvin unchanged") << QStringLiteral("\u212A\u212B") << QStringLiteral("\u212A\u212B");
        QTest::newRow("ASCII untouched") << QStringLiteral("a+b~\u007F") << QStringLiteral("a+b~\u007F");
    }
    // Each row must give the same result from the script and from the native function, so a case
    // can't pass on one side alone.
    void normalisation()
    {
        QFETCH(QString, text);
        QFETCH(QString, folded);
        QCOMPARE(scriptFold(text), folded);
        QCOMPARE(veldo::jsonmodel::removeDiacritics(text), folded);
    }

    // Every code unit folds natively as the script folds it.
    void nativeAgreesWithScript()
    {
        QString all;
        for (int unit = 0; unit < 0x10000; ++unit)
            all.append(QChar(char16_t(unit)));
        // All 65536 UTF-16 code units, including NUL and lone surrogates, go through both folds in
        // a single string, so any unit where the two differ fails the comparison.
        QCOMPARE(veldo::jsonmodel::removeDiacritics(all), scriptFold(all));
    }

    // The case a script "i" pattern compares: one-unit upper case, never
    // turning a non-ASCII unit into ASCII.
    void caseFolding()
    {
        using veldo::jsonmodel::foldCase;
        QCOMPARE(foldCase(QStringLiteral("émile")), QStringLiteral("ÉMILE"));
        QCOMPARE(foldCase(QStringLiteral("ß")), QStringLiteral("ß"));     // upper case is two letters
        QCOMPARE(foldCase(QStringLiteral("ı")), QStringLiteral("ı"));     // would become ASCII I
        QCOMPARE(foldCase(QStringLiteral("\u212A")), QStringLiteral("\u212A"));
        QJSEngine engine;
        // With the `i` flag the engine compares by case; the test asks whether its regex treats
        // "k" and U+212A as equal and requires foldCase to give the same answer.
        const QJSValue pattern = engine.evaluate(QStringLiteral("/\u212A/i"));
        QCOMPARE(pattern.property(QStringLiteral("test")).callWithInstance(pattern, {QJSValue("k")}).toBool(),
                 foldCase(QStringLiteral("k")) == foldCase(QStringLiteral("\u212A")));
    }
};

QTEST_GUILESS_MAIN(TestContactViewTables)
#include "tst_contact_view_tables.moc"
