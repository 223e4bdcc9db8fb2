/*
 * Shows underlined text that acts as a link, over a lent picture or a plain colour, with a dotted
 * frame on hover or focus. Mouse events reach the container, because the label and the frame let
 * them through, and keyboard events reach a small button that holds the focus; eventFilter serves
 * both. resizeStep fits the whole widget to its text, and the text and font setters run it. On the
 * way it asks the host, by signal, to shift the widget and to lend a background. m_eventQueue
 * keeps resizeStep from entering itself through resizeEvent.
 */
#include "controls/ui/wHyperLabel.h"

#include "controls/ColorUtilities.h"
#include "base/clsPropertyBag.h"
#include "platform/ConstantsProvider.h"
#include "platform/recordset/clsEventLock.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

#include <cmath>

namespace {
// These keys serve both as names in the property bag and as the argument of propertyChanged.
const QString kText = QStringLiteral("wkvText");
const QString kBackColor = QStringLiteral("wkvBackColor");
const QString kForeColor = QStringLiteral("wkvForeColor");
const QString kAlignment = QStringLiteral("wkvAlignment");
const QString kFontName = QStringLiteral("wkvFontName");
const QString kFontSize = QStringLiteral("wkvFontSize");
const QString kFontBold = QStringLiteral("wkvFontBold");
const QString kFontItalic = QStringLiteral("wkvFontItalic");
// A value with the top bit set follows the OLE colour convention and names a system colour. It is
// kept in that form in m_backColor and m_foreColor, and is converted only for painting.
constexpr quint32 kButtonFace = 0x8000000F;
constexpr quint32 kHighlight = 0x8000000D;
constexpr quint32 kDesignBlue = 0x00C56A31;

// Red is the lowest byte: 0x00C56A31 has red 0x31 (49), green 0x6A (106) and blue 0xC5 (197).
QColor toColor(quint32 value)
{
    const quint32 c = ColorUtilities::plainColor(value);
    return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}

// The picture the host lent, or the background colour.
class HyperContainer : public QWidget
{
public:
    using QWidget::QWidget;
    // Already cut to the container's area by DrawBackground, so it is painted from the corner. A
    // null picture means the colour is used.
    QImage picture;
    QColor colour;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        if (!picture.isNull())
            painter.drawImage(0, 0, picture);
        else
            painter.fillRect(rect(), colour);
    }
};

class DottedBorder : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setPen(QPen(toColor(kHighlight), 1, Qt::DotLine));
        // A one-pixel pen draws a rectangle one pixel wider and higher than its size. Taking one
        // off keeps the right and bottom lines inside: at width 100 they run from 0 to 99.
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
};

int roundWhole(double value) { return int(std::lround(value)); }
}

wHyperLabel::wHyperLabel(QWidget* parent)
    : QWidget(parent)
{
    auto* container = new HyperContainer(this);
    // applyColours and DrawBackground cast this pointer back to HyperContainer, so it must not be
    // given another kind of widget.
    m_picContainer = container;
    m_picContainer->setObjectName(QStringLiteral("picContainer"));
    // Without tracking, moves would arrive only while a button is held.
    m_picContainer->setMouseTracking(true);
    m_picContainer->setCursor(Qt::PointingHandCursor);
    m_lblHyperText = new QLabel(QStringLiteral("Hyper Label"), m_picContainer);
    m_lblHyperText->setObjectName(QStringLiteral("lblHyperText"));
    // The label covers the container, which would otherwise get no mouse events.
    m_lblHyperText->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_lblHyperText->setTextFormat(Qt::PlainText);
    QFont font(ConstantsProvider::getDefaultFontName());
    font.setPointSizeF(ConstantsProvider::kDefaultFontSize);
    font.setUnderline(true);
    m_lblHyperText->setFont(font);
    // Lies below the text line, so it takes the keyboard focus without being seen.
    m_cmdFocus = new QPushButton(m_picContainer);
    m_cmdFocus->setObjectName(QStringLiteral("cmdFocus"));
    m_cmdFocus->setGeometry(44, 40, 7, 14);
    m_cmdFocus->setFocusPolicy(Qt::StrongFocus);
    m_cmdFocus->installEventFilter(this);
    // An access key in the text ("Insert &Special Character...") moves the focus to the link.
    m_lblHyperText->setBuddy(m_cmdFocus);
    // Brings in the space bar, which a push button handles itself. Enter is dealt with in
    // eventFilter.
    connect(m_cmdFocus, &QPushButton::clicked, this, &wHyperLabel::Clicked);
    m_shpBorder = new DottedBorder(m_picContainer);
    m_shpBorder->setObjectName(QStringLiteral("shpBorder"));
    m_shpBorder->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_shpBorder->hide();
    m_picContainer->installEventFilter(this);
    setFocusProxy(m_cmdFocus);
    // The colours must be set before applyColours reads them, and resizeStep needs all the
    // children. No host can be connected yet, so this first pass gets no picture.
    m_foreColor = kDesignBlue;
    m_backColor = kButtonFace;
    applyColours();
    resizeStep();
}

