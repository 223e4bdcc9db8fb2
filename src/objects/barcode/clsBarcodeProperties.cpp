/*
 * Sets up, limits, stores and copies the settings that linear barcodes share. The constructor
 * fills in the defaults, so a text settings object exists before anything reads or copies into it.
 * Reading first brings old tag names up to date, then takes each value by its key and converts the
 * older ways of storing reduction and angle. Writing puts out one block with the text settings
 * nested in it, under the same keys that reading uses.
 */
#include "objects/barcode/clsBarcodeProperties.h"

#include "base/modColor.h"
#include "platform/ConstantsProvider.h"
#include "base/modClasses.h"
#include "platform/NumberUtilities.h"
#include "platform/TaggedTextSerializer.h"
#include "util/modDefaults.h"
#include "util/modStoredText.h"

RALLYON_REGISTER_CLASS(clsBarcodeProperties);

namespace {
const QString kBackColor = QStringLiteral("BackColor");
const QString kForeColor = QStringLiteral("ForeColor");
const QString kAngle = QStringLiteral("Angle");
const QString kBarReduction = QStringLiteral("BarReduction");
const QString kBarRatio = QStringLiteral("BarRatio");
const QString kBarWidthOption = QStringLiteral("BarWidthOption");
const QString kBarWidth = QStringLiteral("BarWidth");
const QString kExtensionType = QStringLiteral("ExtensionType");
const QString kExtensionApplyFormat = QStringLiteral("ExtensionApplyFormat");
const QString kExtensionFormat = QStringLiteral("ExtensionFormat");
const QString kHAlign = QStringLiteral("HAlign");
const QString kVAlign = QStringLiteral("VAlign");
const QString kUseBackColor = QStringLiteral("UseBackColor");
const QString kCrLf = QStringLiteral("\r\n");

double number(const QString& text, const QString& key)
{
    // The value is taken as text and its leading number parsed, so every numeric setting in this
    // file is read by the same rule.
    return NumberUtilities::readLeadingNumber(TaggedTextSerializer::instance().readValue(text, key).toString());
}
// The cast drops the fraction towards zero, so 2.9 gives 2.
qint64 whole(const QString& text, const QString& key) { return qint64(number(text, key)); }
}

clsBarcodeProperties::clsBarcodeProperties() { setDefaultValues(); }

void clsBarcodeProperties::setDefaultValues()
{
    // Both default colours go through the same filter that correctColors uses, so a new object
    // starts off the reserved colour too.
    m_backColor = modColor::avoidReservedColor(0xFFFFFF);
    m_foreColor = modColor::avoidReservedColor(0);
    m_angle = modDefaults::getDefaultAngle();
    m_barRatio = modDefaults::getDefaultBarRatio();
    m_barWidthOption = modDefaults::getDefaultBarWidthOption();
    setBarWidth(modDefaults::getDefaultBarWidth());
    setBarReduction(modDefaults::getDefaultBarReduction());
    m_ean13Ext = modDefaults::getDefaultEan13Extension();
    m_ean13ExtApplyFormat = false;
    m_ean13ExtFormat = QStringLiteral("$??");
    m_hAlign = haCenter;
    m_vAlign = vaTop;
    m_useBackColor = false;
    // A new object rather than a refill of the old one: readObject, writeObject and assignObject
    // use this pointer without testing it.
    m_hrText = std::make_shared<clsHRTextProperties>();
}

void clsBarcodeProperties::setBarReduction(double reduction)
{
    // A value outside the limits is moved to the nearer limit, not refused.
    if (reduction < ConstantsProvider::kBarReductionMinimum)
        reduction = ConstantsProvider::kBarReductionMinimum;
    if (reduction > ConstantsProvider::kBarReductionMaximum)
        reduction = ConstantsProvider::kBarReductionMaximum;
    m_barReduction = reduction;
}

// The inner call caps at 200 and the outer one lifts to 1, so 0 becomes 1 and 500 becomes 200.
void clsBarcodeProperties::setBarWidth(double width) { m_barWidth = std::max(1.0, std::min(200.0, width)); }

void clsBarcodeProperties::setHRTextProperties(std::shared_ptr<clsHRTextProperties>& properties)
{
    // The parameter is a reference, so a caller that passes an empty pointer gets the new object
    // back and shares it with this one; later changes through either pointer show in both.
    if (!properties)
        properties = std::make_shared<clsHRTextProperties>();
    m_hrText = properties;
}

void clsBarcodeProperties::correctColors(quint32 oldMaskColour, quint32 newMaskColour)
{
    // The old mask colour is tested first, because filtering the colour beforehand could change it
    // and the match would be missed. The foreground colour is only filtered and does not follow
    // the mask.
    if (m_backColor == oldMaskColour)
        m_backColor = newMaskColour;
    else
        m_backColor = modColor::avoidReservedColor(m_backColor);
    m_foreColor = modColor::avoidReservedColor(m_foreColor);
}

