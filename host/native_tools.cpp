/*
 * Implements the desktop platform bridge; most slots answer fixed values. The online state comes
 * from the platform's network configuration unless Endpoints forces it. Files to open or save are
 * handed over as base64 to the FSHelper, so shareFile, openICS, shareCalendarEvent and the saves
 * do nothing or fail until setFsHelper has run. The address book is read in a worker thread:
 * m_localContactsReading allows one read at a time, and m_readAgain queues exactly one more.
 * Connections on the local server raise the windows named mainWindow.
 */
#include "native_tools.h"

#include "endpoints.h"
#include "fs_helper.h"
#include "ics.h"
#include "systray_popup.h"
#include "theme_manager.h"

#include <QApplication>
#include <QClipboard>
#include <QDebug>
#include <QDesktopServices>
#include <QException>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLocalSocket>
#include <QPixmap>
#include <QScreen>
#include <QThread>
#include <QUrl>
#include <QVersionNumber>
#include <QWindow>
#include <QtConcurrent>

// The header is deprecated in later Qt 5 releases, so its warnings are silenced for this include
// only.
QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED
#include <QNetworkConfigurationManager>
QT_WARNING_POP

namespace
{

// How many contacts the next sample address book holds; each read adds ten.
std::atomic<int> numFakeLocalContacts { 100 };

// Distance between the notification card and the edges of the screen's
// available area.
constexpr int notificationMargin = 12;

// Collects only the top-level windows whose objectName is exactly "mainWindow". When there are
// none, the callers do nothing.
QList<QWindow *> mainWindows()
{
    QList<QWindow *> windows;
    for (QWindow *window : QGuiApplication::topLevelWindows()) {
        if (window->objectName() == QLatin1String("mainWindow"))
            windows << window;
    }
    return windows;
}

// Without a parent window the dialog is not tied to any window. An empty path means the user
// cancelled.
QString platformSaveFileDialog(const QString &caption, const QString &name, const QString &filter)
{
    return QFileDialog::getSaveFileName(nullptr, caption, name, filter);
}

} // namespace

QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED

NativeTools::NativeTools(QObject *parent)
    : QObject(parent)
    , m_networkConfigurationManager(std::make_unique<QNetworkConfigurationManager>())
    , m_saveFileDialog(platformSaveFileDialog)
{
    // forcedOnlineState below 0 means nothing is forced; 1 forces online and any other value
    // forces offline. The context object `this` disconnects the lambda when the bridge is
    // destroyed.
    connect(m_networkConfigurationManager.get(), &QNetworkConfigurationManager::onlineStateChanged, this,
        [this](bool online) {
            // A state forced from the environment does not follow the platform.
            if (veldo::Endpoints::forcedOnlineState() < 0)
                emit onlineStateChanged(online);
        });
    connect(&m_localServer, &QLocalServer::newConnection, this, &NativeTools::newConnection);
    connect(&m_localContactsWatcher, &QFutureWatcher<QString>::finished, this,
        &NativeTools::localContactsFinished);
}

NativeTools::~NativeTools()
{
    // Closing the server first stops new connections from arriving during destruction.
    m_localServer.close();
    // The worker's lambda calls getLocalContacts() on this object, so the destructor waits for it
    // before the members go away.
    waitForLocalContactsRead();
}

bool NativeTools::isInternetAvailable()
{
    const int forced = veldo::Endpoints::forcedOnlineState();
    if (forced >= 0)
        return forced == 1;
    return m_networkConfigurationManager->isOnline();
}

QT_WARNING_POP

void NativeTools::setFsHelper(FSHelper *fsHelper)
{
    m_fsHelper = fsHelper;
}
void NativeTools::setThemeManager(ThemeManager *themeManager)
{
    m_themeManager = themeManager;
}
void NativeTools::setLanguageManager(LanguageManager *languageManager)
{
    m_languageManager = languageManager;
}
void NativeTools::setApp(QApplication *app)
{
    m_app = app;
}

void NativeTools::setSaveFileDialog(SaveFileDialog dialog)
{
    // Calling an empty std::function throws, so an empty argument restores the platform dialog
    // instead.
    m_saveFileDialog = dialog ? std::move(dialog) : SaveFileDialog(platformSaveFileDialog);
}

QString NativeTools::qtVersion() const
{
    return QString::fromLatin1(qVersion());
}

int NativeTools::compareVersions(const QString &version1, const QString &version2) const
{
    // The versions are compared numerically segment by segment: "2.1.4" against "2.10" compares 1
    // with 10 and gives a negative result, where a text comparison would give a positive one.
    return QVersionNumber::compare(
        QVersionNumber::fromString(version1), QVersionNumber::fromString(version2));
}

bool NativeTools::isDebuggingEnabled() const
{
    return false;
}

void NativeTools::init() { }

void NativeTools::helloWorld(QString hello)
{
    qDebug() << "Hello, world from NativeTools:" << hello;
}

bool NativeTools::isOAuthLoginEnabled()
{
    return true;
}

