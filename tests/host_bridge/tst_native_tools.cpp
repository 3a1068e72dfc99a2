/*
 * Tests the desktop NativeTools bridge that QML calls. It covers version comparison, the constant
 * answers seen from QML, permission requests, tel and file URLs, files written through FSHelper,
 * the sample address book read in the background, the online flag, and main windows and
 * notification popups. initTestCase sends the tel and file URL handlers of QDesktopServices to an
 * OpenedUrls recorder, cleared before each test, so tests look at URLs instead of launching
 * anything. Two small subclasses change behaviour for tests: one removes the sample book's delay,
 * the other makes the contact read throw.
 */
#include "fs_helper.h"
#include "language_manager.h"
#include "native_tools.h"
#include "systray_popup.h"
#include "test_native_objects.h"

#include <QApplication>
#include <QDesktopServices>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlExpression>
#include <QScreen>
#include <QWindow>
#include <QtTest>

#include <stdexcept>

namespace
{

// Stands in for the desktop's URL handlers: records instead of launching.
class OpenedUrls : public QObject
{
    Q_OBJECT
public:
    // URLs in the order the handler received them; init empties the list before each test.
    QList<QUrl> urls;
public slots:
    // The slot's name must match the openUrl string passed to setUrlHandler.
    void openUrl(const QUrl &url) { urls << url; }
};

// The sample book without its five-second wait, and a book whose read fails.
class QuickSampleTools : public NativeTools
{
public:
    // The delay member is reachable from the subclass and set to zero before any read can start.
    QuickSampleTools() { m_sampleBookDelayMs = 0; }
};

class FailingBookTools : public NativeTools
{
public:
    // The asynchronous read is expected to turn this exception into an empty book.
    QString getLocalContacts() override { throw std::runtime_error("address book gone"); }
};

// The bridge takes file data as base64 text; this encodes the test bytes.
QString base64(const QByteArray &bytes)
{
    return QString::fromLatin1(bytes.toBase64());
}

QByteArray fileContents(const QString &path)
{
    QFile file(path);
    // An unreadable file yields a marker, so a comparison with the expected bytes fails instead of
    // matching empty content.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// Finds notification popups among the top-level widgets with qobject_cast.
QList<SystrayPopup *> popups()
{
    QList<SystrayPopup *> found;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *popup = qobject_cast<SystrayPopup *>(widget))
            found << popup;
    }
    return found;
}

} // namespace

class TestNativeTools : public QObject
{
    Q_OBJECT

private:
    OpenedUrls m_opened;
    // Folder for the saveFile tests, removed together with the test object.
    QTemporaryDir m_dir;

private slots:
    void initTestCase()
    {
        veldo::test::useFreshProfile();
        // Both schemes go to the recorder, so calls and shared files never reach a real
        // application.
        for (const QString &scheme : { QStringLiteral("tel"), QStringLiteral("file") })
            QDesktopServices::setUrlHandler(scheme, &m_opened, "openUrl");
        QVERIFY(m_dir.isValid());
    }

    // Runs before each test function and each data row, so URL counts start from zero.
    void init() { m_opened.urls.clear(); }

    void compareVersions_data()
    {
        QTest::addColumn<QString>("version1");
        QTest::addColumn<QString>("version2");
        QTest::addColumn<int>("sign");
        // Parts are compared as numbers: 4 is below 10, although the text 2.1.4 sorts after
        // 2.1.10.
        QTest::newRow("numeric, not text order") << "2.1.4"
                                                 << "2.1.10" << -1;
        // With equal leading parts the version with more parts is higher, even when the extra part
        // is 0.
        QTest::newRow("shorter is lower") << "2.1"
                                          << "2.1.0" << -1;
        QTest::newRow("trailing zero counts") << "2.1.4.0"
                                              << "2.1.4" << 1;
        QTest::newRow("major wins") << "3"
                                    << "2.9.9" << 1;
        QTest::newRow("equal") << "2.1.4"
                               << "2.1.4" << 0;
        // A suffix, a trailing dot, or no numbers at all add nothing; v2 has no leading number and
        // loses to 0.1.
        QTest::newRow("suffix ignored") << "2.1.4-beta"
                                        << "2.1.4" << 0;
        QTest::newRow("trailing dot ignored") << "2.1."
                                              << "2.1" << 0;
        QTest::newRow("no numbers on either side") << "beta"
                                                   << "" << 0;
        QTest::newRow("numbers beat none") << "0.1"
                                           << "v2" << 1;
        QTest::newRow("minor over patch") << "2.2"
                                          << "2.1.99" << 1;
    }

