#pragma once

#include <QColor>
#include <QImage>
#include <QJsonValue>
#include <QMap>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <functional>

// The real program on the X screen of the test (Xvfb), in a profile of its
// own, driven from outside like a user would: xdotool moves the pointer and
// types, the screen is read back through the test's own X connection.
class ProgramScreen
{
public:
    // `environment` is added to the test's own; a null value removes a variable.
    explicit ProgramScreen(const QMap<QString, QString> &environment = {});
    ~ProgramScreen();

    ProgramScreen(const ProgramScreen &) = delete;
    ProgramScreen &operator=(const ProgramScreen &) = delete;

    // Waits for the main window to be mapped; false when it never is.
    bool waitForWindow(int timeoutMs = 30000);
    QImage grab() const;
    // A picture of the window once two in a row, half a second apart, agree.
    QImage settledGrab() const;
    // Saves the window under the build's screenshot folder; returns the image.
    QImage screenshot(const QString &name) const;
    // The same under exactly `fileName` (without extension).
    QImage screenshotAs(const QString &fileName) const;

    void click(int x, int y) const;
    void typeText(const QString &text) const;
    void key(const QString &name) const;

    QString logText() const;
    // Whether the program still runs, and the stacks of its threads when a
    // debugger is at hand: what a test prints when the program stops answering.
    QString diagnosis();
    QProcess &process() { return m_process; }

private:
    QTemporaryDir m_dir;
    QProcess m_process;
    QString m_window;
};

// One control-API or plain HTTP exchange with the fake operator, waited for.
QJsonValue fakeOperator(const QString &method, const QString &path, const QJsonValue &body = {});
QJsonValue fakeOperatorRaw(const QString &method, const QString &path, const QByteArray &data,
    const QString &contentType, const QString &bearer);

bool nearColour(QRgb pixel, const QColor &expected, int tolerance = 12);

// Rows [first, last] of runs of `x` column pixels that satisfy `match`, from
// `from` towards `to` (either direction).
QVector<QPair<int, int>> runsInColumn(const QImage &image, int x, int from, int to,
    const std::function<bool(QRgb)> &match);

// Whether a rectangle holds at least `count` pixels that satisfy `match`.
int countPixels(const QImage &image, const QRect &area, const std::function<bool(QRgb)> &match);
