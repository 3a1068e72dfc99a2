#pragma once

#include <QMutex>
#include <QObject>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QVariantMap>

// A veldo-fake-operator of the test's own, for what the shared fixture cannot
// do: stop the operator and start it again on the same ports. The program is
// the one named by VELDO_FAKE_OPERATOR_PROGRAM. QML: FakeOperatorProcess.
class FakeOperatorProcess : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QVariantMap environment READ environment NOTIFY changed)
    Q_PROPERTY(bool running READ isRunning NOTIFY changed)
    Q_PROPERTY(int httpPort READ httpPort NOTIFY changed)
    Q_PROPERTY(int ctiPort READ ctiPort NOTIFY changed)
public:
    explicit FakeOperatorProcess(QObject *parent = nullptr);
    ~FakeOperatorProcess() override;

    QVariantMap environment() const { return m_environment; }
    bool isRunning() const;
    int httpPort() const { return m_httpPort; }
    int ctiPort() const { return m_ctiPort; }

    // Starts the program on the given ports (0: free ones) and waits until it
    // has printed its environment lines. A port still held by the previous
    // run is tried again for a few seconds. Returns false when it never got ready.
    Q_INVOKABLE bool start(int httpPort = 0, int ctiPort = 0);
    // SIGTERM, then waits for the exit. Returns false when it had to be killed.
    Q_INVOKABLE bool stop();

signals:
    void changed();

private:
    bool startOnce(int httpPort, int ctiPort);

    QProcess m_process;
    QVariantMap m_environment;
    int m_httpPort = 0;
    int m_ctiPort = 0;
};

// Every message the program logs between start() and stop(), also passed on
// to the handler installed before. Qt Quick Test installs its own handler
// while a test file runs, so recording starts from inside a test (init()),
// not when the object is created. QML: MessageRecorder.
class MessageRecorder : public QObject
{
    Q_OBJECT
public:
    explicit MessageRecorder(QObject *parent = nullptr);
    ~MessageRecorder() override;

    // Starts recording afresh (the messages so far are forgotten).
    Q_INVOKABLE void start();
    Q_INVOKABLE void stop();
    Q_INVOKABLE QStringList messages() const;
    Q_INVOKABLE void clear();
    // The messages that contain `text`.
    Q_INVOKABLE QStringList containing(const QString &text) const;

private:
    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &message);

    // Messages may come from any thread.
    mutable QMutex m_mutex;
    QStringList m_messages;
    QtMessageHandler m_previous = nullptr;
    bool m_installed = false;
};