    void compareVersions()
    {
        QFETCH(QString, version1);
        QFETCH(QString, version2);
        QFETCH(int, sign);
        NativeTools tools;
        const int result = tools.compareVersions(version1, version2);
        // Only the sign counts: (result > 0) - (result < 0) maps any positive result to 1 and any
        // negative one to -1.
        QCOMPARE((result > 0) - (result < 0), sign);
    }

    // What QML reads: the action codes, the margins and the fixed answers.
    void qmlView()
    {
        QQmlEngine engine;
        NativeTools tools;
        engine.rootContext()->setContextProperty(QStringLiteral("nativeTools"), &tools);
        // Evaluates script in the root context, where nativeTools is set; an error is printed and
        // the value compared as a string.
        const auto evaluate = [&engine](const QString &script) {
            QQmlExpression expression(engine.rootContext(), nullptr, script);
            const QVariant value = expression.evaluate();
            if (expression.hasError())
                qWarning() << expression.error();
            return value.toString();
        };
        // The five action codes, joined with commas, must read 1 to 5 in this order.
        QCOMPARE(evaluate(QStringLiteral(
                     "[nativeTools.ACTION_GET_LOCAL_CONTACTS, nativeTools.ACTION_SEND_AUDIO_TO_SPEAKER,"
                     " nativeTools.ACTION_CALL_NUMBER, nativeTools.ACTION_SHARE_CALENDAR_EVENT,"
                     " nativeTools.ACTION_SHARE_FILE].join()")),
            QStringLiteral("1,2,3,4,5"));
        QCOMPARE(evaluate(QStringLiteral("var m = nativeTools.getSafeAreaMargins();"
                                         " [m.left, m.top, m.right, m.bottom].join()")),
            QStringLiteral("0,0,0,0"));
        QCOMPARE(
            evaluate(QStringLiteral("nativeTools.getOAuth2ClientId()")), QStringLiteral("7c1f04ab29e83"));
        QCOMPARE(evaluate(QStringLiteral("nativeTools.getOAuth2ClientSecret()")),
            QStringLiteral("b5e0d7a3c4f19e6820d1a7f4"));
        QCOMPARE(
            evaluate(QStringLiteral("[nativeTools.isOAuthLoginEnabled(), nativeTools.isDebuggingEnabled(),"
                                    " nativeTools.isLocalContactsEnabled(), nativeTools.isTabletDevice(),"
                                    " nativeTools.handleSingleInstance()].join()")),
            QStringLiteral("true,false,false,false,true"));
        QCOMPARE(evaluate(QStringLiteral("nativeTools.qtVersion()")), QString::fromLatin1(qVersion()));
        // The brackets make empty token results visible as [].
        QCOMPARE(evaluate(QStringLiteral(
                     "'[' + nativeTools.getRefreshToken() + nativeTools.getFirebaseToken() + ']'")),
            QStringLiteral("[]"));
    }

    void permissionIsGrantedBeforeTheCallReturns()
    {
        NativeTools tools;
        QList<QPair<int, bool>> received;
        connect(&tools, &NativeTools::requestActionWithPermissionResultReceived, this,
            [&received](int actionId, bool result) {
                received.append({ actionId, result });
            });
        // The count is checked right after each call without waiting, so the result must be
        // emitted, granted, exactly once before the call returns.
        for (int action = 1; action <= 5; ++action) {
            tools.requestActionWithPermission(action);
            QCOMPARE(received.size(), action);
            QCOMPARE(received.last(), qMakePair(action, true));
        }
    }

