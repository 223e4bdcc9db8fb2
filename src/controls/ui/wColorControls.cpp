/*
 * Implements three independent colour controls: a swatch that opens the colour dialog when
 * clicked, a box for hexadecimal digits, and a plane of hue and saturation with a bar for value.
 * Their setters stay silent, while user actions raise colorChanged. The swatch and the hexadecimal
 * box wrap an inner widget and watch it through an event filter; the plane paints itself from two
 * cached images and turns mouse positions into colour. Each saves its design-time state in a
 * property bag, using the same defaults for reading and writing.
 */
#include "controls/ui/wColorControls.h"

#include "base/clsPropertyBag.h"

#include "base/modDialogs.h"
#include "base/modColor.h"
#include "controls/ColorUtilities.h"
#include "platform/DrawSurface.h"
#include "platform/NumberUtilities.h"
#include "platform/recordset/clsEventLock.h"
#include "render/modColorGraphics.h"

#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>

namespace {
QColor toQColor(quint32 colour)
{
    // Red sits in the lowest byte, the reverse of QColor's usual hexadecimal order: 0xFF8040 gives
    // red 64, green 128, blue 255.
    const quint32 c = ColorUtilities::plainColor(colour);
    return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}
} // namespace

// --- wColorLabel -------------------------------------------------------------------------------

wColorLabel::wColorLabel(QWidget* parent) : QWidget(parent), m_lblColor(new QLabel(this))
{
    m_lblColor->setObjectName(QStringLiteral("lblColor"));
    // Without this the label would not paint the palette's window colour, which is how the swatch
    // shows its colour.
    m_lblColor->setAutoFillBackground(true);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_lblColor);
    setMinimumSize(16, 16);
    m_lblColor->installEventFilter(this);
    setBackColor(m_colour);
}

void wColorLabel::setBackColor(quint32 colour)
{
    // Kept exactly as given; the conversion to a plain colour is done for display alone, so
    // writeProperties saves the original number.
    m_colour = colour;
    QPalette palette = m_lblColor->palette();
    palette.setColor(QPalette::Window, toQColor(colour));
    m_lblColor->setPalette(palette);
}

// The label's frame shape is the sole record of the border, so there is no separate flag to keep
// in step.
bool wColorLabel::wkvFixedSingleBorder() const { return m_lblColor->frameShape() == QFrame::Box; }

void wColorLabel::setWkvFixedSingleBorder(bool border)
{
    m_lblColor->setFrameShape(border ? QFrame::Box : QFrame::NoFrame);
}

QString wColorLabel::wkvToolTipText() const { return m_lblColor->toolTip(); }
void wColorLabel::setWkvToolTipText(const QString& text) { m_lblColor->setToolTip(text); }
QList<QWidget*> wColorLabel::getControls() const { return {m_lblColor}; }

void wColorLabel::takeDialogAnswer(quint32 colour, bool transparent)
{
    // A transparent choice shows in the button-face colour.
    setBackColor(transparent ? modColor::getButtonFaceColor() : colour);
    // Set before the signal, so a slot that asks about transparency gets the new answer. The
    // colour sent for a transparent choice is the button-face colour.
    m_isTransparent = transparent;
    emit colorChanged(m_colour);
}

