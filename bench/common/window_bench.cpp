/*
 * Implements the benchmark window driver and its result helpers. signInDemoUser builds a small QML
 * object from an inline document, calls its signIn, and spins the event loop until its done flag
 * is set or 30 s pass. WindowBench evaluates expressions in the window's own QML context. timed
 * measures a script together with the frame that follows it; waitFrame forces an update and waits
 * for frameSwapped.
 */
#include "window_bench.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlExpression>
#include <QQuickWindow>
#include <QTextStream>
#include <QtDebug>

#include <algorithm>
#include <memory>

namespace veldo::bench {

namespace {

const char *signInDocument()
{
    return R"(
import QtQml 2.12
import "qrc:/singletons"
import "qrc:/js/storage.js" as Storage

QtObject {
    property bool done: false
    property string error: ""

    function signIn(login, password) {
        Veldo.manager.clientId = nativeTools.getOAuth2ClientId();
        Veldo.manager.clientSecret = nativeTools.getOAuth2ClientSecret();
        Veldo.manager.login(login, password, function (err, data) {
            if (err)
                error = "sign-in: " + err.message;
            else
                Storage.setParam("refresh_token", data.refresh_token);
            done = true;
        });
    }
}
)";
}

} // namespace

QString signInDemoUser(QQmlEngine &engine)
{
    QQmlComponent component(&engine);
    component.setData(signInDocument(), QUrl(QStringLiteral("qrc:/bench_sign_in.qml")));
    // Owned here, so the signer is deleted on every return path.
    const std::unique_ptr<QObject> signer(component.create());
    if (!signer)
        return component.errorString();
    // Arguments go as QVariant because the QML function's parameters are untyped.
    QMetaObject::invokeMethod(signer.get(), "signIn", Q_ARG(QVariant, qEnvironmentVariable("VELDO_DEMO_LOGIN")),
                              Q_ARG(QVariant, qEnvironmentVariable("VELDO_DEMO_PASSWORD")));
    QElapsedTimer guard;
    guard.start();
    while (!signer->property("done").toBool() && guard.elapsed() < 30000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    // A done flag that is still false means the 30 s guard ran out.
    if (!signer->property("done").toBool())
        return QStringLiteral("sign-in: no answer within 30 s");
    return signer->property("error").toString();
}

WindowBench::WindowBench(QObject *window)
    : m_window(window)
    , m_quickWindow(qobject_cast<QQuickWindow *>(window))
{
}

QVariant WindowBench::eval(const QString &script) const
{
    // Names in the script resolve against the window object and then its context, e.g. "visible"
    // reads the window's own property.
    QQmlExpression expression(qmlContext(m_window), m_window, script);
    const QVariant result = expression.evaluate();
    // Errors are only logged, not returned to the caller.
    if (expression.hasError())
        qWarning("%s", qPrintable(expression.error().toString()));
    return result;
}

bool WindowBench::waitFor(const QString &condition, int timeoutMs) const
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < timeoutMs) {
        if (eval(condition).toBool())
            return true;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return false;
}

void WindowBench::waitFrame() const
{
    bool swapped = false;
    // Captures swapped by reference; the connection is removed before returning, so the lambda is
    // never called after this frame ends.
    const auto connection = QObject::connect(m_quickWindow, &QQuickWindow::frameSwapped, [&swapped] {
        swapped = true;
    });
    // update() schedules a frame even when nothing changed, so the wait can end after one swap.
    m_quickWindow->update();
    QElapsedTimer timer;
    timer.start();
    // After 2 s it returns without a swap, and timed then includes that whole wait.
    while (!swapped && timer.elapsed() < 2000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    QObject::disconnect(connection);
}

double WindowBench::timed(const QString &script) const
{
    QElapsedTimer timer;
    timer.start();
    eval(script);
    waitFrame();
    // Converts nanoseconds to milliseconds, e.g. 12,345,678 ns gives 12.345678.
    return timer.nsecsElapsed() / 1e6;
}

void WindowBench::settle(int ms)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

void printMs(QTextStream &out, const char *name, double value)
{
    // Prints one decimal, e.g. "scroll 12.3 ms", and flushes so each figure appears while the run
    // continues.
    out << name << ' ' << QString::number(value, 'f', 1) << " ms\n";
    out.flush();
}

void printMs(const char *name, double value)
{
    QTextStream out(stdout);
    printMs(out, name, value);
}

double median(QVector<double> values)
{
    std::sort(values.begin(), values.end());
    // Takes the upper middle for even counts, e.g. {3,1,4,2} sorts to {1,2,3,4} and gives 3; an
    // empty list gives 0.
    return values.isEmpty() ? 0 : values.at(values.size() / 2);
}

} // namespace veldo::bench