QString wHyperLabel::wkvText() const { return m_lblHyperText->text(); }

void wHyperLabel::setWkvText(const QString& text)
{
    m_lblHyperText->setText(text);
    resizeStep();
    emit propertyChanged(kText);
}

void wHyperLabel::setWkvBackColor(quint32 colour)
{
    m_backColor = colour;
    applyColours();
    emit propertyChanged(kBackColor);
}

void wHyperLabel::setWkvForeColor(quint32 colour)
{
    m_foreColor = colour;
    applyColours();
    emit propertyChanged(kForeColor);
}

// The container paints its colour by hand and so needs the explicit update at the end.
void wHyperLabel::applyColours()
{
    static_cast<HyperContainer*>(m_picContainer)->colour = toColor(m_backColor);
    QPalette palette = m_lblHyperText->palette();
    // The disabled group keeps the style's grey, so a disabled link reads as disabled.
    palette.setColor(QPalette::Active, QPalette::WindowText, toColor(m_foreColor));
    palette.setColor(QPalette::Inactive, QPalette::WindowText, toColor(m_foreColor));
    m_lblHyperText->setPalette(palette);
    m_picContainer->update();
}

void wHyperLabel::setWkvAlignment(qint32 alignment)
{
    m_alignment = qint16(alignment);
    // A value other than alRight and alCentre is laid out to the left. The alignment also decides,
    // in resizeStep, which edge stays in place when the text changes width.
    m_lblHyperText->setAlignment(m_alignment == alRight    ? Qt::AlignRight
                                 : m_alignment == alCentre ? Qt::AlignHCenter
                                                           : Qt::AlignLeft);
    emit propertyChanged(kAlignment);
}

QString wHyperLabel::wkvFontName() const { return m_lblHyperText->font().family(); }
// Rounded to four decimals, so that floating-point noise does not make a size look different from
// the stored or default one.
double wHyperLabel::wkvFontSize() const { return std::round(m_lblHyperText->font().pointSizeF() * 10000) / 10000; }
bool wHyperLabel::wkvFontBold() const { return m_lblHyperText->font().bold(); }
bool wHyperLabel::wkvFontItalic() const { return m_lblHyperText->font().italic(); }

// Applies one change to a copy of the label's font. The underline is set after the change, so no
// change can take it away, and the signal comes once the new size is in place.
void wHyperLabel::setFontValue(const std::function<void(QFont&)>& change, const QString& key)
{
    QFont font = m_lblHyperText->font();
    change(font);
    font.setUnderline(true);
    m_lblHyperText->setFont(font);
    resizeStep();
    emit propertyChanged(key);
}

void wHyperLabel::setWkvFontName(const QString& name)
{
    setFontValue([&](QFont& f) { f.setFamily(name); }, kFontName);
}

void wHyperLabel::setWkvFontSize(double points)
{
    // QFont does not accept such sizes; the old one stays and no signal is raised.
    if (points <= 0)
        return;
    setFontValue([&](QFont& f) { f.setPointSizeF(points); }, kFontSize);
}

