// Time from asking the metric graph page for a year of daily points (366)
// held only in the stored metrics to the first frame that shows them, and
// from widening both charts to the frame that shows them widened.
//
//   bench_metrics_graph [runs]        (default 5 runs; prints each and the worst)
//
// The first opening in the process also loads the chart library, compiles
// the page and draws the first chart ever; it costs about the same for 3
// points as for 366, so it is printed on its own and the limits (1 s to
// draw, 0.5 s to widen) apply to the openings after it.
// Without a display it runs offscreen with the software scene graph.

#include "test_native_objects.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

const char *const kHarness = R"(
import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/pages"
import "qrc:/singletons"
import "qrc:/js/storage.js" as Storage
import "qrc:/js/line_metrics.js" as LineMetrics

// Stands in for the main window: the graph page fills it.
ApplicationWindow {
    id: mainWindow

    readonly property string csi: "0612345678"
    property var safeMargins: ({ "left": 0, "top": 0, "right": 0, "bottom": 0 })
    property Item page: null

    function getCustomFontName() { return ""; }
    function showBusyDialog() {}
    function hideBusyDialog() {}

    // A year of daily activity, stored as the metrics page stores an answer.
    function storeYear() {
        var series = function (scale) {
            var points = {};
            for (var i = 0; i < 366; i++)
                points[Qt.formatDate(new Date(2024, 0, 1 + i), "yyyy-MM-dd")] = (i * 7919 % 13) * scale;
            return points;
        };
        var base = { "date_start": "2024-01-01", "date_end": "2024-12-31", "period": "daily" };
        var calls = function (direction) {
            var s = JSON.parse(JSON.stringify(base));
            s.direction = direction;
            s.calls = { "total": series(2), "total_connects": series(1) };
            s.minutes = series(60000);
            return { "_resource_type": "CallMetric", "last_update": "2025-01-01 08:00:00", "series": s };
        };
        var answer = { "_embedded": { "CallMetric": [calls("outgoing"), calls("incoming")] } };
        Storage.updateCacheResource("metrics", csi, LineMetrics.buildServiceMetrics(csi, answer));
        Veldo.services.replace([{ "uid": csi, "csi": csi, "formattedCsi": "06 12 34 56 78", "category": "mobile" }]);
    }
    function openGraph() {
        Veldo.cache = {};
        if (page)
            page.destroy();
        page = graphComponent.createObject(contentItem, {
            "serviceUid": csi, "dateStart": "2024-01-01", "dateEnd": "2024-12-31",
            "metricsCardTitle": "Appels émis", "metricsCardModel": [], "metricsKey": "OutgoingCallMetric"
        });
        page.onCustomAction("stackChanged");
    }
    function shownPoints() {
        return findNamed(page, "splineChart").pointCount;
    }
    function widen(expanded) {
        findNamed(page, "stackedBarChart").expandedWidth = expanded;
        findNamed(page, "splineChart").expandedWidth = expanded;
    }
    function findNamed(item, name) {
        if (item.objectName === name)
            return item;
        var kids = item.children || [];
        for (var i = 0; i < kids.length; i++) {
            var found = findNamed(kids[i], name);
            if (found)
                return found;
        }
        return null;
    }

    width: 400
    height: 900
    visible: true

    Component.onCompleted: Veldo.mainWindow = mainWindow

    Component {
        id: graphComponent
        MetricsGraphPage {
            width: mainWindow.width
            height: mainWindow.height
        }
    }
}
)";

// Runs `action`, then waits for the window to show a new frame; returns the
// milliseconds taken, or -1 when no frame came within 10 s.
template<typename Action>
double timeToFrame(QQuickWindow *window, Action action)
{
    QEventLoop loop;
    bool swapped = false;
    const auto connection = QObject::connect(window, &QQuickWindow::frameSwapped, &loop, [&] {
        swapped = true;
        loop.quit();
    });
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    QElapsedTimer timer;
    timer.start();
    action();
    window->update();
    if (!swapped)
        loop.exec();
    const double elapsed = timer.nsecsElapsed() / 1e6;
    QObject::disconnect(connection);
    return swapped ? elapsed : -1.0;
}

QVariant call(QObject *root, const char *function, const QVariant &argument = QVariant())
{
    QVariant result;
    if (argument.isValid())
        QMetaObject::invokeMethod(root, function, Q_RETURN_ARG(QVariant, result), Q_ARG(QVariant, argument));
    else
        QMetaObject::invokeMethod(root, function, Q_RETURN_ARG(QVariant, result));
    return result;
}

void settle(int milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qputenv("QT_QUICK_BACKEND", "software");
    }
    veldo::test::useFreshProfile();
    QApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : 5;

    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    veldo::test::exposeNativeObjects(&engine, &engine);
    QQmlComponent component(&engine);
    component.setData(kHarness, QUrl(QStringLiteral("qrc:/bench_metrics_graph.qml")));
    std::unique_ptr<QObject> root(component.create());
    if (!root) {
        std::fprintf(stderr, "bench_metrics_graph: %s\n", qPrintable(component.errorString()));
        return 1;
    }
    auto *window = qobject_cast<QQuickWindow *>(root.get());
    call(root.get(), "storeYear");
    // As in the program, the window is on screen before the page opens.
    if (timeToFrame(window, [] {}) < 0) {
        std::fprintf(stderr, "bench_metrics_graph: the window shows no frame\n");
        return 1;
    }
    settle(300);

    const double first = timeToFrame(window, [&] { call(root.get(), "openGraph"); });
    settle(100);
    std::printf("first opening in the process: %.1f ms\n", first);

    std::vector<double> draws;
    std::vector<double> widenings;
    for (int run = 0; run < runs; ++run) {
        const double draw = timeToFrame(window, [&] { call(root.get(), "openGraph"); });
        const int points = call(root.get(), "shownPoints").toInt();
        if (points != 366) {
            std::fprintf(stderr, "bench_metrics_graph: %d points drawn, 366 expected\n", points);
            return 1;
        }
        settle(100);
        const double widen = timeToFrame(window, [&] { call(root.get(), "widen", true); });
        settle(100);
        std::printf("run %d: year of daily points from the stored metrics to the first frame %.1f ms, "
                    "widening both charts %.1f ms\n", run + 1, draw, widen);
        draws.push_back(draw);
        widenings.push_back(widen);
    }
    const double worstDraw = *std::max_element(draws.begin(), draws.end());
    const double worstWiden = *std::max_element(widenings.begin(), widenings.end());
    std::printf("worst of %d: draw %.1f ms (limit 1000), widen %.1f ms (limit 500) on %s\n", runs, worstDraw,
                worstWiden, qPrintable(QGuiApplication::platformName()));
    return worstDraw >= 0 && worstWiden >= 0 && worstDraw < 1000 && worstWiden < 500 ? 0 : 2;
}
