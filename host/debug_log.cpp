#include "debug_log.h"

#include <QFile>
#include <QMutexLocker>
#include <QStandardPaths>
#include <QTextStream>

DebugLog *debugLog = nullptr;
QtMessageHandler oldMessageHandler = nullptr;

DebugLog::DebugLog(QObject *parent)
    : QObject(parent)
{
}

QString DebugLog::getDebugLog() const
{
    const QMutexLocker lock(&m_mutex);
    return m_debugLog;
}

QString DebugLog::debugLogFrom(int position) const
{
    const QMutexLocker lock(&m_mutex);
    const int from = qBound(0, position, m_debugLog.size());
    // Always a copy of its own: a whole log handed out shared would make the
    // next line written copy the entire text before appending to it.
    return QString(m_debugLog.constData() + from, m_debugLog.size() - from);
}

bool DebugLog::isEnabled() const
{
    const QMutexLocker lock(&m_mutex);
    return m_enabled;
}

bool DebugLog::isFileWritingEnabled() const
{
    const QMutexLocker lock(&m_mutex);
    return m_fileWritingEnabled;
}

void DebugLog::setEnabled(bool enabled)
{
    const QMutexLocker lock(&m_mutex);
    m_enabled = enabled;
}

void DebugLog::setFileWritingEnabled(bool enabled)
{
    const QMutexLocker lock(&m_mutex);
    m_fileWritingEnabled = enabled;
}

QString DebugLog::logFilePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::TempLocation) + QStringLiteral("/orbiq.log");
}

void DebugLog::appendLine(const QString &line)
{
    {
        // Nothing in this block may emit a Qt message: the handler would call
        // back in here and deadlock on the mutex. QFile failures are silent.
        const QMutexLocker lock(&m_mutex);
        m_debugLog.append(line);
        m_debugLog.append(QLatin1Char('\n'));
        if (m_fileWritingEnabled) {
            QFile file(logFilePath());
            if (file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text)) {
                QTextStream out(&file);
                out << line << '\n';
            }
        }
    }
    emit debugLogChanged();
}

void myMessageOutput(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    const bool debugMode = debugLog && debugLog->isEnabled();
    if (!debugMode && type == QtDebugMsg)
        return;
    if (debugMode)
        debugLog->appendLine(qFormatLogMessage(type, context, message));
    if (oldMessageHandler)
        oldMessageHandler(type, context, message);
}