void wHyperLabel::setWkvFontBold(bool bold)
{
    setFontValue([&](QFont& f) { f.setBold(bold); }, kFontBold);
}

void wHyperLabel::setWkvFontItalic(bool italic)
{
    setFontValue([&](QFont& f) { f.setItalic(italic); }, kFontItalic);
}

QList<QWidget*> wHyperLabel::getControls() const { return {m_picContainer, m_cmdFocus, m_shpBorder, m_lblHyperText}; }

void wHyperLabel::setMouseCursor(const QCursor& cursor)
{
    m_lblHyperText->setCursor(cursor);
    m_picContainer->setCursor(cursor);
}

void wHyperLabel::enableUI(bool enable)
{
    m_lblHyperText->setEnabled(enable);
    m_picContainer->setEnabled(enable);
    setEnabled(enable);
}

// Asks for the frame's own hidden flag, because isVisible would also be false while a parent is
// not shown.
bool wHyperLabel::isBorderShown() const { return !m_shpBorder->isHidden(); }

void wHyperLabel::resizeStep()
{
    // setFixedSize below can raise resizeEvent, which calls this method again; the lock ends that
    // inner call here.
    if (m_eventQueue.isBusy())
        return;
    const clsEventLock lock(m_eventQueue);
    {
        // Must be read before the label is resized, as the shift is the difference between the old
        // and the new width.
        const QSize before = m_lblHyperText->size();
        const QSize text = m_lblHyperText->sizeHint();
        // An aligned text keeps its right edge or its centre where it was, so its origin moves.
        int left = 0;
        // When the text shrinks from 100 to 60 pixels, right alignment gives 40 and centring 20;
        // growing back gives the same amounts with a minus sign.
        if (m_alignment == alRight)
            left = before.width() - text.width();
        else if (m_alignment == alCentre)
            left = roundWhole((before.width() - text.width()) / 2.0);
        m_lblHyperText->resize(text);
        m_picContainer->setGeometry(0, 0, text.width(), text.height());
        setFixedSize(text);
        m_shpBorder->setGeometry(0, 0, m_picContainer->width(), m_picContainer->height());
        m_shpBorder->raise();
        // The shift is relative to the present position. Without an earlier width there is no edge
        // to keep.
        if (left != 0 && before.width() > 0)
            emit eveSetTopLeft(0, left);
        m_lblHyperText->move(0, 0);
        // Comes after the move and the resize, so the host can answer for the new position and the
        // cut-out has the new size.
        DrawBackground();
    }
}

void wHyperLabel::DrawBackground()
{
    int top = 0;
    int left = 0;
    QImage picture;
    // The arguments are references read right after the signal, so a slot must be connected
    // directly. Without one the picture stays null and the colour shows.
    emit eveGetBackgroundPicture(top, left, picture);
    auto* container = static_cast<HyperContainer*>(m_picContainer);
    // Top and left give the widget's place in the picture: with left 20, top 10 and a text of 60
    // by 13, columns 20 to 79 and rows 10 to 22 are taken. The copy has its own pixels, so the
    // host's picture need not be kept.
    container->picture = picture.isNull() ? QImage() : picture.copy(left, top, container->width(), container->height());
    container->update();
}

bool wHyperLabel::isInside(const QPoint& point) const { return QRect(0, 0, width(), height()).contains(point); }

void wHyperLabel::showBorder(bool show) { m_shpBorder->setVisible(show); }

