// The component kit on one screen, with the demo theme, for people working on
// it; with --screenshot it saves the window to a PNG and exits.
#include "debug_log.h"
#include "endpoints.h"
#include "fs_helper.h"
#include "http_transport.h"
#include "language_manager.h"
#include "native_tools.h"
#include "theme_manager.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QSet>
#include <QTimer>

namespace {
// Filled by recordProblems for the whole run; saveScreenshot fails when it is not empty.
QStringList problems;
QtMessageHandler previousHandler = nullptr;

// Warnings, critical and fatal messages are recorded, except those from QStandardPaths; debug and
// info messages are not.
void recordProblems(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // The platform's complaint about a missing runtime folder is no fault of the kit.
    if (type != QtDebugMsg && type != QtInfoMsg && !message.startsWith(QLatin1String("QStandardPaths:")))
        problems << message;
    // Chaining to the previous handler keeps the messages on the console as well.
    if (previousHandler)
        previousHandler(type, context, message);
}

// A blank or failed grab has one colour or very few.
int distinctColours(const QImage &image)
{
    // Every second pixel in each direction is sampled. An 800×600 grab, for example, reads 400×300
    // = 120,000 pixels.
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); y += 2)
        for (int x = 0; x < image.width(); x += 2)
            colours.insert(image.pixel(x, y));
    return colours.size();
}

// Returns 0 only when the grab worked, the file was written, the image has at least 16 sampled
// colours and no warning was logged. The file is written before those checks, so a rejected
// screenshot is still left on disk.
int saveScreenshot(QQuickWindow *window, const QString &path)
{
    const QImage image = window->grabWindow();
    if (image.isNull()) {
        qCritical("The window could not be grabbed");
        return 1;
    }
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (!image.save(path)) {
        qCritical("Cannot write %s", qPrintable(path));
        return 1;
    }
    if (distinctColours(image) < 16) {
        qCritical("The screenshot is nearly blank");
        return 1;
    }
    if (!problems.isEmpty()) {
        qCritical("The gallery logged %d warnings", int(problems.size()));
        return 1;
    }
    return 0;
}
} // namespace

int main(int argc, char *argv[])
{
    // Installed before QApplication is built, so warnings raised while it and the engine start are
    // recorded too.
    previousHandler = qInstallMessageHandler(recordProblems);
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Veldo Gallery"));
    QCoreApplication::setOrganizationName(QStringLiteral("Veldo"));

    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption screenshot(QStringLiteral("screenshot"),
                                        QStringLiteral("Save the window to <file> and exit."), QStringLiteral("file"));
    const QCommandLineOption language(QStringLiteral("language"), QStringLiteral("fr_FR (default) or en_US."),
                                      QStringLiteral("locale"), QStringLiteral("fr_FR"));
    parser.addOptions({ screenshot, language });
    parser.process(app);

    ThemeManager themeManager;
    themeManager.installThemeFromFile(QStringLiteral(":/themes/base_theme.json"));
    themeManager.installThemeFromFile(QStringLiteral(":/themes/wq_theme.json"));
    themeManager.installThemeFromFile(QStringLiteral(":/themes/veldo_theme.json"));
    LanguageManager languageManager;
    // The value is passed on as given; the parser supplies fr_FR when --language is absent.
    languageManager.changeLanguage(parser.value(language));
    FSHelper fsHelper;
    NativeTools nativeTools;
    nativeTools.setThemeManager(&themeManager);
    nativeTools.setLanguageManager(&languageManager);
    nativeTools.setFsHelper(&fsHelper);
    DebugLog debugLog;
    HttpTransport httpTransport;
    veldo::Endpoints endpoints;

    // Declared after what it shows, so that it goes first.
    QQuickStyle::setStyle(QStringLiteral("Material"));
    QQmlApplicationEngine engine;
    QQmlContext *context = engine.rootContext();
    context->setContextProperty(QStringLiteral("themeManager"), &themeManager);
    context->setContextProperty(QStringLiteral("languageManager"), &languageManager);
    context->setContextProperty(QStringLiteral("fsHelper"), &fsHelper);
    context->setContextProperty(QStringLiteral("nativeTools"), &nativeTools);
    context->setContextProperty(QStringLiteral("debugLog"), &debugLog);
    context->setContextProperty(QStringLiteral("qApp"), &app);
    context->setContextProperty(QStringLiteral("httpTransport"), &httpTransport);
    context->setContextProperty(QStringLiteral("endpoints"), &endpoints);

    engine.load(QUrl(QStringLiteral("qrc:/gallery/Gallery.qml")));
    // The root object must be a QQuickWindow; another root type is treated as a load failure.
    auto *window = engine.rootObjects().isEmpty() ? nullptr : qobject_cast<QQuickWindow *>(engine.rootObjects().first());
    if (!window) {
        qCritical("Cannot load the gallery");
        return 1;
    }
    // Without --screenshot the gallery runs until the user closes it, and its warnings do not
    // change the exit status.
    if (!parser.isSet(screenshot))
        return QApplication::exec();

    // Time for the pictures to load and the opening animations to end.
    int status = 1;
    QTimer::singleShot(1500, &app, [&] {
        status = saveScreenshot(window, parser.value(screenshot));
        QCoreApplication::quit();
    });
    QApplication::exec();
    return status;
}
