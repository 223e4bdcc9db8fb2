/*
 * Keeps the settings for a barcode's readable text, turns the font settings into a font sized in
 * the drawing's unit, and measures the height of a line. Defaults, reading and copying all go
 * through the setters, so the checks on font name and size hold on each of these paths. Reading
 * accepts older tag names by renaming them first, and writing uses the same keys as reading.
 * Measured heights are kept in a table shared by all objects of the class.
 */
#include "objects/barcode/clsHRTextProperties.h"

#include "base/modClasses.h"
#include "platform/NumberUtilities.h"
#include "platform/TaggedTextSerializer.h"
#include "util/modDefaults.h"
#include "util/modStoredText.h"

#include <QFontMetricsF>
#include <QHash>

#include <limits>

RALLYON_REGISTER_CLASS(clsHRTextProperties);

namespace {
const QString kFontSize = QStringLiteral("FontSize");
const QString kFontName = QStringLiteral("FontName");
const QString kIsTextDisplayed = QStringLiteral("IsTextDisplayed");
const QString kShowCheckDigit = QStringLiteral("ShowCheckDigit");
const QString kShowStartStopBit = QStringLiteral("ShowStartStopBit");
const QString kTextStyle = QStringLiteral("TextStyle");
const QString kTextAlignment = QStringLiteral("TextAlignment");
const QString kTextPlacement = QStringLiteral("TextPlacement");
const QString kApplyTextFormat = QStringLiteral("ApplyTextFormat");
const QString kTextFormat = QStringLiteral("TextFormat");

// Reads the leading number and drops any fraction, which suits the style, alignment and placement
// codes.
int toInt(const QVariant& value) { return int(NumberUtilities::readLeadingNumber(value.toString())); }
}

clsHRTextProperties::clsHRTextProperties() { setDefaultValues(); }

void clsHRTextProperties::setDefaultValues()
{
    setFontName(modDefaults::getDefaultBarcodeFontName());
    setFontSize(float(modDefaults::getDefaultBarcodeFontSize()));
    setTextDisplayed(true);
    setShowCheckdigit(true);
    setShowStartStopBit(true);
    setTextStyle(tsExtended);
    setTextAlignment(taCenter);
    setTextPlacement(tpBottom);
    setApplyTextFormat(false);
    setTextFormat(QStringLiteral("? ????? ????? ?"));
}

void clsHRTextProperties::setFontName(const QString& name)
{
    // An empty name keeps the previous font, so text stored without a name does not clear it.
    if (!name.isEmpty())
        m_fontName = name;
}

void clsHRTextProperties::setFontSize(float size)
{
    // Written as a negated test so that a NaN is turned away as well; every comparison with NaN is
    // false.
    if (!(size > 0))
        return;
    // Rounding comes before the range check, so the check sees the value that will be stored: 10.5
    // becomes 10 and 11.5 becomes 12. A result too large for qint16 is ignored, not cut down, and
    // the old size stays. A size of 0.4 passes the first test and is stored as 0.
    const double rounded = NumberUtilities::roundHalfEven(size);
    if (rounded > std::numeric_limits<qint16>::max())
        return;
    m_fontSize = qint16(rounded);
}

QFont clsHRTextProperties::makeFont(const QString& name, int pointSize)
{
    // For 10 points the size is 10 * 1000 / 72 = 138.9, rounded to 139. The lower bound of 1 is
    // needed because Qt requires a pixel size above zero.
    QFont font(name);
    // One unit is a thousandth of an inch: a point is 1000/72 of them.
    font.setPixelSize(std::max(1, int(NumberUtilities::roundHalfEven(pointSize * 1000.0 / 72.0))));
    return font;
}

qint32 clsHRTextProperties::textLineHeight(const QString& name, int pointSize)
{
    // Without this test makeFont would raise the size to 1 and a height would come back for a font
    // that has none.
    if (pointSize <= 0)
        return 0;
    // Measuring loads the font; a drawing asks the same few fonts again and again.
    static QHash<QString, qint32> measured;
    // Name and size together form the key, as in "Arial|10", so each size of a font has its own
    // entry.
    const QString key = name + QLatin1Char('|') + QString::number(pointSize);
    const auto known = measured.constFind(key);
    if (known != measured.constEnd())
        return *known;
    const QFontMetricsF metrics(makeFont(name, pointSize));
    // The height is QFontMetricsF's ascent plus descent, without the leading between lines. Since
    // the font is sized in thousandths of an inch, the result is in that unit too.
    const qint32 height = qint32(NumberUtilities::roundHalfEven(metrics.height()));
    measured.insert(key, height);
    return height;
}

