#include <QApplication>
#include <QQmlApplicationEngine>
#include <QQuickStyle>

int main(int argc, char *argv[])
{
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QCoreApplication::setApplicationVersion(QStringLiteral("2.1.4"));
    QApplication app(argc, argv);

    QQmlApplicationEngine engine;
    QQuickStyle::setStyle(QStringLiteral("Material"));
    engine.load(QUrl(QStringLiteral("qrc:/main.qml")));
    return app.exec();
}
