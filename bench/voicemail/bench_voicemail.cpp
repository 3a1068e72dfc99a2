// The voicemail list of the real window against a fake operator holding a
// large voicemail box (300 messages of 30 s by default):
//   1. from the web service's last folder reply to the first frame showing
//      the filled list (goal 1 s);
//   2. a fast scroll through the whole list and back, one step per frame:
//      the longest frame and the frames over 33 ms (goal: none);
//   3. from a press on a message's play button to the player playing it
//      (goal 300 ms);
//   4. the longest the GUI thread stays busy (the longest gap between the
//      ticks of a 5 ms timer) in the 6 s after the list fills, and in the 6 s
//      after the reload that marking the played message read brings (goal:
//      one frame, 33 ms).
// Run it under X (xvfb-run) so that frames are really drawn.
//
//   bench_voicemail [--messages N]
#include <QApplication>
#include <QCommandLineParser>
#include <QDateTime>
#include <QElapsedTimer>
#include <QProcess>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlProperty>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTextStream>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "analytics_client.h"
#include "fake_operator_launcher.h"
#include "test_native_objects.h"

namespace {

const double fillGoalMs = 1000;
const double frameGoalMs = 33;
const double playGoalMs = 300;
const double stallWindowMs = 6000;

// Signs in, and records what the window does not tell: when the last folder
// reply arrived, when the list reached its size, when the player played.
const char *const probeDocument = R"(
import QtQml 2.12
import QtMultimedia 5.15
import "qrc:/singletons"
import "qrc:/js/storage.js" as Storage

QtObject {
    id: probe

    property bool signedIn: false
    property string error: ""
    property real lastReplyAt: 0
    property real filledAt: 0
    property real pressedAt: 0
    property real playingAt: 0

    function signIn(login, password) {
        Veldo.manager.clientId = nativeTools.getOAuth2ClientId();
        Veldo.manager.clientSecret = nativeTools.getOAuth2ClientSecret();
        Veldo.manager.login(login, password, function (err, data) {
            if (err) {
                probe.error = "sign-in: " + err.message;
                return;
            }
            Storage.setParam("refresh_token", data.refresh_token);
            Storage.setParam("access_token", data.access_token);
            probe.signedIn = true;
        });
    }
    function watchReplies() {
        var manager = Veldo.manager;
        var read = manager.getServiceVoicemailMessages;
        manager.getServiceVoicemailMessages = function (csi, box, folder, query) {
            // The unread count reads the folders too, without the recordings.
            var withRecordings = JSON.stringify(query || {}).indexOf("wav_contents") === -1;
            return read.apply(manager, arguments).then(function (reply) {
                if (withRecordings)
                    probe.lastReplyAt = Date.now();
                return reply;
            });
        };
    }
    function watchList(list, expected) {
        list.countChanged.connect(function () {
            if (list.count >= expected && probe.filledAt === 0)
                probe.filledAt = Date.now();
        });
    }
    function watchMedia(media) {
        media.statusChanged.connect(function () {
            if (probe.playingAt === 0 && (media.status === Audio.Buffered || media.status === Audio.EndOfMedia))
                probe.playingAt = Date.now();
        });
    }
    function unreadIndexes(list) {
        var found = [];
        for (var i = 0; i < list.model.count && found.length < 2; i++) {
            if (list.model.at(i).read === 0)
                found.push(i);
        }
        return found;
    }
    function play(page, row) {
        probe.playingAt = 0;
        probe.pressedAt = Date.now();
        page.playMessage(row);
    }
}
)";

bool waitUntil(const std::function<bool()> &condition, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
    }
    return true;
}

QObject *currentPage(QObject *window)
{
    return window->property("currentItem").value<QObject *>();
}

bool pageIs(QObject *window, const char *name)
{
    QObject *page = currentPage(window);
    return page && page->property("name").toString() == QLatin1String(name);
}

int fail(const QString &message)
{
    QTextStream(stderr) << message << '\n';
    return 1;
}

} // namespace