QFont clsHRTextProperties::getFontObject() const { return makeFont(m_fontName, m_fontSize); }

qint32 clsHRTextProperties::computeTextHeight() const { return textLineHeight(m_fontName, m_fontSize); }

QString clsHRTextProperties::renameOldReleaseTags(const QString& text)
{
    static const QList<QPair<QString, QString>> renames = {
        {QStringLiteral("FONTSIZE"), kFontSize},          {QStringLiteral("FONTTYPE"), kFontName},
        {QStringLiteral("SHOWTEXT"), kIsTextDisplayed},   {QStringLiteral("BRCDSCD"), kShowCheckDigit},
        {QStringLiteral("BRCDSSB"), kShowStartStopBit},   {QStringLiteral("BRCDTXTSTL"), kTextStyle},
        {QStringLiteral("BRCDTXTALG"), kTextAlignment},   {QStringLiteral("BRCDTXTPLC"), kTextPlacement}};
    QString out = text;
    // Each rename works on the result of the one before; a name that has no older form, such as
    // the text mask, is not in the list.
    for (const auto& [oldName, newName] : renames)
        out = modStoredText::renameR5Tag(out, oldName, newName);
    return out;
}

bool clsHRTextProperties::readObject(const QString& given)
{
    const auto& s = TaggedTextSerializer::instance();
    // The check is for this class's own block tag, so the text may be the whole barcode block with
    // these settings nested in it.
    const QString text = s.hasTag(given, getSaveTag()) ? given : renameOldReleaseTags(given);
    // A size that reads as 0 or less is dropped by the setter, and the size already held stays.
    setFontSize(float(NumberUtilities::readLeadingNumber(s.readValue(text, kFontSize).toString())));
    setFontName(s.readString(text, kFontName));
    setTextDisplayed(s.readBoolean(text, kIsTextDisplayed, true));
    setShowCheckdigit(s.readBoolean(text, kShowCheckDigit, true));
    setShowStartStopBit(s.readBoolean(text, kShowStartStopBit, true));
    setTextStyle(toInt(s.readValue(text, kTextStyle)));
    setTextAlignment(toInt(s.readValue(text, kTextAlignment)));
    setTextPlacement(toInt(s.readValue(text, kTextPlacement)));
    setApplyTextFormat(s.readBoolean(text, kApplyTextFormat, false));
    // The mask is replaced only when its tag is present; otherwise the current one is kept, while
    // the flags above fall back to fixed values.
    if (s.hasTag(text, kTextFormat))
        setTextFormat(s.readString(text, kTextFormat));
    return true;
}

QString clsHRTextProperties::writeObject() const
{
    const auto& s = TaggedTextSerializer::instance();
    return s.writeBlock(getSaveTag(),
                        s.writeValue(kFontSize, double(m_fontSize)) + s.writeString(kFontName, m_fontName)
                            + s.writeBoolean(kIsTextDisplayed, m_textDisplayed)
                            + s.writeBoolean(kShowCheckDigit, m_showCheckdigit)
                            + s.writeBoolean(kShowStartStopBit, m_showStartStopBit) + s.writeValue(kTextStyle, m_textStyle)
                            + s.writeValue(kTextAlignment, m_textAlignment) + s.writeValue(kTextPlacement, m_textPlacement)
                            + s.writeBoolean(kApplyTextFormat, m_applyTextFormat) + s.writeString(kTextFormat, m_textFormat));
}

bool clsHRTextProperties::assignObject(const infPersistentObject& other)
{
    // A source of another type returns false with nothing changed.
    const auto* o = dynamic_cast<const clsHRTextProperties*>(&other);
    if (!o)
        return false;
    setFontName(o->m_fontName);
    setFontSize(float(o->m_fontSize));
    setTextDisplayed(o->m_textDisplayed);
    setShowCheckdigit(o->m_showCheckdigit);
    setShowStartStopBit(o->m_showStartStopBit);
    setTextStyle(o->m_textStyle);
    setTextAlignment(o->m_textAlignment);
    setTextPlacement(o->m_textPlacement);
    setApplyTextFormat(o->m_applyTextFormat);
    setTextFormat(o->m_textFormat);
    return true;
}