bool wColorLabel::eventFilter(QObject* watched, QEvent* event)
{
    // The click counts on release and within the label, so dragging off the swatch before letting
    // go cancels it.
    if (watched == m_lblColor && event->type() == QEvent::MouseButtonRelease && isEnabled()
        && m_lblColor->rect().contains(static_cast<QMouseEvent*>(event)->position().toPoint())) {
        quint32 chosen = 0;
        bool transparent = false;
        // When the dialog reports no choice, colour and flag stay as they are and nothing is
        // raised.
        if (modDialogs::getLaunchers().showColorDialog(m_colour, m_allowTransparent, m_isTransparent, chosen,
                                                       transparent))
            takeDialogAnswer(chosen, transparent);
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

// --- wHexBox -----------------------------------------------------------------------------------

wHexBox::wHexBox(QWidget* parent) : QWidget(parent), m_txtHexRGB(new QLineEdit(this))
{
    m_txtHexRGB->setObjectName(QStringLiteral("txtHexRGB"));
    m_txtHexRGB->setProperty("Tag", QStringLiteral("DNT"));
    m_txtHexRGB->setToolTip(tr("RGB color in hex mode"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_txtHexRGB);
    // Focus given to the control lands in the inner edit box.
    setFocusProxy(m_txtHexRGB);
    m_txtHexRGB->installEventFilter(this);
    connect(m_txtHexRGB, &QLineEdit::textChanged, this, &wHexBox::onTextChanged);
    setHexColor(QStringLiteral("000000"));
}

// Drops each "#" wherever it stands and keeps at most six characters: "#12#3456789" gives
// "123456".
QString wHexBox::digits() const { return m_txtHexRGB->text().remove(QLatin1Char('#')).left(6); }

void wHexBox::setHexColor(const QString& text)
{
    // Held through showDigits and normalise, so neither of them raises colorChanged for a colour
    // set by code.
    clsEventLock lock(m_eventQueue);
    showDigits(QString(text).remove(QLatin1Char('#')));
}

QString wHexBox::getHexColor() const { return digits(); }

void wHexBox::setColor(quint32 colour)
{
    clsEventLock lock(m_eventQueue);
    showDigits(ColorUtilities::colorToHex(colour));
}

quint32 wHexBox::getColor() const { return ColorUtilities::hexToColor(digits()); }
QList<QWidget*> wHexBox::getControls() const { return {m_txtHexRGB}; }

void wHexBox::showDigits(const QString& shown)
{
    // Same digits, no write: setText would move the caret and drop the selection.
    if (shown == digits())
        return;
    m_txtHexRGB->setText(QLatin1Char('#') + shown);
    normalise();
}

void wHexBox::normalise()
{
    // Turns the text into a colour and back, which gives the full standard spelling; text already
    // in that form is left untouched.
    const QString normal = QLatin1Char('#') + ColorUtilities::colorToHex(getColor());
    if (m_txtHexRGB->text() == normal)
        return;
    {
        // Silences onTextChanged for this one write. The scope has to end before the test below,
        // which would otherwise always find the queue busy and never report.
        clsEventLock lock(m_eventQueue);
        m_txtHexRGB->setText(normal);
    }
    if (!m_eventQueue.isBusy())
        emit colorChanged(getColor());
}

void wHexBox::onTextChanged()
{
    // Only hexadecimal digits are a colour: a half-typed or foreign text waits for the box to be left.
    if (!m_eventQueue.isBusy() && !digits().isEmpty() && ColorUtilities::isHexDigits(digits()))
        emit colorChanged(getColor());
}

bool wHexBox::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_txtHexRGB)
        return QWidget::eventFilter(watched, event);
    if (event->type() == QEvent::FocusIn)
        QMetaObject::invokeMethod(m_txtHexRGB, &QLineEdit::selectAll, Qt::QueuedConnection);
    else if (event->type() == QEvent::FocusOut)
        normalise();
    else if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // The keypad flag is removed so that the exact comparisons with Ctrl below still hold when
        // it is set.
        const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
        if (mods & Qt::ControlModifier) {
            if (mods == Qt::ControlModifier && key->key() == Qt::Key_C)
                QApplication::clipboard()->setText(m_txtHexRGB->text());
            else if (mods == Qt::ControlModifier && key->key() == Qt::Key_V) {
                // Pasted text passes the filter that typed keys pass.
                QString pasted;
                // "#FF 80 00" comes through as "#FF8000". The result replaces the whole text
                // instead of going in at the caret, and setText reports it like typing.
                for (QChar c : QApplication::clipboard()->text())
                    if (c == QLatin1Char('#') || ColorUtilities::isHexDigits(QString(c)))
                        pasted += c;
                m_txtHexRGB->setText(pasted);
            }
            // Other Ctrl combinations are swallowed too, so cut, undo and select all by key do not
            // reach the box.
            return true;
        }
        const QString text = key->text();
        // Backspace and similar keys carry unprintable text and pass on to the edit box.
        if (text.size() == 1 && text.at(0).isPrint() && text.at(0) != QLatin1Char('#')
            && !ColorUtilities::isHexDigits(text))
            return true;
    }
    return QWidget::eventFilter(watched, event);
}

// --- wColorPlane -------------------------------------------------------------------------------

namespace {
// Room for the marker circle, whose radius of 5 hangs over the plane's edge when the colour lies
// on it.
constexpr int kMargin = 7;
constexpr int kSide = 200;
constexpr int kBarWidth = 16;
constexpr int kBarGap = 8;
constexpr int kCircle = 10;
constexpr int kLevelHeight = 6;
} // namespace

wColorPlane::wColorPlane(QWidget* parent) : QWidget(parent)
{
    // 242 by 214 pixels. The extra 4 leave space for the level marker, which is wider than the
    // bar.
    setFixedSize(kMargin * 2 + kSide + kBarGap + kBarWidth + 4, kMargin * 2 + kSide);
    setColor(240, 0.8, 0.8);
}

