// Opens the debug page over a debug log of 20,000 lines (about 2 MB) in a
// small window, then writes lines to the log one at a time. Prints the time
// from the push to the page's first frame, and for each new line the time
// from writing it to its row in the page and to the frame that shows it
// (median and worst).
//
//   bench_debug_page [lines (20000)] [appended lines (200)]
//
// Runs on the offscreen platform (software scene graph) unless
// QT_QPA_PLATFORM says otherwise.

#include "debug_log.h"
#include "test_native_objects.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlExpression>
#include <QQuickWindow>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

const char *const kWindow = R"(
import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/singletons"

ApplicationWindow {
    id: benchWindow

    property var safeMargins: ({ "left": 0, "top": 0, "right": 0, "bottom": 0 })
    property alias stackView: stackView

    function isDesktopPlatform() { return true; }
    function isMobilePlatform() { return false; }
    function getCustomFontName() { return ""; }
    function showMinorError(text, stacking) {}

    width: 360
    height: 640
    visible: true
    Component.onCompleted: Veldo.mainWindow = benchWindow

    StackView {
        id: stackView

        property Item floatingActionButton: Item {}

        anchors.fill: parent
    }
}
)";

QString logLine(int index)
{
    // About 100 characters, as the message handler writes them.
    return QStringLiteral("12:34:56 [debug] CTI session 0123456789: sending keep-alive number %1 "
                          "qrc:/components/CtiWebsocket.qml:%2 ping")
        .arg(index, 6, 10, QLatin1Char('0'))
        .arg(index % 500);
}

// Runs the event loop until the window has shown a new frame.
double untilNextFrame(QQuickWindow *window, const QElapsedTimer &clock, qint64 startNs)
{
    bool swapped = false;
    const QMetaObject::Connection connection =
        QObject::connect(window, &QQuickWindow::frameSwapped, [&swapped] { swapped = true; });
    window->update();
    QElapsedTimer guard;
    guard.start();
    while (!swapped && guard.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    QObject::disconnect(connection);
    return (clock.nsecsElapsed() - startNs) / 1e6;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

} // namespace

int main(int argc, char *argv[])
{
    // Offscreen there is no OpenGL: the software scene graph draws.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        if (!qEnvironmentVariableIsSet("QT_QUICK_BACKEND"))
            qputenv("QT_QUICK_BACKEND", "software");
    }
    QGuiApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    const int lines = arguments.size() > 1 ? arguments.at(1).toInt() : 20000;
    const int appended = arguments.size() > 2 ? arguments.at(2).toInt() : 200;

    veldo::test::useFreshProfile();
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    veldo::test::exposeNativeObjects(&engine, &engine);

    DebugLog log;
    log.setEnabled(true);
    for (int i = 0; i < lines; ++i)
        log.appendLine(logLine(i));
    engine.rootContext()->setContextProperty(QStringLiteral("debugLog"), &log);

    QQmlComponent windowComponent(&engine);
    windowComponent.setData(kWindow, QUrl(QStringLiteral("qrc:/bench_debug_page_window.qml")));
    std::unique_ptr<QObject> root(windowComponent.create());
    if (!root) {
        std::fprintf(stderr, "%s\n", qPrintable(windowComponent.errorString()));
        return 1;
    }
    auto *window = qobject_cast<QQuickWindow *>(root.get());
    QElapsedTimer clock;
    clock.start();
    untilNextFrame(window, clock, 0);

    QQmlExpression push(qmlContext(root.get()), root.get(), QStringLiteral("stackView.push(\"qrc:/pages/DebugPage.qml\")"));
    const qint64 pushed = clock.nsecsElapsed();
    push.evaluate();
    const double openMs = untilNextFrame(window, clock, pushed);

    auto *rows = root->findChild<QObject *>(QStringLiteral("debugLogModel"));
    if (!rows || rows->property("count").toInt() != lines) {
        std::fprintf(stderr, "The page does not show the log\n");
        return 1;
    }

    std::vector<double> perLine;
    std::vector<double> toRow;
    for (int i = 0; i < appended; ++i) {
        const qint64 start = clock.nsecsElapsed();
        // The page adds the row while the log emits its change.
        log.appendLine(logLine(lines + i));
        toRow.push_back((clock.nsecsElapsed() - start) / 1e6);
        perLine.push_back(untilNextFrame(window, clock, start));
    }
    if (rows->property("count").toInt() != lines + appended) {
        std::fprintf(stderr, "The new lines did not reach the page\n");
        return 1;
    }

    std::printf("debug log: %d lines, %.2f MB\n", lines + appended,
                log.getDebugLog().toUtf8().size() / (1024.0 * 1024.0));
    std::printf("open to first frame: %.1f ms\n", openMs);
    std::printf("one new line to its frame: median %.2f ms, worst %.2f ms (%d lines)\n", median(perLine),
                *std::max_element(perLine.begin(), perLine.end()), appended);
    std::printf("one new line to its row in the page: median %.3f ms, worst %.2f ms\n", median(toRow),
                *std::max_element(toRow.begin(), toRow.end()));
    return 0;
}