bool wHyperLabel::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_picContainer) {
        switch (event->type()) {
        case QEvent::Enter:
            showBorder(true);
            break;
        case QEvent::Leave:
            // The frame stays while the link has the focus or a press is under way; during a press
            // MouseMove decides.
            if (!m_hasFocus && !m_isMouseDown)
                showBorder(false);
            break;
        case QEvent::MouseMove: {
            // While a button is held the container keeps the mouse, also outside.
            const auto* mouse = static_cast<QMouseEvent*>(event);
            if (isInside(mouse->position().toPoint()))
                showBorder(true);
            else if (!m_hasFocus)
                showBorder(false);
            break;
        }
        case QEvent::MouseButtonPress:
            if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
                m_isMouseDown = true;
            // Consumed for each button, so the press does not travel on to the parent.
            return true;
        case QEvent::MouseButtonRelease: {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            // The frame goes even with the pointer still inside; the next move brings it back.
            if (!m_hasFocus)
                showBorder(false);
            // Worked out before the flag is cleared. A click needs a left press and a left release
            // inside, so dragging out before letting go cancels it.
            const bool click = m_isMouseDown && mouse->button() == Qt::LeftButton && isInside(mouse->position().toPoint());
            if (mouse->button() == Qt::LeftButton)
                m_isMouseDown = false;
            // Signalled after the press state is cleared, so a slot that opens a dialog does not
            // leave the link pressed.
            if (click)
                emit Clicked();
            return true;
        }
        default:
            break;
        }
    } else if (watched == m_cmdFocus) {
        switch (event->type()) {
        case QEvent::FocusIn:
            // While this is set, leaving with the mouse does not remove the frame.
            m_hasFocus = true;
            showBorder(true);
            break;
        case QEvent::FocusOut:
            m_hasFocus = false;
            showBorder(false);
            break;
        case QEvent::KeyPress: {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                emit Clicked();
                // Swallowed, so that Enter does not also trigger a dialog's default button.
                return true;
            }
            break;
        }
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void wHyperLabel::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    resizeStep();
}

void wHyperLabel::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // By now the host can be connected and the style applied, so size and background are worked
    // out again.
    resizeStep();
}

void wHyperLabel::readProperties(const clsPropertyBag& bag)
{
    // Text, colours and font are set directly and not through the setters, so the label is resized
    // once at the end and propertyChanged is raised for the alignment alone.
    m_lblHyperText->setText(bag.readProperty(kText, QString()).toString());
    m_backColor = bag.readProperty(kBackColor, kButtonFace).toUInt();
    // A missing key gives the highlight colour, not the blue a new label starts with; bold, too,
    // is on when its key is missing. writeProperties uses the same defaults.
    m_foreColor = bag.readProperty(kForeColor, kHighlight).toUInt();
    applyColours();
    setWkvAlignment(bag.readProperty(kAlignment, 0).toInt());
    QFont font = m_lblHyperText->font();
    font.setFamily(bag.readProperty(kFontName, ConstantsProvider::getDefaultFontName()).toString());
    const double size = bag.readProperty(kFontSize, ConstantsProvider::kDefaultFontSize).toDouble();
    // A stored size of zero or less, or one that is not a number and so converts to 0, falls back
    // to the default.
    font.setPointSizeF(size > 0 ? size : ConstantsProvider::kDefaultFontSize);
    font.setBold(bag.readProperty(kFontBold, true).toBool());
    font.setItalic(bag.readProperty(kFontItalic, false).toBool());
    font.setUnderline(true);
    m_lblHyperText->setFont(font);
    m_lblHyperText->update();
    resizeStep();
}

void wHyperLabel::writeProperties(clsPropertyBag& bag) const
{
    // The colours are written as they were given, so a system colour stays one. The underline has
    // no key, because each font set on the label gets it.
    bag.writeProperty(kText, wkvText(), QString());
    bag.writeProperty(kBackColor, m_backColor, kButtonFace);
    bag.writeProperty(kForeColor, m_foreColor, kHighlight);
    bag.writeProperty(kAlignment, m_alignment, 0);
    bag.writeProperty(kFontName, wkvFontName(), ConstantsProvider::getDefaultFontName());
    bag.writeProperty(kFontSize, wkvFontSize(), ConstantsProvider::kDefaultFontSize);
    bag.writeProperty(kFontBold, wkvFontBold(), true);
    bag.writeProperty(kFontItalic, wkvFontItalic(), false);
}
