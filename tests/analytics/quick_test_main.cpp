#include "analytics_client.h"
#include "analytics_test_support.h"
#include "loopback_collector.h"
#include "test_native_objects.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QtQuickTest>

// Counts the warnings the run prints, so a QML test can show that a call
// went through without the engine complaining about its arguments.
class WarningCounter : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    explicit WarningCounter(QObject *parent = nullptr)
        : QObject(parent)
    {
        s_instance = this;
        s_previous = qInstallMessageHandler(&WarningCounter::handle);
    }
    ~WarningCounter() override
    {
        qInstallMessageHandler(s_previous);
        s_instance = nullptr;
    }

    int count() const { return m_count; }

signals:
    void countChanged();

private:
    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        if (type == QtWarningMsg && s_instance) {
            ++s_instance->m_count;
            emit s_instance->countChanged();
        }
        if (s_previous)
            s_previous(type, context, message);
    }

    static inline WarningCounter *s_instance = nullptr;
    static inline QtMessageHandler s_previous = nullptr;
    int m_count = 0;
};

// Registers the tracker type as the program's start-up does and gives the
// QML tests a loopback collector to read what was posted.
class AnalyticsQuickTestSetup : public QObject
{
    Q_OBJECT

public slots:
    void applicationAvailable()
    {
        analyticstest::prepareProfile();
        qmlRegisterType<AnalyticsClient>("analytics", 0, 1, "Tracker");
    }

    void qmlEngineAvailable(QQmlEngine *engine)
    {
        veldo::test::exposeNativeObjects(engine, this);
        if (!m_collector) {
            m_collector = new LoopbackCollector(this);
            if (!m_collector->listen())
                qFatal("the loopback collector cannot listen");
            qputenv("VELDO_ANALYTICS_URL", m_collector->url().toUtf8());
            m_warnings = new WarningCounter(this);
        }
        engine->rootContext()->setContextProperty(QStringLiteral("collector"), m_collector);
        engine->rootContext()->setContextProperty(QStringLiteral("warningCounter"), m_warnings);
    }

private:
    LoopbackCollector *m_collector = nullptr;
    WarningCounter *m_warnings = nullptr;
};

QUICK_TEST_MAIN_WITH_SETUP(tst_analytics_qml, AnalyticsQuickTestSetup)

#include "quick_test_main.moc"