int main(int argc, char *argv[])
{
    // Frames drawn and reported on the GUI thread, one at a time.
    qputenv("QSG_RENDER_LOOP", "basic");
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_GSTREAMER_PLAYBIN_AUDIOSINK", "fakesink");
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addOption({ QStringLiteral("messages"), QStringLiteral("Voicemail messages."), QStringLiteral("N"),
                       QStringLiteral("300") });
    parser.addHelpOption();
    parser.process(app);
    const int messages = parser.value(QStringLiteral("messages")).toInt();

    QProcess fake;
    if (!veldo::bench::startFakeOperator(fake, { QStringLiteral("--voicemails"), QString::number(messages) }))
        return fail(QStringLiteral("the fake operator did not start"));
    // Quiet: the loads log a few lines per request.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &message) {
        if (type >= QtWarningMsg)
            QTextStream(stderr) << message << '\n';
    });

    veldo::test::useFreshProfile();
    QCoreApplication::setApplicationVersion(QStringLiteral("2.1.4"));
    qmlRegisterType<AnalyticsClient>("analytics", 0, 1, "Tracker");
    QQuickStyle::setStyle(QStringLiteral("Material"));
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    veldo::test::exposeNativeObjects(&engine, &engine);
    engine.rootContext()->setContextProperty(QStringLiteral("qApp"), &app);

    QQmlComponent probeComponent(&engine);
    probeComponent.setData(probeDocument, QUrl(QStringLiteral("qrc:/bench_voicemail.qml")));
    std::unique_ptr<QObject> probe(probeComponent.create());
    if (!probe)
        return fail(probeComponent.errorString());
    QMetaObject::invokeMethod(probe.get(), "signIn", Q_ARG(QVariant, qEnvironmentVariable("VELDO_DEMO_LOGIN")),
                              Q_ARG(QVariant, qEnvironmentVariable("VELDO_DEMO_PASSWORD")));
    if (!waitUntil([&] { return probe->property("signedIn").toBool() || !probe->property("error").toString().isEmpty(); }, 30000)
        || !probe->property("signedIn").toBool())
        return fail(QStringLiteral("sign-in failed ") + probe->property("error").toString());

    QQmlComponent mainComponent(&engine, QUrl(QStringLiteral("qrc:/main.qml")));
    std::unique_ptr<QObject> root(mainComponent.create());
    auto *window = qobject_cast<QQuickWindow *>(root.get());
    if (!window)
        return fail(mainComponent.errorString());
    QObject *busy = window->property("busyDialog").value<QObject *>();
    if (!waitUntil([&] { return pageIs(window, "Home") && !busy->property("visible").toBool(); }, 60000))
        return fail(QStringLiteral("no home page"));

    // Frames, by the time they were shown.
    QElapsedTimer clock;
    clock.start();
    std::vector<double> frames;
    QObject::connect(window, &QQuickWindow::frameSwapped, [&] { frames.push_back(clock.nsecsElapsed() / 1e6); });
    // Ticks of a timer that fires whenever the GUI thread is free.
    std::vector<double> ticks;
    QTimer ticker;
    ticker.setInterval(5);
    QObject::connect(&ticker, &QTimer::timeout, [&] { ticks.push_back(clock.nsecsElapsed() / 1e6); });
    ticker.start();
    const double epochAtClockZero = QDateTime::currentMSecsSinceEpoch() - clock.nsecsElapsed() / 1e6;
    // The longest gap between ticks that ends in the window starting at `from`
    // (an epoch time), once the whole window has passed.
    auto longestStall = [&](double from) {
        const double start = from - epochAtClockZero;
        waitUntil([&] { return clock.nsecsElapsed() / 1e6 > start + stallWindowMs; }, int(stallWindowMs) + 60000);
        double worst = 0;
        for (size_t i = 1; i < ticks.size(); ++i) {
            if (ticks[i] > start && ticks[i] <= start + stallWindowMs)
                worst = std::max(worst, ticks[i] - std::max(start, ticks[i - 1]));
        }
        return worst;
    };

    // 1. The list: its load, from the last folder reply to the first frame after the list is full.
    QMetaObject::invokeMethod(probe.get(), "watchReplies");
    QObject *navBar = window->property("navBar").value<QObject *>();
    QObject *voicemailButton = navBar->property("voicemailButton").value<QObject *>();
    QMetaObject::invokeMethod(voicemailButton, "clicked");
    if (!waitUntil([&] { return pageIs(window, "VoiceMessages"); }, 10000))
        return fail(QStringLiteral("no voicemail page"));
    QObject *page = currentPage(window);
    auto *list = page->findChild<QQuickItem *>(QStringLiteral("listView"));
    QMetaObject::invokeMethod(probe.get(), "watchList", Q_ARG(QVariant, QVariant::fromValue<QObject *>(list)),
                              Q_ARG(QVariant, messages));
    QObject *refresh = page->findChild<QObject *>(QStringLiteral("ptrFlickable"));
    if (!waitUntil([&] { return probe->property("filledAt").toDouble() > 0 && !refresh->property("refreshing").toBool(); }, 120000))
        return fail(QStringLiteral("the list did not fill: %1 rows").arg(list->property("count").toInt()));
    const double filledAt = probe->property("filledAt").toDouble();
    const double filledClock = clock.nsecsElapsed() / 1e6 - (QDateTime::currentMSecsSinceEpoch() - filledAt);
    waitUntil([&] { return !frames.empty() && frames.back() > filledClock; }, 5000);
    const double firstFrame = *std::find_if(frames.begin(), frames.end(), [&](double t) { return t > filledClock; });
    const double fillMs = (filledAt - probe->property("lastReplyAt").toDouble()) + (firstFrame - filledClock);
    const double fillStall = longestStall(filledAt);

    // 2. Down the whole list and back up, one step per frame.
    const double step = 90;
    const double end = list->property("contentHeight").toDouble() - list->height();
    frames.clear();
    double y = 0;
    int direction = 1;
    QMetaObject::Connection stepper = QObject::connect(window, &QQuickWindow::frameSwapped, [&] {
        y += direction * step;
        if (y >= end) {
            y = end;
            direction = -1;
        }
        list->setProperty("contentY", std::max(0.0, y));
        window->update();
    });
    list->setProperty("contentY", 0.0);
    window->update();
    waitUntil([&] { return direction < 0 && y <= 0; }, 120000);
    QObject::disconnect(stepper);
    std::vector<double> intervals;
    for (size_t i = 1; i < frames.size(); ++i)
        intervals.push_back(frames[i] - frames[i - 1]);
    const double longest = intervals.empty() ? 0 : *std::max_element(intervals.begin(), intervals.end());
    const long over = std::count_if(intervals.begin(), intervals.end(), [](double v) { return v > frameGoalMs; });
    double mean = 0;
    for (double v : intervals)
        mean += v / intervals.size();

    // 3. Play a message, then another: the first also starts the media
    // framework, the second is what each later press costs.
    list->setProperty("contentY", 0.0);
    QCoreApplication::processEvents();
    QObject *player = page->findChild<QObject *>(QStringLiteral("playMusic"));
    QVariant made;
    if (player)
        QMetaObject::invokeMethod(player, "ensureMedia", Q_RETURN_ARG(QVariant, made));
    QObject *media = player ? player->property("media").value<QObject *>() : nullptr;
    if (!media)
        return fail(QStringLiteral("no player"));
    QMetaObject::invokeMethod(probe.get(), "watchMedia", Q_ARG(QVariant, QVariant::fromValue(media)));
    // Unread ones, so that playing them marks them read.
    QVariant unread;
    QMetaObject::invokeMethod(probe.get(), "unreadIndexes", Q_RETURN_ARG(QVariant, unread),
                              Q_ARG(QVariant, QVariant::fromValue<QObject *>(list)));
    std::vector<int> toPlay;
    for (const QVariant &index : unread.toList())
        toPlay.push_back(index.toInt());
    while (toPlay.size() < 2)
        toPlay.push_back(int(toPlay.size()) + 1);
    std::vector<double> plays;
    probe->setProperty("lastReplyAt", 0.0);
    for (int index : toPlay) {
        QMetaObject::invokeMethod(list, "positionViewAtIndex", Q_ARG(int, index), Q_ARG(int, 4 /* ListView.Contain */));
        QCoreApplication::processEvents();
        QQuickItem *row = nullptr;
        QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, row), Q_ARG(int, index));
        if (!row)
            return fail(QStringLiteral("no row %1").arg(index));
        QMetaObject::invokeMethod(probe.get(), "play", Q_ARG(QVariant, QVariant::fromValue(page)),
                                  Q_ARG(QVariant, QVariant::fromValue<QObject *>(row)));
        if (!waitUntil([&] { return probe->property("playingAt").toDouble() > 0; }, 10000))
            return fail(QStringLiteral("the message did not play"));
        plays.push_back(probe->property("playingAt").toDouble() - probe->property("pressedAt").toDouble());
    }
    const double playMs = plays.back();
    // Each unread message played is marked read, which reloads the list; the
    // window starts with the last folder reply of the last reload, once no
    // reload has run for a while (reading the folders stalls on its own).
    double reloadStall = -1;
    if (waitUntil([&] {
            const double last = probe->property("lastReplyAt").toDouble();
            return last > 0 && !refresh->property("refreshing").toBool()
                   && QDateTime::currentMSecsSinceEpoch() - last > 4000;
        }, 60000))
        reloadStall = longestStall(probe->property("lastReplyAt").toDouble());

    root.reset();
    fake.terminate();
    fake.waitForFinished(5000);

    QTextStream out(stdout);
    out << "Voicemail list, " << messages << " messages of 30 s on the fake operator\n";
    out << "list filled: " << fillMs << " ms from the last folder reply to its first frame (goal " << fillGoalMs
        << " ms)\n";
    out << "scroll through the list and back: " << intervals.size() << " frames, longest " << longest
        << " ms, mean " << QString::number(mean, 'f', 1) << " ms, " << over << " over " << frameGoalMs << " ms\n";
    out << "play to playing: " << plays.front() << " ms for the first message (media framework starting), "
        << playMs << " ms for the next (goal " << playGoalMs << " ms)\n";
    out << "longest GUI-thread stall: " << fillStall << " ms in the " << stallWindowMs
        << " ms after the list filled, ";
    if (reloadStall < 0)
        out << "no reload after marking read";
    else
        out << reloadStall << " ms in the " << stallWindowMs << " ms after the reload that marking read brings";
    out << " (goal " << frameGoalMs << " ms)\n";
    const bool met = fillMs < fillGoalMs && over == 0 && playMs < playGoalMs && fillStall < frameGoalMs
                     && reloadStall < frameGoalMs;
    out << (met ? "all goals met\n" : "GOALS MISSED\n");
    return 0;
}
