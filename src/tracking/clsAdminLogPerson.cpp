/*
 * Carries one event-log entry between three forms: the object, its tagged text and its table row.
 * The field lists for these forms are written out by hand and differ in their names, for example
 * Action in the text and ActionID in the table, so a new field has to be added to each one it
 * belongs to. The text holds the full state, while the pairs for a new row leave out some fields.
 * Storing hands the entry to the object that modApp::getDBILog returns.
 */
#include "tracking/clsAdminLogPerson.h"

#include "base/modApp.h"
#include "tracking/clsAdminDBILog.h"
#include "base/modClasses.h"
#include "platform/TaggedTextSerializer.h"

RALLYON_REGISTER_CLASS(clsAdminLogPerson);

QString clsAdminLogPerson::getReportField(int index) const
{
    // Fields count from 1 and the array from 0, so field 8 sits at position 7. The range test
    // stops 0 and 9 before at could throw.
    return index >= 1 && index <= 8 ? m_reportFields.at(index - 1) : QString();
}

void clsAdminLogPerson::setReportField(int index, const QString& value)
{
    // The index operator of std::array does no check of its own, so this test is all that keeps a
    // wrong index from writing outside the array.
    if (index >= 1 && index <= 8)
        m_reportFields[index - 1] = value;
}

QString clsAdminLogPerson::writeObject() const
{
    const auto& s = TaggedTextSerializer::instance();
    QString content = s.writeValue(QStringLiteral("ID"), m_id) + s.writeValue(QStringLiteral("Action"), m_action)
                      + s.writeValue(QStringLiteral("Flag"), m_flag) + s.writeValue(QStringLiteral("Result"), m_result)
                      + s.writeDate(QStringLiteral("DateOfEvent"), m_dateOfEvent)
                      + s.writeValue(QStringLiteral("UserID"), m_userId)
                      + s.writeValue(QStringLiteral("LocationID"), m_locationId)
                      + s.writeValue(QStringLiteral("CardSourceID"), m_cardSourceId)
                      + s.writeValue(QStringLiteral("SessionID"), m_sessionId)
                      + s.writeString(QStringLiteral("CardHolderID"), m_cardHolderId);
    // The keys run from ReportField1 to ReportField8, and readObject builds them in the same way.
    // Empty fields are written as well.
    for (int i = 1; i <= 8; ++i)
        content += s.writeString(QStringLiteral("ReportField%1").arg(i), getReportField(i));
    content += s.writeString(QStringLiteral("Comments"), m_comments);
    return s.writeBlock(getSaveTag(), content);
}

bool clsAdminLogPerson::readObject(const QString& text)
{
    // Empty text changes nothing and counts as success. Any other text replaces every field, so no
    // value of an earlier entry survives.
    if (text.isEmpty())
        return true;
    // A missing key reads as its empty value, as a fresh row holds it.
    const auto& s = TaggedTextSerializer::instance();
    m_id = s.readInt(text, QStringLiteral("ID"), 0);
    m_action = s.readInt(text, QStringLiteral("Action"), 0);
    m_flag = s.readInt(text, QStringLiteral("Flag"), 0);
    m_result = s.readInt(text, QStringLiteral("Result"), 0);
    // A missing date gives an invalid QDateTime, not the current time.
    m_dateOfEvent = s.readDate(text, QStringLiteral("DateOfEvent"), QDateTime());
    m_userId = s.readInt(text, QStringLiteral("UserID"), 0);
    m_locationId = s.readInt(text, QStringLiteral("LocationID"), 0);
    m_cardSourceId = s.readInt(text, QStringLiteral("CardSourceID"), 0);
    m_sessionId = s.readInt(text, QStringLiteral("SessionID"), 0);
    m_cardHolderId = s.readString(text, QStringLiteral("CardHolderID"), QString());
    for (int i = 1; i <= 8; ++i)
        setReportField(i, s.readString(text, QStringLiteral("ReportField%1").arg(i), QString()));
    m_comments = s.readString(text, QStringLiteral("Comments"), QString());
    return true;
}

bool clsAdminLogPerson::assignObject(const infPersistentObject& other)
{
    // An entry of the same type is copied whole by the class's own assignment, ID and session ID
    // included. Another type gives false and leaves this entry unchanged.
    const auto* o = dynamic_cast<const clsAdminLogPerson*>(&other);
    if (!o)
        return false;
    *this = *o;
    return true;
}

WDOColumnValuePairs clsAdminLogPerson::getColumnValuePairs()
{
    // The row ID, the flag and the session ID are not among the pairs, although loadFromRS does
    // read the first two back.
    WDOColumnValuePairs pairs {{QStringLiteral("ActionID"), m_action},
                               {QStringLiteral("ResultID"), m_result},
                               {QStringLiteral("DateOfEvent"), m_dateOfEvent},
                               {QStringLiteral("UserID"), m_userId},
                               {QStringLiteral("LocationID"), m_locationId},
                               {QStringLiteral("CardSourceID"), m_cardSourceId},
                               {QStringLiteral("CardHolderID"), m_cardHolderId}};
    // All eight report fields are sent, even when empty.
    for (int i = 1; i <= 8; ++i)
        pairs.addTokenValuePair(QStringLiteral("ReportField%1").arg(i), getReportField(i));
    pairs.addTokenValuePair(QStringLiteral("Comments"), m_comments);
    return pairs;
}

bool clsAdminLogPerson::loadFromRS(clsWDORecordset* recordset, bool)
{
    // Without a current row nothing is read and the entry keeps its values.
    if (!modTableRow::isOnRow(recordset))
        return false;
    clsWDORecordset& rs = *recordset;
    // The session ID has no column, so an object that is loaded again keeps the session ID it
    // already had.
    m_id = modTableRow::readInt(rs, QStringLiteral("ID"));
    m_action = modTableRow::readInt(rs, QStringLiteral("ActionID"));
    m_flag = modTableRow::readInt(rs, QStringLiteral("FlagID"));
    m_result = modTableRow::readInt(rs, QStringLiteral("ResultID"));
    m_dateOfEvent = modTableRow::readDate(rs, QStringLiteral("DateOfEvent"));
    m_userId = modTableRow::readInt(rs, QStringLiteral("UserID"));
    m_locationId = modTableRow::readInt(rs, QStringLiteral("LocationID"));
    m_cardSourceId = modTableRow::readInt(rs, QStringLiteral("CardSourceID"));
    m_cardHolderId = modTableRow::readText(rs, QStringLiteral("CardHolderID"));
    for (int i = 1; i <= 8; ++i)
        setReportField(i, modTableRow::readText(rs, QStringLiteral("ReportField%1").arg(i)));
    m_comments = modTableRow::readText(rs, QStringLiteral("Comments"));
    return true;
}

bool clsAdminLogPerson::AddToServer()
{
    // Without a database object the entry is not stored and the caller gets false.
    auto dbi = modApp::getDBILog();
    return dbi && dbi->addPersonLogEntry(this);
}
