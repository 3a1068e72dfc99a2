/*
 * Drives the built program as a separate process under X11 and inspects it from outside. The
 * constructor starts it with a private home and a French locale; waitForWindow then finds its 360
 * × 640 window with xdotool and waits until something is drawn. Only after that can grab, click
 * and the screenshots aim at that window. Free helpers call the fake operator over HTTP and read
 * pixels from the captured images.
 */
#include "program_screen.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QEventLoop>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcessEnvironment>
#include <QScreen>
#include <QTest>
#include <QTimer>

namespace {

// Waits at most 10 s and returns the trimmed standard output, which is empty when the tool fails
// or prints nothing.
QString xdotool(const QStringList &arguments)
{
    QProcess tool;
    tool.start(QStringLiteral("xdotool"), arguments);
    tool.waitForFinished(10000);
    return QString::fromLocal8Bit(tool.readAllStandardOutput()).trimmed();
}

} // namespace

ProgramScreen::ProgramScreen(const QMap<QString, QString> &environment)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("TMPDIR"), m_dir.path());
    env.insert(QStringLiteral("HOME"), m_dir.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_dir.filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), m_dir.filePath(QStringLiteral("cache")));
    env.insert(QStringLiteral("XDG_DATA_HOME"), m_dir.filePath(QStringLiteral("data")));
    // Removed so no runtime directory of the desktop running the tests is shared; every other XDG
    // path points inside the temporary directory.
    env.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    // A French user's desktop.
    env.insert(QStringLiteral("LANG"), QStringLiteral("fr_FR.UTF-8"));
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("fr_FR.UTF-8"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.remove(QStringLiteral("QT_QUICK_BACKEND"));
    // A null value takes the variable out.
    for (auto it = environment.begin(); it != environment.end(); ++it) {
        // A null QString removes the variable, while an empty one sets it to "": for example,
        // {"LANG": QString()} removes LANG, and {"LANG": ""} sets it empty.
        if (it.value().isNull())
            env.remove(it.key());
        else
            env.insert(it.key(), it.value());
    }
    m_process.setProcessEnvironment(env);
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process.start(QStringLiteral(VELDO_BINARY),
        { QStringLiteral("--veldo-debug"), QStringLiteral("--veldo-no-systray") });
    m_process.waitForStarted(10000);
}

ProgramScreen::~ProgramScreen()
{
    if (m_process.state() != QProcess::NotRunning) {
        m_process.terminate();
        // Up to 5 s for a clean exit after terminate, then kill, then another wait so the process
        // is reaped.
        if (!m_process.waitForFinished(5000))
            m_process.kill();
        m_process.waitForFinished(5000);
    }
}

namespace {
// One colour all over (sampled on a grid): nothing drawn yet.
bool isBlank(const QImage &image)
{
    if (image.isNull())
        return true;
    // Every 16th pixel in both directions is compared with the top-left one: a 360 × 640 image
    // gives 23 × 40 = 920 samples.
    const QRgb first = image.pixel(0, 0);
    for (int y = 0; y < image.height(); y += 16) {
        for (int x = 0; x < image.width(); x += 16) {
            if (image.pixel(x, y) != first)
                return false;
        }
    }
    return true;
}
} // namespace

