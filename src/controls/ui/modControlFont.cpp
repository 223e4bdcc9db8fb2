/*
 * Loads and saves a widget's font as text in a property bag, with the parent's font, or the
 * default font without a parent, as the fallback.
 */
#include "controls/ui/modControlFont.h"

#include "base/clsPropertyBag.h"

#include <QFont>
#include <QWidget>

namespace modControlFont {

namespace {
QString ambientFontText(const QWidget* control)
{
    return (control->parentWidget() ? control->parentWidget()->font() : QFont()).toString();
}
} // namespace

void readFont(QWidget* control, const clsPropertyBag& bag, const QString& key)
{
    QFont font;
    // Text that is no font description makes fromString fail, and the ambient font is used.
    if (!font.fromString(bag.readProperty(key, ambientFontText(control)).toString()))
        font.fromString(ambientFontText(control));
    control->setFont(font);
}

void writeFont(const QWidget* control, clsPropertyBag& bag, const QString& key)
{
    bag.writeProperty(key, control->font().toString(), ambientFontText(control));
}

} // namespace modControlFont
