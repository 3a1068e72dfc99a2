/*
 * Implements the public side of the tracker. The constructor gathers the install's identity (a
 * client ID created once and kept in QSettings, plus an optional stored user ID), the system
 * locale, the primary screen size and the request headers, then starts the send timer. Property
 * setters store into the private object and signal only on a real change. Each send method starts
 * from the common items of buildStandardPostQuery, adds its own items and then any custom values,
 * and queues the result with the current time. Nothing is posted until the timer fires or
 * startSending is called.
 */
#include "analytics_client.h"
#include "analytics_client_p.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLocale>
#include <QNetworkAccessManager>
#include <QQmlContext>
#include <QQmlEngine>
#include <QScreen>
#include <QSettings>
#include <QSysInfo>
#include <QUuid>

using veldo::analytics::appendCustomValues;
using veldo::analytics::appendItem;

namespace
{
// Both keys are read and written through a default-constructed QSettings, so they share the
// application's default settings store.
const QString clientIdKey = QStringLiteral("AnalyticsClient-cid");
const QString userIdKey = QStringLiteral("AnalyticsClient-uid");

// Returns the stored client ID, or creates a lowercase braced UUID on first use and stores it, so
// every later start reports the same ID until the setting is removed.
QString getClientID()
{
    QSettings settings;
    QString id = settings.value(clientIdKey).toString();
    if (id.isEmpty()) {
        id = QUuid::createUuid().toString().toLower();
        settings.setValue(clientIdKey, id);
    }
    return id;
}

// Empty when no user ID was ever stored; setUserID writes this key.
QString getUserID()
{
    return QSettings().value(userIdKey).toString();
}

QString getScreenResolution()
{
    // A core application (a tool, a unit test) has no screens at all.
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return QString();
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return QString();
    // Gives "WIDTHxHEIGHT" in device-independent pixels, e.g. 1920x1080; an empty result still
    // produces an "sr=" item in every hit.
    const QSize size = screen->size();
    return QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
}

// Builds the platform part of the User-Agent: macOS (reported as "macos" or "osx" depending on the
// Qt version) and iOS get their own prefix followed by the OS version, e.g. "iPhone; iOS 16.4".
QString getSystemInfo()
{
    const QString type = QSysInfo::productType();
    QString prefix;
    if (type == QLatin1String("macos") || type == QLatin1String("osx"))
        prefix = QStringLiteral("Macintosh; Mac OS ");
    else if (type == QLatin1String("ios"))
        prefix = QStringLiteral("iPhone; iOS ");
    else
        prefix = QStringLiteral("Unknown");
    return prefix + QSysInfo::productVersion();
}

// A JavaScript null means "no value" as much as undefined does.
bool isSet(const QVariant &value)
{
    // An invalid QVariant (the C++ default, or undefined from QML) and one holding nullptr both
    // count as unset.
    return value.isValid() && value.userType() != QMetaType::Nullptr;
}

} // namespace

AnalyticsClient::AnalyticsClient(QObject *parent)
    : QObject(parent)
    , d(std::make_unique<Private>(this))
{
    d->clientID = getClientID();
    d->userID = getUserID();
    // The locale name becomes a lowercase tag, e.g. "en_US" becomes "en-us".
    d->language = QLocale::system().name().toLower().replace(QLatin1Char('_'), QLatin1Char('-'));
    // Read once here, so a later screen change is not reflected in the hits.
    d->screenResolution = getScreenResolution();

    d->request.setHeader(
        QNetworkRequest::ContentTypeHeader, QStringLiteral("application/x-www-form-urlencoded"));
    // The application name and version must be set before construction, because they are copied
    // here for the "an" and "av" items and the User-Agent.
    d->appName = QCoreApplication::applicationName();
    d->appVersion = QCoreApplication::applicationVersion();
    d->request.setHeader(QNetworkRequest::UserAgentHeader,
        QStringLiteral("%1/%2 (%3; %4) AnalyticsClient/1.0 (Qt/%5)")
            .arg(d->appName, d->appVersion, getSystemInfo(), QLocale::system().name(),
                QStringLiteral("5.9.6")));
    // Starts the periodic timer at the 30 s interval Private set; setIsSending stops it during a
    // send cycle and restarts it afterwards.
    d->timer.start();
}

