#include <QtQuickTest>
#include <QQmlEngine>

#include "fake_operator_env.h"
#include "test_native_objects.h"

namespace {
// Before main: the endpoints must point at the fake operator before anything reads them.
[[maybe_unused]] const bool fakeOperatorEnvironmentLoaded = !veldo::test::loadFakeOperatorEnvironment().isEmpty();
} // namespace

class QuickTestSetup : public QObject
{
    Q_OBJECT
public slots:
    void applicationAvailable() { veldo::test::useFreshProfile(); }
    void qmlEngineAvailable(QQmlEngine *engine) { veldo::test::exposeNativeObjects(engine, this); }
};

// One level of indirection so the test's name, not the macro's, is stringified.
#define VELDO_QUICK_TEST_MAIN(name, setup) QUICK_TEST_MAIN_WITH_SETUP(name, setup)
VELDO_QUICK_TEST_MAIN(VELDO_QUICK_TEST_NAME, QuickTestSetup)

#include "quick_test_main.moc"
