// The dialer against a large directory, in the program's own window setting:
//   dialer-keystroke-median, dialer-keystroke-max  one key of a ten-digit number
//       until the list is filtered and its visible rows are drawn (goals 16 ms
//       and 33 ms)
//   dialer-page-open  the push of the page until its first frame (goal 250 ms)
//
//   bench_dialer [--contacts N] [--rounds N]
#include "bench_setup.h"
#include "fake_operator_launcher.h"
#include "window_bench.h"
#include "test_native_objects.h"

#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QProcess>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QTextStream>

#include <algorithm>
#include <memory>

namespace
{

// Calls a function of the QML harness by name and returns what it returns. When no valid argument
// is given, the function is called with none, so zero-argument functions such as openDialer or
// listed use the same helper. If the call cannot be made, result stays an invalid QVariant, which
// toInt turns into 0.
QVariant invoke(QObject *harness, const char *function, const QVariant &argument = QVariant())
{
    QVariant result;
    if (argument.isValid())
        QMetaObject::invokeMethod(
            harness, function, Q_RETURN_ARG(QVariant, result), Q_ARG(QVariant, argument));
    else
        QMetaObject::invokeMethod(harness, function, Q_RETURN_ARG(QVariant, result));
    return result;
}

// Milliseconds from `act` until the window has drawn a frame after it.
double untilDrawn(QQuickWindow *window, const std::function<void()> &act)
{
    // The flag is set by the window's next frameSwapped. The connection is made before act runs
    // and before update is requested, so any frame drawn after act ends the wait, including one
    // that act itself causes.
    bool swapped = false;
    const auto connection
        = QObject::connect(window, &QQuickWindow::frameSwapped, [&swapped] { swapped = true; });
    // The timer starts before act. A key's figure therefore includes the synchronous work act
    // does, such as the filtering in pressKey, as well as layout and drawing up to the swap.
    QElapsedTimer timer;
    timer.start();
    act();
    // Requesting a frame even when act changed nothing visible keeps the loop from running out its
    // full wait. The empty action used after closing the dialer depends on this.
    window->update();
    // The wait is capped at 10000 ms. On that time-out the returned figure is about 10000 ms, with
    // no separate signal. WaitForMoreEvents blocks for up to 5 ms for new events instead of
    // spinning.
    while (!swapped && timer.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    const double elapsed = timer.nsecsElapsed() / 1e6;
    // The lambda holds swapped by reference, and that variable ends with this call, so the
    // connection has to go first.
    QObject::disconnect(connection);
    return elapsed;
}

using veldo::bench::median;

} // namespace

int main(int argc, char *argv[])
{
    veldo::bench::useOffscreenRendering();
    QGuiApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addOption(veldo::bench::countOption(QStringLiteral("contacts"), QStringLiteral("Directory size."), 10000));
    parser.addOption(veldo::bench::countOption(QStringLiteral("rounds"), QStringLiteral("Numbers typed and page openings."), 5));
    parser.addHelpOption();
    parser.process(app);
    const int contacts = parser.value(QStringLiteral("contacts")).toInt();
    const int rounds = veldo::bench::intOption(parser, QStringLiteral("rounds"), 1);

    QProcess fake;
    if (!veldo::bench::startFakeOperator(fake, contacts)) {
        QTextStream(stderr) << "the fake operator did not start\n";
        return 1;
    }
    veldo::test::useFreshProfile();
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    veldo::test::exposeNativeObjects(&engine, &engine);
    QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/bench/dialer/DialerHarness.qml")));
    std::unique_ptr<QObject> harness(component.create());
    if (!harness) {
        QTextStream(stderr) << component.errorString() << '\n';
        return 1;
    }
    auto *window = qobject_cast<QQuickWindow *>(harness.get());
    // Sign-in and loading are started here. The loop below polls the harness's ready and error
    // properties, waiting up to 50 ms per turn for events, and gives up after 120 s.
    QMetaObject::invokeMethod(harness.get(), "signInAndLoad",
        Q_ARG(QVariant, qEnvironmentVariable("VELDO_DEMO_LOGIN")),
        Q_ARG(QVariant, qEnvironmentVariable("VELDO_DEMO_PASSWORD")));
    QElapsedTimer guard;
    guard.start();
    while (!harness->property("ready").toBool() && harness->property("error").toString().isEmpty()
        && guard.elapsed() < 120000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    // This fails either when the harness reports an error or when the two minutes pass without
    // ready. In the second case the printed error is empty.
    if (!harness->property("error").toString().isEmpty() || !harness->property("ready").toBool()) {
        QTextStream(stderr) << "the directory did not load: " << harness->property("error").toString()
                            << '\n';
        return 1;
    }

    // As the other directory benchmarks do: a second for what the program
    // does once the directory has arrived, before anyone can reach the pad.
    guard.restart();
    while (guard.elapsed() < 1000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);

    const QString number = QStringLiteral("0612345678");
    QVector<double> opens;
    QVector<double> keys;
    // Holds the count listed after the second key ("06" of the number) in the last round. It stays
    // -1 only if no key was typed.
    int listedAfterTwo = -1;
    for (int round = 0; round < rounds; ++round) {
        // Each round opens the page, types the ten digits one by one and closes it. Each round
        // therefore gives one opening time and ten key times, so 5 rounds give 5 and 50 samples.
        opens << untilDrawn(window, [&] { invoke(harness.get(), "openDialer"); });
        for (int i = 0; i < number.size(); ++i) {
            double filterMs = 0;
            // A second timer inside the timed action measures the pressKey call alone. It is
            // printed beside the full key-to-frame time only when BENCH_DIALER_TRACE is set.
            keys << untilDrawn(window, [&] {
                QElapsedTimer t;
                t.start();
                invoke(harness.get(), "pressKey", QString(number.at(i)));
                filterMs = t.nsecsElapsed() / 1e6;
            });
            if (qEnvironmentVariableIsSet("BENCH_DIALER_TRACE"))
                QTextStream(stderr) << "key " << number.at(i) << ": " << keys.last() << " ms, filter "
                                    << filterMs << " ms, listed " << invoke(harness.get(), "listed").toInt()
                                    << '\n';
            if (i == 1)
                listedAfterTwo = invoke(harness.get(), "listed").toInt();
        }
        invoke(harness.get(), "closeDialer");
        // The empty action, with its forced update, waits for the frame after closing, so the next
        // round's opening starts from a drawn window.
        untilDrawn(window, [] {});
    }
    // The harness and its window are destroyed before the fake operator is stopped, and the
    // figures are printed only after both.
    harness.reset();
    fake.terminate();
    fake.waitForFinished(5000);

    QTextStream out(stdout);
    out << "Dialer over " << contacts << " contacts, " << rounds << " rounds of the number " << number << " ("
        << listedAfterTwo << " contacts listed after two keys)\n";
    // Key times are reported as median and maximum. Page openings are reported as a median only.
    out << "dialer-keystroke-median: " << QString::number(median(keys), 'f', 1) << " ms (goal 16 ms)\n";
    out << "dialer-keystroke-max: " << QString::number(*std::max_element(keys.begin(), keys.end()), 'f', 1)
        << " ms (goal 33 ms)\n";
    out << "dialer-page-open: " << QString::number(median(opens), 'f', 1) << " ms (goal 250 ms)\n";
    return 0;
}
