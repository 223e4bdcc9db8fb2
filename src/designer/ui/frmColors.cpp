/*
 * Builds and runs a modal-style colour chooser whose current choice is one red-in-low-byte value
 * in m_newColour. Palette cells, favourites and the screen dropper go through setNewColor, which
 * updates the swatches, the colour plane and the value boxes together. The plane and the boxes
 * instead drive each other and only refresh the new swatch. A shared busy lock keeps programmatic
 * updates from being handled as user edits. InitializeDialog sets the starting state, and OK
 * stores the favourites and marks the result accepted, while reject marks it refused.
 */
#include "designer/ui/frmColors.h"

#include "admin/clsOptionsDesign.h"
#include "admin/clsQuendelServerUserPrefs.h"
#include "base/modApp.h"
#include "controls/ColorUtilities.h"
#include "controls/ui/wColorBoxes.h"
#include "controls/ui/wColorControls.h"
#include "platform/recordset/clsEventLock.h"
#include "render/modColorGraphics.h"
#include "text/ui/modL10Form.h"
#include "util/modMiscUtilities.h"
#include "util/ui/modMiscUtilitiesWindows.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QGuiApplication>
#include <QIcon>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// Eight colours per row, six rows, written with red in the high byte; read them through
// basicColour, which swaps the order.
constexpr quint32 kBasicRgb[48] = {
    0xFFFFFF, 0xFFC0C0, 0xFFE0C0, 0xFFFFC0, 0xC0FFC0, 0xC0FFFF, 0xC0C0FF, 0xFFC0FF,
    0xE0E0E0, 0xFF8080, 0xFFC080, 0xFFFF80, 0x80FF80, 0x80FFFF, 0x8080FF, 0xFF80FF,
    0xC0C0C0, 0xFF0000, 0xFF8000, 0xFFFF00, 0x00FF00, 0x00FFFF, 0x0000FF, 0xFF00FF,
    0x808080, 0xC00000, 0xC04000, 0xC0C000, 0x00C000, 0x00C0C0, 0x0000C0, 0xC000C0,
    0x404040, 0x800000, 0x804000, 0x808000, 0x008000, 0x008080, 0x000080, 0x800080,
    0x000000, 0x400000, 0x804040, 0x404000, 0x004000, 0x004040, 0x000040, 0x400040};
constexpr int kCell = 18;

// Unpacks a value that keeps red in the low byte: 0x8080FF gives red 255, green 128, blue 128.
// Passing it to QColor as a plain RGB number would swap red and blue.
QColor qcolour(quint32 colour) { return QColor(int(colour & 0xFF), int((colour >> 8) & 0xFF), int((colour >> 16) & 0xFF)); }

// The colour is kept twice: as the "colour" property, which is the value read back later, and as a
// style sheet, which is only its display. Favourites have no other store inside the dialog, so
// they must be changed through this function.
void paintSwatch(QWidget* swatch, quint32 colour)
{
    swatch->setProperty("colour", colour);
    swatch->setStyleSheet(QStringLiteral("background-color: %1; border: 1px solid black;").arg(qcolour(colour).name()));
}

// Yields null when there are no user preferences, so callers test the result before reading or
// writing favourites.
std::shared_ptr<clsOptionsDesign> drawingOptions()
{
    clsQuendelServerUserPrefs* preferences = modApp::getUserPreferences();
    return preferences ? preferences->getOptionsDrawing() : nullptr;
}

QToolButton* cell(QWidget* parent, const QString& name)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setFixedSize(kCell, kCell);
    button->setProperty("Tag", QStringLiteral("DNT"));
    button->setAutoRaise(false);
    return button;
}

// The frame is 6 pixels larger than a cell, which leaves 3 on each side once markCell has shifted
// it. It sits over the cell, so it must let mouse events through or the marked cell could not be
// clicked. It is kept out of the grid layout and placed by hand.
QFrame* marker(QWidget* parent)
{
    auto* frame = new QFrame(parent);
    frame->setFrameShape(QFrame::Box);
    frame->setLineWidth(2);
    frame->setAttribute(Qt::WA_TransparentForMouseEvents);
    frame->resize(kCell + 6, kCell + 6);
    return frame;
}
}

