/*
 * Holds one attendance row and converts it between three forms: tagged text, column values for
 * saving, and a recordset row. Hours read from text or from a recordset pass through
 * setHoursWorked, so both routes give the same rounding and lower limit. The server methods fetch
 * the log database interface anew on each call, hand it this object or its ID, and return false
 * when there is no interface. A refresh from the server replaces the whole object, and only once a
 * stored row has been found.
 */
#include "tracking/clsAdminLogAttendance.h"

#include "base/modApp.h"
#include "tracking/clsAdminDBILog.h"
#include "base/modClasses.h"
#include "platform/TaggedTextSerializer.h"
#include "tracking/modAdminQueriesLog.h"

#include <cmath>

RALLYON_REGISTER_CLASS(clsAdminLogAttendance);

QString clsAdminLogAttendance::getReportField(int index) const
{
    // Indexes count from 1 as in the column names, so ReportField8 sits in array slot 7. An index
    // outside 1 to 8 gives an empty text.
    return index >= 1 && index <= 8 ? m_reportFields.at(index - 1) : QString();
}

void clsAdminLogAttendance::setReportField(int index, const QString& value)
{
    // An index outside 1 to 8 is dropped without notice, which keeps the write within the array.
    if (index >= 1 && index <= 8)
        m_reportFields[index - 1] = value;
}

void clsAdminLogAttendance::setHoursWorked(double hours)
{
    // Rounds by way of thousandths: 7.12345 becomes 7123.45, then 7123, then 7.123. A negative
    // value becomes 0.
    m_hoursWorked = hours < 0.0 ? 0.0 : std::round(hours * 1000.0) / 1000.0;
}

double clsAdminLogAttendance::hoursBetween(const QDateTime& from, const QDateTime& to)
{
    // A stay with a missing check-in or check-out counts as zero hours.
    if (!from.isValid() || !to.isValid())
        return 0.0;
    // Seconds are cut off before subtracting, so the result agrees with times shown in minutes:
    // 08:00:59 to 08:02:01 gives 2 minutes, while the raw 62 seconds would give 1.
    const auto toMinute = [](const QDateTime& d) {
        return QDateTime(d.date(), QTime(d.time().hour(), d.time().minute()));
    };
    // The first division is in whole numbers and yields minutes: 08:00 to 16:30 is 30600 seconds,
    // 510 minutes, 8.5 hours. If the second moment is earlier the result is negative, which
    // setHoursWorked would turn into 0.
    return double(toMinute(from).secsTo(toMinute(to)) / 60) / 60.0;
}

QString clsAdminLogAttendance::writeObject() const
{
    const auto& s = TaggedTextSerializer::instance();
    // The tag names must match those in readObject, or a written value is not found again.
    QString content = s.writeValue(QStringLiteral("ID"), m_id)
                      + s.writeValue(QStringLiteral("CardSourceID"), m_cardSourceId)
                      + s.writeString(QStringLiteral("CardHolderID"), m_cardHolderId);
    for (int i = 1; i <= 8; ++i)
        content += s.writeString(QStringLiteral("ReportField%1").arg(i), getReportField(i));
    content += s.writeDate(QStringLiteral("DateIn"), m_dateIn) + s.writeDate(QStringLiteral("DateOut"), m_dateOut)
               + s.writeValue(QStringLiteral("HoursWorked"), m_hoursWorked);
    return s.writeBlock(getSaveTag(), content);
}

bool clsAdminLogAttendance::readObject(const QString& text)
{
    // Empty text counts as success and leaves the object as it was.
    if (text.isEmpty())
        return true;
    const auto& s = TaggedTextSerializer::instance();
    // The current value goes along as the fallback, so a tag missing from the text does not reset
    // its field.
    m_id = s.readInt(text, QStringLiteral("ID"), m_id);
    m_cardSourceId = s.readInt(text, QStringLiteral("CardSourceID"), m_cardSourceId);
    m_cardHolderId = s.readString(text, QStringLiteral("CardHolderID"), m_cardHolderId);
    for (int i = 1; i <= 8; ++i)
        setReportField(i, s.readString(text, QStringLiteral("ReportField%1").arg(i), getReportField(i)));
    m_dateIn = s.readDate(text, QStringLiteral("DateIn"), m_dateIn);
    m_dateOut = s.readDate(text, QStringLiteral("DateOut"), m_dateOut);
    bool isNumber = false;
    // The hours are read without a fallback, so the flag decides: text that is not a number would
    // convert to 0 and must not replace the present hours.
    const double hours = s.readValue(text, QStringLiteral("HoursWorked")).toDouble(&isNumber);
    if (isNumber)
        setHoursWorked(hours);
    return true;
}