QRect wColorPlane::planeRect() const { return QRect(kMargin, kMargin, kSide, kSide); }
QRect wColorPlane::barRect() const { return QRect(kMargin + kSide + kBarGap + 2, kMargin, kBarWidth, kSide); }

void wColorPlane::setColor(double hue, double saturation, double value)
{
    m_hue = hue;
    m_saturation = saturation;
    m_value = value;
    // The bar runs from value 1 at the top to 0 at the bottom: 0.8 puts the level at 40 of 200.
    placeLevel(NumberUtilities::roundHalfEven((1 - value) * kSide));
    // Hue runs left to right and saturation from full at the top to none at the bottom: hue 240
    // with saturation 0.8 lands on 133, 40. The members keep the exact numbers, the markers whole
    // pixels.
    m_circle = QPointF(NumberUtilities::roundHalfEven(kSide * hue / 360.0),
                       NumberUtilities::roundHalfEven((1 - saturation) * kSide));
    redrawColorPlane(value);
    redrawColorBar(hue, saturation);
}

// The inverse of the placement in setColor, in steps of 1/200: a level of 40 gives 0.8.
double wColorPlane::getColorBarLevel() const { return double(kSide - m_levelCentre) / kSide; }

void wColorPlane::redrawColorPlane(double value)
{
    // The plane's picture depends on the value alone, so it is cached and rebuilt when the value
    // changes, not at each paint.
    DrawSurface surface(kSide, kSide);
    modColorGraphics::drawColorPlane(&surface, value);
    m_plane = surface.image();
    update();
}

void wColorPlane::redrawColorBar(double hue, double saturation)
{
    m_bar = QImage(kBarWidth, kSide, QImage::Format_RGB32);
    QPainter painter(&m_bar);
    modColorGraphics::fillQuadGradient(&painter, 0, 0, kBarWidth, kSide, hue, saturation, 0, 1);
    painter.end();
    update();
}

// The clamp includes both ends, so values 0 and 1 can be reached and a drag beyond the bar stops
// at its end.
void wColorPlane::placeLevel(double y) { m_levelCentre = int(std::clamp(y, 0.0, double(kSide))); }

void wColorPlane::planeMove(QPointF point)
{
    const double x = std::clamp(point.x(), 0.0, double(kSide));
    const double y = std::clamp(point.y(), 0.0, double(kSide));
    m_circle = QPointF(NumberUtilities::roundHalfEven(x), NumberUtilities::roundHalfEven(y));
    // Computed from the unrounded position while the circle sits on a whole pixel: x at 50.4
    // reports hue 90.72 with the circle at 50. The members are not written here.
    const double hue = x / kSide * 360.0;
    const double saturation = 1 - y / kSide;
    emit colorChanged(hue, saturation, getColorBarLevel());
    // A move on the plane leaves the value alone, so just the bar is rebuilt; its update repaints
    // the circle as well.
    redrawColorBar(hue, saturation);
}

void wColorPlane::barMove(double y)
{
    placeLevel(NumberUtilities::roundHalfEven(y));
    // Hue and saturation are taken back from the circle, as planeMove moves it without storing
    // them. A circle at x 50 gives hue 90.
    m_hue = m_circle.x() / kSide * 360.0;
    m_saturation = 1 - m_circle.y() / kSide;
    m_value = getColorBarLevel();
    redrawColorPlane(m_value);
    emit colorChanged(m_hue, m_saturation, m_value);
}

void wColorPlane::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QRect plane = planeRect();
    const QRect bar = barRect();
    p.drawImage(plane.topLeft(), m_plane);
    p.drawImage(bar.topLeft(), m_bar);
    p.setPen(isEnabled() ? Qt::black : palette().color(QPalette::Disabled, QPalette::WindowText));
    // drawRect's outline reaches one pixel past the given width and height, so moving just the top
    // left corner out frames the bar without covering it.
    p.drawRect(bar.adjusted(-1, -1, 0, 0));
    p.drawEllipse(plane.topLeft() + m_circle, kCircle / 2.0, kCircle / 2.0);
    // Centres the marker on the level: for a value of 0.8 its top is at 7 + 40 - 3 = 44.
    const int levelTop = bar.top() + m_levelCentre - kLevelHeight / 2;
    // Sticks out by 3 pixels on either side of the bar.
    p.drawRect(bar.left() - 3, levelTop, kBarWidth + 5, kLevelHeight);
}

