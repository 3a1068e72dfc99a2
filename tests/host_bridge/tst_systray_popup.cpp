/*
 * Tests SystrayPopup without a screen of its own. The static preparePicture is fed synthetic
 * images whose colour layout is known, and the corner pixels of the 64 × 64 result show what was
 * cropped. Further tests check the painting through grab(), the labels' text format and fonts, the
 * timing of fade-in, stay and fade-out, and how the close button differs from a click on the card.
 * The card deletes itself once closed, so most tests create it with new, track it through a
 * QPointer and wait with QTRY macros, which run the event loop for the animations and the deferred
 * deletion.
 */
#include "systray_popup.h"

#include <QLabel>
#include <QPushButton>
#include <QtTest>

namespace
{

// Three vertical (or horizontal) bands: red, green, blue.
QPixmap bands(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    // The bands run along the longer side, so cropping to the centred square removes the red and
    // blue ends.
    const bool vertical = width >= height;
    const int length = vertical ? width : height;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // at is the quarter of the long side, from 0 to 3. For width 200, x 0–49 is red,
            // 50–149 is green and 150–199 is blue, so the centred 100 × 100 square at x 50–149 is
            // all green.
            const int at = (vertical ? x : y) * 4 / length; // quarters: R G G B
            image.setPixel(x, y, at == 0 ? qRgb(255, 0, 0) : at == 3 ? qRgb(0, 0, 255) : qRgb(0, 255, 0));
        }
    }
    return QPixmap::fromImage(image);
}

QPixmap quadrants(int side)
{
    // Quadrants: red top left, green top right, blue bottom left, yellow bottom right, split at
    // side / 2 (50 for side 100).
    QImage image(side, side, QImage::Format_RGB32);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x)
            image.setPixel(x, y,
                y < side / 2 ? (x < side / 2 ? qRgb(255, 0, 0) : qRgb(0, 255, 0))
                             : (x < side / 2 ? qRgb(0, 0, 255) : qRgb(255, 255, 0)));
    }
    return QPixmap::fromImage(image);
}

} // namespace

class TestSystrayPopup : public QObject
{
    Q_OBJECT

private slots:
    void pictureIsCentredSquareScaledTo64_data()
    {
        QTest::addColumn<QPixmap>("source");
        QTest::addColumn<QRgb>("topLeft");
        QTest::addColumn<QRgb>("bottomRight");
        // Wide and tall pictures lose the outer quarters (red and blue).
        QTest::newRow("200 x 100") << bands(200, 100) << qRgb(0, 255, 0) << qRgb(0, 255, 0);
        QTest::newRow("100 x 200") << bands(100, 200) << qRgb(0, 255, 0) << qRgb(0, 255, 0);
        // A square one is scaled whole.
        QTest::newRow("100 x 100") << quadrants(100) << qRgb(255, 0, 0) << qRgb(255, 255, 0);
        // The corner pixels must keep their quadrant colours exactly, whether 100 is shrunk to 64
        // or 32 is enlarged to 64.
        QTest::newRow("32 x 32, enlarged") << quadrants(32) << qRgb(255, 0, 0) << qRgb(255, 255, 0);
    }

    void pictureIsCentredSquareScaledTo64()
    {
        QFETCH(QPixmap, source);
        QFETCH(QRgb, topLeft);
        QFETCH(QRgb, bottomRight);
        // The result is turned into an image so that single pixels can be read.
        const QImage picture = SystrayPopup::preparePicture(source).toImage();
        QCOMPARE(picture.size(), QSize(64, 64));
        QCOMPARE(picture.pixel(0, 0), topLeft);
        QCOMPARE(picture.pixel(63, 63), bottomRight);
    }

    // An empty source gives an empty result, not a 64 × 64 blank.
    void nullPictureStaysNull() { QVERIFY(SystrayPopup::preparePicture(QPixmap()).isNull()); }

    // The picture is a disc over the image area; the card around is white and
    // the band outside the card transparent. Without a picture the area is card.
    void paintsCardAndRoundPicture_data()
    {
        QTest::addColumn<bool>("withPicture");
        QTest::newRow("picture") << true;
        QTest::newRow("null picture") << false;
    }

    void paintsCardAndRoundPicture()
    {
        QFETCH(bool, withPicture);
        // Closing deletes the card, and the guard becoming null is how the test sees that happen.
        auto *popup = new SystrayPopup();
        QPointer<SystrayPopup> guard(popup);
        QPixmap picture;
        if (withPicture) {
            picture = QPixmap(64, 64);
            picture.fill(QColor(200, 30, 30));
        }
        // The last two arguments are the top-left position, as the lifecycle test shows.
        popup->showNotification(QStringLiteral("Alice"), QStringLiteral("0612"), &picture, 0, 0);

        const QImage shot = popup->grab().toImage();
        const QRect area = popup->findChild<QLabel *>(QStringLiteral("image"))->geometry();
        QCOMPARE(area.size(), QSize(64, 64));
        const QRgb white = qRgb(255, 255, 255);
        // Pixel (1, 1) lies in the transparent band outside the card.
        QCOMPARE(qAlpha(shot.pixel(1, 1)), 0);
        // The OR sets alpha to full, so only the colour is compared whatever alpha the grab holds.
        // One pixel inside the image area's corner, the disc does not reach, so the white card
        // shows even with a picture.
        QCOMPARE(shot.pixel(QPoint(area.left() + 1, area.top() + 1)) | 0xff000000, white);
        QCOMPARE(shot.pixel(area.center()) | 0xff000000, withPicture ? qRgb(200, 30, 30) : white);
        popup->close();
        // Waits for the deferred deletion that closing starts.
        QTRY_VERIFY(guard.isNull());
    }