// Delegates first, so the tracking ID is set on top of all the defaults, and trackingIDChanged
// fires during construction for a non-empty ID.
AnalyticsClient::AnalyticsClient(const QString &trackingID, QObject *parent)
    : AnalyticsClient(parent)
{
    setTrackingID(trackingID);
}

// Defaulted here, where Private is a complete type, so unique_ptr can delete it.
AnalyticsClient::~AnalyticsClient() = default;

AnalyticsClient::LogLevel AnalyticsClient::logLevel() const
{
    return d->logLevel;
}

void AnalyticsClient::setLogLevel(LogLevel logLevel)
{
    if (d->logLevel == logLevel)
        return;
    d->logLevel = logLevel;
    emit logLevelChanged();
}

QString AnalyticsClient::viewportSize() const
{
    return d->viewportSize;
}

void AnalyticsClient::setViewportSize(const QString &viewportSize)
{
    if (d->viewportSize == viewportSize)
        return;
    d->viewportSize = viewportSize;
    emit viewportSizeChanged();
}

QString AnalyticsClient::language() const
{
    return d->language;
}

void AnalyticsClient::setLanguage(const QString &language)
{
    if (d->language == language)
        return;
    d->language = language;
    emit languageChanged();
}

QString AnalyticsClient::trackingID() const
{
    return d->trackingID;
}

void AnalyticsClient::setTrackingID(const QString &trackingID)
{
    if (d->trackingID == trackingID)
        return;
    d->trackingID = trackingID;
    emit trackingIDChanged();
}

QString AnalyticsClient::userID() const
{
    return d->userID;
}

void AnalyticsClient::setUserID(const QString &userID)
{
    if (d->userID == userID)
        return;
    d->userID = userID;
    // Stored at once, so the next construction reads it back; an empty ID is stored as empty and
    // then leaves out the "uid" item.
    QSettings().setValue(userIdKey, userID);
    emit userIDChanged();
}

int AnalyticsClient::sendInterval() const
{
    return d->timer.interval();
}

void AnalyticsClient::setSendInterval(int milliseconds)
{
    // A negative interval cannot be timed; keep the current one.
    if (milliseconds < 0 || d->timer.interval() == milliseconds)
        return;
    // Setting the interval on an active QTimer restarts it, so the next tick comes a full interval
    // after this call; zero is accepted and fires on every pass of the event loop.
    d->timer.setInterval(milliseconds);
    emit sendIntervalChanged();
}

bool AnalyticsClient::isSending() const
{
    return d->isSending;
}

void AnalyticsClient::startSending()
{
    // postNextMessage is connected directly to postMessage, so the first post starts inside this
    // call. While a cycle runs, a newly queued hit is sent when that cycle reaches it.
    if (!d->isSending)
        emit d->postNextMessage();
}

void AnalyticsClient::setNetworkAccessManager(QNetworkAccessManager *manager)
{
    d->setNetworkAccessManager(manager);
}

QNetworkAccessManager *AnalyticsClient::networkAccessManager() const
{
    return d->networkManager;
}

void AnalyticsClient::classBegin()
{
    // When QML creates the object, it uses the engine's manager so hits go out with the engine's
    // network settings. Outside QML the context is null, and the client creates its own manager at
    // the first post.
    if (const QQmlContext *context = qmlContext(this))
        setNetworkAccessManager(context->engine()->networkAccessManager());
}

void AnalyticsClient::componentComplete() { }