bool ProgramScreen::waitForWindow(int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    const QString pid = QString::number(m_process.processId());
    // The stop also comes when the process exits, so a crash does not use up the whole timeout;
    // the same timer limits both the search and the wait for drawing.
    while (timer.elapsed() < timeoutMs && m_process.state() == QProcess::Running) {
        // The program maps a second, 1 × 1 window of its own: take the big one.
        const QStringList windows
            = xdotool({ QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--pid"), pid })
                  .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        for (const QString &window : windows) {
            const QString geometry = xdotool({ QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), window });
            if (geometry.contains(QLatin1String("WIDTH=360")) && geometry.contains(QLatin1String("HEIGHT=640"))) {
                m_window = window;
                // Mapped is not drawn: a loaded machine may take seconds to
                // draw the first frame into the window, black until then.
                while (timer.elapsed() < timeoutMs && isBlank(grab()))
                    QTest::qWait(200);
                // Let the first frames settle.
                QTest::qWait(1500);
                return true;
            }
        }
        QTest::qWait(200);
    }
    return false;
}

QImage ProgramScreen::grab() const
{
    QScreen *screen = QGuiApplication::primaryScreen();
    // The xdotool window id is decimal text; before waitForWindow sets it, it converts to 0, which
    // grabWindow takes as the whole screen.
    return screen->grabWindow(m_window.toULongLong()).toImage().convertToFormat(QImage::Format_RGB32);
}

QImage ProgramScreen::settledGrab() const
{
    QImage previous = grab();
    // Up to 20 tries, 500 ms apart (about 10 s): returns the first non-blank frame identical to
    // the one before it, otherwise the last frame taken.
    for (int attempt = 0; attempt < 20; ++attempt) {
        QTest::qWait(500);
        const QImage current = grab();
        if (current == previous && !isBlank(current))
            return current;
        previous = current;
    }
    return previous;
}

QImage ProgramScreen::screenshot(const QString &name) const
{
    // Adds a prefix to the name: "home" is saved as chrome_home.png in the screenshot directory.
    return screenshotAs(QStringLiteral("chrome_%1").arg(name));
}

QImage ProgramScreen::screenshotAs(const QString &fileName) const
{
    // A single unsettled grab; callers that need a stable frame use settledGrab.
    const QImage image = grab();
    QDir().mkpath(QStringLiteral(SCREENSHOT_DIR));
    image.save(QStringLiteral(SCREENSHOT_DIR "/%1.png").arg(fileName));
    return image;
}

void ProgramScreen::click(int x, int y) const
{
    // The coordinates are relative to the program's window; the 400 ms pause lets the click take
    // effect before the next grab.
    xdotool({ QStringLiteral("mousemove"), QStringLiteral("--window"), m_window, QString::number(x),
        QString::number(y), QStringLiteral("click"), QStringLiteral("1") });
    QTest::qWait(400);
}

void ProgramScreen::typeText(const QString &text) const
{
    // The "--" stops text that starts with '-' from being read as an option; the keys go to
    // whichever window has focus.
    xdotool({ QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("10"), QStringLiteral("--"), text });
    QTest::qWait(200);
}

void ProgramScreen::key(const QString &name) const
{
    xdotool({ QStringLiteral("key"), name });
    QTest::qWait(200);
}

QString ProgramScreen::diagnosis()
{
    if (m_process.state() != QProcess::Running)
        return QStringLiteral("the program ended: exit code %1, status %2")
            .arg(m_process.exitCode())
            .arg(m_process.exitStatus() == QProcess::CrashExit ? QStringLiteral("crashed") : QStringLiteral("normal"));
    QProcess debugger;
    // Attaches to the running process and prints up to 40 frames of every thread, with a 60 s
    // limit.
    debugger.start(QStringLiteral("gdb"),
        { QStringLiteral("-p"), QString::number(m_process.processId()), QStringLiteral("-batch"), QStringLiteral("-ex"),
            QStringLiteral("thread apply all bt 40") });
    if (!debugger.waitForFinished(60000))
        return QStringLiteral("the program runs; no stack (gdb missing or too slow)");
    return QStringLiteral("the program runs; its stacks:\n") + QString::fromLocal8Bit(debugger.readAllStandardOutput());
}

QString ProgramScreen::logText() const
{
    QFile file(m_dir.filePath(QStringLiteral("orbiq.log")));
    // Empty when the program has not written the log yet.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    return QString::fromUtf8(file.readAll());
}

QJsonValue fakeOperator(const QString &method, const QString &path, const QJsonValue &body)
{
    // An undefined or null body sends no data; objects and arrays are sent as JSON text.
    const QByteArray data = body.isUndefined() || body.isNull()
        ? QByteArray()
        : (body.isObject() ? QJsonDocument(body.toObject()).toJson() : QJsonDocument(body.toArray()).toJson());
    return fakeOperatorRaw(method, path, data, QStringLiteral("application/json"), {});
}

QJsonValue fakeOperatorRaw(const QString &method, const QString &path, const QByteArray &data,
    const QString &contentType, const QString &bearer)
{
    // Static, so every call shares one manager, and so its connections, for the whole run.
    static QNetworkAccessManager network;
    QNetworkRequest request(QUrl(qEnvironmentVariable("VELDO_FAKE_OPERATOR_URL") + path));
    request.setHeader(QNetworkRequest::ContentTypeHeader, contentType);
    if (!bearer.isEmpty())
        request.setRawHeader("Authorization", "Bearer " + bearer.toLatin1());
    QNetworkReply *reply = network.sendCustomRequest(request, method.toLatin1(), data);
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // Caps the blocking wait at 10 s; after that, whatever has arrived is parsed.
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    loop.exec();
    const QJsonDocument document = QJsonDocument::fromJson(reply->readAll());
    reply->deleteLater();
    if (document.isArray())
        return document.array();
    // A body that is not JSON, or an empty one, yields an empty object.
    return document.object();
}

bool nearColour(QRgb pixel, const QColor &expected, int tolerance)
{
    // Compares each channel separately and ignores alpha: (250, 10, 10) is near pure red with a
    // tolerance of 10.
    return qAbs(qRed(pixel) - expected.red()) <= tolerance && qAbs(qGreen(pixel) - expected.green()) <= tolerance
        && qAbs(qBlue(pixel) - expected.blue()) <= tolerance;
}

QVector<QPair<int, int>> runsInColumn(const QImage &image, int x, int from, int to,
    const std::function<bool(QRgb)> &match)
{
    QVector<QPair<int, int>> runs;
    const int step = from <= to ? 1 : -1;
    bool inRun = false;
    // Scans from `from` to `to` inclusive, in either direction, and stops at the first row outside
    // the image.
    for (int y = from; y != to + step; y += step) {
        if (y < 0 || y >= image.height())
            break;
        const bool hit = match(image.pixel(x, y));
        if (hit && !inRun)
            runs.append({ y, y });
        if (hit)
            runs.last().second = y;
        inRun = hit;
    }
    for (auto &run : runs) {
        // A scan going up records runs as (start, end) with start below end: hits at rows 8 and 7
        // of a scan from 10 down to 5 give {8, 7}, swapped here to {7, 8}. The list keeps the scan
        // order.
        if (run.first > run.second)
            std::swap(run.first, run.second);
    }
    return runs;
}

int countPixels(const QImage &image, const QRect &area, const std::function<bool(QRgb)> &match)
{
    int count = 0;
    // Clipping keeps pixel() inside the image; an area wholly outside it counts 0.
    const QRect clipped = area.intersected(image.rect());
    for (int y = clipped.top(); y <= clipped.bottom(); ++y) {
        for (int x = clipped.left(); x <= clipped.right(); ++x)
            count += match(image.pixel(x, y)) ? 1 : 0;
    }
    return count;
}
