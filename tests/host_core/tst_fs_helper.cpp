/*
 * Tests FSHelper, which decodes base64 text into files: a fresh temporary .wav in the cache folder
 * for playback, a file at a given path or file URL, and files in the cache and download folders.
 * The tests compare the returned URL with the bytes that end up on disk, check that failures
 * return an empty URL, and check what is left behind. The cache-file tests also check that an
 * earlier temporary file is deleted when the next one is made, and that the last one goes when the
 * helper is destroyed. A file-size limit forces a write to fail part-way, to show that an existing
 * file survives intact.
 */
#include "fs_helper.h"
#include "test_native_objects.h"

#include <QDir>
#include <QFile>
#include <QMediaPlayer>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <sys/resource.h>

namespace {

QByteArray readAll(const QString &path)
{
    QFile file(path);
    // A missing file yields a marker that no expected content equals, so the comparison fails with
    // something readable.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// The explicit length of 16 keeps the embedded zero bytes, which would otherwise end the C string
// early.
const QByteArray wavBytes("RIFF\x24\x00\x00\x00WAVEfmt ", 16);

// A fifth of a second of 8 kHz mono silence, as a complete WAV file.
QByteArray silentWav()
{
    // 1600 samples at 8000 Hz is 0.2 s. At 16 bits each, the data chunk is 3200 bytes and the RIFF
    // size field is 36 + 3200 = 3236.
    const quint32 samples = 1600;
    QByteArray wav;
    QDataStream out(&wav, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("RIFF", 4);
    out << quint32(36 + samples * 2);
    out.writeRawData("WAVEfmt ", 8);
    // Format chunk: size 16, PCM, one channel, 8000 Hz, 16000 bytes per second (8000 × 2), block
    // align 2, 16 bits.
    out << quint32(16) << quint16(1) << quint16(1) << quint32(8000) << quint32(16000) << quint16(2) << quint16(16);
    out.writeRawData("data", 4);
    out << quint32(samples * 2);
    // The zero samples are appended after the stream is finished, straight onto the same buffer.
    wav.append(QByteArray(int(samples * 2), '\0'));
    return wav;
}

} // namespace

class FSHelperTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void getBase64UrlGivesAFreshCacheFilePerCall();
    void getBase64UrlPlaysInTheMediaPlayer();
    void saveToFile_data();
    void saveToFile();
    void saveToLocationsCreatesFolders();
    void failedWriteLeavesNoPartialFile();

private:
    QTemporaryDir m_tmp;
};

void FSHelperTest::initTestCase()
{
    // Standard locations start empty, which the cache checks below depend on.
    veldo::test::useFreshProfile();
    QVERIFY(m_tmp.isValid());
}

void FSHelperTest::getBase64UrlGivesAFreshCacheFilePerCall()
{
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    QVERIFY(!QDir(cache).exists()); // a fresh profile has no cache folder yet

    QString second;
    {
        FSHelper helper;
        // Each call gives a local file URL with no query string, pointing to a new .wav in the
        // cache folder that holds exactly the decoded bytes.
        const QUrl firstUrl = helper.getBase64Url(QString::fromLatin1(wavBytes.toBase64()));
        QVERIFY(firstUrl.isLocalFile());
        QVERIFY(!firstUrl.hasQuery());
        const QString first = firstUrl.toLocalFile();
        QCOMPARE(QFileInfo(first).absolutePath(), cache);
        QVERIFY(first.endsWith(QLatin1String(".wav")));
        QCOMPARE(readAll(first), wavBytes);

        const QUrl secondUrl = helper.getBase64Url(QString::fromLatin1(QByteArray("other").toBase64()));
        QVERIFY(secondUrl != firstUrl);
        second = secondUrl.toLocalFile();
        QCOMPARE(readAll(second), QByteArray("other"));
        // The earlier recording is not left behind in the cache.
        QVERIFY(!QFile::exists(first));
    }
    // Destroying the helper removes the last cache file too.
    QVERIFY(!QFile::exists(second));
}

void FSHelperTest::getBase64UrlPlaysInTheMediaPlayer()
{
    // The voicemail page plays one recording after another through the same
    // player: each URL handed over must load and play to its end.
    FSHelper helper;
    QMediaPlayer player;
    const QString data = QString::fromLatin1(silentWav().toBase64());
    for (int i = 0; i < 2; ++i) {
        const QUrl url = helper.getBase64Url(data);
        QVERIFY(!url.isEmpty());
        player.setMedia(url);
        player.play();
        // Polls until the player reports the end of the media, for up to 15 seconds.
        QTRY_COMPARE_WITH_TIMEOUT(player.mediaStatus(), QMediaPlayer::EndOfMedia, 15000);
        QCOMPARE(player.error(), QMediaPlayer::NoError);
    }
}

void FSHelperTest::saveToFile_data()
{
    QTest::addColumn<QString>("path");   // relative to the test folder, or absolute
    QTest::addColumn<QString>("base64");
    QTest::addColumn<bool>("saved");
    QTest::addColumn<QByteArray>("bytes");

    QTest::newRow("new file") << QStringLiteral("a.wav") << QString::fromLatin1(wavBytes.toBase64()) << true << wavBytes;
    // The line feed is not base64 and is skipped, so both halves decode into one result.
    QTest::newRow("characters outside base64 skipped") << QStringLiteral("b.bin") << QStringLiteral("aGVs\nbG8=") << true
                                                       << QByteArray("hello");
    // The parent folder does not exist and must not be created.
    QTest::newRow("missing folder not created") << QStringLiteral("missing/c.wav") << QStringLiteral("aGVsbG8=") << false << QByteArray();
    QTest::newRow("empty path") << QString() << QStringLiteral("aGVsbG8=") << false << QByteArray();
}

void FSHelperTest::saveToFile()
{
    QFETCH(QString, path);
    QFETCH(QString, base64);
    QFETCH(bool, saved);
    QFETCH(QByteArray, bytes);

    // An empty path stays empty instead of becoming the temporary folder itself.
    const QString target = path.isEmpty() ? QString() : m_tmp.filePath(path);
    FSHelper helper;
    const QUrl url = helper.saveBase64ToFile(base64, target);
    QCOMPARE(url.isEmpty(), !saved);
    if (saved) {
        QCOMPARE(url, QUrl::fromLocalFile(target));
        QCOMPARE(readAll(target), bytes);
    } else if (!target.isEmpty()) {
        // A failed save leaves no parent folder behind.
        QVERIFY(!QFileInfo::exists(QFileInfo(target).absolutePath()));
    }

    // The same target through a file URL; a URL that is no local file saves nothing.
    if (saved) {
        // Saving again through a file URL overwrites the earlier content.
        QCOMPARE(helper.saveBase64ToUrl(QStringLiteral("eHl6"), QUrl::fromLocalFile(target)), QUrl::fromLocalFile(target));
        QCOMPARE(readAll(target), QByteArray("xyz"));
    }
    // A remote URL is refused even when the same path could be saved locally.
    QVERIFY(helper.saveBase64ToUrl(base64, QUrl(QStringLiteral("https://files.example/") + path)).isEmpty());
}

void FSHelperTest::saveToLocationsCreatesFolders()
{
    FSHelper helper;
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    const QString downloads = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
    // Both folders are removed first, so each save has to create its folder.
    QDir(cache).removeRecursively();
    QDir(downloads).removeRecursively();

    QCOMPARE(helper.saveBase64ToCache(QStringLiteral("aGVsbG8="), QStringLiteral("c.txt")), QUrl::fromLocalFile(cache + QStringLiteral("/c.txt")));
    QCOMPARE(readAll(cache + QStringLiteral("/c.txt")), QByteArray("hello"));
    QCOMPARE(helper.saveBase64ToSharedFolder(QStringLiteral("aGVsbG8="), QStringLiteral("message.wav")),
             QUrl::fromLocalFile(downloads + QStringLiteral("/message.wav")));
    QCOMPARE(readAll(downloads + QStringLiteral("/message.wav")), QByteArray("hello"));
}

void FSHelperTest::failedWriteLeavesNoPartialFile()
{
    // A file-size limit makes the write fail part-way, as a full disk would
    // (and unlike permissions, it also holds for root).
    const QString dir = m_tmp.filePath(QStringLiteral("limited"));
    QVERIFY(QDir().mkpath(dir));
    const QString target = dir + QStringLiteral("/msg.wav");
    {
        QFile file(target);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("previous recording");
    }
    // 64 KiB of decoded data, far past the 4096-byte limit set below.
    const QByteArray big(64 * 1024, 'a');

    rlimit saved {};
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // With SIGXFSZ ignored, going over the limit makes the write fail with an error instead of
    // killing the test process.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limited = saved;
    limited.rlim_cur = 4096;
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &limited), 0);

    FSHelper helper;
    const QUrl url = helper.saveBase64ToFile(QString::fromLatin1(big.toBase64()), target);

    // The limit and signal handler are restored before any check, so a failing check cannot leave
    // them in place.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);

    QVERIFY(url.isEmpty());
    QCOMPARE(readAll(target), QByteArray("previous recording"));
    // No temporary or partial file is left next to the target.
    QCOMPARE(QDir(dir).entryList(QDir::Files), QStringList{QStringLiteral("msg.wav")});
}

QTEST_GUILESS_MAIN(FSHelperTest)
#include "tst_fs_helper.moc"
