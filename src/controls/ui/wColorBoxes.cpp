/*
 * Keeps ten number boxes and a hexadecimal box showing one colour. The colour itself is held as
 * hue, saturation and value in members; the boxes show rounded copies. An edit enters through the
 * process function of its group, which runs its steps in processEdit: read the group, update the
 * members, rewrite the other groups, then raise colorChanged. The rewriting triggers the same text
 * signals again, and the m_updating lock stops them there. setColor takes the same path to the
 * boxes under two locks and raises nothing.
 */
#include "controls/ui/wColorBoxes.h"

#include "controls/ColorUtilities.h"
#include "controls/ui/wColorControls.h"
#include "platform/recordset/clsEventLock.h"
#include "render/modColorGraphics.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTimer>

#include <cmath>

namespace {
QString shown(double number) { return QString::number(qint64(std::nearbyint(number))); }
}

double readColorBox(const QString& text)
{
    // An optional sign, then digits with or without a decimal point: "12abc" reads 12, ".5" reads
    // 0.5, and a lone "-" does not match and reads 0.
    static const QRegularExpression leading(QStringLiteral("^\\s*([-+]?(\\d+\\.?\\d*|\\.\\d+))"));
    const QRegularExpressionMatch match = leading.match(text);
    return match.hasMatch() ? match.captured(1).toDouble() : 0;
}

bool clampColorBox(QLineEdit* box, int limit)
{
    // Left alone so that a user can clear the box and type anew; the process functions read it as
    // 0 meanwhile.
    if (box->text().isEmpty())
        return false;
    // With a limit of 255, "300" becomes "255" and "-5" becomes "0". Text whose number is in range
    // stays as typed, even with other characters after it.
    const double value = readColorBox(box->text());
    if (value < 0)
        box->setText(QStringLiteral("0"));
    else if (value > limit)
        box->setText(QString::number(limit));
    else
        return false;
    return true;
}

wColorBoxes::wColorBoxes(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("wColorBoxes"));
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    const auto box = [this](const QString& name, const QString& tip) {
        auto* edit = new QLineEdit(this);
        edit->setObjectName(name);
        edit->setToolTip(tip);
        edit->setProperty("Tag", QStringLiteral("DNT"));
        edit->setMaximumWidth(48);
        // Lets eventFilter see the keys and focus changes of the number boxes.
        edit->installEventFilter(this);
        return edit;
    };
    const auto label = [this](const QString& text, QWidget* buddy) {
        auto* l = new QLabel(text, this);
        l->setProperty("Tag", QStringLiteral("DNT"));
        // The ampersand in a label's text makes an Alt shortcut, which moves the focus to the
        // buddy box.
        if (buddy)
            l->setBuddy(buddy);
        return l;
    };
    const char* const rgbTips[] = {"Red Component (0..255)", "Green Component (0..255)", "Blue Component (0..255)"};
    const char* const hsvTips[] = {"Hue Component (0..360)", "Saturation Component (0..100)", "Value Component (0..100)"};
    const char* const cmykTips[] = {"Cyan component (0..100)", "Magenta Component (0..100)", "Yellow Component (0..100)",
                                    "Black Component (0..100)"};
    const char* const rgbNames[] = {"&R", "&G", "&B"};
    const char* const hsvNames[] = {"&H", "&S", "&V"};
    const char* const cmykNames[] = {"&C", "&M", "&Y", "&K"};
    const char* const hsvUnits[] = {"\u00B0", "%", "%"};
    for (int i = 0; i < 3; ++i) {
        txtRGB[i] = box(QStringLiteral("txtRGB%1").arg(i), QString::fromLatin1(rgbTips[i]));
        grid->addWidget(label(QString::fromLatin1(rgbNames[i]), txtRGB[i]), i, 0);
        grid->addWidget(txtRGB[i], i, 1);
        txtHSV[i] = box(QStringLiteral("txtHSV%1").arg(i), QString::fromLatin1(hsvTips[i]));
        grid->addWidget(label(QString::fromLatin1(hsvNames[i]), txtHSV[i]), i, 2);
        grid->addWidget(txtHSV[i], i, 3);
        // Read as UTF-8, unlike the other texts, because the degree sign takes two bytes there and
        // Latin-1 would show two characters.
        grid->addWidget(label(QString::fromUtf8(hsvUnits[i]), nullptr), i, 4);
        connect(txtRGB[i], &QLineEdit::textChanged, this, &wColorBoxes::processTextRGBChange);
        connect(txtHSV[i], &QLineEdit::textChanged, this, &wColorBoxes::processTextHSVChange);
    }
    for (int i = 0; i < 4; ++i) {
        txtCMYK[i] = box(QStringLiteral("txtCMYK%1").arg(i), QString::fromLatin1(cmykTips[i]));
        grid->addWidget(label(QString::fromLatin1(cmykNames[i]), txtCMYK[i]), i, 5);
        grid->addWidget(txtCMYK[i], i, 6);
        grid->addWidget(label(QStringLiteral("%"), nullptr), i, 7);
        connect(txtCMYK[i], &QLineEdit::textChanged, this, &wColorBoxes::processTextCMYKChange);
    }
    wHexBox1 = new wHexBox(this);
    wHexBox1->setObjectName(QStringLiteral("wHexBox1"));
    grid->addWidget(label(QStringLiteral("#"), nullptr), 3, 0);
    grid->addWidget(wHexBox1, 3, 1, 1, 3);
    connect(wHexBox1, &wHexBox::colorChanged, this, &wColorBoxes::processTextHexChange);
    // Must come after the last box is made, since the show functions write to them all. The boxes
    // start at hue 120, saturation 80 and value 80.
    setColor(120, 0.8, 0.8);
}

