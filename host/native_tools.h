#pragma once

#include <QFutureWatcher>
#include <QLocalServer>
#include <QObject>
#include <QRect>
#include <QString>
#include <QSystemTrayIcon>
#include <QVariantMap>

#include <atomic>
#include <functional>
#include <memory>

class FSHelper;
class LanguageManager;
class QApplication;
class QLocalSocket;
class QNetworkConfigurationManager;
class ThemeManager;

// The one object through which the user interface reaches the platform:
// network state, dialling, opening and saving files, calendar invitations,
// the device address book, notifications, the clipboard, window raising and
// the OAuth2 client credentials. Platforms differ in overrides of the virtual
// operations. Exposed to QML as `nativeTools`.
class NativeTools : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int ACTION_GET_LOCAL_CONTACTS READ actionGetLocalContacts CONSTANT)
    Q_PROPERTY(int ACTION_SEND_AUDIO_TO_SPEAKER READ actionSendAudioToSpeaker CONSTANT)
    Q_PROPERTY(int ACTION_CALL_NUMBER READ actionCallNumber CONSTANT)
    Q_PROPERTY(int ACTION_SHARE_CALENDAR_EVENT READ actionShareCalendarEvent CONSTANT)
    Q_PROPERTY(int ACTION_SHARE_FILE READ actionShareFile CONSTANT)

public:
    // Asks the user where to save: (caption, proposed name, file-type filter)
    // to a path, or "" when the user cancels.
    using SaveFileDialog = std::function<QString(const QString &, const QString &, const QString &)>;

    explicit NativeTools(QObject *parent = nullptr);
    ~NativeTools() override;

    int actionGetLocalContacts() const { return ACTION_GET_LOCAL_CONTACTS; }
    int actionSendAudioToSpeaker() const { return ACTION_SEND_AUDIO_TO_SPEAKER; }
    int actionCallNumber() const { return ACTION_CALL_NUMBER; }
    int actionShareCalendarEvent() const { return ACTION_SHARE_CALENDAR_EVENT; }
    int actionShareFile() const { return ACTION_SHARE_FILE; }

    void setFsHelper(FSHelper *fsHelper);
    void setThemeManager(ThemeManager *themeManager);
    void setLanguageManager(LanguageManager *languageManager);
    void setApp(QApplication *app);

    // Replaces the platform save dialog (tests answer it without a window).
    void setSaveFileDialog(SaveFileDialog dialog);

    Q_INVOKABLE QString qtVersion() const;
    // Orders two version texts ("2.1.4"); only the sign of the result counts.
    Q_INVOKABLE int compareVersions(const QString &version1, const QString &version2) const;
    Q_INVOKABLE bool isDebuggingEnabled() const;

public slots:
    virtual void init();
    virtual void helloWorld(QString hello);
    virtual bool isOAuthLoginEnabled();
    virtual QString getRefreshToken();
    virtual bool isInternetAvailable();
    virtual void callNumber(QString number);
    virtual void shareFile(QString data, QString mimeType, QString filename);
    virtual void openICS(QString data, QString filename);
    virtual void shareCalendarEvent(QVariantMap calendarEvent);
    virtual QString generateICS(QVariantMap calendarEvent);
    // True only when the file was written: a cancelled dialog or a failed
    // write answers false.
    virtual bool saveFile(QString data, QString filename, QString filetype);
    // The same save, telling a cancelled dialog ("cancelled") from a chosen
    // path that could not be written ("failed"); "written" otherwise.
    virtual QString saveFileOutcome(QString data, QString filename, QString filetype);
    virtual bool isLocalContactsEnabled();
    virtual bool isTabletDevice();
    virtual QString getLocalContacts();
    virtual void getLocalContactsAsync();
    virtual void sendAudioToSpeaker(bool override);
    virtual QString getOAuth2ClientId();
    virtual QString getOAuth2ClientSecret();
    virtual void addSystemTrayIfAvailable(QObject *root);
    virtual bool handleSingleInstance();
    virtual QString getClipboardData();
    virtual QString getFirebaseToken();
    virtual void displayNotification(QString notificationType, QString title, QString body, QString image);
    virtual void requestActionWithPermission(int actionId);
    virtual QRect getSafeAreaMargins();

    void systemTrayActivated(QSystemTrayIcon::ActivationReason reason);
    void newConnection();
    void readyRead();
    void localContactsFinished();
    void grabWindowFocus();

signals:
    void onlineStateChanged(bool onlineState);
    void localContactsResult(QString result);
    void firebaseTokenReceived(QString firebaseToken);
    void requestActionWithPermissionResultReceived(int actionId, bool result);

protected:
    // Runs one more background read of the address book once the current one
    // (if any) has delivered its result. Callable from any thread: used when
    // the user grants access after a read already answered without contacts.
    void readLocalContactsAgain();
    // Blocks until no background read runs. Subclasses whose getLocalContacts()
    // uses their own members call it first thing in their destructor.
    void waitForLocalContactsRead();

    FSHelper *fsHelper() const { return m_fsHelper; }
    ThemeManager *themeManager() const { return m_themeManager; }

    // How long the sample address book makes its caller wait, like a real
    // book being read.
    int m_sampleBookDelayMs = 5000;

private:
    void startPendingRead();

    const int ACTION_GET_LOCAL_CONTACTS = 1;
    const int ACTION_SEND_AUDIO_TO_SPEAKER = 2;
    const int ACTION_CALL_NUMBER = 3;
    const int ACTION_SHARE_CALENDAR_EVENT = 4;
    const int ACTION_SHARE_FILE = 5;

    FSHelper *m_fsHelper = nullptr;
    LanguageManager *m_languageManager = nullptr;
    ThemeManager *m_themeManager = nullptr;
    std::unique_ptr<QNetworkConfigurationManager> m_networkConfigurationManager;
    QApplication *m_app = nullptr;
    QLocalSocket *m_currentConnection = nullptr;
    QLocalServer m_localServer;
    QFutureWatcher<QString> m_localContactsWatcher;
    // From the start of a background read until its result is emitted.
    bool m_localContactsReading = false;
    std::atomic<bool> m_readAgain { false };
    SaveFileDialog m_saveFileDialog;
};
