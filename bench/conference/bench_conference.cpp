// The conference page's address field over a large directory, offscreen:
// signed in against a fake operator (the VELDO_* lines it prints, taken from
// the environment; without them one is started with --contacts contacts), the
// directory loaded, the conference page opened, then
//   attendee-keystroke-median / -max  typing names and addresses letter by
//                                     letter and erasing them, each until the
//                                     search popup is drawn again (opened,
//                                     refilled or closed);
//   conference-page-open              from the request to the first frame.
// Prints "<name> <value> ms" lines.
//
//   veldo-bench-conference [--contacts N] [--rounds N]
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
    parser.addOption(countOption(QStringLiteral("contacts"), QStringLiteral("Contacts of the directory."), 10000));
    parser.addOption(countOption(QStringLiteral("rounds"), QStringLiteral("Typing rounds."), 3));
    parser.process(app);
    const int contacts = veldo::bench::intOption(parser, QStringLiteral("contacts"), 10);
    const int rounds = veldo::bench::intOption(parser, QStringLiteral("rounds"), 1);

    QProcess fake;
    QQmlApplicationEngine engine;
    QObject *window = veldo::bench::loadSignedInWindow(engine, app, fake, contacts);
    if (!window)
        return 1;
    const WindowBench bench(window);
    if (!bench.waitFor(QStringLiteral("currentItem !== null && currentItem.name === 'Home' && !busyDialog.visible"
                                      " && Veldo.contacts.count >= %1").arg(std::min(contacts, 1000)), 120000)) {
        qCritical("the directory did not load");
        return 1;
    }
    bench.settle(1000);
    out << "contacts " << bench.eval(QStringLiteral("Veldo.contacts.count")).toInt() << "\n";

    QElapsedTimer timer;
    timer.start();
    bench.eval(QStringLiteral("stackView.push('qrc:/pages/ConferencePage.qml')"));
    bench.waitFor(QStringLiteral("currentItem !== null && currentItem.name === 'Conference' && !stackView.busy"), 10000);
    bench.waitFrame();
    veldo::bench::printMs("conference-page-open", timer.nsecsElapsed() / 1e6);
    bench.settle(500);

    QObject *page = qvariant_cast<QObject *>(bench.eval(QStringLiteral("currentItem")));
    QObject *field = page ? page->findChild<QObject *>(QStringLiteral("emailTextField")) : nullptr;
    QObject *popup = page ? page->findChild<QObject *>(QStringLiteral("searchDialog")) : nullptr;
    if (!field || !popup) {
        qCritical("the address field or its popup was not found");
        return 1;
    }
    // The time from the field's new text to the frame that shows its effect.
    const bool detail = qEnvironmentVariableIsSet("VELDO_BENCH_DETAIL");
    const auto type = [&bench, field, popup, detail](const QString &text) {
        QElapsedTimer keystroke;
        keystroke.start();
        field->setProperty("text", text);
        const double filterMs = keystroke.nsecsElapsed() / 1e6;
        bench.waitFrame();
        const double ms = keystroke.nsecsElapsed() / 1e6;
        if (detail)
            out << "  '" << text << "' text " << filterMs << " ms, drawn " << ms << " ms, popup "
                << (popup->property("visible").toBool() ? "open" : "closed") << "\n";
        return ms;
    };

    // Names that match many, few or no contacts, and an address being typed.
    const QStringList words{QStringLiteral("martin"), QStringLiteral("dubois"), QStringLiteral("zzz"),
                            QStringLiteral("jean.d@exemple")};
    QVector<double> keystrokes;
    int popupOpenings = 0;
    for (int round = 0; round < rounds; ++round) {
        for (const QString &word : words) {
            for (int n = 1; n <= word.size(); ++n) {
                keystrokes << type(word.left(n));
                popupOpenings += popup->property("visible").toBool() ? 1 : 0;
            }
            for (int n = word.size() - 1; n >= 0; --n)
                keystrokes << type(word.left(n));
        }
    }
    veldo::bench::printMs("attendee-keystroke-median", median(keystrokes));
    veldo::bench::printMs("attendee-keystroke-max", *std::max_element(keystrokes.begin(), keystrokes.end()));
    out << "keystrokes " << keystrokes.size() << ", popup shown after " << popupOpenings
        << ", over one frame (16 ms): "
        << std::count_if(keystrokes.begin(), keystrokes.end(), [](double ms) { return ms > 16.0; })
        << ", over two (33 ms): "
        << std::count_if(keystrokes.begin(), keystrokes.end(), [](double ms) { return ms > 33.0; }) << "\n";

    engine.rootObjects().first()->deleteLater();
    if (fake.state() != QProcess::NotRunning) {
        fake.terminate();
        fake.waitForFinished(5000);
    }
    return 0;
}
