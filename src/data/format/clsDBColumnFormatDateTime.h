#pragma once

#include "data/kinds/HelperUtilities.h"
#include "base/infPersistentObject.h"

#include <QDateTime>
#include <QVariant>

// Shows a date, a time or both by one of twelve date patterns and four time patterns.
// The DateTimeOption picks what is shown; any other value leaves the text unchanged.
class clsDBColumnFormatDateTime : public infPersistentObject
{
public:
    static constexpr int kDatePatternCount = 12;
    static constexpr int kTimePatternCount = 4;

    bool assignObject(const clsDBColumnFormatDateTime* other);
    bool assignObject(const infPersistentObject& other) override;
    bool readObject(const QString& text) override;
    QString writeObject() const override;
    void setDateTimeOption(int option) { m_dateTimeOption = option; }
    int getDateTimeOption() const { return m_dateTimeOption; }
    void setDateFormat(int index) { m_dateFormat = index; }
    int getDateFormat() const { return m_dateFormat; }
    void setTimeFormat(int index) { m_timeFormat = index; }
    int getTimeFormat() const { return m_timeFormat; }
    // Today's date with the time 14:00:00, shown for the option in the regional short forms.
    QString getDateTimePreview() const;
    bool isSameAs(const clsDBColumnFormatDateTime* other) const;
    // A date or time value is taken as it is; text is read by the regional settings (then ISO).
    // Blank text comes back as it is; text that reads as no date or time too.
    QString getFormattedData(const QVariant& value) const;
    QString getSaveTag() const override { return QStringLiteral("DateTimeColumnFormat"); }
    QString getClassName() const override { return QStringLiteral("clsDBColumnFormatDateTime"); }

    // The patterns behind the indexes (their order is stored in documents: never reorder).
    static QString getDatePattern(int index);
    static QString getTimePattern(int index);
    // Text read as a date and time; invalid when it reads as neither.
    static QDateTime parseDateTime(const QString& text, bool* hasDate = nullptr, bool* hasTime = nullptr);
    // The text of a date-time for a DateTimeOption in the regional short forms.
    static QString formatDateTimePreview(const QDateTime& value, int option);

private:
    int m_dateTimeOption = dtoDateAndTime;
    int m_dateFormat = 0;
    int m_timeFormat = 0;
};