bool clsAdminLogAttendance::assignObject(const infPersistentObject& other)
{
    // An object of another class is refused before anything is copied.
    const auto* o = dynamic_cast<const clsAdminLogAttendance*>(&other);
    if (!o)
        return false;
    *this = *o;
    return true;
}

WDOColumnValuePairs clsAdminLogAttendance::getColumnValuePairs()
{
    // The row's ID is not among the pairs; code that needs it takes it from the object.
    WDOColumnValuePairs pairs {{QStringLiteral("CardSourceID"), m_cardSourceId},
                               {QStringLiteral("CardHolderID"), m_cardHolderId}};
    for (int i = 1; i <= 8; ++i)
        pairs.addTokenValuePair(QStringLiteral("ReportField%1").arg(i), getReportField(i));
    pairs.addTokenValuePair(QStringLiteral("DateIn"), m_dateIn);
    pairs.addTokenValuePair(QStringLiteral("DateOut"), m_dateOut);
    pairs.addTokenValuePair(QStringLiteral("HoursWorked"), m_hoursWorked);
    return pairs;
}

bool clsAdminLogAttendance::loadFromRS(clsWDORecordset* recordset, bool)
{
    // The check must come before the dereference below; when it fails, the object keeps its
    // values.
    if (!modTableRow::isOnRow(recordset))
        return false;
    clsWDORecordset& rs = *recordset;
    // Unlike readObject, no current value is passed as a fallback here: every field is overwritten
    // from the row.
    m_id = modTableRow::readInt(rs, QStringLiteral("ID"));
    m_cardSourceId = modTableRow::readInt(rs, QStringLiteral("CardSourceID"));
    m_cardHolderId = modTableRow::readText(rs, QStringLiteral("CardHolderID"));
    for (int i = 1; i <= 8; ++i)
        setReportField(i, modTableRow::readText(rs, QStringLiteral("ReportField%1").arg(i)));
    m_dateIn = modTableRow::readDate(rs, QStringLiteral("DateIn"));
    m_dateOut = modTableRow::readDate(rs, QStringLiteral("DateOut"));
    setHoursWorked(modTableRow::readDouble(rs, QStringLiteral("HoursWorked")));
    return true;
}

bool clsAdminLogAttendance::AddToServer()
{
    auto dbi = modApp::getDBILog();
    // The interface is tested first, so a missing one ends in false instead of a call through
    // null.
    return dbi && dbi->addAttendance(this);
}

bool clsAdminLogAttendance::UpdateOnServer()
{
    auto dbi = modApp::getDBILog();
    return dbi && dbi->modifyAttendance(this);
}

bool clsAdminLogAttendance::DeleteFromServer()
{
    auto dbi = modApp::getDBILog();
    return dbi && dbi->deleteAttendanceByID(m_id);
}

bool clsAdminLogAttendance::GetLatestCopyFromServer()
{
    auto dbi = modApp::getDBILog();
    // The row is looked up by the present m_id, so the ID must be set beforehand. On success,
    // edits not yet saved are lost; on failure nothing changes.
    const auto stored = dbi ? dbi->getAttendanceLogWithQuery(modAdminQueriesLog::getAdmLogQueryAttendanceFromIDCommandString(m_id))
                            : nullptr;
    if (!stored)
        return false;
    *this = *stored;
    return true;
}

bool clsAdminLogAttendance::ExistsOnServer()
{
    auto dbi = modApp::getDBILog();
    return dbi && dbi->doesAttendanceLogExist(m_id);
}
