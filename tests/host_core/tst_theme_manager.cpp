/*
 * Tests ThemeManager, which merges JSON theme objects key by key into a single current theme and
 * emits `themeChanged` whenever an object is merged. One set of tests checks the shipped theme
 * files themselves: key counts, colour values and image paths. Another merges the three startup
 * files in order and checks that later files win. The rest feed strings and files to the manager
 * and check signal counts, warnings and the result: invalid input is ignored with a warning, a
 * missing file is ignored silently, and nested arrays and objects are replaced whole, not merged.
 */
#include "theme_manager.h"

#include <QColor>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QStringList startupThemes = {
    QStringLiteral(":/themes/base_theme.json"),
    QStringLiteral(":/themes/wq_theme.json"),
    QStringLiteral(":/themes/veldo_theme.json"),
};

// An unreadable file gives an empty object, so later comparisons fail instead of crashing.
QJsonObject readObject(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QJsonObject();
    return QJsonDocument::fromJson(file.readAll()).object();
}

// Filled by `recordWarnings` while it is installed; other message types are ignored.
QStringList warnings;

void recordWarnings(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtWarningMsg)
        warnings.append(message);
}

} // namespace

class ThemeManagerTest : public QObject
{
    Q_OBJECT

private slots:
    void themeFilesHoldTheirKeys_data();
    void themeFilesHoldTheirKeys();
    void startupMergeGivesTheBrandTheme();
    void coloursAreValid();
    void imagesNamedByThemesExist();
    void installFromString_data();
    void installFromString();
    void installFromFile_data();
    void installFromFile();

private:
    QTemporaryDir m_tmp;
};

void ThemeManagerTest::themeFilesHoldTheirKeys_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("keys");
    QTest::addColumn<QString>("name");
    // Expected number of top-level keys and the `name` of each startup file.
    QTest::newRow("base") << startupThemes.at(0) << 58 << QStringLiteral("base");
    QTest::newRow("second branding") << startupThemes.at(1) << 112 << QStringLiteral("wq");
    QTest::newRow("brand") << startupThemes.at(2) << 112 << QStringLiteral("veldo");
}

void ThemeManagerTest::themeFilesHoldTheirKeys()
{
    QFETCH(QString, path);
    QFETCH(int, keys);
    QFETCH(QString, name);
    const QJsonObject theme = readObject(path);
    QCOMPARE(theme.size(), keys);
    QCOMPARE(theme.value(QStringLiteral("name")).toString(), name);
}

void ThemeManagerTest::startupMergeGivesTheBrandTheme()
{
    ThemeManager manager;
    QSignalSpy changed(&manager, &ThemeManager::themeChanged);
    // Applied in the same order as at startup: base, then the second branding, then the brand.
    for (const QString &path : startupThemes)
        manager.installThemeFromFile(path);
    QCOMPARE(changed.count(), 3);

    const QJsonObject theme = manager.getTheme();
    // 169 is the number of keys in the merged result across the three files.
    QCOMPARE(theme.size(), 169);
    QCOMPARE(theme.value(QStringLiteral("name")).toString(), QStringLiteral("veldo"));
    QCOMPARE(theme.value(QStringLiteral("appWidth")).toInt(), 360);
    QCOMPARE(theme.value(QStringLiteral("separatorRectangleBackgroundColor")).toString(), QStringLiteral("#D6D6D6"));
    QCOMPARE(theme.value(QStringLiteral("applicationName")).toString(), QStringLiteral("Veldo Orbiq"));
    QCOMPARE(theme.value(QStringLiteral("phoneIconColors")).toArray().size(), 4);

    // Every brand value wins; every other key keeps the value of the file it came from.
    const QJsonObject base = readObject(startupThemes.at(0));
    const QJsonObject brand = readObject(startupThemes.at(2));
    // Every key in the brand file keeps the brand file's value.
    for (auto it = brand.constBegin(); it != brand.constEnd(); ++it)
        QVERIFY2(theme.value(it.key()) == it.value(), qPrintable(it.key()));
    // A base key the brand file lacks keeps its base value.
    for (auto it = base.constBegin(); it != base.constEnd(); ++it) {
        if (!brand.contains(it.key()))
            QVERIFY2(theme.value(it.key()) == it.value(), qPrintable(it.key()));
    }
    QVERIFY(theme.value(QStringLiteral("helpUrl")).toString().contains(QStringLiteral(".example/")));
    // The `theme` property returns the same object as `getTheme`.
    QCOMPARE(manager.property("theme").toJsonObject(), theme);
}

