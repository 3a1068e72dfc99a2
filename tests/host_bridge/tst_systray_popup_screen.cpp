/*
 * Shows a notification on the real primary screen through NativeTools::displayNotification and
 * checks where the popup lands, that the window the user works in keeps focus, how the photo looks
 * in a screenshot, and how long the card stays. The photo goes in as a base64 PNG, and the test
 * finds the popup among the top-level widgets. The screenshot is also saved under SCREENSHOT_DIR.
 */
#include "native_tools.h"
#include "systray_popup.h"

#include <QApplication>
#include <QBuffer>
#include <QLabel>
#include <QScreen>
#include <QtTest>

namespace
{

// Colour of the photo's central 80 columns.
const QRgb photoCentre = qRgb(0, 150, 90);

// A wide photo whose outer columns must be cropped away.
QString widePhoto()
{
    // A 120 × 80 image has a centred square at x (120 - 80) / 2 = 20 to 99, exactly the columns
    // painted photoCentre. The red columns 0–19 and 100–119 must therefore be cropped away.
    QImage image(120, 80, QImage::Format_RGB32);
    image.fill(qRgb(220, 0, 0));
    for (int y = 0; y < 80; ++y) {
        for (int x = 20; x < 100; ++x)
            image.setPixel(x, y, photoCentre);
    }
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    // The PNG bytes go in as base64 text, the form displayNotification takes for the photo.
    return QString::fromLatin1(png.toBase64());
}

bool near(QRgb a, QRgb b)
{
    // A difference below 12 per channel allows for scaling, smoothing and the screen's colour
    // handling.
    return qAbs(qRed(a) - qRed(b)) < 12 && qAbs(qGreen(a) - qGreen(b)) < 12 && qAbs(qBlue(a) - qBlue(b)) < 12;
}

SystrayPopup *shownPopup()
{
    // displayNotification does not hand back the popup it makes, so the first top-level
    // SystrayPopup is taken.
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *popup = qobject_cast<SystrayPopup *>(widget))
            return popup;
    }
    return nullptr;
}

} // namespace

class TestSystrayPopupScreen : public QObject
{
    Q_OBJECT

private slots:
    void notificationOnScreen()
    {
        // The application the user is working in keeps the focus.
        QWidget working;
        working.setWindowTitle(QStringLiteral("working"));
        working.setGeometry(100, 100, 400, 300);
        working.show();
        working.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&working));

        NativeTools tools;
        QElapsedTimer sinceShown;
        sinceShown.start();
        tools.displayNotification(QStringLiteral("call"), QStringLiteral("Alice Martin"),
            QStringLiteral("Appel entrant sur la ligne 01 23 45 67 89"), widePhoto());
        SystrayPopup *popup = shownPopup();
        QVERIFY(popup);
        QPointer<SystrayPopup> guard(popup);
        QVERIFY(QTest::qWaitForWindowExposed(popup));

        const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
        // right() is the last pixel column, so the popup's rightmost column sits 12 px inside it.
        // With available x 0–1919 and width 320, x is 1919 - 12 - 319 = 1588, the popup spans
        // 1588–1907, and 12 columns stay free.
        const QPoint expected(available.right() - 12 - (popup->width() - 1), available.top() + 12);
        QCOMPARE(popup->frameGeometry().topLeft(), expected);
        // The frame and the content sharing one origin means the popup has no window frame.
        QCOMPARE(popup->mapToGlobal(QPoint(0, 0)), expected);
        // The notification must not take the focus.
        QCOMPARE(QApplication::activeWindow(), &working);

        QTRY_COMPARE(popup->getPopupOpacity(), 1.0f);
        // Gives the screen time to show the fully opaque card before it is grabbed.
        QTest::qWait(300);
        QScreen *screen = QGuiApplication::primaryScreen();
        // Window id 0 grabs the whole screen.
        const QImage shot = screen->grabWindow(0).toImage();
        QVERIFY(QDir().mkpath(QStringLiteral(SCREENSHOT_DIR)));
        const QString path = QStringLiteral(SCREENSHOT_DIR "/systray_popup.png");
        QVERIFY(shot.save(path));
        qInfo("screenshot: %s", qPrintable(path));

        // The centred square of the photo, cut round on the white card.
        const QRect area
            = popup->findChild<QLabel *>(QStringLiteral("image"))->geometry().translated(expected);
        // The image label's geometry is relative to the popup, so it is moved by the popup's
        // origin to screen coordinates.
        QVERIFY2(near(shot.pixel(area.center()), photoCentre), "photo centre");
        // Four pixels inside the left edge would be red if the photo had been scaled whole instead
        // of cropped.
        QVERIFY2(near(shot.pixel(area.left() + 4, area.center().y()), photoCentre), "red edge cropped away");
        // Two pixels in from the area's corners lie outside the disc, so the white card shows
        // there.
        QVERIFY2(near(shot.pixel(area.topLeft() + QPoint(2, 2)), qRgb(255, 255, 255)), "round corner");
        QVERIFY2(near(shot.pixel(area.bottomRight() - QPoint(2, 2)), qRgb(255, 255, 255)), "round corner");
        // A point in the card's left margin, outside the image area.
        QVERIFY2(near(shot.pixel(expected + QPoint(7, 48)), qRgb(255, 255, 255)), "card");

        // About eight seconds on screen, then a half-second fade-out.
        QTest::qWait(qMax(0, 8000 - int(sinceShown.elapsed())));
        QVERIFY2(!guard.isNull() && popup->isVisible(), "still shown at 8 s");
        QTRY_VERIFY_WITH_TIMEOUT(guard.isNull(), 4000);
        // 8650 ms is the 8150 ms stay plus a fade-out of at least 500 ms.
        QVERIFY(sinceShown.elapsed() >= 8650);
    }
};

QTEST_MAIN(TestSystrayPopupScreen)
#include "tst_systray_popup_screen.moc"