QString NativeTools::getRefreshToken()
{
    return QString();
}

void NativeTools::callNumber(QString number)
{
    // Built from its parts: read as user input, "tel:0612" would be taken for
    // a host and a port, and a "#" in a service code would start a fragment.
    QUrl url;
    url.setScheme(QStringLiteral("tel"));
    // In decoded mode "#" and "%" are taken as data, so "*21#" keeps its "#" (written %23 in the
    // URL text).
    url.setPath(number, QUrl::DecodedMode);
    QDesktopServices::openUrl(url);
}

void NativeTools::shareFile(QString data, QString mimeType, QString filename)
{
    Q_UNUSED(mimeType)
    if (!m_fsHelper)
        return;
    // The name may come from the web service: only its last component is
    // used, so it cannot point outside the cache.
    const QString name = QFileInfo(filename).fileName();
    // fileName() of "a/../b.ics" is "b.ics", and a name ending in "/" gives "", which is refused.
    if (name.isEmpty() || name == QLatin1String("..") || name == QLatin1String("."))
        return;
    const QUrl url = m_fsHelper->saveBase64ToCache(data, name);
    if (url.isEmpty())
        return;
    qDebug() << "shareFile : " << url;
    QDesktopServices::openUrl(url);
}

void NativeTools::openICS(QString data, QString filename)
{
    shareFile(data, QStringLiteral("text/calendar"), filename);
}

void NativeTools::shareCalendarEvent(QVariantMap calendarEvent)
{
    // shareFile expects base64, so the invitation goes through UTF-8 to base64. Base64 is pure
    // ASCII, which fromLatin1 keeps unchanged.
    const QByteArray base64 = generateICS(calendarEvent).toUtf8().toBase64();
    shareFile(QString::fromLatin1(base64), QStringLiteral("text/calendar"), QStringLiteral("cal.ics"));
}

QString NativeTools::generateICS(QVariantMap calendarEvent)
{
    QString description;
    if (m_themeManager) {
        // The theme's text is the translation source in the context shown. When no catalogue has
        // it, translate returns the text itself.
        const QByteArray source = m_themeManager->getTheme()
                                      .value(QStringLiteral("conferenceDescriptionText"))
                                      .toString()
                                      .toUtf8();
        description = QCoreApplication::translate("VeldoVariableContext", source.constData());
    }
    // Local time is passed in; buildICS writes the stamps in UTC.
    return buildICS(calendarEvent, description, QDateTime::currentDateTime());
}

bool NativeTools::saveFile(QString data, QString filename, QString filetype)
{
    return saveFileOutcome(data, filename, filetype) == QLatin1String("written");
}

QString NativeTools::saveFileOutcome(QString data, QString filename, QString filetype)
{
    // Never empty: the constructor and setSaveFileDialog both fall back to the platform dialog.
    const QString path = m_saveFileDialog(tr("Save File"), filename, filetype);
    if (path.isEmpty())
        return QStringLiteral("cancelled");
    // A missing helper counts as a failure rather than a cancel, because the user has already
    // chosen a path.
    if (!m_fsHelper || m_fsHelper->saveBase64ToFile(data, path).isEmpty())
        return QStringLiteral("failed");
    return QStringLiteral("written");
}

bool NativeTools::isLocalContactsEnabled()
{
    return false;
}

bool NativeTools::isTabletDevice()
{
    return false;
}

QString NativeTools::getLocalContacts()
{
    // fetch_add returns the old value, so the first read gives 100 contacts and the next 110. It
    // is atomic because reads run on worker threads.
    const int count = numFakeLocalContacts.fetch_add(10);
    QStringList contacts;
    contacts.reserve(count);
    for (int i = 0; i < count; ++i) {
        contacts << QStringLiteral(
            "{\"name\": \"Local Contact\", \"first_name\": \"Test%1\", "
            "\"work_number\": \"01 23 45 67 89\", \"mobile_number\": \"+33123456788\", "
            "\"home_number\": \"0623456789\", \"email\": \"test.contact@veldo.example\", "
            "\"address\": \"1 rue du test\", \"zipcode\": \"00001\", \"country\": \"USA\"}")
                        .arg(i, 2, 10, QLatin1Char('0'));
    }
    // This sleep blocks the worker on an asynchronous read, but blocks the caller on a direct
    // call.
    QThread::msleep(static_cast<unsigned long>(m_sampleBookDelayMs));
    return QLatin1Char('[') + contacts.join(QLatin1Char(',')) + QLatin1Char(']');
}

void NativeTools::getLocalContactsAsync()
{
    // Not the watcher's running state: a read that has finished but whose
    // result is not delivered yet would be replaced, and its result lost.
    if (m_localContactsReading)
        return;
    m_localContactsReading = true;
    // The read runs on the global thread pool. The watcher reports finished on this object's
    // thread.
    m_localContactsWatcher.setFuture(QtConcurrent::run([this] { return getLocalContacts(); }));
}