void ThemeManagerTest::coloursAreValid()
{
    for (const QString &path : startupThemes) {
        const QJsonObject theme = readObject(path);
        for (auto it = theme.constBegin(); it != theme.constEnd(); ++it) {
            // Only keys whose names mark them as colours, or lists of colours, are checked.
            if (!it.key().endsWith(QLatin1String("Color")) && !it.key().endsWith(QLatin1String("Colors"))
                && !it.key().contains(QLatin1String("Color1")) && !it.key().contains(QLatin1String("Color2")))
                continue;
            // A single value is wrapped in an array so that single colours and lists go through
            // the same loop.
            const QJsonArray values = it.value().isArray() ? it.value().toArray() : QJsonArray{it.value()};
            for (const QJsonValue &value : values)
                QVERIFY2(QColor::isValidColor(value.toString()), qPrintable(path + QLatin1Char(' ') + it.key()));
        }
    }
}

void ThemeManagerTest::imagesNamedByThemesExist()
{
    const QStringList imageKeys = {QStringLiteral("logoBackgroundTileImage"), QStringLiteral("logoImage"),
                                   QStringLiteral("logoShadowedImage"), QStringLiteral("systemTrayIcon")};
    // The base file is skipped; each of the other files must name all four images.
    for (const QString &path : startupThemes.mid(1)) {
        const QJsonObject theme = readObject(path);
        for (const QString &key : imageKeys) {
            QVERIFY2(theme.contains(key), qPrintable(path + QLatin1Char(' ') + key));
            QString image = theme.value(key).toString();
            if (image.isEmpty())
                continue;
            // "qrc:/img/a.png" becomes ":/img/a.png", the form QImage loads from resources.
            if (image.startsWith(QLatin1String("qrc:")))
                image = image.mid(3);
            QVERIFY2(!QImage(image).isNull(), qPrintable(path + QLatin1Char(' ') + key + QLatin1Char(' ') + image));
        }
    }
}

void ThemeManagerTest::installFromString_data()
{
    QTest::addColumn<QString>("json");
    QTest::addColumn<int>("emitted");
    QTest::addColumn<QString>("warning");
    QTest::addColumn<QJsonObject>("expected");

    const QJsonObject start{{QStringLiteral("name"), QStringLiteral("veldo")},
                            {QStringLiteral("phoneIconColors"), QJsonArray{QStringLiteral("#86394F"), QStringLiteral("#629C44")}},
                            {QStringLiteral("nested"), QJsonObject{{QStringLiteral("a"), 1}, {QStringLiteral("b"), 2}}}};
    QJsonObject arrayReplaced = start;
    arrayReplaced.insert(QStringLiteral("phoneIconColors"), QJsonArray{QStringLiteral("#000000")});
    QJsonObject objectReplaced = start;
    objectReplaced.insert(QStringLiteral("nested"), QJsonObject{{QStringLiteral("c"), 3}});
    QJsonObject added = start;
    added.insert(QStringLiteral("appWidth"), 400);

    // Text that does not parse leaves the theme as it was, emits nothing and logs exactly one
    // warning.
    QTest::newRow("not json") << QStringLiteral("{name: veldo") << 0 << QStringLiteral("Invalid json theme in data") << start;
    QTest::newRow("empty text") << QString() << 0 << QStringLiteral("Invalid json theme in data") << start;
    // A valid but empty object still emits, though the theme does not change.
    QTest::newRow("empty object") << QStringLiteral("{}") << 1 << QString() << start;
    // A top-level array emits but adds none of its contents.
    QTest::newRow("top-level array") << QStringLiteral("[{\"name\": \"x\"}]") << 1 << QString() << start;
    // The two-colour array is replaced by the one-colour array, not merged with it.
    QTest::newRow("array replaced whole") << QStringLiteral("{\"phoneIconColors\": [\"#000000\"]}") << 1 << QString() << arrayReplaced;
    // Key `c` replaces the nested object, so `a` and `b` are gone.
    QTest::newRow("object replaced whole") << QStringLiteral("{\"nested\": {\"c\": 3}}") << 1 << QString() << objectReplaced;
    QTest::newRow("new key added") << QStringLiteral("{\"appWidth\": 400}") << 1 << QString() << added;
}