void wColorPlane::mousePressEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    // The mouse is held by the surface the press began on; the point is kept inside it.
    if (planeRect().adjusted(0, 0, 1, 1).contains(at)) {
        // Remembers where the drag began, so mouseMoveEvent keeps feeding the plane even when the
        // pointer crosses the bar.
        m_planeDrag = true;
        grabMouse();
        planeMove(event->position() - planeRect().topLeft());
    } else if (barRect().adjusted(-4, -kLevelHeight, 4, kLevelHeight).contains(at)) {
        m_barDrag = true;
        grabMouse();
        barMove(event->position().y() - barRect().top());
    }
}

void wColorPlane::mouseMoveEvent(QMouseEvent* event)
{
    if (m_planeDrag)
        planeMove(event->position() - planeRect().topLeft());
    else if (m_barDrag)
        barMove(event->position().y() - barRect().top());
}

void wColorPlane::mouseReleaseEvent(QMouseEvent*)
{
    // Releases just what a press here has grabbed; a press beside both areas takes no grab.
    if (m_planeDrag || m_barDrag)
        releaseMouse();
    m_planeDrag = m_barDrag = false;
}

void wColorPlane::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::EnabledChange)
        update();
    QWidget::changeEvent(event);
}

void wColorLabel::readProperties(const clsPropertyBag& bag)
{
    const bool enabled = bag.readProperty(QStringLiteral("Enabled"), true).toBool();
    m_lblColor->setEnabled(enabled);
    setEnabled(enabled);
    // The default must match the one in writeProperties, or a swatch saved with the default colour
    // could load with another. Loading goes past takeDialogAnswer and so raises nothing.
    setBackColor(bag.readProperty(QStringLiteral("BackColor"), 0x80000012u).toUInt());
    setWkvToolTipText(bag.readProperty(QStringLiteral("wkvToolTipText"), QString()).toString());
    // The border style is a number here (0 none, 1 fixed single), not a flag.
    setWkvFixedSingleBorder(bag.readProperty(QStringLiteral("wkvFixedSingleBorder"), 0).toInt() == 1);
    setWkvAllowTransparent(bag.readProperty(QStringLiteral("wkvAllowTransparent"), false).toBool());
    setWkvIsTransparent(bag.readProperty(QStringLiteral("wkvIsTransparent"), false).toBool());
}

void wColorLabel::writeProperties(clsPropertyBag& bag) const
{
    bag.writeProperty(QStringLiteral("Enabled"), isEnabled(), true);
    bag.writeProperty(QStringLiteral("BackColor"), m_colour, 0x80000012u);
    bag.writeProperty(QStringLiteral("wkvToolTipText"), wkvToolTipText(), QString());
    bag.writeProperty(QStringLiteral("wkvFixedSingleBorder"), wkvFixedSingleBorder() ? 1 : 0, 0);
    bag.writeProperty(QStringLiteral("wkvAllowTransparent"), m_allowTransparent, false);
    bag.writeProperty(QStringLiteral("wkvIsTransparent"), m_isTransparent, false);
}

void wHexBox::readProperties(const clsPropertyBag& bag)
{
    const bool enabled = bag.readProperty(QStringLiteral("Enabled"), true).toBool();
    setEnabled(enabled);
    m_txtHexRGB->setEnabled(enabled);
    setHexColor(bag.readProperty(QStringLiteral("wkvHexColor"), QStringLiteral("000000")).toString());
    // 1: a framed box; 0: flat without a border.
    m_txtHexRGB->setFrame(bag.readProperty(QStringLiteral("BorderStyle"), 0).toInt() == 1);
}

void wHexBox::writeProperties(clsPropertyBag& bag) const
{
    bag.writeProperty(QStringLiteral("Enabled"), isEnabled(), true);
    // Saves the digits as they stand in the box, without the "#" and not brought to standard form
    // first.
    bag.writeProperty(QStringLiteral("wkvHexColor"), getHexColor(), QStringLiteral("000000"));
    bag.writeProperty(QStringLiteral("BorderStyle"), m_txtHexRGB->hasFrame() ? 1 : 0, 0);
}

void wColorPlane::readProperties(const clsPropertyBag& bag)
{
    // The control's own state only: a plane loaded disabled keeps its black markers.
    setEnabled(bag.readProperty(QStringLiteral("Enabled"), true).toBool());
}

void wColorPlane::writeProperties(clsPropertyBag& bag) const
{
    bag.writeProperty(QStringLiteral("Enabled"), isEnabled(), true);
}
