/*
 * Provides combo boxes of small drawn icons for fill patterns, line patterns, gradient types and
 * angles. The shared base class maps combo positions to values through m_values, and the pickers
 * fill it with addEntry in their constructors. A user's pick goes through the base's valueChanged
 * to the signal of the concrete picker; selecting from code stays silent. The getters fall back to
 * a default when nothing is selected, and may change the selection in doing so.
 */
#include "controls/ui/wPatternPickers.h"

#include "base/clsPropertyBag.h"

#include "platform/AngleUtilities.h"
#include "platform/DrawSurface.h"
#include "render/modColorGraphics.h"
#include "util/modDefaults.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QPainter>

namespace {
// The pattern is used directly as an index and must be 0 to 7. The style order has to match the
// names in the wFillPattern constructor.
QIcon fillIcon(int pattern)
{
    static const Qt::BrushStyle styles[] = {Qt::SolidPattern, Qt::NoBrush,       Qt::HorPattern,   Qt::VerPattern,
                                            Qt::BDiagPattern, Qt::FDiagPattern, Qt::CrossPattern, Qt::DiagCrossPattern};
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::white);
    QPainter p(&pixmap);
    p.setPen(Qt::black);
    p.setBrush(QBrush(Qt::black, styles[pattern]));
    // A one-pixel outline of a rectangle sized 15 covers pixels 0 to 15, which just fills the
    // 16-pixel icon.
    p.drawRect(0, 0, 15, 15);
    return QIcon(pixmap);
}

// Takes 0 to 5. Pattern 5 has no pen, so its icon is a plain white strip.
QIcon lineIcon(int pattern)
{
    static const Qt::PenStyle styles[] = {Qt::SolidLine, Qt::DashLine, Qt::DotLine, Qt::DashDotLine, Qt::DashDotDotLine,
                                          Qt::NoPen};
    QPixmap pixmap(31, 10);
    pixmap.fill(Qt::white);
    QPainter p(&pixmap);
    p.setPen(QPen(Qt::black, 1, styles[pattern]));
    p.drawLine(0, 5, 30, 5);
    return QIcon(pixmap);
}

QIcon gradientIcon(int type)
{
    DrawSurface surface(16, 16);
    surface.setScale(0, 0, 16, 16);
    modColorGraphics::drawGradient(&surface, 0, 0, 16, 16, 0x000000, 0xFFFFFF, type);
    return QIcon(QPixmap::fromImage(surface.image()));
}

QIcon angleIcon(int quarterTurns)
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(8, 8);
    // The origin has been moved to the centre, so the arrow turns in place. Positive angles turn
    // clockwise in Qt, hence the minus sign: 0 points right, 1 up, 2 left and 3 down.
    p.rotate(-90.0 * quarterTurns);
    p.setPen(QPen(Qt::black, 1.5));
    p.drawLine(QPointF(-6, 0), QPointF(6, 0));
    p.drawLine(QPointF(6, 0), QPointF(2, -4));
    p.drawLine(QPointF(6, 0), QPointF(2, 4));
    return QIcon(pixmap);
}
} // namespace

wImagePicker::wImagePicker(const QString& comboName, QWidget* parent) : QWidget(parent), m_combo(new QComboBox(this))
{
    m_combo->setObjectName(comboName);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_combo);
    setFocusProxy(m_combo);
    // Only a pick by the user is a change; selecting from code goes through setCurrentIndex.
    connect(m_combo, &QComboBox::activated, this, [this](int index) {
        if (index >= 0 && index < m_values.size())
            emit valueChanged(m_values.at(index));
    });
}

QList<QWidget*> wImagePicker::getControls() const { return {m_combo}; }

// The value, text and combo entry are appended together, because the same index is used for all
// three. The first entry added to an empty combo box becomes the current one. The text is shown
// whatever showTexts was last given, so hide texts after the last entry.
void wImagePicker::addEntry(int value, const QIcon& icon, const QString& text)
{
    m_values << value;
    m_texts << text;
    m_combo->addItem(icon, text);
}

// An unknown value returns false and leaves the selection alone.
bool wImagePicker::select(int value)
{
    const int index = int(m_values.indexOf(value));
    if (index < 0)
        return false;
    m_combo->setCurrentIndex(index);
    return true;
}

// Returns -1 for an empty selection, which the getters of the pickers test for.
int wImagePicker::selected() const
{
    const int index = m_combo->currentIndex();
    return index >= 0 && index < m_values.size() ? m_values.at(index) : -1;
}

void wImagePicker::readProperties(const clsPropertyBag& bag)
{
    const bool enabled = bag.readProperty(QStringLiteral("Enabled"), true).toBool();
    // Both are set explicitly, the picker and the combo box inside it.
    setEnabled(enabled);
    m_combo->setEnabled(enabled);
    // Pattern pickers rebuild their texts before the value is selected.
    if (keepsShowText())
        showTexts(bag.readProperty(QStringLiteral("wkvShowText"), true).toBool());
    applyStoredValue(bag.readProperty(valueKey(), valueDefault()));
    if (!keepsShowText())
        m_combo->setToolTip(bag.readProperty(QStringLiteral("wkvToolTipText"), QStringLiteral("Select an angle")).toString());
}

