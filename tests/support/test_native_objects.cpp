#include "test_native_objects.h"

#include "endpoints.h"
#include "http_transport.h"
#include "darwin_native_tools.h"
#include "debug_log.h"
#include "fs_helper.h"
#include "language_manager.h"
#include "native_tools.h"
#include "startup.h"
#include "theme_manager.h"
#include "vcard_contact_store.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDesktopServices>
#include <QPointer>
#include <QUrl>
#include <QVariantList>
#include <QVariantMap>
#include <QDir>
#include <QFile>
#include <QQmlContext>
#include <QQmlEngine>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace veldo::test {

namespace {
QTemporaryDir &profileDir()
{
    static QTemporaryDir dir;
    return dir;
}

// What the platform bridge would have done on the desktop, captured: URLs it
// opened (dialling "tel:", files, web pages), the save dialogs it showed and
// the notification popups it raised. QML tests read it as `platformActions`.
class PlatformActions : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QStringList openedUrls READ openedUrls NOTIFY changed)
    Q_PROPERTY(QStringList saveDialogNames READ saveDialogNames NOTIFY changed)
    // The file-type filter each save dialog offered, beside its proposed name.
    Q_PROPERTY(QStringList saveDialogFilters READ saveDialogFilters NOTIFY changed)
    Q_PROPERTY(bool cancelSaveDialogs MEMBER m_cancelSaveDialogs NOTIFY changed)
    // Answers a path in a folder that does not exist, so the write fails.
    Q_PROPERTY(bool failSaveDialogs MEMBER m_failSaveDialogs NOTIFY changed)
    // The folder the save dialogs answer into.
    Q_PROPERTY(QString savedFolder READ savedFolder CONSTANT)
    // One {type, title, body, image} per popup, in order.
    Q_PROPERTY(QVariantList notifications READ notifications NOTIFY changed)
public:
    // The handlers go with the object (QDesktopServices forgets a destroyed receiver).
    explicit PlatformActions(QObject *parent) : QObject(parent)
    {
        for (const char *scheme : { "tel", "sms", "file", "http", "https", "mailto" })
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "openUrl");
    }

    QStringList openedUrls() const { return m_openedUrls; }
    QStringList saveDialogNames() const { return m_saveDialogNames; }
    QStringList saveDialogFilters() const { return m_saveDialogFilters; }
    QString savedFolder() const { return profileDir().path() + QStringLiteral("/saved"); }
    QVariantList notifications() const { return m_notifications; }

    void recordNotification(const QString &type, const QString &title, const QString &body, const QString &image)
    {
        m_notifications << QVariantMap { { QStringLiteral("type"), type }, { QStringLiteral("title"), title },
                                         { QStringLiteral("body"), body }, { QStringLiteral("image"), image } };
        emit changed();
    }

    // The save dialog's answer: the proposed name in the profile's "saved"
    // folder, or "" (cancelled) when cancelSaveDialogs is set.
    QString answerSaveDialog(const QString &proposedName, const QString &filter)
    {
        m_saveDialogNames << proposedName;
        m_saveDialogFilters << filter;
        emit changed();
        if (m_cancelSaveDialogs)
            return QString();
        if (m_failSaveDialogs)
            return profileDir().path() + QStringLiteral("/no-such-folder/") + proposedName;
        QDir(profileDir().path()).mkpath(QStringLiteral("saved"));
        return profileDir().path() + QStringLiteral("/saved/") + proposedName;
    }

    // The bytes of a file the save dialogs answered, in base64; "" when there is none.
    Q_INVOKABLE QString savedFileBase64(const QString &name) const
    {
        QFile file(savedFolder() + QLatin1Char('/') + name);
        if (!file.open(QIODevice::ReadOnly))
            return QString();
        return QString::fromLatin1(file.readAll().toBase64());
    }

    Q_INVOKABLE void clear()
    {
        m_openedUrls.clear();
        m_saveDialogNames.clear();
        m_saveDialogFilters.clear();
        m_notifications.clear();
        m_cancelSaveDialogs = false;
        m_failSaveDialogs = false;
        emit changed();
    }

public slots:
    void openUrl(const QUrl &url)
    {
        m_openedUrls << url.toString();
        emit changed();
    }

signals:
    void changed();

private:
    QStringList m_openedUrls;
    QStringList m_saveDialogNames;
    QStringList m_saveDialogFilters;
    QVariantList m_notifications;
    bool m_cancelSaveDialogs = false;
    bool m_failSaveDialogs = false;
};

