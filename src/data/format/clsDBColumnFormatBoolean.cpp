/*
 * Turns a yes/no value into the caption of the chosen style. getFormattedData picks the pair of
 * captions by m_booleanStyle and lets isTrueValue decide between the two. The remaining methods
 * copy, compare, read and write that one style number.
 */
#include "data/format/clsDBColumnFormatBoolean.h"

#include "data/format/modFormatIO.h"
#include "base/modClasses.h"
#include "text/modProductCaption.h"

#include <QLocale>

RALLYON_REGISTER_CLASS(clsDBColumnFormatBoolean);

bool clsDBColumnFormatBoolean::assignObject(const clsDBColumnFormatBoolean* other)
{
    if (!other)
        return false;
    m_booleanStyle = other->m_booleanStyle;
    return true;
}

bool clsDBColumnFormatBoolean::assignObject(const infPersistentObject& other)
{
    return assignObject(dynamic_cast<const clsDBColumnFormatBoolean*>(&other));
}

bool clsDBColumnFormatBoolean::readObject(const QString& text)
{
    // An empty text keeps the present style, just as a missing BooleanStyle tag does.
    if (text.isEmpty())
        return true;
    const auto& s = modFormatIO::serializer();
    m_booleanStyle = s.readInt(text, QStringLiteral("BooleanStyle"), m_booleanStyle);
    return true;
}

QString clsDBColumnFormatBoolean::writeObject() const
{
    const auto& s = modFormatIO::serializer();
    return s.writeBlock(getSaveTag(), s.writeValue(QStringLiteral("BooleanStyle"), m_booleanStyle))
        + modFormatIO::kCrLf;
}

bool clsDBColumnFormatBoolean::isSameAs(const clsDBColumnFormatBoolean* other) const
{
    return other && other->m_booleanStyle == m_booleanStyle;
}

bool clsDBColumnFormatBoolean::isTrueValue(const QVariant& value)
{
    if (value.typeId() == QMetaType::Bool)
        return value.toBool();
    bool isNumber = false;
    double number = 0;
    if (value.typeId() == QMetaType::QString) {
        const QString text = value.toString().trimmed();
        number = QLocale().toDouble(text, &isNumber);
        // The C locale is tried only after the regional reading fails, so text with a decimal
        // point can still count as a number where the region writes a comma.
        if (!isNumber)
            number = QLocale::c().toDouble(text, &isNumber);
    } else {
        number = value.toDouble(&isNumber);
    }
    // Anything that reads as a number is settled here and never reaches the word list: "-1" and
    // "0.5" are true, "0" is false.
    if (isNumber)
        return number != 0;
    const QString text = value.toString().trimmed();
    // The English words stand beside the translated captions so that text stored in English is
    // still recognised under another language. The whole trimmed text must match, in any letter
    // case.
    for (const QString& word : {QStringLiteral("True"), QStringLiteral("Yes"), modProductCaption::captionTrue(),
                                modProductCaption::captionYes()}) {
        if (text.compare(word, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

QString clsDBColumnFormatBoolean::getFormattedData(const QVariant& value) const
{
    // Under the two known styles a value that is neither a number nor a listed word shows the
    // false caption, not a blank.
    switch (m_booleanStyle) {
    case bsTrueFalse:
        return isTrueValue(value) ? modProductCaption::captionTrue() : modProductCaption::captionFalse();
    case bsYesNo:
        return isTrueValue(value) ? modProductCaption::captionYes() : modProductCaption::captionNo();
    default:
        return value.toString();
    }
}