QString clsBarcodeProperties::renameOldReleaseTags(const QString& text)
{
    // Each call works on the result of the one before, so all four names are replaced in a single
    // text.
    QString out = modStoredText::renameR5Tag(text, QStringLiteral("FILLCOLOR"), kBackColor);
    out = modStoredText::renameR5Tag(out, QStringLiteral("FORECOLOR"), kForeColor);
    out = modStoredText::renameR5Tag(out, QStringLiteral("BCRA"), kAngle);
    return modStoredText::renameR5Tag(out, QStringLiteral("BCBARRED"), kBarReduction);
}

bool clsBarcodeProperties::readObject(const QString& given)
{
    const auto& s = TaggedTextSerializer::instance();
    // Renaming happens only when the block tag of the current form is absent; current text is used
    // as it stands.
    const QString text = s.hasTag(given, getSaveTag()) ? given : renameOldReleaseTags(given);
    m_backColor = quint32(whole(text, kBackColor));
    m_foreColor = quint32(whole(text, kForeColor));
    m_barRatio = number(text, kBarRatio);
    m_barWidthOption = int(whole(text, kBarWidthOption));
    // The width must be set before the reduction, since the percentage branch below multiplies by
    // the clamped m_barWidth.
    setBarWidth(number(text, kBarWidth));
    m_ean13Ext = int(whole(text, kExtensionType));
    m_ean13ExtApplyFormat = s.readBoolean(text, kExtensionApplyFormat, false);
    // The presence of the add-on mask tells the newer form from the older one. In the older form a
    // width of 10 with a stored reduction of 20 gives 10 * 20 / 100 = 2, which is then clamped;
    // the mask already held is kept.
    if (s.hasTag(text, kExtensionFormat)) {
        m_ean13ExtFormat = s.readString(text, kExtensionFormat);
        setBarReduction(number(text, kBarReduction));
    } else {
        // Older texts keep the reduction as a percentage of the bar width.
        setBarReduction(m_barWidth * number(text, kBarReduction) / 100.0);
    }
    m_hAlign = int(whole(text, kHAlign));
    m_vAlign = int(whole(text, kVAlign));
    // The whole text is passed on, because the text settings look for their own block tag and
    // rename their own old tags. They are changed in place, so other holders of the object see the
    // new values.
    m_hrText->readObject(text);
    const double angle = number(text, kAngle);
    // Text without this tag turns the back colour on, although a new object starts with it off.
    m_useBackColor = s.hasTag(text, kUseBackColor) ? s.readBoolean(text, kUseBackColor, false) : true;
    // Older texts count the angle in quarter turns.
    setAngle(angle > 0 && angle < 4 ? angle * 90 : angle);
    return true;
}

QString clsBarcodeProperties::writeObject() const
{
    const auto& s = TaggedTextSerializer::instance();
    // The colours are widened to a signed 64-bit number, which holds every quint32 value without
    // turning negative.
    return s.writeBlock(getSaveTag(),
                        s.writeValue(kBackColor, qint64(m_backColor)) + s.writeValue(kForeColor, qint64(m_foreColor))
                            + s.writeValue(kAngle, m_angle) + s.writeValue(kBarReduction, m_barReduction)
                            + s.writeValue(kBarRatio, m_barRatio) + s.writeValue(kBarWidthOption, m_barWidthOption)
                            + s.writeValue(kBarWidth, m_barWidth) + s.writeValue(kExtensionType, m_ean13Ext)
                            + s.writeBoolean(kExtensionApplyFormat, m_ean13ExtApplyFormat)
                            + s.writeString(kExtensionFormat, m_ean13ExtFormat) + s.writeValue(kHAlign, m_hAlign)
                            + s.writeValue(kVAlign, m_vAlign) + m_hrText->writeObject() + kCrLf
                            + s.writeBoolean(kUseBackColor, m_useBackColor));
}

bool clsBarcodeProperties::assignObject(const infPersistentObject& other)
{
    // An object of another type is refused before any setting is touched.
    const auto* o = dynamic_cast<const clsBarcodeProperties*>(&other);
    if (!o)
        return false;
    setBackColor(o->m_backColor);
    setForeColor(o->m_foreColor);
    setAngle(o->m_angle);
    setBarReduction(o->m_barReduction);
    setBarRatio(o->m_barRatio);
    setBarWidthOption(o->m_barWidthOption);
    setBarWidth(o->m_barWidth);
    setEan13Ext(o->m_ean13Ext);
    setEan13ExtApplyFormat(o->m_ean13ExtApplyFormat);
    setEan13ExtFormat(o->m_ean13ExtFormat);
    setHAlign(o->m_hAlign);
    setVAlign(o->m_vAlign);
    setUseBackColor(o->m_useBackColor);
    // The values are copied into the text settings already held, so the two barcodes do not come
    // to share one object through this call.
    m_hrText->assignObject(*o->m_hrText);
    return true;
}