void NativeTools::localContactsFinished()
{
    QString result;
    try {
        // result() rethrows what the worker threw. Exceptions that are not QException subclasses
        // arrive as QUnhandledException, which is one.
        result = m_localContactsWatcher.result();
    } catch (const QException &) {
        qDebug() << "localContacts worker failed, unhandled exception";
        result = QStringLiteral("[]");
    }
    // The flag is cleared before the emit, so a slot on localContactsResult can start the next
    // read itself.
    m_localContactsReading = false;
    emit localContactsResult(result);
    startPendingRead();
}

void NativeTools::readLocalContactsAgain()
{
    // The flag is stored before the queued call, so that call sees it whichever thread asked.
    m_readAgain.store(true);
    // The queued call runs on this object's thread, so the read always starts there.
    QMetaObject::invokeMethod(
        this, [this] { startPendingRead(); }, Qt::QueuedConnection);
}

void NativeTools::startPendingRead()
{
    // A read under way delivers its result first and comes back here.
    if (m_localContactsReading)
        return;
    // exchange clears the flag as it reads it, so several requests made before this runs start
    // only one read.
    if (m_readAgain.exchange(false))
        getLocalContactsAsync();
}

void NativeTools::waitForLocalContactsRead()
{
    try {
        m_localContactsWatcher.waitForFinished();
    } catch (const QException &) {
        // A failed read was already reported as an empty book (or nobody waits any more).
    }
}

void NativeTools::sendAudioToSpeaker(bool override)
{
    Q_UNUSED(override)
}

QString NativeTools::getOAuth2ClientId()
{
    return QStringLiteral("7c1f04ab29e83");
}

QString NativeTools::getOAuth2ClientSecret()
{
    return QStringLiteral("b5e0d7a3c4f19e6820d1a7f4");
}

void NativeTools::addSystemTrayIfAvailable(QObject *root)
{
    Q_UNUSED(root)
    // The desktop build has no tray icon; it only notes whether one could exist.
    qDebug() << "System tray available:" << QSystemTrayIcon::isSystemTrayAvailable();
}

bool NativeTools::handleSingleInstance()
{
    return true;
}

QString NativeTools::getClipboardData()
{
    return QGuiApplication::clipboard()->text();
}

QString NativeTools::getFirebaseToken()
{
    return QString();
}

void NativeTools::displayNotification(QString notificationType, QString title, QString body, QString image)
{
    Q_UNUSED(notificationType)
    QPixmap picture;
    // Empty or undecodable image data leaves a null pixmap, which is still passed to the popup.
    picture.loadFromData(QByteArray::fromBase64(image.toLatin1()));

    // Deletes itself once it has faded out.
    auto *popup = new SystrayPopup(nullptr);
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    // right() is the last pixel column, so width-1 is subtracted. With right 1919 and a width of
    // 300, x = 1919-12-299 = 1608, and the card ends 12 pixels from the edge.
    const int x = available.right() - notificationMargin - (popup->width() - 1);
    const int y = available.top() + notificationMargin;
    qDebug() << "Notif: screen geometry" << available << "popup pos" << x << "/" << y;
    connect(popup, &SystrayPopup::clicked, this, &NativeTools::grabWindowFocus);
    popup->showNotification(title, body, &picture, x, y);
}

void NativeTools::requestActionWithPermission(int actionId)
{
    // The desktop never asks: every action is granted before this returns.
    emit requestActionWithPermissionResultReceived(actionId, true);
}

QRect NativeTools::getSafeAreaMargins()
{
    // Left, top, right and bottom all 0; QRect() would read -1 on the right and bottom.
    return QRect(QPoint(0, 0), QPoint(0, 0));
}

void NativeTools::systemTrayActivated(QSystemTrayIcon::ActivationReason reason)
{
    // Only a plain activation toggles the windows; double clicks and context-menu requests are
    // ignored.
    if (reason != QSystemTrayIcon::Trigger)
        return;
    for (QWindow *window : mainWindows()) {
        if (window->isVisible())
            window->hide();
        else
            window->showNormal();
    }
}

void NativeTools::newConnection()
{
    qDebug() << "New connection";
    // Returns null when no connection is pending.
    QLocalSocket *connection = m_localServer.nextPendingConnection();
    if (!connection)
        return;
    // Only the newest connection is held here.
    m_currentConnection = connection;
    connect(connection, &QLocalSocket::readyRead, this, &NativeTools::readyRead);
}

void NativeTools::readyRead()
{
    // The message is only logged. The socket is closed after its first data and deleted later,
    // because this slot runs inside that socket's own signal.
    if (m_currentConnection) {
        qDebug() << "Received" << m_currentConnection->readAll();
        m_currentConnection->close();
        m_currentConnection->deleteLater();
        m_currentConnection = nullptr;
    }
    for (QWindow *window : mainWindows()) {
        // showNormal restores a hidden or minimised window, raise brings it to the front, and
        // requestActivate asks for keyboard focus.
        window->showNormal();
        window->raise();
        window->requestActivate();
    }
}

void NativeTools::grabWindowFocus()
{
    for (QWindow *window : mainWindows())
        window->showNormal();
}
