/*
 * Builds two dialog pages, one for the look of a line and one for the fill of a shape, and carries
 * their values between widgets and property objects. WriteValuesToUi loads a page from an object,
 * the user then changes widgets alone, and the object sees nothing of it until the host calls
 * ReadValuesFromUi. savePreferences is a separate route: it takes the values straight from the
 * widgets into the user's drawing defaults. On the fill page two radio buttons decide which of two
 * frames is shown, while both frames keep their values.
 */
#include "controls/ui/wPropertyPanels.h"

#include "admin/clsOptionsDesign.h"
#include "admin/clsQuendelServerUserPrefs.h"
#include "base/modApp.h"
#include "controls/ui/wColorControls.h"
#include "controls/ui/wDrawWidth.h"
#include "controls/ui/wPatternPickers.h"
#include "objects/clsDrawProperties.h"
#include "objects/clsFillProperties.h"
#include "objects/clsGradientProperties.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// Null when there are no user preferences or when these give no drawing options; both
// savePreferences methods test for that and then store nothing.
std::shared_ptr<clsOptionsDesign> drawingDefaults()
{
    clsQuendelServerUserPrefs* prefs = modApp::getUserPreferences();
    return prefs ? prefs->getOptionsDrawing() : nullptr;
}

// The object name is set here because these labels are created in the constructors' initialiser
// lists, where no separate call can follow.
wColorLabel* swatch(const QString& name, QWidget* parent)
{
    auto* label = new wColorLabel(parent);
    label->setObjectName(name);
    label->setWkvFixedSingleBorder(true);
    label->setFixedSize(24, 18);
    return label;
}

// The buddy makes the letter after "&" in the caption move the focus to the field, which a plain
// label cannot take itself.
QLabel* caption(const QString& text, QWidget* buddy, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setBuddy(buddy);
    return label;
}
} // namespace

// --- wDrawProperties ---------------------------------------------------------------------------

wDrawProperties::wDrawProperties(QWidget* parent)
    : QWidget(parent), wDrawPattern1(new wDrawPattern(this)), wDrawWidth1(new wDrawWidth(this)),
      wDrawColor(swatch(QStringLiteral("wDrawColor"), this))
{
    wDrawPattern1->setObjectName(QStringLiteral("wDrawPattern1"));
    wDrawWidth1->setObjectName(QStringLiteral("wDrawWidth1"));
    wDrawPattern1->setWkvShowText(true);
    auto* form = new QFormLayout(this);
    form->addRow(caption(tr("Draw &Pattern:"), wDrawPattern1, this), wDrawPattern1);
    form->addRow(caption(tr("Draw &Width:"), wDrawWidth1, this), wDrawWidth1);
    form->addRow(caption(tr("Draw &Color:"), wDrawColor, this), wDrawColor);
}

// A drawing pattern of 6 is turned into 0 by the picker's setter, so such a line is shown as
// solid. A pattern that has no entry leaves the picker's earlier selection standing.
void wDrawProperties::WriteValuesToUi(const clsDrawProperties& properties)
{
    wDrawPattern1->setDrawPattern(properties.getDrawPattern());
    wDrawWidth1->setDrawWidth(properties.getDrawWidth());
    wDrawColor->setBackColor(properties.getDrawColor());
}

void wDrawProperties::ReadValuesFromUi(clsDrawProperties& properties)
{
    properties.setDrawPattern(wDrawPattern1->getDrawPattern());
    properties.setDrawWidth(wDrawWidth1->getDrawWidth());
    properties.setDrawColor(wDrawColor->BackColor());
}

// Width and pattern go to the defaults on each call; with savePenColor false the stored pen colour
// stays as it was.
void wDrawProperties::savePreferences(bool savePenColor)
{
    const auto defaults = drawingDefaults();
    if (!defaults)
        return;
    defaults->setDrawPattern(wDrawPattern1->getDrawPattern());
    defaults->setDrawWidth(wDrawWidth1->getDrawWidth());
    if (savePenColor)
        defaults->setPenColor(wDrawColor->BackColor());
}

QList<QWidget*> wDrawProperties::getControls() const { return {wDrawPattern1, wDrawWidth1, wDrawColor}; }

// --- wFillProperties ---------------------------------------------------------------------------