// The platform's bridge with its notification popup recorded instead of
// shown: a Qt Quick test runs without a widget application.
template <typename Bridge>
class RecordingBridge : public Bridge
{
public:
    template <typename... Args>
    explicit RecordingBridge(PlatformActions *actions, Args &&...args)
        : Bridge(std::forward<Args>(args)...), m_actions(actions)
    {
    }

    void displayNotification(QString notificationType, QString title, QString body, QString image) override
    {
        if (m_actions)
            m_actions->recordNotification(notificationType, title, body, image);
    }

private:
    QPointer<PlatformActions> m_actions;
};

// The same choice of bridge as the program's createPlatformBridge().
std::unique_ptr<NativeTools> createRecordingBridge(PlatformActions *actions)
{
    const QString addressBook = veldo::Endpoints::addressBookFile();
    if (addressBook.isEmpty())
        return std::make_unique<RecordingBridge<NativeTools>>(actions);
    return std::make_unique<RecordingBridge<DarwinNativeTools>>(actions,
                                                               std::make_unique<VCardContactStore>(addressBook));
}
} // namespace

void useFreshProfile()
{
    const QString root = profileDir().path();
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(root + QStringLiteral("/config")));
    qputenv("XDG_CACHE_HOME", QFile::encodeName(root + QStringLiteral("/cache")));
    qputenv("XDG_DATA_HOME", QFile::encodeName(root + QStringLiteral("/data")));
    qputenv("HOME", QFile::encodeName(root));
    QCoreApplication::setOrganizationName(QStringLiteral("Veldo"));
    QCoreApplication::setApplicationName(QStringLiteral("Veldo Orbiq Tests"));
}

void exposeNativeObjects(QQmlEngine *engine, QObject *owner)
{
    Q_UNUSED(owner)
    engine->setOfflineStoragePath(profileDir().path() + QStringLiteral("/storage"));

    // Owned by the engine, not by `owner`: an exchange still under way when a
    // test file ends must not call back into that file's destroyed engine.
    engine->rootContext()->setContextProperty(QStringLiteral("httpTransport"), new HttpTransport(engine));
    engine->rootContext()->setContextProperty(QStringLiteral("endpoints"), new veldo::Endpoints(engine));

    // The host's own objects, set up as the program's start-up does.
    auto *themeManager = new ThemeManager(owner);
    themeManager->installThemeFromFile(QStringLiteral(":/themes/base_theme.json"));
    themeManager->installThemeFromFile(QStringLiteral(":/themes/wq_theme.json"));
    themeManager->installThemeFromFile(QStringLiteral(":/themes/veldo_theme.json"));
    engine->rootContext()->setContextProperty(QStringLiteral("themeManager"), themeManager);
    auto *languageManager = new LanguageManager(owner);
    languageManager->changeLanguage(QStringLiteral("fr_FR"));
    // Its translators stay installed in the application while it lives: it goes
    // with the engine, so the next test file does not inherit this one's language.
    QObject::connect(engine, &QObject::destroyed, languageManager, [languageManager] { delete languageManager; });
    engine->rootContext()->setContextProperty(QStringLiteral("languageManager"), languageManager);
    engine->rootContext()->setContextProperty(QStringLiteral("fsHelper"), new FSHelper(owner));
    engine->rootContext()->setContextProperty(QStringLiteral("debugLog"), new DebugLog(owner));
    // A fixed build stamp, so that texts showing it are known to the tests.
    engine->rootContext()->setContextProperty(
        QStringLiteral("buildDateTime"), QDateTime(QDate(2025, 1, 2), QTime(7, 8, 9)));

    // The platform bridge, whose desktop actions land in `platformActions`.
    auto *platformActions = new PlatformActions(owner);
    // With VELDO_ADDRESS_BOOK set, the bridge reads that vCard file as the
    // device address book, as the program does.
    std::unique_ptr<NativeTools> bridge = createRecordingBridge(platformActions);
    bridge->setParent(owner);
    auto *nativeTools = bridge.release();
    QQmlContext *context = engine->rootContext();
    nativeTools->setThemeManager(themeManager);
    nativeTools->setFsHelper(
        qobject_cast<FSHelper *>(context->contextProperty(QStringLiteral("fsHelper")).value<QObject *>()));
    nativeTools->setSaveFileDialog([actions = QPointer<PlatformActions>(platformActions)](
                                       const QString &, const QString &name, const QString &filter) {
        return actions ? actions->answerSaveDialog(name, filter) : QString();
    });
    context->setContextProperty(QStringLiteral("nativeTools"), nativeTools);
    context->setContextProperty(QStringLiteral("platformActions"), platformActions);
}

} // namespace veldo::test

#include "test_native_objects.moc"
