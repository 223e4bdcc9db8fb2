/*
 * Turns the current date and time into the text of a time field and stores its settings as tagged
 * text. getFieldValue takes the moment from the draw context's data set and generateTime shifts
 * and formats it. No text is kept between calls, so each draw works from the moment the data set
 * gives then.
 */
#include "objects/clsVFTime.h"

#include "base/modClasses.h"
#include "objects/modDateTemplate.h"
#include "platform/TaggedTextSerializer.h"
#include "render/clsDataSet.h"
#include "render/clsDrawContext.h"

RALLYON_REGISTER_CLASS(clsVFTime);

// The moment keeps its date while it is shifted, so 23:59:30 plus 45 seconds is 00:00:15 on the
// next day. A formula code outside the three known ones gives empty text.
QString clsVFTime::generateTime(const QDateTime& time) const
{
    QDateTime moment;
    switch (m_timeFormula) {
    case tfCurrent: moment = time; break;
    case tfPlus: moment = modDateTemplate::addInterval(time, m_adjustmentUnit, m_adjustment); break;
    // Widened before the sign change, as the lowest int cannot be negated in 32 bits.
    case tfMinus: moment = modDateTemplate::addInterval(time, m_adjustmentUnit, -qint64(m_adjustment)); break;
    default: return {};
    }
    return modDateTemplate::format(moment, m_formatString);
}

QString clsVFTime::getFieldValue(clsDrawContext& context)
{
    const auto dataSet = context.getDataSet();
    if (!dataSet)
        return {};
    return generateTime(dataSet->getSystemData().getCurrentDateTime());
}

bool clsVFTime::assignObject(const infPersistentObject& other)
{
    const auto* o = dynamic_cast<const clsVFTime*>(&other);
    if (!o)
        return false;
    *this = *o;
    return true;
}

QString clsVFTime::writeObject() const
{
    const auto& s = TaggedTextSerializer::instance();
    const QString nl = QStringLiteral("\r\n");
    return s.writeBlock(getSaveTag(), s.writeValue(QStringLiteral("TimeFormat"), m_timeFormat) + nl
                                          + s.writeString(QStringLiteral("FormatString"), m_formatString) + nl
                                          + s.writeValue(QStringLiteral("TimeFormula"), m_timeFormula) + nl
                                          + s.writeValue(QStringLiteral("Adjustment"), m_adjustment) + nl
                                          + s.writeString(QStringLiteral("AdjustmentUnit"), m_adjustmentUnit) + nl);
}

bool clsVFTime::readObject(const QString& text)
{
    // Accepts the field's whole block or only the contents of it.
    const auto& s = TaggedTextSerializer::instance();
    const QString own = s.hasTag(text, getSaveTag()) ? s.readBlock(text, getSaveTag()) : text;
    m_timeFormat = s.readInt(own, QStringLiteral("TimeFormat"), m_timeFormat);
    m_formatString = s.readString(own, QStringLiteral("FormatString"));
    m_timeFormula = s.readInt(own, QStringLiteral("TimeFormula"), m_timeFormula);
    m_adjustment = s.readInt(own, QStringLiteral("Adjustment"), m_adjustment);
    m_adjustmentUnit = s.readString(own, QStringLiteral("AdjustmentUnit"));
    return true;
}