void ThemeManagerTest::installFromString()
{
    QFETCH(QString, json);
    QFETCH(int, emitted);
    QFETCH(QString, warning);
    QFETCH(QJsonObject, expected);

    ThemeManager manager;
    // Seeds the starting theme before the spy exists, so that merge is not counted.
    manager.mergeTheme(QJsonObject{{QStringLiteral("name"), QStringLiteral("veldo")},
                                   {QStringLiteral("phoneIconColors"), QJsonArray{QStringLiteral("#86394F"), QStringLiteral("#629C44")}},
                                   {QStringLiteral("nested"), QJsonObject{{QStringLiteral("a"), 1}, {QStringLiteral("b"), 2}}}});
    QSignalSpy changed(&manager, &ThemeManager::themeChanged);

    warnings.clear();
    // Warnings are captured only around the call under test, then the earlier handler is put back.
    const QtMessageHandler previous = qInstallMessageHandler(recordWarnings);
    QMetaObject::invokeMethod(&manager, "installThemeFromString", Q_ARG(QString, json));
    qInstallMessageHandler(previous);

    QCOMPARE(changed.count(), emitted);
    QCOMPARE(warnings, warning.isEmpty() ? QStringList() : QStringList{warning});
    QCOMPARE(manager.getTheme(), expected);
}

void ThemeManagerTest::installFromFile_data()
{
    // An empty value means no file is written.
    QTest::addColumn<QByteArray>("content"); // empty: no such file
    QTest::addColumn<int>("emitted");
    QTest::addColumn<bool>("warns");
    QTest::addColumn<QString>("name");

    // A missing file leaves the theme as it was, with no signal and no warning.
    QTest::newRow("missing file") << QByteArray() << 0 << false << QStringLiteral("base");
    QTest::newRow("not json") << QByteArray("not a theme") << 0 << true << QStringLiteral("base");
    // The file is read as UTF-8, so the two-byte sequences become accented letters.
    QTest::newRow("utf-8 object") << QByteArray("{\"name\": \"\xc3\xa9t\xc3\xa9\"}") << 1 << false << QStringLiteral("été");
}

void ThemeManagerTest::installFromFile()
{
    QFETCH(QByteArray, content);
    QFETCH(int, emitted);
    QFETCH(bool, warns);
    QFETCH(QString, name);

    // The file is named after the row, with spaces replaced: "not json" becomes "not_json.json".
    const QString path = m_tmp.filePath(QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('_')) + QStringLiteral(".json"));
    if (!content.isEmpty()) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    ThemeManager manager;
    manager.mergeTheme(QJsonObject{{QStringLiteral("name"), QStringLiteral("base")}});
    QSignalSpy changed(&manager, &ThemeManager::themeChanged);
    warnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler(recordWarnings);
    manager.installThemeFromFile(path);
    qInstallMessageHandler(previous);

    QCOMPARE(changed.count(), emitted);
    // The warning names the file that failed to parse.
    QCOMPARE(warnings, warns ? QStringList{QStringLiteral("Invalid json theme in file ") + path} : QStringList());
    QCOMPARE(manager.getTheme().value(QStringLiteral("name")).toString(), name);
}

QTEST_MAIN(ThemeManagerTest)
#include "tst_theme_manager.moc"
