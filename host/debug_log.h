#pragma once

#include <QMutex>
#include <QObject>
#include <QString>
#include <QtGlobal>

// The in-memory log the debug page shows, and its copy in "orbiq.log" in the
// temporary directory. Filled only by the message handler, and only in debug
// mode (the --veldo-debug switch).
class DebugLog : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString debugLog READ getDebugLog NOTIFY debugLogChanged)
    Q_PROPERTY(bool enabled READ isEnabled CONSTANT)
    Q_PROPERTY(bool fileWritingEnabled READ isFileWritingEnabled CONSTANT)

public:
    explicit DebugLog(QObject *parent = nullptr);

    QString getDebugLog() const;
    // What was written from `position` on (a count of characters), so that a
    // view of a long log can append what is new instead of taking it whole.
    Q_INVOKABLE QString debugLogFrom(int position) const;
    bool isEnabled() const;
    bool isFileWritingEnabled() const;
    void setEnabled(bool enabled);
    void setFileWritingEnabled(bool enabled);

    // Appends one formatted line to the text and, when enabled, to the file.
    // Safe to call from any thread.
    void appendLine(const QString &line);

    static QString logFilePath();

signals:
    void debugLogChanged();

private:
    mutable QMutex m_mutex;
    QString m_debugLog;
    bool m_enabled = false;
    bool m_fileWritingEnabled = false;
};

// The program's one log, created first in main and never deleted.
extern DebugLog *debugLog;
// The handler that was installed before myMessageOutput.
extern QtMessageHandler oldMessageHandler;

void myMessageOutput(QtMsgType type, const QMessageLogContext &context, const QString &message);
