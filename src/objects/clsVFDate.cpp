/*
 * Turns the current day into the text of a date field, and saves and restores the field's settings
 * as tagged text. getFieldValue takes the day from the draw context's data set and hands it to
 * generateDate, which applies the formula, then the template, then the capitals. The last text is
 * kept with the inputs it came from, so a repeat with the same inputs costs only a comparison.
 */
#include "objects/clsVFDate.h"

#include "base/modClasses.h"
#include "objects/modDateTemplate.h"
#include "platform/TaggedTextSerializer.h"
#include "render/clsDataSet.h"
#include "render/clsDrawContext.h"

RALLYON_REGISTER_CLASS(clsVFDate);

QString clsVFDate::generateDate(const QDateTime& date) const
{
    QDateTime moment;
    switch (m_dateFormula) {
    case dfCurrent: moment = date; break;
    case dfPlus: moment = modDateTemplate::addInterval(date, m_adjustmentUnit, m_adjustment); break;
    // The sign is changed in 64 bits because the lowest int has no positive counterpart in 32
    // bits; an adjustment of 30 goes in as -30.
    case dfMinus: moment = modDateTemplate::addInterval(date, m_adjustmentUnit, -qint64(m_adjustment)); break;
    default: return {};
    }
    const QString text = modDateTemplate::format(moment, m_formatString);
    return m_capitalizeWords ? text.toUpper() : text;
}

QString clsVFDate::getFieldValue(clsDrawContext& context)
{
    const auto dataSet = context.getDataSet();
    if (!dataSet)
        return {};
    // Every label of a run is printed on the same day: the text is worked out again only when the
    // day, the field or the locale changes.
    const QDate day = dataSet->getSystemData().getCurrentDate();
    const QLocale locale;
    // generateDate must depend on nothing outside this list: a new setting that changes the text
    // has to be added here and to Written, or the old text would go on being returned.
    // m_dateFormat is left out because generateDate does not read it.
    if (m_written && m_written->day == day && m_written->format == m_formatString
        && m_written->capitals == m_capitalizeWords && m_written->formula == m_dateFormula
        && m_written->adjustment == m_adjustment && m_written->unit == m_adjustmentUnit && m_written->locale == locale)
        return m_written->text;
    const QString text = generateDate(QDateTime(day, QTime(0, 0)));
    m_written = Written{day, m_formatString, m_capitalizeWords, m_dateFormula, m_adjustment, m_adjustmentUnit, locale, text};
    return text;
}

bool clsVFDate::assignObject(const infPersistentObject& other)
{
    const auto* o = dynamic_cast<const clsVFDate*>(&other);
    if (!o)
        return false;
    *this = *o;
    return true;
}

QString clsVFDate::writeObject() const
{
    const auto& s = TaggedTextSerializer::instance();
    const QString nl = QStringLiteral("\r\n");
    return s.writeBlock(getSaveTag(), s.writeValue(QStringLiteral("DateFormat"), m_dateFormat) + nl
                                          + s.writeString(QStringLiteral("FormatString"), m_formatString) + nl
                                          + s.writeBoolean(QStringLiteral("AreCapitalizedWords"), m_capitalizeWords) + nl
                                          + s.writeValue(QStringLiteral("DateFormula"), m_dateFormula) + nl
                                          + s.writeValue(QStringLiteral("Adjustment"), m_adjustment) + nl
                                          + s.writeString(QStringLiteral("AdjustmentUnit"), m_adjustmentUnit) + nl);
}

bool clsVFDate::readObject(const QString& text)
{
    const auto& s = TaggedTextSerializer::instance();
    // Takes either the whole tagged block or just its contents. m_written needs no reset below,
    // since changed settings no longer match it.
    const QString own = s.hasTag(text, getSaveTag()) ? s.readBlock(text, getSaveTag()) : text;
    m_dateFormat = s.readInt(own, QStringLiteral("DateFormat"), m_dateFormat);
    m_formatString = s.readString(own, QStringLiteral("FormatString"));
    m_capitalizeWords = s.readBoolean(own, QStringLiteral("AreCapitalizedWords"), false);
    m_dateFormula = s.readInt(own, QStringLiteral("DateFormula"), m_dateFormula);
    m_adjustment = s.readInt(own, QStringLiteral("Adjustment"), m_adjustment);
    m_adjustmentUnit = s.readString(own, QStringLiteral("AdjustmentUnit"));
    return true;
}