wFillProperties::wFillProperties(QWidget* parent)
    : QWidget(parent), optFillStyle{new QRadioButton(tr("&Pattern"), this), new QRadioButton(tr("&Gradient"), this)},
      wFillPattern1(new wFillPattern(this)), wFillColor(swatch(QStringLiteral("wFillColor"), this)),
      wGradientPattern1(new wGradientPattern(this)), wStartColor(swatch(QStringLiteral("wStartColor"), this)),
      wEndColor(swatch(QStringLiteral("wEndColor"), this)), m_fraPattern(new QWidget(this)),
      m_fraGradient(new QWidget(this)), m_imgSwap(new QToolButton(this))
{
    optFillStyle[0]->setObjectName(QStringLiteral("optFillStyle0"));
    optFillStyle[1]->setObjectName(QStringLiteral("optFillStyle1"));
    wFillPattern1->setObjectName(QStringLiteral("wFillPattern1"));
    wGradientPattern1->setObjectName(QStringLiteral("wGradientPattern1"));
    m_fraPattern->setObjectName(QStringLiteral("fraPattern"));
    m_fraGradient->setObjectName(QStringLiteral("fraGradient"));
    m_imgSwap->setObjectName(QStringLiteral("imgSwap"));
    m_imgSwap->setText(QStringLiteral("\u21C5"));
    m_imgSwap->setToolTip(tr("swap colors"));
    wFillPattern1->setWkvShowText(true);

    auto* fraFillStyle = new QGroupBox(tr("Fill Style"), this);
    auto* styles = new QHBoxLayout(fraFillStyle);
    // Adding the buttons to this layout moves both under the group box. As siblings there they
    // exclude each other, so checking one unchecks the other without further code.
    styles->addWidget(optFillStyle[0]);
    styles->addWidget(optFillStyle[1]);
    auto* pattern = new QFormLayout(m_fraPattern);
    // This caption and the one of the end colour share the letter N. They don't compete, since
    // showFillStyle shows one of the two frames and hides the other.
    pattern->addRow(caption(tr("Fill Patter&n:"), wFillPattern1, m_fraPattern), wFillPattern1);
    pattern->addRow(caption(tr("Fill &Color:"), wFillColor, m_fraPattern), wFillColor);
    auto* gradient = new QFormLayout(m_fraGradient);
    gradient->addRow(caption(tr("&Direction:"), wGradientPattern1, m_fraGradient), wGradientPattern1);
    gradient->addRow(caption(tr("&Start Color:"), wStartColor, m_fraGradient), wStartColor);
    auto* end = new QHBoxLayout;
    end->addWidget(wEndColor);
    end->addWidget(m_imgSwap);
    end->addStretch(1);
    // The field of this row is a layout holding two widgets, so the colour label is named as the
    // buddy explicitly. The swap button ends up inside the gradient frame and is hidden along with
    // it.
    gradient->addRow(caption(tr("E&nd Color:"), wEndColor, m_fraGradient), end);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(fraFillStyle);
    layout->addWidget(m_fraPattern);
    layout->addWidget(m_fraGradient);
    layout->addStretch(1);
    // A switch fires toggled on both buttons, off for one and on for the other; the test lets just
    // the newly checked one change the frames.
    connect(optFillStyle[0], &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            showFillStyle(0);
    });
    connect(optFillStyle[1], &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            showFillStyle(1);
    });
    connect(m_imgSwap, &QToolButton::clicked, this, [this] {
        // The start colour is kept first because the next line overwrites it.
        const quint32 start = wStartColor->BackColor();
        wStartColor->setBackColor(wEndColor->BackColor());
        wEndColor->setBackColor(start);
    });
    // Done after the connections, so that the check already passes through the toggled handler.
    optFillStyle[0]->setChecked(true);
    showFillStyle(0);
}

void wFillProperties::showFillStyle(int style)
{
    m_fraPattern->setVisible(style == 0);
    m_fraGradient->setVisible(style != 0);
}

void wFillProperties::WriteValuesToUi(const clsFillProperties& properties)
{
    const int style = properties.getFillStyle() == 1 ? 1 : 0;
    optFillStyle[style]->setChecked(true);
    showFillStyle(properties.getFillStyle());
    wFillPattern1->setfillPattern(properties.getfillPattern());
    wFillColor->setBackColor(properties.getFillColor());
    // Without gradient properties the gradient widgets keep what they showed before.
    if (const auto gradient = properties.getGradientProperties()) {
        wGradientPattern1->setGradientType(gradient->getGradientType());
        wStartColor->setBackColor(gradient->getStartColor());
        wEndColor->setBackColor(gradient->getEndColor());
    }
}

// Stores the values of both frames, the hidden one too, so a pattern survives while the gradient
// is in use and the other way round. Gradient values are written through the object's own gradient
// properties and are dropped if it has none.
void wFillProperties::ReadValuesFromUi(clsFillProperties& properties)
{
    properties.setFillStyle(optFillStyle[1]->isChecked() ? 1 : 0);
    properties.setfillPattern(wFillPattern1->getfillPattern());
    properties.setFillColor(wFillColor->BackColor());
    if (const auto gradient = properties.getGradientProperties()) {
        gradient->setGradientType(wGradientPattern1->getGradientType());
        gradient->setStartColor(wStartColor->BackColor());
        gradient->setEndColor(wEndColor->BackColor());
    }
}

// Just the pattern and its colour become defaults; the fill style and the gradient are left out.
void wFillProperties::savePreferences()
{
    const auto defaults = drawingDefaults();
    if (!defaults)
        return;
    defaults->setFillColor(wFillColor->BackColor());
    defaults->setfillPattern(wFillPattern1->getfillPattern());
}

QList<QWidget*> wFillProperties::getControls() const
{
    return {optFillStyle[0], optFillStyle[1], wFillPattern1, wFillColor, wGradientPattern1, wStartColor, wEndColor,
            m_imgSwap};
}