void wColorBoxes::getColor(double& hue, double& saturation, double& value) const
{
    // Returns the members, not the box texts, so a saturation of 0.804 given to setColor comes
    // back unrounded although the box shows 80.
    hue = m_hue;
    saturation = m_saturation;
    value = m_value;
}

void wColorBoxes::setColor(double hue, double saturation, double value)
{
    clsEventLock setting(m_setting);
    // With this lock held, the text signals set off below leave processEdit at once; otherwise the
    // rounded texts would be read back into the members.
    clsEventLock updating(m_updating);
    m_hue = hue;
    m_saturation = saturation;
    m_value = value;
    double r = 0, g = 0, b = 0, c = 0, m = 0, y = 0, k = 0;
    currentRgb(r, g, b);
    modColorGraphics::rgbToCmyk(r, g, b, c, m, y, k);
    showRGB(r, g, b);
    showHex(r, g, b);
    showCMYK(c, m, y, k);
    showHSV();
}

QList<QWidget*> wColorBoxes::getControls() const
{
    return {txtRGB[0], txtRGB[1], txtRGB[2], txtHSV[0], txtHSV[1], txtHSV[2],
            txtCMYK[0], txtCMYK[1], txtCMYK[2], txtCMYK[3], wHexBox1};
}

bool wColorBoxes::eventFilter(QObject* watched, QEvent* event)
{
    auto* box = qobject_cast<QLineEdit*>(watched);
    if (box && event->type() == QEvent::KeyPress) {
        // Digits only, as typed; editing and moving keys pass, and pasted text is read from its leading number.
        const auto* key = static_cast<QKeyEvent*>(event);
        const QString text = key->text();
        // Backspace, Tab and Enter carry text that is not printable, and the arrow keys carry
        // none, so they reach the box. A typed minus or decimal point is swallowed.
        const bool printable = !text.isEmpty() && text.at(0).isPrint() && !(key->modifiers() & Qt::ControlModifier);
        if (printable && !text.at(0).isDigit())
            return true;
    }
    // Selecting waits for the event loop, because the mouse press that brought the focus would
    // otherwise place the caret afterwards and undo the selection.
    if (box && event->type() == QEvent::FocusIn)
        QTimer::singleShot(0, box, &QLineEdit::selectAll);
    return QWidget::eventFilter(watched, event);
}

template <class Steps>
void wColorBoxes::processEdit(Steps steps)
{
    if (m_updating.isBusy())
        return;
    // Held until after the signal, so a slot that changes a box in answer to colorChanged starts
    // no second round.
    clsEventLock updating(m_updating);
    steps();
    if (!m_setting.isBusy())
        emit colorChanged(m_hue, m_saturation, m_value);
}

void wColorBoxes::processTextRGBChange()
{
    processEdit([this] {
        // Clamping comes before reading: 300 typed into a box is turned into 255 and enters the
        // conversion as 1. The rewrite signals again, which the update lock absorbs.
        for (QLineEdit* box : txtRGB)
            clampColorBox(box, 255);
        const double r = readColorBox(txtRGB[0]->text()) / 255;
        const double g = readColorBox(txtRGB[1]->text()) / 255;
        const double b = readColorBox(txtRGB[2]->text()) / 255;
        double c = 0, m = 0, y = 0, k = 0;
        // Writes the new hue, saturation and value straight into the members, which showHSV then
        // reads.
        modColorGraphics::rgbToHsv(r, g, b, m_hue, m_saturation, m_value);
        modColorGraphics::rgbToCmyk(r, g, b, c, m, y, k);
        showHSV();
        showHex(r, g, b);
        showCMYK(c, m, y, k);
    });
}