void AnalyticsClient::sendScreenView(const QString &screenName, const QVariant &customValues)
{
    // Common items come first, then the screen name, app name and version, then custom values;
    // this is also their order in the posted body.
    QUrlQuery query = d->buildStandardPostQuery(QStringLiteral("screenview"));
    appendItem(query, QStringLiteral("cd"), screenName);
    appendItem(query, QStringLiteral("an"), d->appName);
    appendItem(query, QStringLiteral("av"), d->appVersion);
    appendCustomValues(query, customValues);
    // Only queues; posting waits for the timer or startSending.
    d->enqueQueryWithCurrentTime(query);
}

void AnalyticsClient::sendAppView(const QString &screenName, const QVariant &customValues)
{
    sendScreenView(screenName, customValues);
}

void AnalyticsClient::sendEvent(const QString &category, const QString &action, const QString &label,
    const QVariant &value, const QVariant &customValues)
{
    QUrlQuery query = d->buildStandardPostQuery(QStringLiteral("event"));
    appendItem(query, QStringLiteral("an"), d->appName);
    appendItem(query, QStringLiteral("av"), d->appVersion);
    appendItem(query, QStringLiteral("ec"), category);
    appendItem(query, QStringLiteral("ea"), action);
    // An empty label is left out rather than sent as "el=".
    if (!label.isEmpty())
        appendItem(query, QStringLiteral("el"), label);
    // A value of 42 gives "ev=42"; undefined or null leaves the item out.
    if (isSet(value))
        appendItem(query, QStringLiteral("ev"), value.toString());
    appendCustomValues(query, customValues);
    d->enqueQueryWithCurrentTime(query);
}

void AnalyticsClient::sendException(
    const QString &exceptionDescription, bool exceptionFatal, const QVariant &customValues)
{
    QUrlQuery query = d->buildStandardPostQuery(QStringLiteral("exception"));
    appendItem(query, QStringLiteral("an"), d->appName);
    appendItem(query, QStringLiteral("av"), d->appVersion);
    appendItem(query, QStringLiteral("exd"), exceptionDescription);
    // The fatal flag is sent as "1" or "0"; the default is fatal.
    appendItem(query, QStringLiteral("exf"), exceptionFatal ? QStringLiteral("1") : QStringLiteral("0"));
    appendCustomValues(query, customValues);
    d->enqueQueryWithCurrentTime(query);
}

void AnalyticsClient::sendTiming(const QString &category, const QString &variable, const QVariant &time,
    const QString &label, const QVariant &customValues)
{
    QUrlQuery query = d->buildStandardPostQuery(QStringLiteral("timing"));
    appendItem(query, QStringLiteral("an"), d->appName);
    appendItem(query, QStringLiteral("av"), d->appVersion);
    appendItem(query, QStringLiteral("utc"), category);
    appendItem(query, QStringLiteral("utv"), variable);
    if (!label.isEmpty())
        appendItem(query, QStringLiteral("utl"), label);
    // A time of 250 gives "utt=250"; an undefined time sends no "utt" item at all.
    if (isSet(time))
        appendItem(query, QStringLiteral("utt"), time.toString());
    appendCustomValues(query, customValues);
    d->enqueQueryWithCurrentTime(query);
}

void AnalyticsClient::startSession()
{
    // The custom item "sc=start" marks the session start and follows the event's own items.
    sendEvent(QStringLiteral("Session"), QStringLiteral("Start"), QString(), QVariant(),
        QVariantMap { { QStringLiteral("sc"), QStringLiteral("start") } });
}

void AnalyticsClient::endSession(bool immediately)
{
    sendEvent(QStringLiteral("Session"), QStringLiteral("End"), QString(), QVariant(),
        QVariantMap { { QStringLiteral("sc"), QStringLiteral("end") } });
    // The end hit is queued first either way; with immediately, a cycle starts now unless one is
    // already running.
    if (immediately)
        startSending();
}