    void outsideTextIsShownAsPlainText()
    {
        SystrayPopup popup;
        // The title holds markup that must not be rendered.
        const QString title = QStringLiteral("<b>Eve</b> <img src=\"file:///etc/passwd\">");
        popup.showNotification(title, QStringLiteral("<i>body</i>"), nullptr, 0, 0);
        auto *titleLabel = popup.findChild<QLabel *>(QStringLiteral("titleLabel"));
        auto *bodyLabel = popup.findChild<QLabel *>(QStringLiteral("bodyLabel"));
        // The text is kept unchanged, and PlainText makes the tags show as written rather than
        // being interpreted.
        QCOMPARE(titleLabel->text(), title);
        QCOMPARE(titleLabel->textFormat(), Qt::PlainText);
        QCOMPARE(bodyLabel->textFormat(), Qt::PlainText);
        QCOMPARE(titleLabel->font().pixelSize(), 14);
        QVERIFY(titleLabel->font().bold());
        QCOMPARE(bodyLabel->font().pixelSize(), 13);
    }

    // Fade-in, a stay of 8150 ms, then a fade-out that deletes the card.
    void lifecycle()
    {
        auto *popup = new SystrayPopup();
        QPointer<SystrayPopup> guard(popup);
        // Right after showing, opacity is below 1 because the fade-in has only just started.
        popup->showNotification(QStringLiteral("Alice"), QStringLiteral("0612"), nullptr, 10, 20);
        QVERIFY(popup->isVisible());
        QCOMPARE(popup->pos(), QPoint(10, 20));
        QCOMPARE(popup->size(), QSize(320, 96));
        QVERIFY(popup->getPopupOpacity() < 1.0f);

        QTRY_COMPARE(popup->getPopupOpacity(), 1.0f);
        // The extra 50 ms lets anything queued at the end of the fade-in run before the card is
        // checked to still exist.
        QTest::qWait(50);
        QVERIFY2(!guard.isNull(), "the end of the fade-in must not close the card");
        auto *hideTimer = popup->findChild<QTimer *>(QStringLiteral("hideTimer"));
        QVERIFY(hideTimer && hideTimer->isActive());
        QCOMPARE(hideTimer->interval(), 8150);

        // As when the timer fires.
        QElapsedTimer fade;
        fade.start();
        // Emitting the timer's signal directly stands in for the 8150 ms wait. The timer must then
        // be stopped, and deletion must wait for a fade-out of at least 400 ms.
        QMetaObject::invokeMethod(hideTimer, "timeout");
        QVERIFY(!hideTimer->isActive());
        QTRY_VERIFY(guard.isNull());
        QVERIFY(fade.elapsed() >= 400);
    }

    void closeButtonClosesQuicklyWithoutClick()
    {
        auto *popup = new SystrayPopup();
        QPointer<SystrayPopup> guard(popup);
        QSignalSpy clicked(popup, &SystrayPopup::clicked);
        popup->showNotification(QStringLiteral("Alice"), QStringLiteral("0612"), nullptr, 0, 0);
        QTest::mouseClick(popup->findChild<QPushButton *>(QStringLiteral("closeButton")), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(guard.isNull(), 2000);
        // The close button must not count as a click on the card.
        QCOMPARE(clicked.size(), 0);
    }

    void clickOnCardEmitsClickedAndCloses()
    {
        auto *popup = new SystrayPopup();
        QPointer<SystrayPopup> guard(popup);
        QSignalSpy clicked(popup, &SystrayPopup::clicked);
        popup->showNotification(QStringLiteral("Alice"), QStringLiteral("0612"), nullptr, 0, 0);
        // Waits for full opacity so that the click lands on a settled card. (160, 50) is near the
        // middle of the 320 × 96 card.
        QTRY_COMPARE(popup->getPopupOpacity(), 1.0f);
        QTest::mouseClick(popup, Qt::LeftButton, Qt::NoModifier, QPoint(160, 50));
        QCOMPARE(clicked.size(), 1);
        QTRY_VERIFY_WITH_TIMEOUT(guard.isNull(), 2000);
        // Checked again after deletion, so a second emission while closing would also fail.
        QCOMPARE(clicked.size(), 1);
    }
};

QTEST_MAIN(TestSystrayPopup)
#include "tst_systray_popup.moc"