    void callNumberOpensTelUrl_data()
    {
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("url");
        QTest::newRow("short") << "0612"
                               << "tel:0612";
        QTest::newRow("international") << "+33612345678"
                                       << "tel:+33612345678";
        // In the URL the # is percent-encoded as %23, while path() decodes it back to the number
        // as dialled.
        QTest::newRow("service code") << "*31#0612"
                                      << "tel:*31%230612";
    }

    void callNumberOpensTelUrl()
    {
        QFETCH(QString, number);
        QFETCH(QString, url);
        NativeTools tools;
        tools.callNumber(number);
        QCOMPARE(m_opened.urls.size(), 1);
        QCOMPARE(m_opened.urls.first().toString(QUrl::FullyEncoded), url);
        QCOMPARE(m_opened.urls.first().path(), number);
    }

    void shareFileSavesToCacheAndOpens_data()
    {
        QTest::addColumn<QString>("filename");
        QTest::addColumn<QString>("savedName");
        QTest::newRow("plain name") << "message.wav"
                                    << "message.wav";
        // Directory parts are dropped, so the file lands in the cache folder under its last part
        // only.
        QTest::newRow("path outside the cache") << "../../escape.wav"
                                                << "escape.wav";
        // An empty name and .. give no file name at all, and nothing is opened.
        QTest::newRow("no name") << ""
                                 << "";
        QTest::newRow("parent directory") << ".."
                                          << "";
    }

    void shareFileSavesToCacheAndOpens()
    {
        QFETCH(QString, filename);
        QFETCH(QString, savedName);
        FSHelper fs;
        NativeTools tools;
        tools.setFsHelper(&fs);
        tools.shareFile(base64("RIFF voice"), QStringLiteral("audio/wav"), filename);
        if (savedName.isEmpty()) {
            QVERIFY(m_opened.urls.isEmpty());
            return;
        }
        QCOMPARE(m_opened.urls.size(), 1);
        // The shared file is opened by URL; its local path shows where it was written.
        const QString path = m_opened.urls.first().toLocalFile();
        QCOMPARE(QFileInfo(path).fileName(), savedName);
        QCOMPARE(
            QFileInfo(path).absolutePath(), QStandardPaths::writableLocation(QStandardPaths::CacheLocation));
        QCOMPARE(fileContents(path), QByteArray("RIFF voice"));
    }

    void shareFileWithoutFileHelperDoesNothing()
    {
        NativeTools tools;
        // No FSHelper is set, so nothing is written or opened.
        tools.shareFile(base64("x"), QStringLiteral("text/plain"), QStringLiteral("x.txt"));
        QVERIFY(m_opened.urls.isEmpty());
    }

    void calendarEventAndIcsOpenAsFiles()
    {
        FSHelper fs;
        NativeTools tools;
        tools.setFsHelper(&fs);
        // shareCalendarEvent builds ICS from the map and writes it as cal.ics; openICS writes the
        // decoded bytes under the given name; the URLs arrive in call order.
        tools.shareCalendarEvent({ { QStringLiteral("title"), QStringLiteral("Point équipe") } });
        tools.openICS(base64("BEGIN:VCALENDAR\r\n"), QStringLiteral("invitation.ics"));
        QCOMPARE(m_opened.urls.size(), 2);
        QCOMPARE(m_opened.urls.at(0).fileName(), QStringLiteral("cal.ics"));
        const QString shared = QString::fromUtf8(fileContents(m_opened.urls.at(0).toLocalFile()));
        QVERIFY(shared.startsWith(QStringLiteral("BEGIN:VCALENDAR\r\n")));
        QVERIFY(shared.contains(QStringLiteral("\r\nSUMMARY:Point équipe\r\n")));
        QCOMPARE(m_opened.urls.at(1).fileName(), QStringLiteral("invitation.ics"));
        QCOMPARE(fileContents(m_opened.urls.at(1).toLocalFile()), QByteArray("BEGIN:VCALENDAR\r\n"));
    }

