#include <QtQuickTest>
#include <QQmlEngine>

#include "test_native_objects.h"

class QuickTestSetup : public QObject
{
    Q_OBJECT
public slots:
    void applicationAvailable() { veldo::test::useFreshProfile(); }
    void qmlEngineAvailable(QQmlEngine *engine) { veldo::test::exposeNativeObjects(engine, this); }
};

QUICK_TEST_MAIN_WITH_SETUP(VELDO_QUICK_TEST_NAME, QuickTestSetup)

#include "quick_test_main.moc"
