// The contact lists of the real window over a large directory, offscreen:
// signed in against a fake operator (the VELDO_* lines it prints, taken from
// the environment; without them one is started with 10,000 contacts), the
// directory loaded, then
//   search-keystroke-median / -max  typing "m", "ma", "mar", "é", "zzz" and
//                                    erasing, each until the list and its
//                                    visible rows are drawn again;
//   folder-switch-max                root, a sub-folder, the breadcrumb back,
//                                    home, each until drawn;
//   directory-page-open / search-page-open  from the request to the first frame.
// Prints "<name> <value> ms" lines.
//
//   veldo-bench-contact-view [--rounds N]
#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlExpression>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTextStream>
#include <QTimer>

#include <algorithm>
#include <memory>

#include "bench_setup.h"
#include "window_bench.h"

namespace {

QTextStream out(stdout);

using veldo::bench::countOption;
using veldo::bench::median;
using veldo::bench::WindowBench;

} // namespace

int main(int argc, char **argv)
{
    veldo::bench::useOffscreenRendering();
    QGuiApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    parser.addOption(countOption(QStringLiteral("rounds"), QStringLiteral("Typing rounds."), 3));
    parser.process(app);
    const int rounds = veldo::bench::intOption(parser, QStringLiteral("rounds"), 1);

    QProcess fake;
    QQmlApplicationEngine engine;
    QObject *window = veldo::bench::loadSignedInWindow(engine, app, fake, 10000);
    if (!window)
        return 1;
    const WindowBench bench(window);
    if (!bench.waitFor(QStringLiteral("currentItem !== null && currentItem.name === 'Home' && !busyDialog.visible"
                                      " && Veldo.contacts.count > 1000"), 120000)) {
        qCritical("the directory did not load");
        return 1;
    }
    bench.settle(1000);
    out << "contacts " << bench.eval(QStringLiteral("Veldo.contacts.count")).toInt() << "\n";

    // The directory page, through the tab bar.
    QElapsedTimer timer;
    timer.start();
    bench.eval(QStringLiteral("navBar.contentChildren[2].clicked()"));
    bench.waitFor(QStringLiteral("currentItem !== null && currentItem.name === 'Directory'"), 10000);
    bench.waitFrame();
    veldo::bench::printMs("directory-page-open", timer.nsecsElapsed() / 1e6);
    bench.settle(500);

    // Folder switches in the company tab.
    const QString pane = QStringLiteral("(function () { var p = currentItem;"
                                        " function find(i) { if (i.objectName === 'professionalPane') return i;"
                                        " for (var k = 0; k < i.children.length; k++) { var f = find(i.children[k]);"
                                        " if (f) return f; } return null; } return find(p); })()");
    bench.eval(QStringLiteral("currentItem.header.currentIndex = currentItem.header.count - 1"));
    bench.settle(300);
    const QString firstSub = bench.eval(QStringLiteral("(function () { for (var i = 0; i < Veldo.branches.count; i++) {"
                                                      " var b = Veldo.branches.at(i);"
                                                      " if (b.parentBranchUid === 'root') return b.uid; } return ''; })()"))
                                 .toString();
    QVector<double> switches;
    switches << bench.timed(pane + QStringLiteral(".updateCurrentBranch('root')"));
    switches << bench.timed(pane + QStringLiteral(".updateCurrentBranch('%1')").arg(firstSub));
    switches << bench.timed(pane + QStringLiteral(".updateCurrentBranch('root')"));
    switches << bench.timed(pane + QStringLiteral(".updateCurrentBranch(null)"));
    veldo::bench::printMs("folder-switch-max", *std::max_element(switches.begin(), switches.end()));

    // The search page, through the tool bar's search action.
    timer.restart();
    bench.eval(QStringLiteral("onCustomAction('search', {})"));
    bench.waitFor(QStringLiteral("currentItem !== null && currentItem.name === 'Search'"), 10000);
    bench.waitFrame();
    veldo::bench::printMs("search-page-open", timer.nsecsElapsed() / 1e6);
    bench.settle(800);

    const QStringList typed{"m", "ma", "mar", "ma", "m", "", "é", "", "z", "zz", "zzz", "zz", "z", ""};
    QVector<double> keystrokes;
    for (int round = 0; round < rounds; ++round) {
        for (const QString &text : typed)
            keystrokes << bench.timed(QStringLiteral("toolbar.searchText = '%1'").arg(text));
    }
    if (qEnvironmentVariableIsSet("VELDO_BENCH_DETAIL")) {
        for (const QString &text : typed) {
            QElapsedTimer filterTimer;
            filterTimer.start();
            bench.eval(QStringLiteral("currentItem.search('%1')").arg(text));
            const double filterMs = filterTimer.nsecsElapsed() / 1e6;
            QElapsedTimer frameTimer;
            frameTimer.start();
            bench.waitFrame();
            out << "  '" << text << "' filter " << filterMs << " ms, frame " << frameTimer.nsecsElapsed() / 1e6 << " ms\n";
        }
    }
    veldo::bench::printMs("search-keystroke-median", median(keystrokes));
    veldo::bench::printMs("search-keystroke-max", *std::max_element(keystrokes.begin(), keystrokes.end()));
    out << "keystrokes " << keystrokes.size() << ", over one frame (16 ms): "
        << std::count_if(keystrokes.begin(), keystrokes.end(), [](double ms) { return ms > 16.0; }) << "\n";

    engine.rootObjects().first()->deleteLater();
    if (fake.state() != QProcess::NotRunning) {
        fake.terminate();
        fake.waitForFinished(5000);
    }
    return 0;
}
