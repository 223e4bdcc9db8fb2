/*
 * Draws a picture for each product code in a table, stacks the pictures as labels in a frameless
 * window and shows the one of the running edition. The constructor creates labels and timer before
 * it calls Form_Load, which picks the picture, centres the window, keeps it on top and starts the
 * timer, so the time counts from construction and not from show(). Timer, click and key press all
 * end in closeEvent, after which the window deletes itself.
 */
#include "app/ui/frmSplashScreen.h"

#include "base/modApp.h"
#include "base/modProductBuild.h"
#include "base/modProductLabel.h"
#include "platform/EditionFeatures.h"
#include "text/ui/modL10Form.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QScreen>
#include <QStackedLayout>
#include <QTimer>

namespace {

constexpr int kPictureCount = 12;
constexpr int kSplashMilliseconds = 2500;

// The product shown by each picture index.
constexpr int kProductOfPicture[kPictureCount] = {0, 1, 2, 4, 5, 6, 7, 8, 9, 12, 11, 10};

QPixmap productPicture(int productCode)
{
    // A new QImage has uninitialised pixels, so the gradient has to cover the whole image before
    // any text is drawn.
    QImage image(440, 220, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient background(0, 0, 0, image.height());
    background.setColorAt(0.0, QColor(24, 60, 120));
    background.setColorAt(1.0, QColor(8, 24, 56));
    painter.fillRect(image.rect(), background);
    painter.setPen(Qt::white);
    QFont title = painter.font();
    title.setPointSize(30);
    title.setBold(true);
    painter.setFont(title);
    painter.drawText(image.rect().adjusted(0, 0, 0, -50), Qt::AlignCenter, modProductLabel::productLabelForCode(productCode));
    QFont version = painter.font();
    version.setPointSize(11);
    version.setBold(false);
    painter.setFont(version);
    painter.drawText(image.rect().adjusted(0, 110, 0, 0), Qt::AlignCenter, modProductBuild::getVersionText());
    painter.end();
    return QPixmap::fromImage(image);
}

} // namespace

frmSplashScreen::frmSplashScreen(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("frmSplashScreen"));
    setAttribute(Qt::WA_DeleteOnClose);
    auto* stack = new QStackedLayout(this);
    stack->setStackingMode(QStackedLayout::StackAll);
    for (int i = 0; i < kPictureCount; ++i) {
        auto* picture = new QLabel(this);
        picture->setObjectName(QStringLiteral("imgSplashScreen_%1").arg(i));
        picture->setPixmap(productPicture(kProductOfPicture[i]));
        picture->hide();
        stack->addWidget(picture);
        imgSplashScreen.append(picture);
    }
    setFixedSize(440, 220);
    tmrSplash = new QTimer(this);
    tmrSplash->setInterval(kSplashMilliseconds);
    // A coarse timer may fire a little early; the splash stays its full time.
    tmrSplash->setTimerType(Qt::PreciseTimer);
    connect(tmrSplash, &QTimer::timeout, this, &frmSplashScreen::tmrSplash_Timer);
    Form_Load();
}

int frmSplashScreen::pictureIndexForProduct(int productCode)
{
    // The position in the table is the picture index: product 12 gives 9, while product 3 is not
    // listed and gives -1.
    for (int i = 0; i < kPictureCount; ++i)
        if (kProductOfPicture[i] == productCode)
            return i;
    return -1;
}

void frmSplashScreen::showProductImage()
{
    const auto edition = modApp::getEditionFeatures();
    // Without edition features the code -1 matches no table entry, so the index is -1 as well and
    // the loop hides every picture.
    const int index = pictureIndexForProduct(edition ? edition->getProductCode() : -1);
    for (int i = 0; i < kPictureCount; ++i)
        imgSplashScreen.at(i)->setVisible(i == index);
}

void frmSplashScreen::formOnTop(bool onTop)
{
    // Both values must be read before setWindowFlag, which hides a visible window.
    const bool visible = isVisible();
    const QRect place = geometry();
    setWindowFlag(Qt::WindowStaysOnTopHint, onTop);
    // Changing the flags hides the window; it comes back where it was.
    if (visible && !m_unloading) {
        setGeometry(place);
        show();
    }
}

void frmSplashScreen::Form_Load()
{
    showProductImage();
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        move(area.left() + area.width() / 2 - width() / 2, area.top() + area.height() / 2 - height() / 2);
    }
    formOnTop(true);
    modL10::localizeForm(this);
    tmrSplash->start();
}

void frmSplashScreen::tmrSplash_Timer() { close(); }

void frmSplashScreen::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    close();
}

void frmSplashScreen::keyPressEvent(QKeyEvent* event)
{
    event->accept();
    close();
}

void frmSplashScreen::closeEvent(QCloseEvent* event)
{
    // Must be set before formOnTop(false): the window still counts as visible here, and formOnTop
    // would otherwise show it again in the middle of closing.
    m_unloading = true;
    tmrSplash->stop();
    formOnTop(false);
    QWidget::closeEvent(event);
}