// Converts a table entry to the dialog's byte order: index 9 holds 0xFF8080 and returns 0x8080FF.
// An index outside 0 to 47 returns white.
quint32 frmColors::basicColour(int index)
{
    if (index < 0 || index >= 48)
        return 0xFFFFFF;
    const quint32 rgb = kBasicRgb[index];
    // Written red first; colour values keep red in the low byte.
    return ((rgb >> 16) & 0xFF) | (rgb & 0xFF00) | ((rgb & 0xFF) << 16);
}

frmColors::frmColors(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmColors"));
    setWindowTitle(QStringLiteral("Choose Color"));
    setWindowFlags(windowFlags() & ~Qt::WindowMinMaxButtonsHint);
    auto* layout = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    layout->addLayout(left);
    left->addWidget(new QLabel(QStringLiteral("Basic Colors"), this));
    auto* basic = new QWidget(this);
    auto* basicGrid = new QGridLayout(basic);
    basicGrid->setSpacing(3);
    for (int i = 0; i < 48; ++i) {
        lblBasicColors[i] = cell(basic, QStringLiteral("lblBasicColors%1").arg(i));
        paintSwatch(lblBasicColors[i], basicColour(i));
        basicGrid->addWidget(lblBasicColors[i], i / 8, i % 8);
        // The marker is created after this loop; that works because the lambda captures this and
        // reads shpRectangle only when a click arrives.
        connect(lblBasicColors[i], &QToolButton::clicked, this, [this, i] {
            m_basicCell = i;
            markCell(shpRectangle, lblBasicColors[i]);
            setNewColor(basicColour(i));
        });
    }
    shpRectangle = marker(basic);
    left->addWidget(basic);
    auto* favouriteRow = new QHBoxLayout;
    favouriteRow->addWidget(new QLabel(QStringLiteral("Favorite Colors"), this));
    cmdCustomColors = new QPushButton(QStringLiteral("&Add"), this);
    cmdCustomColors->setObjectName(QStringLiteral("cmdCustomColors"));
    cmdCustomColors->setAutoDefault(false);
    favouriteRow->addWidget(cmdCustomColors);
    left->addLayout(favouriteRow);
    auto* favourites = new QWidget(this);
    auto* favouriteGrid = new QGridLayout(favourites);
    favouriteGrid->setSpacing(3);
    const auto options = drawingOptions();
    for (int n = 0; n < 16; ++n) {
        lblCustomColors[n] = cell(favourites, QStringLiteral("lblCustomColors%1").arg(n));
        // Fallback look when no drawing options exist: slots 0, 8 and 12 to 15 are white, the
        // others light grey.
        const bool white = n == 0 || n == 8 || n >= 12;
        paintSwatch(lblCustomColors[n], options ? options->getCustomColor(n) : white ? 0xFFFFFF : 0xF0F0F0);
        favouriteGrid->addWidget(lblCustomColors[n], n / 8, n % 8);
        // Choosing a favourite also makes its slot the one the Add button overwrites next.
        connect(lblCustomColors[n], &QToolButton::clicked, this, [this, n] {
            markCell(shpRect, lblCustomColors[n]);
            setNewColor(lblCustomColors[n]->property("colour").toUInt());
            m_favouriteSlot = n;
        });
    }
    shpRect = marker(favourites);
    left->addWidget(favourites);
    auto* swatches = new QGridLayout;
    swatches->addWidget(new QLabel(QStringLiteral("Color Picker:"), this), 0, 0);
    cmdColorPicker = new QToolButton(this);
    cmdColorPicker->setObjectName(QStringLiteral("cmdColorPicker"));
    cmdColorPicker->setIcon(QIcon::fromTheme(QStringLiteral("color-picker")));
    if (cmdColorPicker->icon().isNull())
        cmdColorPicker->setText(QStringLiteral("Pick"));
    cmdColorPicker->setProperty("Tag", QStringLiteral("DNT"));
    cmdColorPicker->setToolTip(QStringLiteral("Pick a colour from the screen"));
    cmdColorPicker->setEnabled(canPickFromScreen());
    swatches->addWidget(cmdColorPicker, 0, 1);
    swatches->addWidget(new QLabel(QStringLiteral("Old Color:"), this), 1, 0);
    lblOldColor = new QToolButton(this);
    lblOldColor->setObjectName(QStringLiteral("lblOldColor"));
    lblOldColor->setFixedSize(64, 32);
    swatches->addWidget(lblOldColor, 1, 1);
    swatches->addWidget(new QLabel(QStringLiteral("New Color:"), this), 2, 0);
    lblNewColor = new QLabel(this);
    lblNewColor->setObjectName(QStringLiteral("lblNewColor"));
    lblNewColor->setFixedSize(64, 32);
    swatches->addWidget(lblNewColor, 2, 1);
    left->addLayout(swatches);
    chkTransparent = new QCheckBox(QStringLiteral("&Transparent (No Color)"), this);
    chkTransparent->setObjectName(QStringLiteral("chkTransparent"));
    QFont bold = chkTransparent->font();
    bold.setBold(true);
    chkTransparent->setFont(bold);
    left->addWidget(chkTransparent);
    left->addStretch();

    auto* right = new QVBoxLayout;
    layout->addLayout(right);
    wColorPlane1 = new wColorPlane(this);
    wColorPlane1->setObjectName(QStringLiteral("wColorPlane1"));
    wColorPlane1->setMinimumSize(240, 200);
    right->addWidget(wColorPlane1, 1);
    wColorBoxes1 = new wColorBoxes(this);
    wColorBoxes1->setObjectName(QStringLiteral("wColorBoxes1"));
    right->addWidget(wColorBoxes1);
    auto* buttons = new QHBoxLayout;
    cmdOK = new QPushButton(QStringLiteral("Ok"), this);
    cmdCancel = new QPushButton(QStringLiteral("Cancel"), this);
    cmdHelp = new QPushButton(QStringLiteral("Help"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdHelp->setObjectName(QStringLiteral("cmdHelp"));
    cmdOK->setDefault(true);
    cmdCancel->setAutoDefault(false);
    cmdHelp->setAutoDefault(false);
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    buttons->addWidget(cmdHelp);
    right->addLayout(buttons);

    // The boxes and the plane mirror each other. Each handler passes hue, saturation and value
    // straight to the other control, so the edited control is not rewritten from a rounded RGB
    // colour. The busy test drops signals raised while the dialog itself is setting the controls.
    connect(wColorBoxes1, &wColorBoxes::colorChanged, this, [this](double h, double s, double v) {
        if (m_busy.isBusy())
            return;
        wColorPlane1->setColor(h, s, v);
        showNewSwatch(ColorUtilities::hsvToColor(h, s, v));
    });
    connect(wColorPlane1, &wColorPlane::colorChanged, this, [this](double h, double s, double v) {
        if (m_busy.isBusy())
            return;
        wColorBoxes1->setColor(h, s, v);
        showNewSwatch(ColorUtilities::hsvToColor(h, s, v));
    });
    // Add overwrites the marked slot with the new colour and moves on, wrapping at the end: from
    // slot 15 the next is (15 + 1) % 16 = 0. The change stays in the swatches until OK writes it
    // to the options.
    connect(cmdCustomColors, &QPushButton::clicked, this, [this] {
        if (m_busy.isBusy())
            return;
        const int n = m_favouriteSlot > 15 ? 0 : m_favouriteSlot;
        const int next = (n + 1) % 16;
        paintSwatch(lblCustomColors[n], m_newColour);
        markCell(shpRect, lblCustomColors[next]);
        m_favouriteSlot = next;
    });
    // Returns to the starting colour without going through setNewColor; the old swatch and the
    // enabled states do not change here.
    connect(lblOldColor, &QToolButton::clicked, this, [this] {
        showNewSwatch(m_oldColour);
        showColourInControls(m_oldColour);
    });
    connect(chkTransparent, &QCheckBox::toggled, this, [this] {
        if (!m_busy.isBusy())
            refreshEnabledStates();
    });
    // The click is reported on release, so the press that started picking is already over.
    // Grabbing the mouse sends the next press to this button wherever it happens, and eventFilter
    // handles it there.
    connect(cmdColorPicker, &QToolButton::clicked, this, [this] {
        m_picking = true;
        cmdColorPicker->grabMouse(Qt::CrossCursor);
    });
    cmdColorPicker->installEventFilter(this);
    // All sixteen favourites are saved here and nowhere else, so leaving by Cancel keeps the
    // stored ones as they were. Without options the colour is still accepted.
    connect(cmdOK, &QPushButton::clicked, this, [this] {
        m_exitStatus = true;
        if (const auto options = drawingOptions())
            for (int n = 0; n < 16; ++n)
                options->setCustomColor(n, lblCustomColors[n]->property("colour").toUInt());
        hide();
        done(QDialog::Accepted);
    });
    connect(cmdCancel, &QPushButton::clicked, this, &frmColors::reject);
    connect(cmdHelp, &QPushButton::clicked, this, [this] {
        modMiscUtilities::showHelpTopic(modMiscUtilities::getHelpContextIDForForm(this), modMiscUtilities::kHelpContext);
    });

    {
        // Hue 120, saturation 0.5 and value 0.8 give red and blue 0.4 (0x66) and green 0.8 (0xCC),
        // which is the 0x66CC66 painted below. The lock keeps the two controls from answering each
        // other during setup.
        clsEventLock lock(m_busy);
        wColorBoxes1->setColor(120, 0.5, 0.8);
        wColorPlane1->setColor(120, 0.5, 0.8);
        paintSwatch(lblOldColor, 0x66CC66);
        showNewSwatch(0x66CC66);
    }
    modL10::localizeForm(this);
    markCell(shpRectangle, lblBasicColors[47]);
    markCell(shpRect, lblCustomColors[0]);
}

// The child widgets still exist at this point, so a mouse grab in progress can be released before
// the button is destroyed.
frmColors::~frmColors() { endPicking(); }

void frmColors::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The cells have their places only once the dialog is laid out.
    markCell(shpRectangle, lblBasicColors[m_basicCell]);
    // Both markers return to the last clicked or advanced cell; a colour typed, picked or taken
    // from the plane does not move them.
    markCell(shpRect, lblCustomColors[m_favouriteSlot > 15 ? 0 : m_favouriteSlot]);
    refreshEnabledStates();
}

bool frmColors::canPickFromScreen()
{
    // Reading pixels of other windows needs a display that shares them (X11, Xvfb).
    return QGuiApplication::platformName() == u"xcb";
}

// Call before showing the dialog to set the old and new colour together. The lock mutes the
// checkbox handler, and setNewColor refreshes the enabled states at the end instead.
void frmColors::InitializeDialog(qint64 startColour, bool allowTransparent, bool transparent)
{
    clsEventLock lock(m_busy);
    // The wide signed parameter lets negative values be seen before the cast: -1 and 0x1000000
    // both become 0xFFFFFF.
    const quint32 start = startColour < 0 || startColour > 0xFFFFFF ? 0xFFFFFFu : quint32(startColour);
    m_oldColour = start;
    m_allowTransparent = allowTransparent;
    // Transparency is dropped when it is not allowed, so the checkbox cannot be hidden while still
    // checked.
    chkTransparent->setChecked(transparent && allowTransparent);
    setNewColor(start);
}

bool frmColors::getIsTransparent() const { return chkTransparent->isChecked(); }

// The full update for a colour chosen outside the plane and the boxes. The lock is held to the end
// so that signals from the two controls do not come back and replace the exact colour with one
// recomputed from HSV.
void frmColors::setNewColor(quint32 colour)
{
    clsEventLock lock(m_busy);
    chkTransparent->setVisible(m_allowTransparent);
    paintSwatch(lblOldColor, m_oldColour);
    showNewSwatch(colour);
    showColourInControls(colour);
    refreshEnabledStates();
}

// The one place that changes m_newColour, so the value handed to the caller and the swatch shown
// stay equal.
void frmColors::showNewSwatch(quint32 colour)
{
    m_newColour = colour;
    paintSwatch(lblNewColor, colour);
}

// Converts through RGB to HSV because both controls work in HSV. It takes no lock itself and
// leaves m_newColour alone.
void frmColors::showColourInControls(quint32 colour)
{
    double r = 0, g = 0, b = 0, h = 0, s = 0, v = 0;
    ColorUtilities::colorToRgb(colour, r, g, b);
    modColorGraphics::rgbToHsv(r, g, b, h, s, v);
    wColorBoxes1->setColor(h, s, v);
    wColorPlane1->setColor(h, s, v);
}

// A checked transparent box disables every way of choosing a colour but keeps the colour itself,
// so unchecking brings it back. The dropper also needs a display that can be read. The markers are
// recoloured by hand because their border comes from a style sheet.
void frmColors::refreshEnabledStates()
{
    const bool enabled = !chkTransparent->isChecked();
    for (QToolButton* button : lblBasicColors)
        button->setEnabled(enabled);
    for (QToolButton* button : lblCustomColors)
        button->setEnabled(enabled);
    // The element type is spelled out because these pointers have different classes and no common
    // type would be deduced.
    for (QWidget* control : std::initializer_list<QWidget*>{cmdCustomColors, lblOldColor, lblNewColor, wColorPlane1, wColorBoxes1})
        control->setEnabled(enabled);
    cmdColorPicker->setEnabled(enabled && canPickFromScreen());
    const QString colour = enabled ? QStringLiteral("black") : palette().color(QPalette::Disabled, QPalette::WindowText).name();
    for (QFrame* frame : {shpRectangle, shpRect})
        frame->setStyleSheet(QStringLiteral("QFrame { border: 2px solid %1; background: transparent; }").arg(colour));
}

// Frame and cell must share a parent, since pos() is relative to it. The 3 pixel offset centres
// the 24 pixel frame on the 18 pixel cell, and raising it keeps the cells from covering it.
void frmColors::markCell(QFrame* frame, QWidget* cell)
{
    frame->move(cell->pos() - QPoint(3, 3));
    frame->raise();
    frame->show();
}

// A point on no screen, or a failed grab, leaves the current colour unchanged.
void frmColors::pickColorAt(const QPoint& globalPosition)
{
    QScreen* screen = QGuiApplication::screenAt(globalPosition);
    if (!screen)
        return;
    // The grab takes coordinates relative to the screen: on a screen starting at x 1920, global x
    // 2000 becomes 80.
    const QPoint local = globalPosition - screen->geometry().topLeft();
    const QImage pixel = screen->grabWindow(0, local.x(), local.y(), 1, 1).toImage();
    if (pixel.isNull())
        return;
    const QColor c = pixel.pixelColor(0, 0);
    setNewColor(quint32(c.red()) | (quint32(c.green()) << 8) | (quint32(c.blue()) << 16));
}

bool frmColors::eventFilter(QObject* watched, QEvent* event)
{
    // While picking, the dropper holds the mouse: the next press anywhere takes that pixel.
    if (watched == cmdColorPicker && m_picking && event->type() == QEvent::MouseButtonPress) {
        const QPoint at = static_cast<QMouseEvent*>(event)->globalPosition().toPoint();
        // The grab ends before the pixel is read, so the mouse is free again even if the read
        // fails. Returning true below swallows the press; otherwise a press on the dropper itself
        // would count as a click and start picking again.
        endPicking();
        pickColorAt(at);
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

// May be called at any time: without a pick in progress it does nothing, so releaseMouse is only
// called for a grab made here.
void frmColors::endPicking()
{
    if (!m_picking)
        return;
    m_picking = false;
    cmdColorPicker->releaseMouse();
}

// Esc and closing the window also arrive here, not just Cancel, so the mouse is released and the
// exit status cleared on each of these ways out.
void frmColors::reject()
{
    endPicking();
    m_exitStatus = false;
    QDialog::reject();
}