    void saveFileReportsWhetherWritten_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("saved");
        // A chosen path saves; an empty answer is a cancel; a path in a missing folder fails the
        // write.
        QTest::newRow("chosen path") << "report.pdf" << true;
        QTest::newRow("cancelled") << "" << false;
        QTest::newRow("missing folder") << "no/such/folder/report.pdf" << false;
    }

    void saveFileReportsWhetherWritten()
    {
        QFETCH(QString, answer);
        QFETCH(bool, saved);
        FSHelper fs;
        NativeTools tools;
        tools.setFsHelper(&fs);
        // The dialog answers with a path inside the temporary folder, or a null string to cancel.
        const QString path = answer.isEmpty() ? QString() : m_dir.filePath(answer);
        QStringList asked;
        // The injected dialog records its three arguments and returns the row's answer instead of
        // showing a window.
        tools.setSaveFileDialog([&](const QString &caption, const QString &name, const QString &filter) {
            asked << caption << name << filter;
            return path;
        });
        QCOMPARE(tools.saveFile(base64("%PDF"), QStringLiteral("report.pdf"), QStringLiteral("PDF (*.pdf)")),
            saved);
        QCOMPARE(asked, QStringList({ "Save File", "report.pdf", "PDF (*.pdf)" }));
        // A failed save must not leave a file at the chosen path.
        if (saved)
            QCOMPARE(fileContents(path), QByteArray("%PDF"));
        else if (!path.isEmpty())
            QVERIFY(!QFile::exists(path));
    }

    void saveDialogCaptionIsTranslated()
    {
        FSHelper fs;
        LanguageManager language;
        language.changeLanguage(QStringLiteral("fr_FR"));
        NativeTools tools;
        tools.setFsHelper(&fs);
        QString caption;
        // The dialog cancels at once; only its caption matters here.
        tools.setSaveFileDialog([&caption](const QString &text, const QString &, const QString &) {
            caption = text;
            return QString();
        });
        tools.saveFile(QString(), QStringLiteral("a.wav"), QString());
        QCOMPARE(caption, QStringLiteral("Enregistrer le fichier"));
        // The language is changed on the live object, so the caption follows the current language
        // at each call.
        language.changeLanguage(QStringLiteral("en_US"));
        tools.saveFile(QString(), QStringLiteral("a.wav"), QString());
        QCOMPARE(caption, QStringLiteral("Save file"));
    }

    void sampleBookGrowsByTenPerRead()
    {
        QuickSampleTools tools;
        QSignalSpy results(&tools, &NativeTools::localContactsResult);
        // The first read sets the size; the second must be exactly ten larger.
        int expected = 0;
        for (int read = 0; read < 2; ++read) {
            tools.getLocalContactsAsync();
            QVERIFY(results.wait());
            const QJsonArray book
                = QJsonDocument::fromJson(results.takeFirst().at(0).toString().toUtf8()).array();
            if (read == 0) {
                expected = book.size();
                QVERIFY(expected >= 100);
            } else {
                QCOMPARE(book.size(), expected + 10);
            }
            const QJsonObject first = book.first().toObject();
            // Names are numbered from Test00 with two digits; the last one, Test plus its index,
            // shows that the numbering has no gaps.
            QCOMPARE(first.value(QStringLiteral("first_name")).toString(), QStringLiteral("Test00"));
            QCOMPARE(first.value(QStringLiteral("name")).toString(), QStringLiteral("Local Contact"));
            QCOMPARE(book.at(7).toObject().value(QStringLiteral("first_name")).toString(),
                QStringLiteral("Test07"));
            QCOMPARE(book.last().toObject().value(QStringLiteral("first_name")).toString(),
                QStringLiteral("Test%1").arg(book.size() - 1));
        }
    }

    void secondReadWhileOneRunsIsDropped()
    {
        QuickSampleTools tools;
        QSignalSpy results(&tools, &NativeTools::localContactsResult);
        tools.getLocalContactsAsync();
        // A second request while the first read runs gives no second result, even after a further
        // 200 ms.
        tools.getLocalContactsAsync();
        QVERIFY(results.wait());
        QTest::qWait(200);
        QCOMPARE(results.size(), 1);
    }

    void failedReadGivesEmptyBook()
    {
        FailingBookTools tools;
        QSignalSpy results(&tools, &NativeTools::localContactsResult);
        tools.getLocalContactsAsync();
        QVERIFY(results.wait());
        QCOMPARE(results.first().at(0).toString(), QStringLiteral("[]"));
    }

    void onlineStateCanBeForced_data()
    {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<bool>("online");
        QTest::newRow("online") << QByteArray("1") << true;
        QTest::newRow("offline") << QByteArray("0") << false;
    }

    void onlineStateCanBeForced()
    {
        QFETCH(QByteArray, value);
        QFETCH(bool, online);
        // Set before the bridge is built and removed afterwards, so later tests see the real
        // network state.
        qputenv("VELDO_ONLINE", value);
        NativeTools tools;
        QCOMPARE(tools.isInternetAvailable(), online);
        qunsetenv("VELDO_ONLINE");
    }

    void windowSlotsActOnEveryMainWindow()
    {
        // Only windows named exactly mainWindow are acted on; other differs only in case and must
        // stay hidden.
        QWindow first, second, other;
        first.setObjectName(QStringLiteral("mainWindow"));
        second.setObjectName(QStringLiteral("mainWindow"));
        other.setObjectName(QStringLiteral("MainWindow"));
        NativeTools tools;

        tools.grabWindowFocus();
        QVERIFY(first.isVisible() && second.isVisible());
        QVERIFY(!other.isVisible());

        tools.systemTrayActivated(QSystemTrayIcon::DoubleClick);
        QVERIFY(first.isVisible() && second.isVisible());
        // Trigger toggles both windows, hiding visible ones and showing hidden ones; DoubleClick
        // leaves visible windows shown.
        tools.systemTrayActivated(QSystemTrayIcon::Trigger);
        QVERIFY(!first.isVisible() && !second.isVisible());
        tools.systemTrayActivated(QSystemTrayIcon::Trigger);
        QVERIFY(first.isVisible() && second.isVisible());

        // Both windows are hidden first, so the next step's effect can be seen.
        first.hide();
        second.hide();
        // Nothing listens, so nothing is connected; the windows still come forward.
        tools.newConnection();
        tools.readyRead();
        QVERIFY(first.isVisible() && second.isVisible());
        QVERIFY(!other.isVisible());
    }

    void notificationPopupAtTopRightOfAvailableArea()
    {
        NativeTools tools;
        QWindow mainWindow;
        mainWindow.setObjectName(QStringLiteral("mainWindow"));
        // A 40 by 20 red PNG for the first case, with an empty string and text that is not an
        // image as the others.
        QImage photo(40, 20, QImage::Format_RGB32);
        photo.fill(Qt::red);
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        photo.save(&buffer, "PNG");

        for (const QString &image : { base64(png), QString(), QStringLiteral("not an image") }) {
            tools.displayNotification(
                QStringLiteral("call"), QStringLiteral("Alice"), QStringLiteral("0612"), image);
            const QList<SystrayPopup *> shown = popups();
            // Exactly one popup: the one from the previous round was closed by its click.
            QCOMPARE(shown.size(), 1);
            SystrayPopup *popup = shown.first();
            QVERIFY(popup->isVisible());
            const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
            // The right edge sits 12 px inside the available area, and the left edge at right
            // minus 331, so the card is 320 px wide (x + width - 1 = right edge) and 12 px below
            // the top.
            QCOMPARE(popup->geometry().right(), available.right() - 12);
            QCOMPARE(popup->pos(), QPoint(available.right() - 331, available.top() + 12));

            // A click on the card brings the main window forward and closes the card.
            QPointer<SystrayPopup> guard(popup);
            // The click at (200, 60) falls inside the 320 px card. The guard turns null once the
            // popup is deleted, which QTRY_VERIFY waits for.
            QTest::mouseClick(popup, Qt::LeftButton, Qt::NoModifier, QPoint(200, 60));
            QVERIFY(mainWindow.isVisible());
            QTRY_VERIFY(guard.isNull());
            // Hidden again so that the next round's click must bring it forward once more.
            mainWindow.hide();
        }
    }
};

QTEST_MAIN(TestNativeTools)
#include "tst_native_tools.moc"
