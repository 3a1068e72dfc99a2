/*
 * Builds and runs the notification card. PopupWidget lays out a fixed 64-pixel picture label, a
 * title over a body, and a flat close button. SystrayPopup drives one QPropertyAnimation on its
 * popupOpacity property for both the fade-in and the fade-outs. showNotification starts the
 * fade-in and arms the hide timer; the timer, a click on the card or the close button each lead to
 * fadeOut. animationFinished closes the window once opacity has reached zero.
 */
#include "systray_popup.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

void PopupWidget::setupUi(QWidget *widget)
{
    if (widget->objectName().isEmpty())
        widget->setObjectName(QStringLiteral("PopupWidget"));
    widget->resize(320, 96);
    widget->setAutoFillBackground(false);
    widget->setStyleSheet(QString());

    horizontalLayout = new QHBoxLayout(widget);
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));

    image = new QLabel(widget);
    image->setObjectName(QStringLiteral("image"));
    QSizePolicy imagePolicy(QSizePolicy::Maximum, QSizePolicy::Maximum);
    imagePolicy.setHorizontalStretch(64);
    imagePolicy.setVerticalStretch(64);
    imagePolicy.setHeightForWidth(image->sizePolicy().hasHeightForWidth());
    image->setSizePolicy(imagePolicy);
    // Minimum and maximum both 64 fix the label at pictureSize, so the geometry paintEvent uses
    // for the disc is a 64 × 64 square.
    image->setMinimumSize(QSize(64, 64));
    image->setMaximumSize(QSize(64, 64));
    image->setStyleSheet(QStringLiteral("border-radius: 10px"));
    horizontalLayout->addWidget(image);

    verticalLayout = new QVBoxLayout();
    verticalLayout->setSpacing(0);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setContentsMargins(5, 10, -1, 10);
    titleLabel = new QLabel(widget);
    titleLabel->setObjectName(QStringLiteral("titleLabel"));
    titleLabel->setWordWrap(true);
    verticalLayout->addWidget(titleLabel);
    bodyLabel = new QLabel(widget);
    bodyLabel->setObjectName(QStringLiteral("bodyLabel"));
    bodyLabel->setWordWrap(true);
    verticalLayout->addWidget(bodyLabel);
    horizontalLayout->addLayout(verticalLayout, 0);

    closeButton = new QPushButton(widget);
    closeButton->setObjectName(QStringLiteral("closeButton"));
    closeButton->setMaximumSize(QSize(24, 24));
    closeButton->setIconSize(QSize(24, 24));
    closeButton->setFlat(true);
    horizontalLayout->addWidget(closeButton, 0, Qt::AlignTop);

    // All texts start empty; the picture is drawn by paintEvent over the label's area rather than
    // set on the label.
    retranslateUi(widget);
}

void PopupWidget::retranslateUi(QWidget *widget)
{
    Q_UNUSED(widget)
    image->setText(QString());
    titleLabel->setText(QString());
    bodyLabel->setText(QString());
    closeButton->setText(QString());
}

SystrayPopup::SystrayPopup(QWidget *parent)
    : QWidget(parent)
    , ui(std::make_unique<PopupWidget>())
    , m_hideTimer(this)
{
    ui->setupUi(this);
    m_hideTimer.setObjectName(QStringLiteral("hideTimer"));
    // A coarse timer may fire up to 5 % early, cutting the card's stay short.
    m_hideTimer.setTimerType(Qt::PreciseTimer);
    setWindowFlags(
        Qt::SubWindow | Qt::BypassWindowManagerHint | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_ShowWithoutActivating);
    // With this attribute the close() at the end of a fade-out deletes the card, so a card is
    // shown once and then gone.
    setAttribute(Qt::WA_DeleteOnClose);

    QFont titleFont = ui->titleLabel->font();
    titleFont.setWeight(QFont::Bold);
    titleFont.setPixelSize(14);
    ui->titleLabel->setFont(titleFont);
    QFont bodyFont = ui->bodyLabel->font();
    bodyFont.setPixelSize(13);
    ui->bodyLabel->setFont(bodyFont);
    // Caller names and message texts come from outside: never read as markup.
    ui->titleLabel->setTextFormat(Qt::PlainText);
    ui->bodyLabel->setTextFormat(Qt::PlainText);

    ui->closeButton->setIcon(style()->standardIcon(QStyle::SP_TitleBarCloseButton));

    connect(ui->closeButton, &QPushButton::clicked, this, &SystrayPopup::closeClicked);
    connect(&m_animation, &QPropertyAnimation::finished, this, &SystrayPopup::animationFinished);
    connect(&m_hideTimer, &QTimer::timeout, this, &SystrayPopup::hideAnimation);
    // The animation writes through the popupOpacity property, so each frame goes through
    // setPopupOpacity and moves the window opacity together with m_popupOpacity.
    m_animation.setTargetObject(this);
    m_animation.setPropertyName("popupOpacity");
}

