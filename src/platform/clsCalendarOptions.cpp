/*
 * Keeps the weekend as a sorted list of distinct day numbers, saves it as a tagged collection and
 * derives the working days from it. Reading goes through setWeekendDays, so stored text meets the
 * same checks as a caller's list.
 */
#include "platform/clsCalendarOptions.h"

#include "platform/TaggedTextSerializer.h"

#include <algorithm>

QString clsCalendarOptions::writeObject() const
{
    const auto& s = TaggedTextSerializer::instance();
    return s.writeBlock(getSaveTag(), s.writeCollection(QStringLiteral("WeekendDays"), getWeekendDays()));
}

void clsCalendarOptions::readObject(const QString& text)
{
    const auto& s = TaggedTextSerializer::instance();
    if (text.isEmpty() || !s.hasTag(text, QStringLiteral("WeekendDays")))
        return;
    setWeekendDays(s.readCollection(text, QStringLiteral("WeekendDays")));
}

QVariantList clsCalendarOptions::getWeekendDays() const
{
    QVariantList days;
    for (int d : m_weekendDays)
        days << d;
    return days;
}

void clsCalendarOptions::setWeekendDays(const QVariantList& days)
{
    QList<int> kept;
    for (const QVariant& v : days) {
        bool ok = false;
        const int d = v.toString().trimmed().toInt(&ok);
        if (ok && d >= 1 && d <= 7 && !kept.contains(d))
            kept << d;
    }
    // Sorting makes operator== independent of the order given: 7, 1, 7, 9 is kept as 1, 7.
    std::sort(kept.begin(), kept.end());
    m_weekendDays = kept;
}

QVariantList clsCalendarOptions::getWorkingDays() const
{
    QVariantList days;
    for (int d = 1; d <= 7; ++d)
        if (!m_weekendDays.contains(d))
            days << d;
    return days;
}
