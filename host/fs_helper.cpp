#include "fs_helper.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStandardPaths>
#include <QUuid>

FSHelper::FSHelper(QObject *parent)
    : QObject(parent)
{
}

FSHelper::~FSHelper()
{
    if (!m_lastPlayableFile.isEmpty())
        QFile::remove(m_lastPlayableFile);
}

QUrl FSHelper::saveBase64ToFile(QString data, QString fullFilename)
{
    if (fullFilename.isEmpty())
        return QUrl();
    // Written beside the target and renamed over it only once every byte is
    // on disk, so a full disk or a broken path never leaves a truncated file.
    QSaveFile file(fullFilename);
    if (!file.open(QIODevice::WriteOnly))
        return QUrl();
    const QByteArray bytes = QByteArray::fromBase64(data.toLatin1());
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        file.commit();
        return QUrl();
    }
    if (!file.commit())
        return QUrl();
    return QUrl::fromLocalFile(fullFilename);
}

QUrl FSHelper::saveBase64ToLocation(const QString &data, const QString &directory, const QString &filename)
{
    if (directory.isEmpty() || !QDir().mkpath(directory))
        return QUrl();
    return saveBase64ToFile(data, directory + QLatin1Char('/') + filename);
}

QUrl FSHelper::saveBase64ToCache(QString data, QString filename)
{
    return saveBase64ToLocation(data, QStandardPaths::writableLocation(QStandardPaths::CacheLocation), filename);
}

QUrl FSHelper::saveBase64ToSharedFolder(QString data, QString filename)
{
    return saveBase64ToLocation(data, QStandardPaths::writableLocation(QStandardPaths::DownloadLocation), filename);
}

QUrl FSHelper::saveBase64ToUrl(QString data, QUrl url)
{
    return saveBase64ToFile(data, url.toLocalFile());
}

QUrl FSHelper::getBase64Url(QString data)
{
    // The media player ignores a query on a file URL and refuses the file
    // ("resource not found"), so a cache-busting marker cannot be used: each
    // recording gets a file name of its own, which makes the player reload.
    const QString filename = QStringLiteral("msg-%1.wav").arg(QUuid::createUuid().toString(QUuid::Id128));
    const QUrl url = saveBase64ToCache(data, filename);
    if (url.isEmpty())
        return url;
    if (!m_lastPlayableFile.isEmpty())
        QFile::remove(m_lastPlayableFile);
    m_lastPlayableFile = url.toLocalFile();
    return url;
}
