#pragma once

#include <QObject>
#include <QString>
#include <QUrl>

// Turns base64 text handed over by the web service (recordings, documents)
// into local files. Every operation answers the file's URL, or the empty URL
// when nothing could be written.
class FSHelper : public QObject
{
    Q_OBJECT

public:
    explicit FSHelper(QObject *parent = nullptr);
    ~FSHelper() override;

    Q_INVOKABLE QUrl saveBase64ToFile(QString data, QString fullFilename);
    Q_INVOKABLE QUrl saveBase64ToCache(QString data, QString filename);
    Q_INVOKABLE QUrl saveBase64ToSharedFolder(QString data, QString filename);
    Q_INVOKABLE QUrl saveBase64ToUrl(QString data, QUrl url);
    Q_INVOKABLE QUrl getBase64Url(QString data);

private:
    QUrl saveBase64ToLocation(const QString &data, const QString &directory, const QString &filename);

    // The file of the last getBase64Url call, removed when the next one is made.
    QString m_lastPlayableFile;
};