void wColorBoxes::processTextHSVChange()
{
    processEdit([this] {
        clampColorBox(txtHSV[0], 360);
        clampColorBox(txtHSV[1], 100);
        clampColorBox(txtHSV[2], 100);
        // Taken from the typed numbers without a detour through red, green and blue, so the hue is
        // kept even for a grey, where those three could not give it back.
        m_hue = readColorBox(txtHSV[0]->text());
        m_saturation = readColorBox(txtHSV[1]->text()) / 100;
        m_value = readColorBox(txtHSV[2]->text()) / 100;
        double r = 0, g = 0, b = 0, c = 0, m = 0, y = 0, k = 0;
        currentRgb(r, g, b);
        modColorGraphics::rgbToCmyk(r, g, b, c, m, y, k);
        showRGB(r, g, b);
        showHex(r, g, b);
        showCMYK(c, m, y, k);
    });
}

void wColorBoxes::processTextHexChange()
{
    processEdit([this] {
        double r = 0, g = 0, b = 0, c = 0, m = 0, y = 0, k = 0;
        // The hexadecimal box brings its own text into shape, so nothing is clamped or rewritten
        // there.
        ColorUtilities::colorToRgb(wHexBox1->getColor(), r, g, b);
        modColorGraphics::rgbToHsv(r, g, b, m_hue, m_saturation, m_value);
        modColorGraphics::rgbToCmyk(r, g, b, c, m, y, k);
        showRGB(r, g, b);
        showHSV();
        showCMYK(c, m, y, k);
    });
}

void wColorBoxes::processTextCMYKChange()
{
    processEdit([this] {
        for (QLineEdit* box : txtCMYK)
            clampColorBox(box, 100);
        double r = 0, g = 0, b = 0;
        // The four boxes themselves are not shown again: different mixtures can give the same
        // colour, and converting back could replace the mixture being typed.
        ColorUtilities::cmykToRgb(readColorBox(txtCMYK[0]->text()) / 100, readColorBox(txtCMYK[1]->text()) / 100,
                                  readColorBox(txtCMYK[2]->text()) / 100, readColorBox(txtCMYK[3]->text()) / 100, r, g, b);
        modColorGraphics::rgbToHsv(r, g, b, m_hue, m_saturation, m_value);
        showRGB(r, g, b);
        showHex(r, g, b);
        showHSV();
    });
}

void wColorBoxes::showRGB(double red, double green, double blue)
{
    const double channels[] = {red, green, blue};
    for (int i = 0; i < 3; ++i) {
        // A channel of 0.5 is 127.5 and shows as 128; the clamp then catches channels outside 0 to
        // 1, so 1.2 shows as 255, not 306.
        txtRGB[i]->setText(shown(channels[i] * 255));
        clampColorBox(txtRGB[i], 255);
    }
}

void wColorBoxes::showHSV()
{
    // Reads the members, so they must be up to date before this is called. The hue is in degrees
    // already, the other two are fractions.
    txtHSV[0]->setText(shown(m_hue));
    txtHSV[1]->setText(shown(m_saturation * 100));
    txtHSV[2]->setText(shown(m_value * 100));
    clampColorBox(txtHSV[0], 360);
    clampColorBox(txtHSV[1], 100);
    clampColorBox(txtHSV[2], 100);
}

void wColorBoxes::showCMYK(double cyan, double magenta, double yellow, double black)
{
    const double channels[] = {cyan, magenta, yellow, black};
    for (int i = 0; i < 4; ++i) {
        txtCMYK[i]->setText(shown(channels[i] * 100));
        clampColorBox(txtCMYK[i], 100);
    }
}

void wColorBoxes::showHex(double red, double green, double blue)
{
    // wHexBox locks its own queue in setColor, so this raises no colorChanged from it.
    wHexBox1->setColor(ColorUtilities::rgbToColor(red, green, blue));
}

void wColorBoxes::currentRgb(double& red, double& green, double& blue) const
{
    modColorGraphics::hsvToRgb(m_hue, m_saturation, m_value, red, green, blue);
}
