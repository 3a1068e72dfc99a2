#pragma once

#include <QPixmap>
#include <QPropertyAnimation>
#include <QTimer>
#include <QWidget>

#include <memory>

class QHBoxLayout;
class QLabel;
class QPushButton;
class QVBoxLayout;

// The form of the popup card: the picture area, the title above the body, and
// the close button.
class PopupWidget
{
public:
    void setupUi(QWidget *widget);
    void retranslateUi(QWidget *widget);

    QHBoxLayout *horizontalLayout = nullptr;
    QLabel *image = nullptr;
    QVBoxLayout *verticalLayout = nullptr;
    QLabel *titleLabel = nullptr;
    QLabel *bodyLabel = nullptr;
    QPushButton *closeButton = nullptr;
};

// The desktop notification card (an incoming call, for instance): a round
// picture, a bold title, a body and a close button, in a frameless window on
// top of all others. It fades in, stays about eight seconds, fades out and
// deletes itself. A click on the card emits clicked() and closes it quickly.
class SystrayPopup : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(float popupOpacity READ getPopupOpacity WRITE setPopupOpacity)

public:
    static constexpr int pictureSize = 64;
    static constexpr int fadeInMs = 150;
    static constexpr int visibleMs = 8000;
    static constexpr int fadeOutMs = 500;
    static constexpr int closeMs = 100;

    explicit SystrayPopup(QWidget *parent = nullptr);
    ~SystrayPopup() override;

    // Fills the card and shows it at (x, y), in global screen coordinates,
    // without taking the focus. `image` may be null (no picture at all) or
    // point to a null pixmap.
    void showNotification(const QString &title, const QString &body, QPixmap *image, int x, int y);

    float getPopupOpacity() const;
    void setPopupOpacity(float opacity);

    // The picture as the card shows it: the centred square of `source`,
    // scaled to 64 × 64. A null source gives a null picture.
    static QPixmap preparePicture(const QPixmap &source);

signals:
    void clicked();

public slots:
    void hideAnimation();
    void closeAnimation();
    void animationFinished();
    void closeClicked(bool checked);

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void fadeOut(int durationMs);

    std::unique_ptr<PopupWidget> ui;
    QPropertyAnimation m_animation;
    float m_popupOpacity = 0.0f;
    QTimer m_hideTimer;
    QPixmap m_picture;
};