// Mirrors readProperties: a picker stores either the show-text flag or the tooltip, so keys and
// defaults must be changed in both methods together.
void wImagePicker::writeProperties(clsPropertyBag& bag)
{
    bag.writeProperty(QStringLiteral("Enabled"), isEnabled(), true);
    bag.writeProperty(valueKey(), storedValue(), valueDefault());
    if (keepsShowText())
        bag.writeProperty(QStringLiteral("wkvShowText"), m_textsShown, true);
    else
        bag.writeProperty(QStringLiteral("wkvToolTipText"), m_combo->toolTip(), QStringLiteral("Select an angle"));
}

QVariant wFillPattern::valueDefault() const { return modDefaults::getDefaultFillPattern(); }

QVariant wDrawPattern::valueDefault() const { return modDefaults::getDefaultDrawPattern(); }

// Blanks or restores the entry texts while the icons stay. The full texts remain in m_texts, so
// they can be brought back later.
void wImagePicker::showTexts(bool show)
{
    m_textsShown = show;
    for (int i = 0; i < m_texts.size(); ++i)
        m_combo->setItemText(i, show ? m_texts.at(i) : QString());
}

wFillPattern::wFillPattern(QWidget* parent) : wImagePicker(QStringLiteral("imgcboFillPattern"), parent)
{
    const char* texts[] = {"Solid", "Transparent", "Horizontal Line", "Vertical Line", "Upward Diagonal",
                           "Downward Diagonal", "Cross", "Diagonal Cross"};
    for (int i = 0; i < 8; ++i)
        addEntry(i, fillIcon(i), tr(texts[i]));
    showTexts(false);
    connect(this, &wImagePicker::valueChanged, this, &wFillPattern::fillPatternChanged);
}

// If the default matches no entry either, selected() is still -1 and the result is 0, the solid
// fill.
int wFillPattern::getfillPattern()
{
    if (selected() < 0)
        setfillPattern(modDefaults::getDefaultFillPattern());
    return qMax(selected(), 0);
}

wDrawPattern::wDrawPattern(QWidget* parent) : wImagePicker(QStringLiteral("imgcboDrawPattern"), parent)
{
    // Invisible is added first, so position and value differ here: position 0 holds 5 and position
    // 1 holds 0. Code must go through select and selected, not the combo index.
    addEntry(5, lineIcon(5), tr("Invisible"));
    const char* texts[] = {"Solid", "Dash", "Dot", "Dash Dot", "Dash Dot Dot"};
    for (int i = 0; i < 5; ++i)
        addEntry(i, lineIcon(i), tr(texts[i]));
    showTexts(false);
    connect(this, &wImagePicker::valueChanged, this, &wDrawPattern::drawPatternChanged);
}

// Unlike the other getters, this returns the default itself, whether or not an entry matches it.
int wDrawPattern::getDrawPattern()
{
    if (selected() < 0) {
        const int fallback = modDefaults::getDefaultDrawPattern();
        setDrawPattern(fallback);
        return fallback;
    }
    return selected();
}

wGradientPattern::wGradientPattern(QWidget* parent) : wImagePicker(QStringLiteral("imgcboGradientType"), parent)
{
    const char* texts[] = {"Horizontal",      "Vertical",           "Centered Horizontal", "Centered Vertical",
                           "Radial",          "Diagonal Upward",    "Diagonal Downward ",  "Top Left",
                           "Top Right",       "Bottom Left",        "Bottom Right"};
    // The eleven names cover types 0 to 10; a further type needs a name as well, since the loop
    // indexes the array. Texts are not hidden here, unlike in the fill and line pickers.
    for (int i = 0; i <= modColorGraphics::gtBottomRight; ++i)
        addEntry(i, gradientIcon(i), tr(texts[i]));
    connect(this, &wImagePicker::valueChanged, this, &wGradientPattern::gradientTypeChanged);
}

int wGradientPattern::getGradientType()
{
    if (selected() < 0)
        setGradientType(modColorGraphics::gtHorizontal);
    return qMax(selected(), 0);
}

wAngleBox::wAngleBox(QWidget* parent) : wImagePicker(QStringLiteral("imgCboAngle"), parent)
{
    m_combo->setProperty("Tag", QStringLiteral("DNT"));
    m_combo->setToolTip(QStringLiteral("Select an angle"));
    // Creates 0, 90, 180 and 270, with the degrees themselves as values.
    for (int q = 0; q < 4; ++q)
        addEntry(q * 90, angleIcon(q), QString::number(q * 90) + QChar(0x00B0));
    connect(this, &wImagePicker::valueChanged, this, [this](int degrees) { emit angleChanged(degrees); });
}

// The angle is reduced to quarter turns, and the count times 90 must equal an entry: 2 turns
// select 180. A product that matches no entry leaves the selection unchanged.
void wAngleBox::setAngle(double degrees) { select(AngleUtilities::getQuarterTurns(degrees) * 90); }

int wAngleBox::getAngle()
{
    if (selected() < 0)
        setAngle(0);
    return qMax(selected(), 0);
}