SystrayPopup::~SystrayPopup() = default;

void SystrayPopup::showNotification(const QString &title, const QString &body, QPixmap *image, int x, int y)
{
    // Starting at zero before show() keeps the window from appearing at full opacity before the
    // first animation frame.
    setWindowOpacity(0.0);
    m_animation.setDuration(fadeInMs);
    m_animation.setStartValue(0.0f);
    m_animation.setEndValue(1.0f);

    move(x, y);
    ui->titleLabel->setText(title);
    ui->bodyLabel->setText(body);
    // A null pointer keeps whatever picture was set before; a null pixmap clears it, and
    // paintEvent then draws no disc.
    if (image)
        m_picture = preparePicture(*image);

    show();
    m_animation.start();
    // The timer counts from the start of the fade-in: 150 + 8000 = 8150 ms, so the card stays
    // fully visible for eight seconds before the 500 ms fade-out.
    m_hideTimer.start(m_animation.duration() + visibleMs);
}

QPixmap SystrayPopup::preparePicture(const QPixmap &source)
{
    if (source.isNull())
        return QPixmap();
    // For a 200 × 100 source, side is 100 and the copy starts at (50, 0); that 100 × 100 square is
    // then scaled to exactly 64 × 64.
    const int side = qMin(source.width(), source.height());
    QPixmap square = source;
    if (source.width() != source.height())
        square = source.copy((source.width() - side) / 2, (source.height() - side) / 2, side, side);
    return square.scaled(pictureSize, pictureSize, Qt::KeepAspectRatio, Qt::FastTransformation);
}

float SystrayPopup::getPopupOpacity() const
{
    return m_popupOpacity;
}

void SystrayPopup::setPopupOpacity(float opacity)
{
    m_popupOpacity = opacity;
    setWindowOpacity(opacity);
}

void SystrayPopup::fadeOut(int durationMs)
{
    // Stopping the hide timer keeps a card already fading after a click from being given a second
    // fade-out when the timer fires.
    m_hideTimer.stop();
    m_animation.stop();
    m_animation.setDuration(durationMs);
    m_animation.setStartValue(1.0f);
    m_animation.setEndValue(0.0f);
    m_animation.start();
}

void SystrayPopup::hideAnimation()
{
    fadeOut(fadeOutMs);
}

void SystrayPopup::closeAnimation()
{
    fadeOut(closeMs);
}

void SystrayPopup::animationFinished()
{
    // The end of the fade-in leaves the card up; only a fade-out closes it.
    if (m_popupOpacity == 0.0f)
        close();
}

void SystrayPopup::closeClicked(bool checked)
{
    Q_UNUSED(checked)
    closeAnimation();
}

void SystrayPopup::mouseReleaseEvent(QMouseEvent *event)
{
    emit clicked();
    closeAnimation();
    QWidget::mouseReleaseEvent(event);
}

void SystrayPopup::paintEvent(QPaintEvent *event)
{
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);

        QPainterPath card;
        // The card is inset 5 px on each side with 4 px corners, the translucent background
        // showing around it: a 320 × 96 window gives a 310 × 86 card at (5, 5).
        card.addRoundedRect(QRectF(5.0, 5.0, width() - 10, height() - 10), 4.0, 4.0, Qt::AbsoluteSize);
        painter.fillPath(card, QColor(255, 255, 255));

        if (!m_picture.isNull()) {
            const QRect area = ui->image->geometry();
            QPainterPath disc;
            disc.addEllipse(area);
            // Clipping to the ellipse inscribed in the picture label's rectangle rounds the
            // picture; the grey fill shows through any transparent pixels.
            painter.setClipPath(disc);
            painter.fillRect(area, QColor(158, 158, 158));
            painter.drawPixmap(area, m_picture);
        }
    }
    QWidget::paintEvent(event);
}
